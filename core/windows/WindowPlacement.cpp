// The placement runs on the show event, before the window is mapped; the
// stacking waits until the show has been sent to the display.
#include "core/windows/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "core/windows/SettlingPlacement.h"
#include "core/windows/WindowFit.h"
#include "core/windows/WindowGeometry.h"
#include "core/windows/WindowOrder.h"

namespace zr::core::windows {

TWindowPlacement::TWindowPlacement(TWindowStacking::TWindowAction raise,
                                   TWindowStacking::TWindowAction activate, QObject* parent)
    : QObject(parent), stacking_(std::move(raise), std::move(activate)) {}

bool TWindowPlacement::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
    EndSettling(widget->window());
    if (!event->spontaneous()) return false;
    if (type == QEvent::MouseButtonPress)
      stacking_.UserClicked(widget->window());
    else
      stacking_.UserActed(widget->window());
    return false;
  }
  if (type == QEvent::WindowActivate && widget->isWindow()) {
    stacking_.Activated(widget);
    return false;
  }
  if ((type != QEvent::Show && type != QEvent::Hide) || !IsProgramWindow(widget)) return false;
  if (type == QEvent::Show)
    Shown(widget);
  else if (!event->spontaneous())  // minimised by the window manager: still open
    stacking_.Hidden(widget);
  return false;
}

void TWindowPlacement::Shown(QWidget* window) {
  // A shrunk window stays centred on the free area it was fitted to.
  if (FitToScreen(window)) {
    KeepPlacedWhileSettling(window, &CentreOnScreen, false);
    return ShownPlaced(window);
  }
  // A window its code moved keeps its place; the others open centred. This
  // runs before a dialog's own centring, which it replaces: Qt's guesses a
  // frame (40 px of title) that a frameless window does not have.
  if (!window->testAttribute(Qt::WA_Moved)) {
    CentreOverParent(window);
    KeepPlacedWhileSettling(window, &CentreOverParent, true);
  }
  ShownPlaced(window);
}

void TWindowPlacement::ShownPlaced(QWidget* window) {
  stacking_.Showing(window);
  QMetaObject::invokeMethod(
      this,
      [this, shown = QPointer<QWidget>(window)] {
        if (shown && shown->isVisible()) stacking_.Stack(shown);
      },
      Qt::QueuedConnection);
}

namespace {

// Runs after the application's placement, so after the window was fitted.
class TScreenCentred final : public QObject {
 public:
  explicit TScreenCentred(QWidget* window) : QObject(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || watched != parent()) return false;
    auto* window = static_cast<QWidget*>(watched);
    CentreOnScreen(window);
    KeepPlacedWhileSettling(window, &CentreOnScreen, false);
    return false;
  }
};

}  // namespace

void CentreOnScreenWhenShown(QWidget* window) {
  if (window) new TScreenCentred(window);
}

void InstallWindowPlacement(QApplication& app) {
  app.installEventFilter(new TWindowPlacement({}, {}, &app));
  app.installEventFilter(new TWindowOrder(&app));
}

void ShowOrHide(QWidget* window) {
  if (window->isVisible() && !window->isMinimized()) {
    window->close();
    return;
  }
  window->showNormal();
  window->raise();
  window->activateWindow();
}

}  // namespace zr::core::windows
