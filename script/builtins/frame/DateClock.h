// The one clock the date and balance built-ins read: the local wall-clock moment and the tick
// count. Tests pin it; every thread sees the same clock.
#pragma once

#include <QDateTime>
#include <functional>

namespace zr::builtins {

struct TDateClock {
  std::function<QDateTime()> Now;      // local date and time
  std::function<quint32()> TickCount;  // milliseconds since the system started, wrapping
};

// The process's clock (a copy).
TDateClock DateClock();
// Replaces it; an empty member keeps the system's.
void SetDateClock(TDateClock Clock);
// The system's clock.
TDateClock SystemDateClock();

}  // namespace zr::builtins
