// Each button takes the keyboard as by Tab, so that its mark is the one a
// user sees; the keyboard goes back where it was afterwards.
#include "tools/window-shots/HeaderMarkCheck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "core/windows/OpeningKeyboard.h"
#include "tests/support/core/windows/FocusShots.h"

namespace zr::shots {
namespace {

bool WordedHeaderButton(const QAbstractButton* button) {
  return button->isVisible() && (button->focusPolicy() & Qt::TabFocus) &&
         !button->text().trimmed().isEmpty() && button->icon().isNull() &&
         core::windows::InWindowHeader(button);
}

QString Rect(const QRect& r) {
  return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

}  // namespace

QStringList HeaderMarkFaults(QWidget& window) {
  QStringList faults;
  const QPointer<QWidget> before = window.focusWidget();
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!WordedHeaderButton(button)) continue;
    button->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (!button->hasFocus()) continue;  // it handed the keyboard on
    const QRect glyphs = test::GlyphArea(window, *button);
    const QRect clear = test::ClearOfTheRing(*button);
    if (!glyphs.isEmpty() && !clear.contains(glyphs))
      faults << QStringLiteral("\"%1\" (%2, %3x%4) inks %5, the ring leaves %6 clear")
                    .arg(button->text(), button->objectName())
                    .arg(button->width())
                    .arg(button->height())
                    .arg(Rect(glyphs), Rect(clear));
  }
  if (before) before->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  return faults;
}

}  // namespace zr::shots
