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

// Request: 0 the application, 1 the account, 2 the amount, 3 the currency,
// 4 the years, 5 the financial code, 6 the user. The price is taken from the
// account's balance; the activation runs from today for the years asked.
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
  const QDate today = model.Today();
  model.Exec(QStringLiteral("INSERT INTO app_activations (application, paid, amount, currency, "
                            "expires) VALUES (?, ?, ?, ?, ?)"),
             {application, today.toString(Qt::ISODate), MoneyText(*amount), currency,
              today.addYears(years).toString(Qt::ISODate)});
  return {{QStringLiteral("OK"), QStringLiteral("Application activated.")}, keys};
}

}  // namespace

void RegisterServiceCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("ZR_CHECK_CODE_ACCESS"), {CheckCode, {0, 1, 2, 3}});
  commands.insert(QStringLiteral("ACCOUNT_APP_ACTIVATION_LIST"),
                  {Activations, {0, 1, kActivationPageSlot}});
  commands.insert(QStringLiteral("ACCOUNT_APP_ACTIVATION_DETAILS_LOAD"),
                  {ActivationPrice, {0, 1, 2}});
  commands.insert(QStringLiteral("ACCOUNT_APP_ACTIVATION_DO"), {Activate, {0, 1, 2, 3, 4, 5, 6}});
}

}  // namespace zr::sim
