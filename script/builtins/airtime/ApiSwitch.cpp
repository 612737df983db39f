// The API switch's request and answer.
#include "script/builtins/airtime/ApiSwitch.h"

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "script/builtins/frame/RunErrors.h"

namespace zr::builtins {
namespace {

// Builds the switch's top-up request and picks the answer apart without any network access.
// Answers pass through ObjectOf, which insists on a JSON object, and then through this lookup,
// which keeps an absent member distinct from an empty one. Callers that need a member use
// SwitchMember to turn absence into an exception, while SwitchTransactionId settles for an empty
// text.
std::optional<QString> Member(const json::TJsonValue& object, const char* name) {
  const json::TJsonValue* member = object.Member(QString::fromLatin1(name));
  if (!member) return std::nullopt;
  return json::ValueText(*member);
}

// Text that fails to parse and valid JSON of another kind, such as an array, raise the same
// exception.
json::TJsonValue ObjectOf(const QString& answer) {
  json::TJsonReadResult read = json::ReadJson(answer);
  if (!read.Value || read.Value->Kind != json::TJsonKind::Object)
    throw interp::EZRException(QStringLiteral("The answer is no JSON object"));
  return std::move(*read.Value);
}

}  // namespace

QString SwitchTopUpBody(const QString& Phone, const QString& Amount, const QString& Currency,
                        const QString& OperatorID) {
  json::TJsonValue object = json::TJsonValue::Object();
  object.Members.push_back({QStringLiteral("Phone"), json::TJsonValue::String(Phone)});
  object.Members.push_back({QStringLiteral("montant"), json::TJsonValue::String(Amount)});
  object.Members.push_back({QStringLiteral("Currency"), json::TJsonValue::String(Currency)});
  object.Members.push_back({QStringLiteral("OperatorID"), json::TJsonValue::String(OperatorID)});
  return json::WritePlain(object);
}

TSwitchAnswer ReadSwitchAnswer(const QString& Answer) {
  const json::TJsonValue object = ObjectOf(Answer);
  // The order must follow the declaration of TSwitchAnswer, as the members are filled by position.
  return {Member(object, "status"), Member(object, "message"), Member(object, "transactionId")};
}

QString SwitchMember(const std::optional<QString>& Member, const char* Name) {
  if (!Member)
    throw interp::EZRException(QStringLiteral("Member \"") + QString::fromLatin1(Name) +
                               QStringLiteral("\" not found"));
  return *Member;
}

QString SwitchTransactionId(const QString& Answer) {
  try {
    return ReadSwitchAnswer(Answer).TransactionId.value_or(QString());
  } catch (const interp::EZRException&) {
    return {};
  }
}

}  // namespace zr::builtins
