// The watch is a child of the window, so it goes with it.
#include "core/windows/SettlingPlacement.h"

#include <QDialog>
#include <QEvent>
#include <QWidget>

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
        if (settling_ && window_->isVisible()) {
          placing_ = true;
          place_(window_);
          placing_ = false;
          placed_ = window_->pos();
        }
        return false;
      case QEvent::Hide:
        if (!event->spontaneous()) Hidden();
        return false;
      default:
        return false;
    }
  }

 private:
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
