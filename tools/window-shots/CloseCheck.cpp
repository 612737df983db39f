// Escape goes to the control with the keyboard, as the user's would, and
// travels up to the window; a box that the closing opens is answered yes, as
// the user who pressed Escape means it, so the check never waits on it.
#include "tools/window-shots/CloseCheck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace zr::shots {
namespace {

// A close that asks first waits for the box's answer, later on a loaded machine.
bool Closed(const QPointer<QWidget>& window) {
  QElapsedTimer clock;
  clock.start();
  while (window && window->isVisible() && clock.elapsed() < 5000)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  return !window || !window->isVisible();
}

void AnswerBoxesWhile(const QPointer<QWidget>& window, QTimer& timer, bool& asked) {
  QObject::connect(&timer, &QTimer::timeout, [window, &asked] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == window.data()) return;
    if (auto* box = qobject_cast<QDialog*>(modal)) {
      asked = true;
      box->accept();
    }
  });
  timer.start(50);
}

void PressEscape(QWidget& window) {
  window.activateWindow();
  QApplication::processEvents();
  QWidget* target = QApplication::focusWidget();
  if (!target || target->window() != &window) target = window.focusWidget();
  if (!target) target = &window;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

bool IsCloseControl(const QAbstractButton& button) {
  static const QStringList texts = {"X", "x", QStringLiteral("\u00d7"), "Close", "Fermer"};
  return button.isVisible() && button.isEnabled() &&
         (texts.contains(button.text().trimmed()) ||
          button.objectName().contains(QLatin1String("Close"), Qt::CaseInsensitive));
}

}  // namespace

QStringList CloseFaults(QWidget& window, QString& closedBy) {
  QPointer<QWidget> guard(&window);
  QTimer boxes;
  bool asked = false;
  AnswerBoxesWhile(guard, boxes, asked);
  PressEscape(window);
  if (Closed(guard)) {
    closedBy = asked ? QStringLiteral("Escape, after its question") : QStringLiteral("Escape");
    return {};
  }
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!IsCloseControl(*button)) continue;
    closedBy = button->objectName();
    button->click();
    if (Closed(guard)) return {};
  }
  closedBy.clear();
  return {QStringLiteral("neither Escape nor a visible close control of its own closed it")};
}

}  // namespace zr::shots
