// Pager bar navigation: a sliding window of up to five page numbers.
#include "core/windows/logic/PagerLogic.h"

#include <algorithm>

namespace zr::core::windows {

// Keeps a run of up to five page buttons, numbered from start_, and slides it as the current page
// reaches its ends. PressPage, Previous and Next set pageIndex_ before they slide the run, because
// Shift reads it to place the focus. A new page count resets the run but not pageIndex_, which the
// owner sets itself.
void TPagerLogic::SetNBPage(int n) {
  nbPages_ = n;
  usePages_ = std::clamp(n, 0, kPageButtons);
  if (n > 1) {
    SetBackArrows(false);
    SetForwardArrows(true);
  }
  start_ = 1;
  focused_ = usePages_ > 0 ? 0 : -1;
}

void TPagerLogic::SetPas(int n) {
  step_ = n == 0 ? 1 : n;
}

void TPagerLogic::Shift(int k) {
  start_ += k;
  // A current page outside the run leaves the focus where it was.
  if (Shown(pageIndex_)) focused_ = pageIndex_ - start_;
}

void TPagerLogic::SetBackArrows(bool enabled) {
  firstEnabled_ = previousEnabled_ = enabled;
}

void TPagerLogic::SetForwardArrows(bool enabled) {
  nextEnabled_ = lastEnabled_ = enabled;
}

void TPagerLogic::MoveWindowBack() {
  const int half = Half();
  // Half of five buttons is 2: a run starting at 6 goes back to 4, but one starting at 2 goes back
  // only to 1.
  if (start_ - 1 < half || half <= 0)
    Shift(-(start_ - 1));
  else
    Shift(-half);
}

void TPagerLogic::MoveWindowForward() {
  const int half = Half();
  const int remaining = nbPages_ - pageIndex_;
  if (half > 0 && remaining >= half)
    Shift(half);
  else if (remaining > 0)
    Shift(nbPages_ - (start_ + LastButton()));
}

void TPagerLogic::PressPage(int button) {
  if (!PageButtonVisible(button)) return;
  pageIndex_ = PageNumber(button);
  SetBackArrows(pageIndex_ >= 2);
  SetForwardArrows(pageIndex_ < nbPages_);
  focused_ = button;
  const int half = Half();
  if (focused_ == 0) {
    const int before = start_ - 1;
    Shift(before < half || half < 1 ? -before : -half);
  }
  // With 7 pages and the run 1 to 5, pressing the last button selects page 5; 2 pages remain, so
  // the run becomes 3 to 7 and the focus moves to button 2.
  if (focused_ == LastButton()) {
    const int r = nbPages_ - pageIndex_;
    Shift(r < half || half < 1 ? r : half);
  }
}

void TPagerLogic::Previous() {
  SetForwardArrows(true);
  if (nbPages_ == 0) return;
  if (pageIndex_ <= 1) {
    SetBackArrows(false);
    focused_ = usePages_ > 0 ? 0 : -1;
    return;
  }
  --pageIndex_;
  const bool outside = !Shown(pageIndex_);
  if (!outside) focused_ = pageIndex_ - start_;
  if (outside || focused_ == 0) MoveWindowBack();
  if (pageIndex_ == 1) {
    SetBackArrows(false);
    focused_ = 0;
  }
}

void TPagerLogic::Next() {
  SetBackArrows(true);
  if (nbPages_ == 0) return;
  if (pageIndex_ >= nbPages_) {
    SetForwardArrows(false);
    focused_ = LastButton();
    return;
  }
  ++pageIndex_;
  const bool outside = !Shown(pageIndex_);
  if (!outside) focused_ = pageIndex_ - start_;
  if (outside || focused_ == LastButton()) MoveWindowForward();
  if (pageIndex_ == nbPages_) {
    SetForwardArrows(false);
    focused_ = LastButton();
  }
}

void TPagerLogic::First() {
  SetForwardArrows(true);
  if (nbPages_ == 0) return;
  start_ = 1;
  pageIndex_ = 1;
  focused_ = usePages_ > 0 ? 0 : -1;
  SetBackArrows(false);
}

void TPagerLogic::Last() {
  SetBackArrows(true);
  if (nbPages_ == 0) return;
  // With 12 pages and five buttons the run starts at 8 and ends on page 12.
  start_ = nbPages_ - usePages_ + 1;
  pageIndex_ = nbPages_;
  focused_ = LastButton();
  SetForwardArrows(false);
}

}  // namespace zr::core::windows
