// Base of the session's long-lived background threads: pauses that end early
// when the program stops, and a clean stop.
#pragma once

#include <QThread>
#include <atomic>
#include <condition_variable>
#include <mutex>

namespace zr::core {

class TZRThread : public QThread {
 public:
  ~TZRThread() override;

  // Starts at the lowest priority: these threads never compete with windows.
  void StartLowest();
  // Asks the thread to end and wakes its pause.
  void RequestStop();
  // RequestStop, then waits for the thread.
  void Stop();
  bool Stopping() const { return stopping_; }
  // Ends the current or the next pause early (new work arrived).
  void Wake();

 protected:
  // Sleeps `ms` (forever when negative) or until woken; false when the
  // thread must end.
  bool Pause(int ms);
  // For blocking calls that can give up early (see zr::http::HttpPostRequest::Abort).
  const std::atomic<bool>* StopFlag() const { return &stopping_; }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  std::atomic<bool> stopping_{false};
  bool woken_ = false;
};

}  // namespace zr::core
