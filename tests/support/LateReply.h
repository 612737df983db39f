// Replies out of order: the simulator holds back its answer to one request
// until told, and a suggestion list is typed into with the first keystroke's
// answer held until the second's has been shown.
#pragma once

#include <QLineEdit>
#include <QTest>
#include <QThreadPool>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "tests/support/WaitUntil.h"
#include "tools/platform-sim/PlatformSim.h"

namespace zr::test {

// Holds the answer to the first request of `command` whose slot `slot` is
// `text`; released by Release() or on destruction.
class THeldAnswer {
 public:
  THeldAnswer(sim::PlatformSim& sim, const QString& command, int slot, const QString& text)
      : sim_(sim), state_(std::make_shared<State>()) {
    sim_.SetAnswerGate([state = state_, command, slot, text](const sim::RecordedRequest& r) {
      if (r.command != command || r.slotList.value(slot) != text) return;
      std::unique_lock lock(state->mutex);
      if (state->arrived) return;
      state->arrived = true;
      state->released.wait(lock, [&] { return state->open; });
    });
  }
  ~THeldAnswer() {
    Release();
    sim_.SetAnswerGate({});
  }
  bool Arrived() const {
    std::lock_guard lock(state_->mutex);
    return state_->arrived;
  }
  void Release() {
    {
      std::lock_guard lock(state_->mutex);
      state_->open = true;
    }
    state_->released.notify_all();
  }

 private:
  struct State {
    mutable std::mutex mutex;
    std::condition_variable released;
    bool arrived = false;
    bool open = false;
  };
  sim::PlatformSim& sim_;
  std::shared_ptr<State> state_;
};

// Types `first` into the empty `edit`, then `more`, with the answer to the
// request carrying `first` in `slot` held until `secondShown()`; returns once
// the held answer has reached the window too. False when a step never came.
inline bool TypeWithFirstAnswerLate(sim::PlatformSim& sim, QLineEdit& edit, const QString& command,
                                    int slot, const QString& first, const QString& more,
                                    const std::function<bool()>& secondShown) {
  THeldAnswer held(sim, command, slot, first);
  edit.setFocus();
  QTest::keyClicks(&edit, first);
  if (!WaitUntil([&] { return held.Arrived(); })) return false;
  QTest::keyClicks(&edit, more);
  const bool shown = WaitUntil(secondShown);
  held.Release();
  QThreadPool::globalInstance()->waitForDone();
  QTest::qWait(100);  // the late answer's completion, queued to this thread
  return shown;
}

}  // namespace zr::test
