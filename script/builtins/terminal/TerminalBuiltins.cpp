// The terminal family's tables, registered together.
#include "script/builtins/terminal/TerminalBuiltins.h"

#include "script/builtins/terminal/MenuItemBuiltins.h"
#include "script/builtins/terminal/MessageBuiltins.h"

namespace zr::builtins {

void RegisterTerminalBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, MenuItemRows());
  RegisterRows(Registry, MessageRows());
}

}  // namespace zr::builtins
