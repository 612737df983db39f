// Line breaks inside a slot travel escaped; cache files keep the same escapes
// so that every item stays one line.
#pragma once

#include <QString>

namespace zr::core::wire {

inline const QString csEscapedLineFeed = QStringLiteral("**ZREOL10**");
inline const QString csEscapedCarriageReturn = QStringLiteral("**ZREOL13**");

inline QString EscapeLineBreaks(QString text) {
  text.replace(u'\n', csEscapedLineFeed);
  text.replace(u'\r', csEscapedCarriageReturn);
  return text;
}

inline QString UnescapeLineBreaks(QString text) {
  text.replace(csEscapedLineFeed, QStringLiteral("\n"));
  text.replace(csEscapedCarriageReturn, QStringLiteral("\r"));
  return text;
}

}  // namespace zr::core::wire
