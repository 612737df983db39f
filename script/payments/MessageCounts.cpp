// Length text and recipient count of message rows.
#include "script/payments/MessageCounts.h"

#include <QStringList>

#include "core/wire/FieldLists.h"

namespace zr::payments {

// Divides by whole 160s, so 159 units give "159[1 SMS]" and 160 give "0[2 SMS]".
std::optional<QString> MessageLengthText(const QString& Body) {
  constexpr qsizetype kPart = 160;
  const qsizetype parts = Body.size() / kPart;
  if (parts >= 65536) return std::nullopt;
  return QString::number(Body.size() % kPart) + u'[' + QString::number(parts + 1) +
         QStringLiteral(" SMS]");
}

// GetIDListDyn does the splitting; the count is simply how many pieces it put into items.
int RecipientCount(const QString& Recipient) {
  QStringList items;
  core::GetIDListDyn(Recipient, items, u",", true, true, true, 0);
  return int(items.size());
}

}  // namespace zr::payments
