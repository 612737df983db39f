// Objects that are not widgets (the session object) pass through untouched.
#include "core/startup/windows/WidgetShell.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zr::core::startup {

// Carries out the start-up's window calls on Qt, taking plain QObject pointers and casting them at
// run time. For a null pointer or a non-widget, Show and Hide do nothing and IsActiveWindow
// answers false.
int TWidgetShell::PrimaryScreenWidth() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no screen attached primaryScreen is null, and the width is 0.
  return screen ? screen->geometry().width() : 0;
}

void TWidgetShell::KeepRunningWhenWindowsClose() {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    app->setQuitOnLastWindowClosed(false);
}

void TWidgetShell::Show(QObject* window) {
  if (auto* widget = qobject_cast<QWidget*>(window)) widget->show();
}

void TWidgetShell::Hide(QObject* window) {
  if (auto* widget = qobject_cast<QWidget*>(window)) widget->hide();
}

bool TWidgetShell::IsActiveWindow(const QObject* window) const {
  const auto* widget = qobject_cast<const QWidget*>(window);
  return widget && widget->isActiveWindow();
}

}  // namespace zr::core::startup
