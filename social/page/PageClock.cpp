// The page's clocks and timers.
#include "social/page/PageClock.h"

#include <QTimer>

namespace zr::social::page {

TEventLoopClock::TEventLoopClock() = default;
TEventLoopClock::~TEventLoopClock() = default;

int TEventLoopClock::Schedule(int ms, std::function<void()> due) {
  // Handles start at 1, which leaves 0 free for TPageTimer to mean that nothing is pending.
  const int handle = ++next_;
  auto timer = std::make_unique<QTimer>();
  timer->setSingleShot(true);
  QObject::connect(timer.get(), &QTimer::timeout, [this, handle, due = std::move(due)] {
    // The slot may cancel or schedule; keep the timer until it returns.
    std::unique_ptr<QTimer> done = std::move(timers_[handle]);
    // The entry goes before the callback runs, so a callback cancelling its own handle finds
    // nothing to destroy.
    timers_.erase(handle);
    due();
    // The timer is still emitting its signal here, so its deletion is left to the event loop.
    done.release()->deleteLater();
  });
  timer->start(ms);
  timers_[handle] = std::move(timer);
  return handle;
}

void TEventLoopClock::Cancel(int handle) {
  // Destroying the QTimer stops it; an unknown handle has no effect.
  timers_.erase(handle);
}

int TManualClock::Schedule(int ms, std::function<void()> due) {
  const int handle = ++next_;
  // A negative delay counts as due now. The handle in the key orders ticks that share a time.
  const TDue at{now_ + std::max(ms, 0), handle};
  due_[at] = std::move(due);
  handles_[handle] = at;
  return handle;
}

void TManualClock::Cancel(int handle) {
  const auto found = handles_.find(handle);
  if (found == handles_.end()) return;
  due_.erase(found->second);
  handles_.erase(found);
}

void TManualClock::Advance(qint64 ms) {
  const qint64 until = now_ + ms;
  // The condition is read afresh each round, so ticks scheduled by a callback also run if they
  // fall due in time: advancing 25 from 0 with a repeating interval of 10 runs ticks at 10 and 20
  // and ends at 25.
  while (!due_.empty() && due_.begin()->first.At <= until) {
    auto first = due_.begin();
    now_ = first->first.At;
    // Moved out and erased from both maps before the call, because the callback may schedule or
    // cancel.
    std::function<void()> run = std::move(first->second);
    handles_.erase(first->first.Handle);
    due_.erase(first);
    run();
  }
  now_ = until;
}

TPageTimer::TPageTimer(TPageClock& clock, int interval, std::function<void()> onTimer)
    : clock_(clock), interval_(interval), onTimer_(std::move(onTimer)) {}

TPageTimer::~TPageTimer() {
  *alive_ = false;
  if (handle_) clock_.Cancel(handle_);
}

void TPageTimer::SetEnabled(bool enabled) {
  // Enabling a running timer keeps its pending tick; Restart therefore disables it first.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled) {
    Arm();
  } else if (handle_) {
    clock_.Cancel(handle_);
    handle_ = 0;
  }
}

void TPageTimer::SetInterval(int ms) {
  interval_ = ms;
  if (!enabled_) return;
  // A new interval starts anew, as the event loop's timers do.
  if (handle_) clock_.Cancel(handle_);
  Arm();
}

void TPageTimer::Restart() {
  SetEnabled(false);
  SetEnabled(true);
}

void TPageTimer::Arm() {
  // The callback holds its own share of the flag, which stays readable after the timer is gone and
  // keeps Tick from running on it.
  handle_ = clock_.Schedule(interval_, [this, alive = alive_] {
    if (*alive) Tick();
  });
}

void TPageTimer::Tick() {
  handle_ = 0;
  // Armed before the handler, so that a handler disabling the timer has a pending tick to cancel;
  // arming afterwards would undo its choice.
  Arm();
  if (onTimer_) onTimer_();
}

}  // namespace zr::social::page
