// Account details checks.
#include "tools/platform-sim/SessionAccount.h"

#include <QRegularExpression>

#include "tools/platform-sim/SessionRows.h"

namespace zr::sim {
namespace {

const QString kUpdateBasics = QStringLiteral("UPDATE_ACCOUNT_BASIC_INFOS");
const QString kUpdateAdditional = QStringLiteral("UPDATE_ACCOUNT_BASIC_INFOS_ADDITIONNAL");
const QString kLoadAdditional = QStringLiteral("ACCOUNT_BASIC_INFOS_ADDITIONNAL");

const QString kInvalidEmail = QStringLiteral("Invalid email address...");
constexpr int kAdditionalFields = 7;

}  // namespace

bool EmailAccepted(const QString& text) {
  static const QRegularExpression kEmail(
      QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*\\.[A-Za-z]{2,}$"));
  return text.isEmpty() || kEmail.match(text).hasMatch();
}

void AccountDetails::Register(SessionHandlers& handlers) {
  handlers.insert(kUpdateBasics, Bound(this, &AccountDetails::UpdateBasics));
  handlers.insert(kUpdateAdditional, Bound(this, &AccountDetails::UpdateAdditional));
  handlers.insert(kLoadAdditional, Bound(this, &AccountDetails::LoadAdditional));
}

AccountDetails::Answer AccountDetails::UpdateBasics(const QStringList& s, const DemoAnswer&) {
  // Slot 8 is the account's e-mail, 23 the user's.
  if (EmailAccepted(s.value(8)) && EmailAccepted(s.value(23))) return std::nullopt;
  return Refusal(QStringLiteral("session:account-basics"), kInvalidEmail);
}

AccountDetails::Answer AccountDetails::UpdateAdditional(const QStringList& s,
                                                        const DemoAnswer& demo) {
  const QString rule = QStringLiteral("session:account-details");
  if (!EmailAccepted(s.value(0))) return Refusal(rule, kInvalidEmail);
  const QStringList decided = demo(kUpdateAdditional, s).value_or(QStringList());
  if (decided.value(0) == u"OK") additional_.insert(s.value(17), s.mid(0, kAdditionalFields));
  return SessionAnswer{decided, rule};
}

AccountDetails::Answer AccountDetails::LoadAdditional(const QStringList& s, const DemoAnswer&) {
  const auto saved = additional_.constFind(s.value(0));
  if (saved == additional_.cend()) return std::nullopt;
  return SessionAnswer{*saved, QStringLiteral("session:account-details")};
}

}  // namespace zr::sim
