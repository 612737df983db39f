// Test support: a window driven by the keyboard alone, with the program's
// keyboard conventions installed; keys go to the focused control as a
// user's keys do.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <memory>

#include "core/windows/FocusMark.h"
#include "core/windows/KeyboardConventions.h"

namespace zr::test {

class TKeyboardDriver {
 public:
  TKeyboardDriver()
      : watcher_(core::windows::InstallKeyboardConventions(*qApp)),
        marks_(core::windows::MarkTheFocusedControl(*qApp)) {}

  // Shows the window and gives it the keyboard; false when it never got it.
  static bool Open(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
  }
  // One key to the focused control; `repeat` as a held key sends it.
  static void Press(int key, Qt::KeyboardModifiers mods = {}, bool repeat = false) {
    QWidget* to = QApplication::focusWidget();
    if (!to) to = QApplication::activeWindow();
    if (!to) return;
    QKeyEvent press(QEvent::KeyPress, key, mods, KeyText(key), repeat);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, KeyText(key), repeat);
    if (QWidget* still = QApplication::focusWidget()) QApplication::sendEvent(still, &release);
  }
  static void Type(const QString& text) {
    if (QWidget* to = QApplication::focusWidget()) QTest::keyClicks(to, text);
  }
  // The object name of the control with the keyboard; empty when none.
  static QString Focused() {
    const QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
  }

 private:
  static QString KeyText(int key) {
    switch (key) {
      case Qt::Key_Tab:
        return QStringLiteral("\t");
      case Qt::Key_Return:
      case Qt::Key_Enter:
        return QStringLiteral("\r");
      case Qt::Key_Escape:
        return QStringLiteral("\x1b");
      default:
        return {};
    }
  }

  std::unique_ptr<QObject> watcher_;
  std::unique_ptr<QObject> marks_;
};

}  // namespace zr::test
