// The terminal-menu social items (shared pictures, activities, reactions, inline terminals,
// connected relations), activity publishing, terminal links and the terminal window commands.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterSocialBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
