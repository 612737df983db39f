// One count load's guard: none starts while one runs, and at most one
// starts per interval however often the page's timer ticks.
#pragma once

#include <QtGlobal>
#include <optional>

namespace zr::social::relations {

inline constexpr qint64 kCountIntervalMs = 10000;

class TCountGate final {
 public:
  // True when a load may start now (it then counts as running).
  bool TryStart(qint64 nowMs);
  void Finish() { running_ = false; }
  bool Running() const { return running_; }
  // A session reset: the next tick may load at once.
  void Reset();

 private:
  bool running_ = false;
  std::optional<qint64> lastStart_;
};

}  // namespace zr::social::relations
