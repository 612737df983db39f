/*
 * Prints a timestamped line for a start-up step when tracing is on. The environment is read once,
 * at the first mark, so setting the variable later has no effect.
 */
#include "core/startup/StepTrace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace zr::core::startup {

void MarkStartupStep(const char* name) {
  static const bool enabled = std::getenv("ZR_STARTUP_TRACE") != nullptr;
  if (!enabled) return;
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  std::fprintf(stderr, "startup-step %lld %s\n", static_cast<long long>(now.count()), name);
}

}  // namespace zr::core::startup
