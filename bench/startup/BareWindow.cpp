// The start-up baseline of scripts/start-time: a bare Qt Widgets program that
// shows one window, marks it as the client marks its steps, and ends.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "core/startup/StepTrace.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(400, 300);
  window.show();
  zr::core::startup::MarkStartupStep("window shown");
  QTimer::singleShot(0, &app, &QCoreApplication::quit);
  return QApplication::exec();
}
