// The keyboard waiting for a control that is not there yet: rows a reload
// builds again, the rows of a window that arrive after it shows. The control
// takes it when it comes, unless the user moved the keyboard meanwhile.
#pragma once

#include <QPointer>

class QWidget;

namespace zr::core::windows {

class TKeyboardHold {
 public:
  // Notes where the keyboard is in `window` now; with `park`, it waits on
  // the window itself, so that freeing its control sends it nowhere else.
  void Note(QWidget* window, bool park = false);
  // Noted, and the keyboard is where it was noted.
  bool Untouched() const;
  // When untouched, `to` takes the keyboard, now or once it shows. Ends
  // the hold either way; answers whether `to` took it or will.
  bool Offer(QWidget* to);
  void Drop();

 private:
  QPointer<QWidget> window_;
  QPointer<QWidget> at_;
  bool noted_ = false;
};

}  // namespace zr::core::windows
