// The length text and recipient count that message rows carry.
#pragma once

#include <QString>
#include <optional>

namespace zr::payments {

// "r[n SMS]" over UTF-16 units: r the units past the last full 160, n the full 160s plus one.
// None when the part count does not fit in 16 bits (160 × 65,536 units or more).
std::optional<QString> MessageLengthText(const QString& Body);

// The recipients of a comma list: the commas plus one (empty pieces count), 0 for "0" or an
// empty text.
int RecipientCount(const QString& Recipient);

}  // namespace zr::payments
