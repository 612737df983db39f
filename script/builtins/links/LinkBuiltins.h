// The links family: contact identifiers, script terminal links, session codes and search sessions.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterLinkBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
