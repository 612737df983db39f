// Registers both row tables of the value family.
#include "script/builtins/values/ValueBuiltins.h"

namespace zr::builtins {

void RegisterValueBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, MoneyValueRows());
  RegisterRows(Registry, SessionValueRows());
}

}  // namespace zr::builtins
