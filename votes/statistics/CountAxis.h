// The value axis of a chart of counts: whole-number ticks, each written once,
// on a round step that keeps the axis to a handful of labels. Header only, so
// the plot module uses it without linking the rest of the statistics.
#pragma once

#include <algorithm>

namespace zr::votes {

struct TCountAxis {
  int Low = 0;
  int High = 1;
  int Step = 1;
  int TickCount() const { return (High - Low) / Step + 1; }
};

// The axis from zero (or the lowest value) to the highest value, on the
// smallest step of 1, 2 or 5 times a power of ten that needs at most
// maxIntervals steps, widened to whole steps.
inline TCountAxis CountAxis(int low, int high, int maxIntervals = 5) {
  const long long from = std::min(low, 0);
  const long long to = std::max<long long>({high, from + 1, 1});
  long long step = 0;
  for (long long power = 1; step == 0; power *= 10)
    for (const long long factor : {1, 2, 5})
      if (step == 0 && (to - from + factor * power - 1) / (factor * power) <= maxIntervals)
        step = factor * power;
  // from <= 0 < to: round each away from zero to a whole step.
  const long long first = -((-from + step - 1) / step) * step;
  const long long last = (to + step - 1) / step * step;
  return {int(first), int(last), int(step)};
}

}  // namespace zr::votes
