// The events are withheld by an application filter that lives only while
// the windows hide or show; installed last, it runs before every other.
#include "core/windows/SetAside.h"

#include <QApplication>
#include <QEvent>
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

}  // namespace

void TSetAside::Take(const QList<QWidget*>& windows) {
  QWidget* active = QApplication::activeWindow();
  keyboard_ = windows.contains(active) ? active : windows.isEmpty() ? nullptr : windows.back();
  Unannounced([&] {
    for (QWidget* window : windows) {
      windows_.append(window);
      window->hide();
    }
  });
}

void TSetAside::BringBack() {
  const QList<QPointer<QWidget>> windows = std::exchange(windows_, {});
  Unannounced([&] {
    for (const QPointer<QWidget>& window : windows) {
      if (!window) continue;
      window->show();
      window->raise();
    }
  });
  // Qt puts the keyboard back on the window's own focused control.
  MoveAsMover([to = std::exchange(keyboard_, nullptr)] {
    if (to && to->isVisible()) to->activateWindow();
  });
}

}  // namespace zr::core::windows
