// placeholder
#include "script/builtins/listviews/ListViewBuiltins.h"
namespace zr::builtins {
void RegisterListViewBuiltins(interp::TBuiltinRegistry&) {}
}  // namespace zr::builtins
