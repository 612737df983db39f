// The stop flag is atomic for the loops; the condition wakes a sleeper.
#include "core/threads/BackgroundThread.h"

#include <chrono>

namespace zr::core {

// Lets a thread sleep between pieces of work on one condition variable, which a stop request and a
// wake-up both signal.
TZRThread::~TZRThread() {
  Stop();
}

void TZRThread::StartLowest() {
  start(QThread::LowestPriority);
}

void TZRThread::RequestStop() {
  {
    // Set under the mutex: otherwise a sleeper that has just tested the flag could miss the
    // notification.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
}

void TZRThread::Stop() {
  RequestStop();
  wait();
}

void TZRThread::Wake() {
  {
    std::lock_guard lock(mutex_);
    woken_ = true;
  }
  wake_.notify_all();
}

bool TZRThread::Pause(int ms) {
  std::unique_lock lock(mutex_);
  const auto done = [this] { return stopping_.load() || woken_; };
  if (ms < 0)
    wake_.wait(lock, done);
  else
    wake_.wait_for(lock, std::chrono::milliseconds(ms), done);
  // Uses up the wake-up, so it ends one pause; a stop request stays set and ends every later one.
  woken_ = false;
  return !stopping_;
}

}  // namespace zr::core
