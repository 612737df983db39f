// Typing into a paged window's field as a user does while its replies come
// in: each key goes to whatever has the keyboard, then the window's reply to
// it is waited for. Catches a window that takes the keyboard from the field.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QThreadPool>
#include <functional>

#include "tests/support/WaitUntil.h"

namespace zr::test {

struct TTypingWindow {
  QWidget* Window = nullptr;
  QLineEdit* Field = nullptr;
  // Sent after each key, to whatever has the keyboard; none for a window
  // that searches on each key.
  Qt::Key Submit = Qt::Key_unknown;
  // The window's requests so far, and whether it shows its last reply.
  std::function<size_t()> Requests;
  std::function<bool()> Idle;
};

inline ::testing::AssertionResult TypesThroughReplies(const TTypingWindow& w, const QString& word) {
  if (!w.Field->text().isEmpty()) return ::testing::AssertionFailure() << "the field is not empty";
  QApplication::setActiveWindow(w.Window);
  w.Field->setFocus();
  for (const QChar key : word) {
    QWidget* keyboard = QApplication::focusWidget();
    if (!keyboard) return ::testing::AssertionFailure() << "no control has the keyboard";
    const size_t before = w.Requests();
    QTest::keyClicks(keyboard, QString(key));
    if (w.Submit != Qt::Key_unknown) QTest::keyClick(QApplication::focusWidget(), w.Submit);
    if (!WaitUntil([&] { return w.Requests() > before && w.Idle(); }))
      return ::testing::AssertionFailure() << "no reply after \"" << key.toLatin1() << "\"";
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
  }
  if (w.Field->text() != word)
    return ::testing::AssertionFailure()
           << "the field holds \"" << w.Field->text().toStdString() << "\"";
  if (QApplication::focusWidget() != w.Field) {
    const QWidget* keyboard = QApplication::focusWidget();
    return ::testing::AssertionFailure()
           << "the keyboard is on "
           << (keyboard ? keyboard->objectName().toStdString() : "nothing");
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zr::test
