// Threaded sub-runs outlive the built-in that started them; the runtime layer stops them (their
// children aborted, their end awaited) before it lets go of the service objects they hold.
#pragma once

#include <functional>

namespace zr::builtins {

// Set once by the sub-run workers when their family is registered.
void SetSubRunStopper(std::function<void()> Stopper);
// Nothing when no stopper was set.
void StopSubRuns();

}  // namespace zr::builtins
