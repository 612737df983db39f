// The run's time limit: when it passes, the run is told to stop; when it has not stopped a short
// while later (a call that does not return), the stuck handler is called from the watch's thread.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace zr::tools {

class TRunDeadline final {
 public:
  // Seconds <= 0: no limit, nothing is watched.
  TRunDeadline(int Seconds, std::function<void()> Stop, std::function<void()> Stuck);
  // Ends the watch (the run is over); waits for its thread.
  ~TRunDeadline();
  TRunDeadline(const TRunDeadline&) = delete;
  TRunDeadline& operator=(const TRunDeadline&) = delete;

  bool Passed() const { return passed_; }

  // How long a told run may take to stop before it counts as stuck.
  static constexpr std::chrono::seconds kGrace{3};

 private:
  void Watch(std::chrono::seconds limit);

  std::function<void()> stop_, stuck_;
  std::atomic<bool> passed_{false};
  std::mutex mutex_;
  std::condition_variable ended_;
  bool over_ = false;
  std::thread thread_;
};

}  // namespace zr::tools
