// A purchase or a sponsoring takes its price from the balance and is listed.
#include "tools/platform-sim/SessionPurchases.h"

#include "tools/platform-sim/SessionBasket.h"
#include "tools/platform-sim/SessionMoney.h"

namespace zr::sim {
namespace {

const QString kBuyCommand = QStringLiteral("ZR_PRODUCT_PURCHASE");
const QString kSponsorCommand = QStringLiteral("ACCOUNT_TRANSFER_SPONSORING_FINAL");
const QString kPurchasesList = QStringLiteral("ACCOUNT_PURCHASES_LIST");

// A count as the platform takes one: digits only, above zero.
std::optional<int> QuantityOf(const QString& text) {
  bool ok = false;
  const int quantity = text.trimmed().toInt(&ok);
  if (!ok || quantity <= 0 || text.trimmed().startsWith(u'+')) return std::nullopt;
  return quantity;
}

// The delivery cost of the full purchase form, typed with either separator.
double DeliveryCost(const QStringList& s) {
  if (s.size() < 32) return 0;
  QString typed = s.value(18);
  return ReadAmount(typed.replace(u',', u'.')).value_or(0);
}

}  // namespace

Purchases::Purchases(MoneyBook& money, Basket& basket, QHash<QString, QString> holders)
    : money_(money), basket_(basket), holders_(std::move(holders)) {}

void Purchases::Register(SessionHandlers& handlers, SessionHandlers& checks) {
  handlers.insert(kBuyCommand, Bound(this, &Purchases::Buy));
  // A sponsoring's money: the balance is the session's, the sponsoring the
  // model's, which records it once this is paid.
  handlers.insert(kSponsorCommand, Bound(this, &Purchases::Sponsor));
  checks.insert(kSponsorCommand, Bound(this, &Purchases::Sponsor));
}

Purchases::Answer Purchases::Buy(const QStringList& s, const DemoAnswer& demo) {
  const QString rule = QStringLiteral("session:purchase");
  const auto quantity = QuantityOf(s.value(2));
  if (!quantity) return Refusal(rule, QStringLiteral("Invalid quantity"));
  const auto product = basket_.Product(s.value(1));
  if (!product) return Refusal(rule, QStringLiteral("Product not found."));
  const QString account = s.value(0);
  if (!money_.Knows(account)) return Refusal(rule, UnknownSenderText());
  const QStringList decided = demo(kBuyCommand, s).value_or(QStringList());
  if (decided.value(0) != u"OK") return SessionAnswer{decided, rule};
  const double amount = product->cost.toDouble() * *quantity + DeliveryCost(s);
  const QString currency =
      product->currency.isEmpty() ? money_.HomeCurrency(account, demo) : product->currency;
  if (auto refused = money_.Spend(account, amount, currency, demo, rule)) return refused;
  basket_.Bought(account, s.value(1), s.value(3), demo);
  money_.Record(kPurchasesList, account,
                {{1, product->name},
                 {2, QString::number(*quantity)},
                 {3, AmountText(amount)},
                 {4, currency},
                 {5, s.value(3)},
                 {6, product->sellerName},
                 {7, product->unit},
                 {8, product->pubName},
                 {9, s.value(4)},
                 {10, s.value(5)},
                 {11, NowText()},
                 {12, s.value(17)},
                 {13, QStringLiteral("PC-%1").arg(nextCode_++)},
                 {14, s.value(1)}});
  return SessionAnswer{decided, rule};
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
  money_.Record(kPurchasesList, account,
                {{1, QStringLiteral("Sponsoring")},
                 {2, QStringLiteral("1")},
                 {3, AmountText(*amount)},
                 {4, currency},
                 {5, TodayText()},
                 {6, holders_.value(s.value(7))},
                 {8, basket_.PublicationName(s.value(19))},
                 {11, NowText()},
                 {12, s.value(18)},
                 {13, QStringLiteral("SP-%1").arg(decided.value(2))}});
  return SessionAnswer{decided, rule};
}

}  // namespace zr::sim
