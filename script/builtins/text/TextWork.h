// The text rules of the text built-ins as pure functions (positions count from 1).
#pragma once

#include <QString>

#include "script/builtins/frame/AsciiCase.h"

namespace zr::builtins {

// The part of Text from position Start holding at most Count characters; a start below 1 counts
// as 1; a start beyond the end or a count below 1 gives the empty text.
QString SubstringAt(const QString& Text, qint64 Start, qint64 Count);
// The last Count characters (all when Count exceeds the length, none when below 1).
QString RightPart(const QString& Text, qint64 Count);
// Without leading and trailing characters of code 32 or less.
QString TrimControl(const QString& Text);
// Position of Needle in Haystack searching from Offset; 0 when none or out of range.
qint64 PosFrom(const QString& Needle, const QString& Haystack, qint64 Offset);
// Option 1 all exact, 2 all ignoring case, 3 first exact, 4 first ignoring case; else empty.
QString ReplaceByOption(const QString& Text, const QString& Search, const QString& Replace,
                        int Option);

}  // namespace zr::builtins
