// The client's clock, behind a lock: runs read it from worker threads while a test sets it.
#include "platform/clock/Clock.h"

#include <QElapsedTimer>
#include <mutex>

namespace zr::clock {
namespace {

struct TSetting {
  QDateTime at;  // invalid: the wall clock
  bool runs = false;
  QElapsedTimer since;  // monotonic: moving the wall clock does not move a running one
};

std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}

TSetting& Current() {
  static TSetting setting;
  return setting;
}

}  // namespace

QDateTime Now() {
  const std::lock_guard guard(Lock());
  const TSetting& setting = Current();
  if (!setting.at.isValid()) return QDateTime::currentDateTime();
  return setting.runs ? setting.at.addMSecs(setting.since.elapsed()) : setting.at;
}

QDate Today() {
  return Now().date();
}

void Set(const QDateTime& at, bool runs) {
  const std::lock_guard guard(Lock());
  TSetting& setting = Current();
  setting.at = at;
  setting.runs = runs;
  setting.since.start();
}

}  // namespace zr::clock
