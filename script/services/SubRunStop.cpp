// The registered stopper of threaded sub-runs.
#include "script/services/SubRunStop.h"

#include <QMutex>

namespace zr::builtins {
namespace {

// Holds one process-wide callback behind a mutex, replaced by SetSubRunStopper and run by
// StopSubRuns.
QMutex stopperMutex;
std::function<void()>& Stopper() {
  static std::function<void()> stopper;
  return stopper;
}

}  // namespace

void SetSubRunStopper(std::function<void()> Stopper_) {
  QMutexLocker lock(&stopperMutex);
  Stopper() = std::move(Stopper_);
}

void StopSubRuns() {
  std::function<void()> stop;
  {
    QMutexLocker lock(&stopperMutex);
    stop = Stopper();
  }
  // Runs after the lock is released, so a slow stopper does not hold up SetSubRunStopper.
  if (stop) stop();
}

}  // namespace zr::builtins
