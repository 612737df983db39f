// The menu-item built-ins: contacts, chats, notifications, tags, grids, media, maps, forms,
// galleries, modules and messenger calls, each adding one item to a named menu of the run.
#pragma once

#include <vector>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

std::vector<TBuiltinRow> MenuBuiltinRows();
void RegisterMenuBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
