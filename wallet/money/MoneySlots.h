// What the money requests share: blank slot lists, the log category and the
// phone number the withdrawal and recharge windows start with.
#pragma once

#include <QString>
#include <QStringList>

namespace zr::wallet {

inline const QString kMoneyCategory = QStringLiteral("wallet");

QStringList MoneySlots(int count);
// The last 8 characters of the user's SMS alert number, or all of a shorter one.
QString AlertPhoneTail(const QString& alertNumber);

}  // namespace zr::wallet
