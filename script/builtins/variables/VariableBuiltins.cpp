// Registers the session and application variable rows.
#include "script/builtins/variables/VariableBuiltins.h"

#include "script/builtins/variables/SessionVariableBuiltins.h"

namespace zr::builtins {

void RegisterVariableBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, SessionVariableRows());
  RegisterRows(Registry, AppVariableRows());
}

}  // namespace zr::builtins
