// The watch is a child of the window, so it goes with it.
#include "core/windows/SettlingPlacement.h"

#include <QDialog>
#include <QEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>

#include "core/windows/logic/WindowFit.h"

namespace zr::core::windows {
namespace {

constexpr auto kWatchName = "zrSettlingPlacement";

class TSettlingWatch final : public QObject {
 public:
  TSettlingWatch(QWidget* window, TPlace place, bool again)
      : QObject(window), window_(window), place_(place), placed_(window->pos()), again_(again) {
    setObjectName(QString::fromLatin1(kWatchName));
    window->installEventFilter(this);
  }
  void Settled() { settling_ = false; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    switch (event->type()) {
      case QEvent::Move:
        // The display's echoes of earlier geometry come spontaneously; a move
        // by code (or by our dragger) to another place ends the settling.
        if (!placing_ && !event->spontaneous() && window_->pos() != placed_) settling_ = false;
        return false;
      case QEvent::Resize:
        if (!window_->isVisible()) return false;
        if (settling_)
          Place();
        else if (!event->spontaneous())  // the window manager's are the user's
          KeepOnScreen(*static_cast<QResizeEvent*>(event));
        return false;
      case QEvent::Hide:
        if (!event->spontaneous()) Hidden();
        return false;
      default:
        return false;
    }
  }

 private:
  void Place() {
    placing_ = true;
    place_(window_);
    placing_ = false;
    placed_ = window_->pos();
  }

  // Rows that arrive after the user first acted still widen the window: it
  // stays where it is, unless that would push it past the screen's edge.
  void KeepOnScreen(const QResizeEvent& resize) {
    const QScreen* screen = window_->screen();
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    const QRect frame = window_->frameGeometry();
    const QRect before(frame.topLeft(), frame.size() - (resize.size() - resize.oldSize()));
    if (free.contains(before) && !free.contains(frame)) window_->move(KeptInside(frame, free));
  }

  void Hidden() {
    if (again_ && qobject_cast<QDialog*>(window_) && window_->pos() == placed_)
      window_->setAttribute(Qt::WA_Moved, false);
    deleteLater();
    window_->removeEventFilter(this);
  }

  QWidget* window_;
  TPlace place_;
  QPoint placed_;
  bool again_;
  bool settling_ = true;
  bool placing_ = false;
};

TSettlingWatch* WatchOf(QWidget* window) {
  return window->findChild<TSettlingWatch*>(QString::fromLatin1(kWatchName),
                                            Qt::FindDirectChildrenOnly);
}

}  // namespace

void KeepPlacedWhileSettling(QWidget* window, TPlace place, bool again) {
  delete WatchOf(window);
  new TSettlingWatch(window, place, again);
}

void EndSettling(QWidget* window) {
  if (TSettlingWatch* watch = window ? WatchOf(window) : nullptr) watch->Settled();
}

}  // namespace zr::core::windows
