// The process-wide clock of the date built-ins, behind a lock so tests may pin it while runs read.
#include "script/builtins/frame/DateClock.h"

#include <mutex>

#include "platform/clock/Clock.h"
#include "script/builtins/frame/BuiltinCall.h"

namespace zr::builtins {
namespace {

std::mutex& ClockLock() {
  static std::mutex lock;
  return lock;
}

TDateClock& Current() {
  static TDateClock clock = SystemDateClock();
  return clock;
}

}  // namespace

TDateClock SystemDateClock() {
  return {&clock::Now, &interp::TickCount};
}

TDateClock DateClock() {
  const std::lock_guard guard(ClockLock());
  return Current();
}

void SetDateClock(TDateClock Clock) {
  const TDateClock system = SystemDateClock();
  if (!Clock.Now) Clock.Now = system.Now;
  if (!Clock.TickCount) Clock.TickCount = system.TickCount;
  const std::lock_guard guard(ClockLock());
  Current() = std::move(Clock);
}

}  // namespace zr::builtins
