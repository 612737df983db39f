// The rows of the console built-ins and of the socket-information built-in.
#pragma once

#include <vector>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

std::vector<TBuiltinRow> ConsoleRows();
std::vector<TBuiltinRow> SocketInfoRows();

}  // namespace zr::builtins
