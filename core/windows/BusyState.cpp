// Counting loads, so overlapping ones end the busy state only once all end.
#include "core/windows/BusyState.h"

namespace zr::core::windows {

TBusyState::TBusyState(QWidget* indicator, QList<QWidget*> controls) : indicator_(indicator) {
  for (QWidget* control : controls) controls_.append(control);
}

bool TBusyState::Busy() const {
  // isHidden() tells whether the indicator itself was hidden, so one that is shown inside a window
  // not yet on screen already counts as busy.
  return indicator_ ? !indicator_->isHidden() : loads_ > 0;
}

bool TBusyState::TryBegin() {
  if (Busy()) return false;
  // Loads may still be counted when something else hid the indicator; dropping them lets this
  // load's own End bring the count to zero.
  loads_ = 0;
  Begin();
  return true;
}

void TBusyState::Begin() {
  ++loads_;
  Show(true);
}

void TBusyState::End() {
  // An End too many leaves the count at zero and just repeats the idle state.
  if (loads_ > 0) --loads_;
  if (loads_ == 0) Show(false);
}

void TBusyState::EndAll() {
  loads_ = 0;
  Show(false);
}

void TBusyState::Show(bool busy) {
  if (indicator_) indicator_->setVisible(busy);
  for (const QPointer<QWidget>& control : controls_)
    if (control) control->setEnabled(!busy);
}

}  // namespace zr::core::windows
