// The forty list views: one body over a table of views, on the database or the script service.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterListViewBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
