// Test support: runs the event loop until a condition holds.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

namespace zr::test {

// What a state may take to arrive on a loaded machine; a wait that meets
// its state returns at once, so only a failure waits this long.
constexpr int kStateWaitMs = 30000;

// False when `condition` still fails after `ms`.
inline bool WaitUntil(const std::function<bool()>& condition, int ms = kStateWaitMs) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

}  // namespace zr::test
