// The connectivity checker: a background thread that probes the platform
// every few seconds and keeps the session's online and restore-mode flags.
#pragma once

#include <atomic>
#include <functional>

#include "core/threads/BackgroundThread.h"

namespace zr::core {

inline constexpr int kConnectionCheckIntervalMs = 4000;
inline constexpr int kConnectionProbesPerCycle = 3;

// One probe: POST "/ZR/CheckConnection" (HTTPS when ActiveHostSSL is set);
// true when the platform answered with a success status. `abort` may end a
// slow probe early.
bool CheckConnection(const std::atomic<bool>* abort = nullptr);

class TZRInternetConnection final : public TZRThread {
 public:
  using Probe = std::function<bool(const std::atomic<bool>* abort)>;

  explicit TZRInternetConnection(int intervalMs = kConnectionCheckIntervalMs,
                                 Probe probe = &CheckConnection);
  ~TZRInternetConnection() override;

  // One cycle: up to three probes back to back, then the session's flags.
  // True when the platform was reached.
  bool RunCycle();
  int CyclesDone() const { return cycles_; }

 protected:
  void run() override;

 private:
  int intervalMs_;
  Probe probe_;
  int NBRetries = 0;
  std::atomic<int> cycles_{0};
};

}  // namespace zr::core
