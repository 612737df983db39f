// Start-up step marks for scripts/start-time: with ZR_STARTUP_TRACE set, each
// mark prints "startup-step <ms since the epoch> <name>" to stderr; otherwise
// a mark costs one branch.
#pragma once

namespace zr::core::startup {

void MarkStartupStep(const char* name);

}  // namespace zr::core::startup
