// Item-wise reading of the currency and credit type lists.
#include "script/builtins/balances/BalanceLists.h"

#include <limits>

namespace zr::builtins {
namespace {

// Plain ASCII ranges on purpose of the code format: Qt's own letter test would also accept
// accented and non-Latin letters.
bool IsCodeCharacter(QChar c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

std::optional<QString> QuotedCode(QStringView item) {
  // Three characters are the least that can hold two quotes and a code, so '' is refused. The size
  // test must come first, as front and back need a non-empty view.
  if (item.size() < 3 || item.front() != u'\'' || item.back() != u'\'') return std::nullopt;
  const QStringView code = item.mid(1, item.size() - 2);
  for (const QChar c : code)
    if (!IsCodeCharacter(c)) return std::nullopt;
  return code.toString();
}

std::optional<int> CreditType(QStringView item) {
  if (item.isEmpty()) return std::nullopt;
  // Only the digits are checked below, so one leading minus is allowed and a plus sign is not.
  const QStringView digits = item.front() == u'-' ? item.mid(1) : item;
  // Ten digits are enough for any 32-bit value and keep the conversion below far from 64-bit
  // overflow.
  if (digits.isEmpty() || digits.size() > 10) return std::nullopt;
  for (const QChar c : digits)
    if (c < u'0' || c > u'9') return std::nullopt;
  const qint64 value = item.toLongLong();
  // The digit limit alone is not enough: 9999999999 has ten digits but does not fit an int.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    return std::nullopt;
  return int(value);
}

}  // namespace

std::optional<QStringList> ParseCurrencyList(const QString& Text) {
  QStringList codes;
  // Needed before the split, which turns empty text into one empty item and would make it
  // malformed. Text of blanks alone is not empty and is refused.
  if (Text.isEmpty()) return codes;
  for (const QStringView item : QStringView(Text).split(u',')) {
    // One bad item refuses the whole list, so "'XAF'," fails on its empty last item. Duplicates
    // are kept.
    const std::optional<QString> code = QuotedCode(item.trimmed());
    if (!code) return std::nullopt;
    codes.append(*code);
  }
  return codes;
}

std::optional<QList<int>> ParseCreditTypeList(const QString& Text) {
  QList<int> types;
  if (Text.isEmpty()) return types;
  for (const QStringView item : QStringView(Text).split(u',')) {
    // Handled like the currency list: "0, 2" is accepted because of the trim, "0,,2" is refused.
    const std::optional<int> type = CreditType(item.trimmed());
    if (!type) return std::nullopt;
    types.append(*type);
  }
  return types;
}

}  // namespace zr::builtins
