// What checks a user's codes and what the account pays for its
// applications: the code check, the activations and their price.
#include <algorithm>

#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/MoneyBooking.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim {
namespace {

constexpr int kActivationPageSlot = 12, kActivationPagesSlot = 19, kActivationsPageSize = 2;

// Request: 0 the account, 1 the user, 2 the code kind (1 sign-in, 2
// financial), 3 the code. A user of another account is refused.
ModelAnswer CheckCode(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2, 3};
  const qint64 user = s.value(1).toLongLong();
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM users WHERE id = ? AND account = ?"),
                  {user, s.value(0).toLongLong()}) == 0)
    return {Refused(QStringLiteral("Wrong code")), keys};
  if (s.value(2) == u"1") {
    const QVariant stored =
        model.Value(QStringLiteral("SELECT password_hash FROM users WHERE id = ?"), {user});
    if (stored.isNull() || stored.toString() != SecretHash(s.value(3)))
      return {Refused(QStringLiteral("Wrong code")), keys};
  } else if (auto refused = CodeRefused(model, user, s.value(3))) {
    return {*refused, keys};
  }
  return {{QStringLiteral("OK"), QStringLiteral("Access granted.")}, keys};
}

bool OwnsApp(DemoModel& model, qint64 application, qint64 account) {
  return model.Count(
             QStringLiteral("SELECT COUNT(*) FROM applications WHERE id = ? AND account = ?"),
             {application, account}) > 0;
}

// Request: 0 the application, 1 the account, 12 the page. Reply columns:
// 1 id, 2 paid, 3 amount, 4 currency, 5 expiry, 6 disabled; 19 the pages.
ModelAnswer Activations(DemoModel& model, const QStringList& s) {
  const ModelRows all = model.Rows(
      QStringLiteral("SELECT v.id, v.paid, v.amount, v.currency, v.expires, v.disabled FROM "
                     "app_activations v JOIN applications a ON a.id = v.application WHERE "
                     "v.application = ? AND a.account = ? ORDER BY v.paid DESC, v.id DESC"),
      {s.value(0).toLongLong(), s.value(1).toLongLong()});
  const ModelRows page =
      PageOf(all, std::max(1, s.value(kActivationPageSlot).toInt()), kActivationsPageSize);
  QStringList reply{QString::number(page.size())};
  reply += ListColumns(page, 6);
  while (reply.size() < 22) reply.append(QString());
  reply[kActivationPagesSlot] =
      QString::number(all.isEmpty() ? 0 : PageCount(all.size(), kActivationsPageSize));
  return {reply, {0, 1, kActivationPageSlot}};
}

// Request: 0 the application, 1 the account, 2 the currency. Reply: "OK",
// the price, the currency.
ModelAnswer ActivationPrice(DemoModel& model, const QStringList& s) {
  if (!OwnsApp(model, s.value(0).toLongLong(), s.value(1).toLongLong()))
    return {Refused(QStringLiteral("Application not found.")), {0, 1, 2}};
  const QString currency = s.value(2).trimmed();
  const QVariant price = model.Value(
      QStringLiteral("SELECT amount FROM activation_prices WHERE currency = ?"), {currency});
  if (price.isNull()) return {Refused(QStringLiteral("No price in %1.").arg(currency)), {0, 1, 2}};
  return {{QStringLiteral("OK"), price.toString(), currency}, {0, 1, 2}};
}

// What the account pays the platform (an activation, a service): one money
// operation, listed among the account's purchases.
void BookPlatformCharge(DemoModel& model, qint64 account, qint64 user, double amount,
                        const QString& currency, const QString& designation) {
  model.Exec(QStringLiteral("INSERT INTO money_operations (kind, account, user_id, amount, "
                            "currency, at, designation) VALUES ('purchase', ?, ?, ?, ?, ?, ?)"),
             {account, user, amount, currency, model.Now(), designation});
}

// Request: 0 the application, 1 the account, 2 the amount, 3 the currency,
// 4 the years, 5 the financial code, 6 the user. The dialog shows the price
// and never the years' product: the price shown is what is taken, once; the
// activation runs from today for the years asked.
ModelAnswer Activate(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2, 3, 4, 5, 6};
  const qint64 application = s.value(0).toLongLong(), account = s.value(1).toLongLong();
  if (!OwnsApp(model, application, account))
    return {Refused(QStringLiteral("Application not found.")), keys};
  if (auto refused = CodeRefused(model, s.value(6).toLongLong(), s.value(5)))
    return {*refused, keys};
  const QString currency = s.value(3).trimmed();
  const QVariant price = model.Value(
      QStringLiteral("SELECT amount FROM activation_prices WHERE currency = ?"), {currency});
  const std::optional<double> amount = MoneyAmount(s.value(2));
  if (price.isNull() || !amount || *amount != price.toDouble())
    return {Refused(QStringLiteral("The amount is not the activation's price.")), keys};
  const int years = s.value(4).toInt();
  if (years < 1 || years > 10) return {Refused(QStringLiteral("Choose 1 to 10 years.")), keys};
  if (auto refused = Take(model, account, *amount, currency)) return {Refused(*refused), keys};
  const QString name =
      model.Value(QStringLiteral("SELECT name FROM applications WHERE id = ?"), {application})
          .toString();
  BookPlatformCharge(model, account, s.value(6).toLongLong(), *amount, currency,
                     QStringLiteral("Activation of %1, %2 year(s)").arg(name).arg(years));
  const QDate today = model.Today();
  model.Exec(QStringLiteral("INSERT INTO app_activations (application, paid, amount, currency, "
                            "expires) VALUES (?, ?, ?, ?, ?)"),
             {application, today.toString(Qt::ISODate), MoneyText(*amount), currency,
              today.addYears(years).toString(Qt::ISODate)});
  return {{QStringLiteral("OK"), QStringLiteral("Application activated.")}, keys};
}

// Request: 0 the account, 1 the service kind, 2 the service. Reply: "OK";
// the duration prices' names (1), descriptions (2), texts (3), amounts (4),
// days (5), counted in 11; the access prices' texts (15), amounts (16) and
// accesses (18), counted in 12.
ModelAnswer ServicePrices(DemoModel& model, const QStringList&) {
  const ModelRows prices = model.Rows(QStringLiteral(
      "SELECT name, description, period || ' - ' || amount || ' ' || currency, amount, days "
      "FROM service_prices ORDER BY days"));
  const ModelRows accesses = model.Rows(QStringLiteral(
      "SELECT accesses || ' Accesses - ' || amount || ' ' || currency, amount, '', accesses "
      "FROM service_access_prices ORDER BY accesses"));
  QStringList reply{QStringLiteral("OK")};
  reply += ListColumns(prices, 5);
  while (reply.size() < 11) reply.append(QString());
  reply << QString::number(prices.size()) << QString::number(accesses.size()) << QString()
        << QString();
  reply += ListColumns(accesses, 4);
  return {reply, {}};
}

// Request: 0 the account, 1 the service, 2 its kind, 3 and 4 the duration
// price's amount and days, 5 the currency, 8 and 11 the accesses and their
// amount (both 0: none), 10 the financial code of the account's main user.
ModelAnswer ServiceActivate(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2, 3, 4, 5, 8, 10, 11};
  const qint64 account = s.value(0).toLongLong();
  const qint64 user =
      model.Value(QStringLiteral("SELECT MIN(id) FROM users WHERE account = ?"), {account})
          .toLongLong();
  if (auto refused = CodeRefused(model, user, s.value(10))) return {*refused, keys};
  const QString currency = s.value(5).trimmed();
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM service_prices WHERE amount = ? AND "
                                 "days = ? AND currency = ?"),
                  {s.value(3).trimmed(), s.value(4).toInt(), currency}) == 0)
    return {Refused(QStringLiteral("Choose one of the service's prices.")), keys};
  const int accesses = s.value(8).toInt();
  const double accessAmount = MoneyAmount(s.value(11)).value_or(-1);
  if ((accesses != 0 || accessAmount != 0) &&
      model.Count(QStringLiteral("SELECT COUNT(*) FROM service_access_prices WHERE accesses = ? "
                                 "AND CAST(amount AS REAL) = ? AND currency = ?"),
                  {accesses, accessAmount, currency}) == 0)
    return {Refused(QStringLiteral("Choose one of the access prices.")), keys};
  const double amount = s.value(3).toDouble() + std::max(0.0, accessAmount);
  if (auto refused = Take(model, account, amount, currency)) return {Refused(*refused), keys};
  const QString price =
      model
          .Value(QStringLiteral("SELECT name FROM service_prices WHERE amount = ? AND days = ? "
                                "AND currency = ?"),
                 {s.value(3).trimmed(), s.value(4).toInt(), currency})
          .toString();
  BookPlatformCharge(model, account, user, amount, currency,
                     QStringLiteral("Service activation, %1").arg(price));
  model.Exec(
      QStringLiteral("INSERT INTO service_activations (account, service, service_type, "
                     "days, accesses, amount, currency, activated) VALUES "
                     "(?, ?, ?, ?, ?, ?, ?, ?)"),
      {account, s.value(1).toLongLong(), s.value(2).toInt(), s.value(4).toInt(), accesses,
       MoneyText(amount), currency, model.Now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
  return {{QStringLiteral("OK"), QStringLiteral("Service activated.")}, keys};
}

}  // namespace

void RegisterServiceCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("ZR_CHECK_CODE_ACCESS"), {CheckCode, {0, 1, 2, 3}});
  commands.insert(QStringLiteral("ACCOUNT_APP_ACTIVATION_LIST"),
                  {Activations, {0, 1, kActivationPageSlot}});
  commands.insert(QStringLiteral("ACCOUNT_APP_ACTIVATION_DETAILS_LOAD"),
                  {ActivationPrice, {0, 1, 2}});
  commands.insert(QStringLiteral("ACCOUNT_APP_ACTIVATION_DO"), {Activate, {0, 1, 2, 3, 4, 5, 6}});
  commands.insert(QStringLiteral("ACCOUNT_LOAD_ZR_SERVICES"), {ServicePrices, {}});
  commands.insert(QStringLiteral("ACCOUNT_ZR_SERVICES_ACTIVATE_REQUEST"),
                  {ServiceActivate, {0, 1, 2, 3, 4, 5, 8, 10, 11}});
}

}  // namespace zr::sim
