// Registers the console and socket-information rows.
#include "script/builtins/commands/CommandBuiltins.h"

#include "script/builtins/commands/CommandRows.h"

namespace zr::builtins {

void RegisterCommandBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, ConsoleRows());
  RegisterRows(Registry, SocketInfoRows());
}

}  // namespace zr::builtins
