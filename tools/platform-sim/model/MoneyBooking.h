// Moving money in the demo model: every family that books an operation
// (a transfer, a purchase, a sponsoring...) takes and gives through here so
// balances always follow the operations.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "tools/platform-sim/model/DemoModel.h"

namespace zr::sim {

// A typed amount ("1500", "12500,50"); none when it is no number.
std::optional<double> MoneyAmount(const QString& text);
// An amount as the platform writes it: "1500", "12500.5".
QString MoneyText(double amount);

// What `account` holds in `currency` (0 when it holds none).
double Held(const DemoModel& model, qint64 account, const QString& currency);
// Takes `amount` from `account`; the refusal text when it holds less.
std::optional<QString> Take(DemoModel& model, qint64 account, double amount,
                            const QString& currency);
void Give(DemoModel& model, qint64 account, double amount, const QString& currency);

// The account's default currency, "XAF" for an unknown account.
QString HomeCurrency(const DemoModel& model, qint64 account);
bool AccountExists(const DemoModel& model, qint64 account);
bool UserExists(const DemoModel& model, qint64 user);

// A request's period: the ISO days of two date-identifier slots, empty when
// a slot names no day.
struct Period {
  QString from;
  QString to;
};
Period PeriodOf(const QStringList& slotList, int fromSlot, int toSlot);

// The financial code a user typed, checked against the user's stored hash:
// none when it is right, else the reply the client reads.
std::optional<QStringList> CodeRefused(const DemoModel& model, qint64 user, const QString& code);

// The credit type `id` names, 0 when none does.
qint64 CreditTypeOf(const DemoModel& model, const QString& id);
bool OperatorExists(const DemoModel& model, const QVariant& id);

// A payment the user signs with its code: the code, then the credit type it
// is paid from when one is named. None when it is taken, else the reply.
std::optional<QStringList> SignedPaymentRefused(const DemoModel& model, qint64 user,
                                                const QString& code, const QString& creditType);

// Qt binds "?" in order only: a query written with "?N" (N from 1) is turned
// into one with "?" and the values each place reads; an empty text binds as
// '' (never NULL).
ModelRows NumberedRows(const DemoModel& model, QString sql, const QVariantList& values);

// SHA-256 hex of a secret, as users' passwords and codes are stored.
QString SecretHash(const QString& secret);

}  // namespace zr::sim
