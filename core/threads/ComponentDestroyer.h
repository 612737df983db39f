// The component destroyer: housekeeping thread that marks released picture
// controls and writes the signed-in account's answers to disk.
#pragma once

#include <functional>

#include "core/threads/BackgroundThread.h"

namespace zr::core {

struct TComponentDestroyerTiming {
  int FirstPauseMs = 2000;   // before the released controls
  int SecondPauseMs = 3000;  // before the account's answers
};

class TZRComponentDestroyer final : public TZRThread {
 public:
  // `markReleasedControls` is the image service's part of the cycle.
  explicit TZRComponentDestroyer(TComponentDestroyerTiming timing = {},
                                 std::function<void()> markReleasedControls = {});
  ~TZRComponentDestroyer() override;

  int CyclesDone() const { return cycles_; }

 protected:
  void run() override;

 private:
  TComponentDestroyerTiming timing_;
  std::function<void()> markReleasedControls_;
  std::atomic<int> cycles_{0};
};

}  // namespace zr::core
