// Readers of the gateways' JSON and XML replies.
#include "script/payments/gateways/GatewayReplies.h"

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "script/runtime/protocol/XmlTextSearch.h"

namespace zr::payments {

namespace {

// The member's text: a string's characters, a number or truth value as written, an object or
// an array as its JSON text.
QString MemberText(const json::TJsonValue& Value) {
  // ReadWalletStatus depends on this: it gets "data" back as JSON text and parses that text again.
  if (Value.Kind == json::TJsonKind::Object || Value.Kind == json::TJsonKind::Array)
    return json::WritePlain(Value);
  return json::ValueText(Value);
}

std::optional<json::TJsonValue> ReadObject(const QString& Text) {
  json::TJsonReadResult read = json::ReadJson(Text);
  // Valid JSON that is not an object, such as "[1]", is treated like unreadable text, so callers
  // have a single empty case to handle.
  if (!read.Value || read.Value->Kind != json::TJsonKind::Object) return std::nullopt;
  return std::move(read.Value);
}

}  // namespace

std::optional<QString> ReplyMember(const QString& Reply, const QString& Name) {
  const std::optional<json::TJsonValue> object = ReadObject(Reply);
  const json::TJsonValue* member = object ? object->Member(Name) : nullptr;
  if (!member) return std::nullopt;
  return MemberText(*member);
}

std::optional<QString> ReplyInnerMember(const QString& Reply, const QString& Outer,
                                        const QString& Inner) {
  const std::optional<json::TJsonValue> object = ReadObject(Reply);
  const json::TJsonValue* outer = object ? object->Member(Outer) : nullptr;
  const json::TJsonValue* inner = outer ? outer->Member(Inner) : nullptr;
  if (!inner) return std::nullopt;
  return MemberText(*inner);
}

TInitReply ReadInitReply(const QString& Reply) {
  // The two members are read independently, so a reply with a message but no "data" still delivers
  // its message.
  return {ReplyMember(Reply, QStringLiteral("message")),
          ReplyInnerMember(Reply, QStringLiteral("data"), QStringLiteral("payToken"))};
}

std::optional<TWalletStatus> ReadWalletStatus(const QString& Reply) {
  // The reply is parsed in two stages, first for "data" and then for the members within its text.
  // This accepts "data" as a nested object and also as a string that itself holds an object's
  // JSON.
  const std::optional<QString> data = ReplyMember(Reply, QStringLiteral("data"));
  if (!data) return std::nullopt;
  const std::optional<QString> txn = ReplyMember(*data, QStringLiteral("txnid"));
  const std::optional<QString> status = ReplyMember(*data, QStringLiteral("status"));
  const std::optional<QString> message = ReplyMember(*data, QStringLiteral("confirmtxnmessage"));
  // Presence is what counts, not content: an empty "txnid" passes, a missing one discards the
  // whole status. The "inittxnmessage" member is optional and does not affect this.
  if (!txn || !status || !message) return std::nullopt;
  return TWalletStatus{*txn, *status, *message,
                       ReplyMember(*data, QStringLiteral("inittxnmessage"))};
}

TSettlementReply ReadSettlementReply(const QString& Reply) {
  // Both values arrive as text, so a JSON true and the string "true" read the same to the caller.
  return {ReplyMember(Reply, QStringLiteral("ResultString")),
          ReplyMember(Reply, QStringLiteral("ResultBoolean"))};
}

TStatusAnswer ReadStatusAnswer(const QString& Reply) {
  // The empty last argument is the value for a missing element, so callers cannot tell a missing
  // element from an empty one.
  return {runtime::XmlNodeValueExt(Reply, QStringLiteral("status"), 1, QString()),
          runtime::XmlNodeValueExt(Reply, QStringLiteral("transactionid"), 1, QString())};
}

TSubscriptionAnswer ReadSubscriptionAnswer(const QString& Reply) {
  return {runtime::XmlNodeValue(Reply, QStringLiteral("result"), 1, QString()),
          runtime::XmlNodeValue(Reply, QStringLiteral("resultDescription"), 1, QString())};
}

}  // namespace zr::payments
