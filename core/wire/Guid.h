// The one generator of GUID texts.
#pragma once

#include <QString>

namespace zr::core::wire {

// 32 upper-case hexadecimal digits.
QString CreateGuid();

}  // namespace zr::core::wire
