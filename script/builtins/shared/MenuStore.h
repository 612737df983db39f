// The interpreter's named terminal menus: found by name, made on first use for the run.
#pragma once

#include <QString>

namespace zr::interp {
class TRunState;
class TUssdMenu;
struct TTerminalUserSession;
}  // namespace zr::interp

namespace zr::builtins {

// The menu named Name (upper-cased, cut to 128 characters); a new one takes the session's
// language, virtual account and terminal type.
interp::TUssdMenu& NamedMenu(interp::TRunState& Compiler, const QString& Name,
                             const interp::TTerminalUserSession& Session);
// The menu named Name, or null; nothing is made.
interp::TUssdMenu* FindNamedMenu(interp::TRunState& Compiler, const QString& Name);

}  // namespace zr::builtins
