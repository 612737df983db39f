// Identifiers made from fresh GUIDs (menu header identifiers).
#pragma once

#include <QString>

namespace zr::interp {

// 32 upper-case hexadecimal digits of a new GUID followed by a random number
// from 0 to 19820 in decimal.
QString CreateGuidID();

}  // namespace zr::interp
