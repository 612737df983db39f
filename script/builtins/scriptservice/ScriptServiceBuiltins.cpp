// The script-service family's tables, registered together.
#include "script/builtins/scriptservice/ScriptServiceBuiltins.h"

namespace zr::builtins {

void RegisterScriptServiceBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, UserLookupRows());
  RegisterRows(Registry, ReferenceListRows());
  RegisterRows(Registry, LanguageSwitchRows());
}

}  // namespace zr::builtins
