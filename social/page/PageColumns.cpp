/*
 * Computes the width the page lacks and pays it off step by step, each step being skipped once
 * nothing is lacking.
 */
#include "social/page/PageColumns.h"

#include <algorithm>

namespace zr::social::page {

TPageColumns FitPageColumns(const TPageRoom& room) {
  TPageColumns fit;
  fit.Left = room.Left;
  int lacking = room.Left + room.Feed + room.Around - room.Width;
  const auto fold = [&lacking](bool& shown, int gives) {
    // A shortage of 100 with a year list giving 120 leaves -20, so the later columns stay as they
    // are.
    if (lacking <= 0 || gives <= 0) return;
    shown = false;
    lacking -= gives;
  };
  fold(fit.History, room.History);
  fold(fit.Ads, room.Ads);
  fold(fit.Messenger, room.Messenger);
  if (lacking > 0) {
    const int narrower = std::min(lacking, std::max(0, room.Left - room.LeftNarrowest));
    fit.Left -= narrower;
    lacking -= narrower;
  }
  if (lacking > 0) {
    // Stacked, the left column has the whole width again.
    fit.SideBySide = false;
    fit.Left = room.Left;
  }
  return fit;
}

}  // namespace zr::social::page
