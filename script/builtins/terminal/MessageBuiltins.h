// The message built-ins: SHOWMESSAGE on the road the run takes, ALERT and KILLPROCESS.
#pragma once

#include <vector>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

std::vector<TBuiltinRow> MessageRows();

}  // namespace zr::builtins
