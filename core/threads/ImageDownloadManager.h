// The image download scheduler thread: a pass every 25 ms while requests
// wait, asleep (no CPU) while none does.
#pragma once

#include <functional>

#include "core/threads/BackgroundThread.h"

namespace zr::core {

inline constexpr int kImageSchedulerIntervalMs = 25;

class TImageDownLoadManager final : public TZRThread {
 public:
  // `pass` starts the waiting downloads and tells whether some still wait.
  explicit TImageDownLoadManager(std::function<bool()> pass,
                                 int intervalMs = kImageSchedulerIntervalMs);
  ~TImageDownLoadManager() override;

  int PassesDone() const { return passes_; }

 protected:
  void run() override;

 private:
  std::function<bool()> pass_;
  int intervalMs_;
  std::atomic<int> passes_{0};
};

}  // namespace zr::core
