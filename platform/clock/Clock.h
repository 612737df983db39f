// The client's one clock: the "now" and "today" it shows, sends and keeps.
// The machine's wall clock, unless a test sets it; durations and timeouts
// keep the machine's own timers.
#pragma once

#include <QDate>
#include <QDateTime>

namespace zr::clock {

// The local date and time.
QDateTime Now();
// Now()'s day.
QDate Today();

// From then on Now() answers `at`, standing still or, with `runs`, running on
// from it at the machine's pace; an invalid `at` gives the wall clock back.
// Safe from any thread.
void Set(const QDateTime& at, bool runs = false);

}  // namespace zr::clock
