// A sponsoring takes its price from the balance.
#include "tools/platform-sim/SessionPurchases.h"

#include "tools/platform-sim/SessionMoney.h"

namespace zr::sim {
namespace {

const QString kSponsorCommand = QStringLiteral("ACCOUNT_TRANSFER_SPONSORING_FINAL");

}  // namespace

Purchases::Purchases(MoneyBook& money) : money_(money) {}

void Purchases::Register(SessionHandlers& handlers, SessionHandlers& checks) {
  // A sponsoring's money: the balance is the session's, the sponsoring the
  // model's, which records it once this is paid.
  handlers.insert(kSponsorCommand, Bound(this, &Purchases::Sponsor));
  checks.insert(kSponsorCommand, Bound(this, &Purchases::Sponsor));
}

Purchases::Answer Purchases::Sponsor(const QStringList& s, const DemoAnswer& demo) {
  const QString rule = QStringLiteral("session:sponsoring");
  const auto amount = ReadAmount(s.value(4));
  if (!amount || *amount <= 0) return Refusal(rule, QStringLiteral("Invalid Amount"));
  const QString account = s.value(0);
  if (!money_.Knows(account)) return Refusal(rule, UnknownSenderText());
  const QStringList decided =
      demo(kSponsorCommand, s)
          .value_or(QStringList{QStringLiteral("OK"), QStringLiteral("Thanks")});
  if (decided.value(0) != u"OK") return SessionAnswer{decided, rule};
  const QString currency = s.value(5).isEmpty() ? money_.HomeCurrency(account, demo) : s.value(5);
  if (auto refused = money_.Spend(account, *amount, currency, demo, rule)) return refused;
  return SessionAnswer{decided, rule};
}

}  // namespace zr::sim
