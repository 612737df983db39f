// The events are withheld by an application filter that lives only while
// the windows hide or show; installed last, it runs before every other.
#include "core/windows/SetAside.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <functional>
#include <utility>

#include "core/windows/KeyboardMover.h"

namespace zr::core::windows {
namespace {

class TWithheld final : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::Show || event->type() == QEvent::Hide;
  }
};

void Unannounced(const std::function<void()>& change) {
  TWithheld filter;
  qApp->installEventFilter(&filter);
  change();
  qApp->removeEventFilter(&filter);
}

// A modal dialog's own hide would end its run (its opener's code would go on
// as if it closed) and drop its modality: its screen window hides instead,
// which leaves the run and the modality to come back with it.
void ShowWindow(QWidget* window, bool shown) {
  QWindow* handle = window->windowHandle();
  if (window->isModal() && handle)
    handle->setVisible(shown);
  else
    window->setVisible(shown);
}

// A window manager raises the window it gives the keyboard to. Once X has
// given it, the windows that stood in front of it go in front again, in
// their order; a key or click of the user's first leaves them as they are.
class TFrontAgain final : public QObject {
 public:
  TFrontAgain(QWidget* keyboard, QList<QPointer<QWidget>> front)
      : QObject(keyboard), keyboard_(keyboard), front_(std::move(front)) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TFrontAgain::Arrived);
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::MouseButtonPress) && event->spontaneous())
      deleteLater();
    return false;
  }

 private:
  void Arrived(QWindow* focus) {
    if (!focus || focus != keyboard_->windowHandle()) return;
    for (const QPointer<QWidget>& window : front_)
      if (window && window->isVisible()) window->raise();
    deleteLater();
  }

  QWidget* keyboard_;
  QList<QPointer<QWidget>> front_;
};

}  // namespace

void TSetAside::Take(const QList<QWidget*>& windows) {
  delete frontAgain_.data();
  QWidget* active = QApplication::activeWindow();
  keyboard_ = windows.contains(active) ? active : windows.isEmpty() ? nullptr : windows.back();
  Unannounced([&] {
    for (QWidget* window : windows) {
      windows_.append(TAside{window, window->focusWidget()});
      ShowWindow(window, false);
    }
  });
}

void TSetAside::Refocus(const QList<TAside>& windows) {
  for (const TAside& aside : windows)
    if (aside.Window && aside.Focused && aside.Focused->window() == aside.Window &&
        aside.Window->focusWidget() != aside.Focused && aside.Focused->isVisible())
      aside.Focused->setFocus(Qt::OtherFocusReason);
}

QList<QPointer<QWidget>> TSetAside::InFrontOf(const QList<TAside>& windows, const QWidget* to) {
  QList<QPointer<QWidget>> front;
  bool behind = true;
  for (const TAside& aside : windows) {
    if (!behind && aside.Window) front.append(aside.Window);
    if (aside.Window == to) behind = false;
  }
  return to && to->isVisible() ? front : QList<QPointer<QWidget>>{};
}

void TSetAside::BringBack() {
  const QList<TAside> windows = std::exchange(windows_, {});
  Unannounced([&] {
    for (const TAside& aside : windows) {
      if (!aside.Window) continue;
      ShowWindow(aside.Window, true);
      aside.Window->raise();
    }
  });
  // Each window's control is its focused one again before the window with
  // the keyboard is activated: Qt puts the keyboard there. Qt counts that
  // window active at once: a window its caller opens next (the badge's own
  // page) comes from it, not from no window, before the window manager's
  // answer arrives.
  QWidget* to = std::exchange(keyboard_, nullptr);
  Refocus(windows);
  if (to && to->isVisible() && !to->isActiveWindow()) QApplication::setActiveWindow(to);
  delete frontAgain_.data();
  if (QList<QPointer<QWidget>> front = InFrontOf(windows, to); !front.isEmpty())
    frontAgain_ = new TFrontAgain(to, std::move(front));
  MoveAsMover([windows, to = QPointer<QWidget>(to)] {
    Refocus(windows);
    if (to && to->isVisible()) to->activateWindow();
  });
}

}  // namespace zr::core::windows
