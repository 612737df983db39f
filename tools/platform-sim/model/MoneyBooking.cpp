// Balances moved with the operations that move them.
#include "tools/platform-sim/model/MoneyBooking.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include "tools/platform-sim/RowFilter.h"

namespace zr::sim {

// Parses and prints amounts, moves balances, and runs the checks the money commands make before
// they write. Take tests the balance through Held before it subtracts, so a caller gives to the
// other side only once Take returns nothing. The refusal helpers return a ready reply, or nothing
// to let the operation go on. NumberedRows serves the list queries, whose filters read one value
// in several places.
std::optional<double> MoneyAmount(const QString& text) {
  QString typed = text.trimmed();
  typed.replace(u',', u'.');
  bool ok = false;
  const double value = typed.toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

QString MoneyText(double amount) {
  // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as "0.3".
  return QString::number(amount, 'g', 15);
}

double Held(const DemoModel& model, qint64 account, const QString& currency) {
  return model
      .Value(QStringLiteral("SELECT amount FROM balances WHERE account = ? AND currency = ?"),
             {account, currency})
      .toDouble();
}

std::optional<QString> Take(DemoModel& model, qint64 account, double amount,
                            const QString& currency) {
  // Half a hundredth of slack absorbs rounding left by earlier sums: 99.996 held covers 100, since
  // 100.001 is not less. The balance may then end a hair below zero.
  if (Held(model, account, currency) + 0.005 < amount)
    return QStringLiteral("Insufficient balance for %1 %2").arg(MoneyText(amount), currency);
  model.Exec(QStringLiteral("UPDATE balances SET amount = amount - ? WHERE account = ? AND "
                            "currency = ?"),
             {amount, account, currency});
  return std::nullopt;
}

void Give(DemoModel& model, qint64 account, double amount, const QString& currency) {
  // The first credit in a currency creates the row, later ones add to it: 100 held and 50 given
  // makes 150.
  model.Exec(QStringLiteral("INSERT INTO balances (account, currency, amount) VALUES (?, ?, ?) "
                            "ON CONFLICT (account, currency) DO UPDATE SET amount = amount + "
                            "excluded.amount"),
             {account, currency, amount});
}

QString HomeCurrency(const DemoModel& model, qint64 account) {
  const QVariant home =
      model.Value(QStringLiteral("SELECT currency FROM accounts WHERE id = ?"), {account});
  return home.isValid() ? home.toString() : QStringLiteral("XAF");
}

bool AccountExists(const DemoModel& model, qint64 account) {
  return model.Count(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE id = ?"), {account}) > 0;
}

bool UserExists(const DemoModel& model, qint64 user) {
  return model.Count(QStringLiteral("SELECT COUNT(*) FROM users WHERE id = ?"), {user}) > 0;
}

Period PeriodOf(const QStringList& slotList, int fromSlot, int toSlot) {
  const auto day = [&](int slot) {
    const auto asked = RequestDay(slotList.value(slot));
    return asked ? asked->toString(Qt::ISODate) : QString();
  };
  return {day(fromSlot), day(toSlot)};
}

// The platform's default code is "00000" until the user sets one.
std::optional<QStringList> CodeRefused(const DemoModel& model, qint64 user, const QString& code) {
  // Tested before the stored hash, so the default code gets its own reply whatever the user has
  // stored.
  if (code == u"00000")
    return QStringList{QStringLiteral("NO-DEFAULT-CODE"), QStringLiteral("No code yet.")};
  const QVariant stored =
      model.Value(QStringLiteral("SELECT code_hash FROM users WHERE id = ?"), {user});
  if (stored.isNull() || stored.toString() != SecretHash(code))
    return QStringList{QStringLiteral("NO"), QStringLiteral("Wrong code")};
  return std::nullopt;
}

qint64 CreditTypeOf(const DemoModel& model, const QString& id) {
  return model.Count(QStringLiteral("SELECT COUNT(*) FROM credit_types WHERE id = ?"), {id}) > 0
             ? id.toLongLong()
             : 0;
}

bool OperatorExists(const DemoModel& model, const QVariant& id) {
  return model.Count(QStringLiteral("SELECT COUNT(*) FROM financial_operators WHERE id = ?"),
                     {id}) > 0;
}

std::optional<QStringList> SignedPaymentRefused(const DemoModel& model, qint64 user,
                                                const QString& code, const QString& creditType) {
  // The code is judged first, so a wrong code hides whether the credit type exists. A blank type
  // passes.
  if (auto refused = CodeRefused(model, user, code)) return refused;
  if (!creditType.trimmed().isEmpty() && CreditTypeOf(model, creditType.trimmed()) == 0)
    return QStringList{QStringLiteral("NO"), QStringLiteral("Unknown credit type.")};
  return std::nullopt;
}

ModelRows NumberedRows(const DemoModel& model, QString sql, const QVariantList& values) {
  static const QRegularExpression numbered(QStringLiteral("\\?(\\d+)"));
  QVariantList ordered;
  // With values {x, y}, "a = ?2 OR b = ?1 OR c = ?2" collects y, x, y: one entry per place,
  // repeats included.
  for (auto it = numbered.globalMatch(sql); it.hasNext();) {
    QVariant value = values.value(it.next().captured(1).toInt() - 1);
    // An empty slot binds as text: a null one would compare as NULL.
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
      value = QStringLiteral("");
    ordered << value;
  }
  // Only after the loop, which still needs the numbers this erases.
  sql.replace(numbered, QStringLiteral("?"));
  return model.Rows(sql, ordered);
}

QString SecretHash(const QString& secret) {
  // toHex writes lower case and CodeRefused compares case-sensitively, so stored hashes must be
  // lower case too.
  return QString::fromLatin1(
      QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex());
}

}  // namespace zr::sim
