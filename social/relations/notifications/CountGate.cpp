// The count loads' guard and throttle.
#include "social/relations/notifications/CountGate.h"

namespace zr::social::relations {

// Throttles a load by the time of its last start, not its end; a clock set back before that start
// does not block it.
bool TCountGate::TryStart(qint64 nowMs) {
  if (running_) return false;
  if (lastStart_ && nowMs - *lastStart_ < kCountIntervalMs && nowMs >= *lastStart_) return false;
  running_ = true;
  lastStart_ = nowMs;
  return true;
}

void TCountGate::Reset() {
  running_ = false;
  lastStart_.reset();
}

}  // namespace zr::social::relations
