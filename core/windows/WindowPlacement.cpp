// The placement runs on the show event, before the window is mapped; the
// stacking waits until it is.
#include "core/windows/WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "core/windows/WindowFit.h"
#include "core/windows/WindowGeometry.h"

namespace zr::core::windows {
namespace {

// A modal window that must stay above `shown`: neither it nor one of its own.
bool IsModalAbove(const QWidget* window, const QWidget* shown) {
  return window != shown && window->isVisible() && window->isModal() &&
         !window->isAncestorOf(shown);
}

}  // namespace

TWindowPlacement::TWindowPlacement(std::function<void(QWidget*)> raise, QObject* parent)
    : QObject(parent), raise_(std::move(raise)) {
  if (!raise_) raise_ = [](QWidget* window) { window->raise(); };
}

bool TWindowPlacement::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (IsProgramWindow(widget)) Shown(widget);
  }
  return QObject::eventFilter(watched, event);
}

void TWindowPlacement::Shown(QWidget* window) {
  FitToScreen(window);
  // A window its code moved keeps its place; the others open centred once.
  // Dialogs centre themselves as they are shown.
  if (!window->testAttribute(Qt::WA_Moved) && !qobject_cast<QDialog*>(window))
    CentreOverParent(window);
  QMetaObject::invokeMethod(
      this,
      [this, shown = QPointer<QWidget>(window)] {
        if (shown && shown->isVisible()) KeepModalsAbove(shown);
      },
      Qt::QueuedConnection);
}

// The shown window comes up; every modal window still open goes above it,
// the one in front of the modal stack last.
void TWindowPlacement::KeepModalsAbove(QWidget* shown) {
  raise_(shown);
  QWidget* front = QApplication::activeModalWidget();
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != front && IsModalAbove(window, shown)) raise_(window);
  if (front && IsModalAbove(front, shown)) raise_(front);
}

void InstallWindowPlacement(QApplication& app) {
  app.installEventFilter(new TWindowPlacement({}, &app));
}

}  // namespace zr::core::windows
