// The beat is a timer, so it stops only while the main thread handles
// nothing at all (a loop that serves no events, a lock, a long computation).
#include "tools/robot/Watchdog.h"

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <cstdlib>
#include <thread>

#include "tools/robot/RobotLog.h"

namespace zr::robot {
namespace {

using Clock = std::chrono::steady_clock;

std::atomic<Clock::rep> lastBeat{Clock::now().time_since_epoch().count()};

Clock::duration SinceBeat() {
  return Clock::now() - Clock::time_point(Clock::duration(lastBeat.load()));
}

}  // namespace

void StartHeartbeat() {
  auto* beat = new QTimer(QCoreApplication::instance());
  QObject::connect(beat, &QTimer::timeout,
                   [] { lastBeat = Clock::now().time_since_epoch().count(); });
  beat->start(250);
}

void ArmWatchdog(std::chrono::seconds limit) {
  lastBeat = Clock::now().time_since_epoch().count();
  std::thread([limit] {
    while (SinceBeat() < limit) std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Note(QStringLiteral("finding: frozen: the main thread handled no event for %1 s")
             .arg(limit.count()),
         true);
    std::abort();
  }).detach();
}

}  // namespace zr::robot
