// The windows' request task on the session's request road; see
// core/request/RequestTask.h for when Done and Restore run.
#pragma once

#include <utility>

#include "core/login/SessionRequestContext.h"
#include "core/request/RequestTask.h"

namespace zr::core {

// Done(Window&, Result) for every outcome; offline reads as a failure.
template <class Window, class Work, class Done>
void StartRequestTask(Window* window, Work work, Done done) {
  StartRequestTaskWith(
      window, [] { return SessionRequestContext(); }, std::move(work), std::move(done));
}

// Offline only Restore(Window&); otherwise Restore, then Done(Window&, Result).
template <class Window, class Work, class Done, class Restore>
void StartRequestTask(Window* window, Work work, Done done, Restore restore) {
  StartRequestTaskWith(
      window, [] { return SessionRequestContext(); }, std::move(work), std::move(done),
      std::move(restore));
}

}  // namespace zr::core
