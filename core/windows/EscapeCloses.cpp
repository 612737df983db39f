// The window's own handling comes first: the key is offered to the window
// again, filters included, and only what it leaves closes it.
#include "core/windows/EscapeCloses.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>

#include "core/windows/WindowGeometry.h"

namespace zr::core::windows {
namespace {

constexpr auto kKeepOpenProperty = "zrKeepOpenOnEscape";

class TEscapeCloses final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (offering_ || event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    auto* window = static_cast<QWidget*>(watched);
    // A key reaches the window itself once its controls have left it.
    if (key.key() != Qt::Key_Escape || key.modifiers() != Qt::NoModifier || !window->isWindow() ||
        qobject_cast<QDialog*>(window) || !IsProgramWindow(window) ||
        window->property(kKeepOpenProperty).toBool())
      return false;
    QKeyEvent offered(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat());
    offering_ = true;
    const bool taken = QCoreApplication::sendEvent(window, &offered) && offered.isAccepted();
    offering_ = false;
    if (!taken) window->close();
    return true;
  }

 private:
  bool offering_ = false;
};

}  // namespace

void KeepOpenOnEscape(QWidget* window) {
  window->setProperty(kKeepOpenProperty, true);
}

QObject* CloseEveryWindowByEscape(QCoreApplication& app) {
  auto* watcher = new TEscapeCloses(&app);
  app.installEventFilter(watcher);
  return watcher;
}

}  // namespace zr::core::windows
