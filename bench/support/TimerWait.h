// How long the main thread keeps a 10 ms timer waiting while some work runs
// on it: the benchmarks of long displays report it beside their ratio.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

namespace zr::bench {

// The longest gap, in milliseconds, between two ticks of a 10 ms timer from
// Start until Done holds, the events handled in turns of at most 5 ms.
template <class Start, class Done>
double LongestTimerWait(Start RunStart, Done IsDone) {
  double longest = 0;
  QElapsedTimer gap;
  QTimer tick;
  tick.setInterval(10);
  QObject::connect(&tick, &QTimer::timeout,
                   [&] { longest = std::max(longest, double(gap.restart())); });
  gap.start();
  tick.start();
  RunStart();
  while (!IsDone()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return std::max(longest, double(gap.elapsed()));
}

}  // namespace zr::bench
