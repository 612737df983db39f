// A window made on first use and reused for the whole run, freed when the
// application quits (before the application object goes).
#pragma once

#include <QCoreApplication>
#include <QPointer>

namespace zr::apps {

template <class T>
T& SharedWindow() {
  static QPointer<T> window;
  if (!window) {
    window = new T();
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     QCoreApplication::instance(), [w = QPointer<T>(window)] { delete w.data(); });
  }
  return *window;
}

}  // namespace zr::apps
