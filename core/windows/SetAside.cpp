// The events are withheld by an application filter that lives only while
// the windows hide or show; installed last, it runs before every other.
#include "core/windows/SetAside.h"

#include <QApplication>
#include <QEvent>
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

}  // namespace

void TSetAside::Take(const QList<QWidget*>& windows) {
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
  MoveAsMover([windows, to = QPointer<QWidget>(to)] {
    Refocus(windows);
    if (to && to->isVisible()) to->activateWindow();
  });
}

}  // namespace zr::core::windows
