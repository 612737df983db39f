// The keyboard's place is read from the window, not the application: the
// window that waits may be behind a dialog that is closing.
#include "core/windows/KeyboardHold.h"

#include <QEvent>
#include <QWidget>

#include "core/windows/FocusWalk.h"

namespace zr::core::windows {
namespace {

// Gives the keyboard to a control on its first showing, if its window's
// keyboard is still where it was when the offer was made.
class TShowHandOver final : public QObject {
 public:
  TShowHandOver(QWidget* to, QWidget* at) : QObject(to), to_(to), window_(to->window()), at_(at) {
    to->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != to_ || event->type() != QEvent::Show) return false;
    if (window_ && to_->window() == window_ && window_->focusWidget() == at_)
      GiveKeyboard(to_, Qt::OtherFocusReason);
    deleteLater();
    to_->removeEventFilter(this);
    return false;
  }

 private:
  QWidget* to_;
  QPointer<QWidget> window_;
  QPointer<QWidget> at_;
};

}  // namespace

void TKeyboardHold::Note(QWidget* window, bool park) {
  window_ = window;
  if (park && window->focusWidget()) window->setFocus(Qt::OtherFocusReason);
  at_ = window->focusWidget();
  noted_ = true;
}

bool TKeyboardHold::Untouched() const {
  return noted_ && window_ && window_->focusWidget() == at_.data();
}

bool TKeyboardHold::Offer(QWidget* to) {
  const bool untouched = Untouched() && to && to->window() == window_;
  const QPointer<QWidget> at = at_;
  Drop();
  if (!untouched) return false;
  if (to->isVisible())
    GiveKeyboard(to, Qt::OtherFocusReason);
  else
    new TShowHandOver(to, at);
  return true;
}

void TKeyboardHold::Drop() {
  window_ = nullptr;
  at_ = nullptr;
  noted_ = false;
}

}  // namespace zr::core::windows
