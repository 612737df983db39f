// The list arguments of the whole-balance query, read item by item so each item can be bound:
// currency codes in single quotes and credit type codes, comma-separated.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zr::builtins {

// "'XAF','EUR'" gives XAF and EUR; blanks around an item are allowed. Empty text: no filter (an
// empty list). None when an item is not a quoted code of letters and digits.
std::optional<QStringList> ParseCurrencyList(const QString& Text);

// "0,2,4" gives 0, 2 and 4. Empty text: no filter. None when an item is not a 32-bit integer.
std::optional<QList<int>> ParseCreditTypeList(const QString& Text);

}  // namespace zr::builtins
