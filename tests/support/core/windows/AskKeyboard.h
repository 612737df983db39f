// Test support on a real display: a window asks for the keyboard until the
// X server gives it.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include "tests/support/WaitUntil.h"
#include "tests/support/core/windows/XView.h"

namespace zr::test {

// Asked again each second: on a loaded machine the first request after the
// display started is now and then lost. False when X never gave it.
inline bool AskKeyboardUntilGiven(QWidget& window, int ms) {
  QElapsedTimer asked;
  return WaitUntil(
      [&] {
        if (!asked.isValid() || asked.elapsed() > 1000) {
          window.activateWindow();
          asked.start();
        }
        const QString focus = RunXTool(QStringLiteral("xdotool"), {"getwindowfocus"});
        return window.isActiveWindow() && focus.trimmed().toULongLong() == window.winId();
      },
      ms);
}

}  // namespace zr::test
