// One thread per watched run, asleep until the run ends or its time is up.
#include "tools/script-run/RunDeadline.h"

namespace zr::tools {

TRunDeadline::TRunDeadline(int Seconds, std::function<void()> Stop, std::function<void()> Stuck)
    : stop_(std::move(Stop)), stuck_(std::move(Stuck)) {
  if (Seconds > 0) thread_ = std::thread([this, Seconds] { Watch(std::chrono::seconds(Seconds)); });
}

TRunDeadline::~TRunDeadline() {
  {
    std::lock_guard lock(mutex_);
    over_ = true;
  }
  ended_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void TRunDeadline::Watch(std::chrono::seconds limit) {
  std::unique_lock lock(mutex_);
  if (ended_.wait_for(lock, limit, [this] { return over_; })) return;
  passed_ = true;
  if (stop_) stop_();
  if (ended_.wait_for(lock, kGrace, [this] { return over_; })) return;
  if (stuck_) stuck_();
}

}  // namespace zr::tools
