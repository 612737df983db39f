// The text a copy box shows: the control's text without the escaped line-break
// markers that server texts sometimes carry.
#pragma once

#include <QString>

namespace zr::core::windows {

QString CopyBoxText(const QString& text);

}  // namespace zr::core::windows
