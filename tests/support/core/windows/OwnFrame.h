// The frame a frameless dialog draws for itself, as the user sees it with
// the application style sheet: a border line along its whole rim, and its
// push buttons kept off that line, so that it stands apart from the window
// under it.
#pragma once

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include "core/windows/StyleNames.h"

namespace zr::test {

// The least room a push button leaves to the window's rim.
constexpr int kButtonRoom = 4;

// Empty when the frame is whole; otherwise each rim without the line and
// each button too near the rim.
inline QStringList OwnFrameFaults(QWidget& window) {
  const QString previous = qApp->styleSheet();
  qApp->setStyleSheet(core::windows::ApplicationStyleSheet());
  window.show();
  QApplication::processEvents();
  const QImage shot = window.grab().toImage();
  QStringList faults;
  const QColor line(QStringLiteral("#1f4e79"));
  const int w = shot.width();
  const int h = shot.height();
  const struct {
    const char* Name;
    QPoint At;
  } rims[] = {{"top", {w / 3, 0}},
              {"bottom", {w / 3, h - 1}},
              {"left", {0, h * 2 / 3}},
              {"right", {w - 1, h * 2 / 3}}};
  for (const auto& rim : rims)
    if (QColor(shot.pixel(rim.At)) != line)
      faults << QStringLiteral("no line on the %1 rim").arg(QLatin1String(rim.Name));
  const QRect inside = window.rect().adjusted(kButtonRoom, kButtonRoom, -kButtonRoom, -kButtonRoom);
  for (const QPushButton* button : window.findChildren<QPushButton*>()) {
    const QRect at(button->mapTo(&window, QPoint(0, 0)), button->size());
    if (button->isVisibleTo(&window) && !inside.contains(at))
      faults << QStringLiteral("\"%1\" at %2,%3 on the rim of a %4x%5 window")
                    .arg(button->text())
                    .arg(at.x())
                    .arg(at.y())
                    .arg(window.width())
                    .arg(window.height());
  }
  qApp->setStyleSheet(previous);
  return faults;
}

}  // namespace zr::test
