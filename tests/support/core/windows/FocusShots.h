// Test support: how a control looks on its window's pixels, and how many of
// them changed enough for the eye, to judge a focus mark.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "core/windows/FocusMark.h"

namespace zr::test {

// The control's area of its window (or `part` of it) as the screen shows it.
inline QImage ControlShot(QWidget& window, const QWidget& control, QRect part = {}) {
  if (part.isNull()) part = control.rect();
  const QRect area(control.mapTo(&window, part.topLeft()), part.size());
  return window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The part of the control inside every panel and box around it (a list the
// wheel scrolled), in its own coordinates, as the mark rings it. Not its
// visible region: a control whose own parts cover it (a calendar's grid,
// a list's viewport) would count as unseen.
inline QRect PartInSight(const QWidget& control) {
  const QWidget* window = control.window();
  QRect part = control.rect();
  for (const QWidget* w = &control; w != window && w->parentWidget(); w = w->parentWidget())
    part = part.translated(w->pos()) & w->parentWidget()->rect();
  return part.isEmpty() ? QRect() : part.translated(-control.mapTo(window, QPoint()));
}

// The mark's line and its edge, on each side.
constexpr int kRing = 3;

// Less of it in sight than the ring needs to go round it.
inline bool TooLittleForTheRing(const QRect& part) {
  return part.width() < 2 * kRing + 1 || part.height() < 2 * kRing + 1;
}

// Pixels whose colour moved far enough to read as another colour.
inline int SeenChanges(const QImage& before, const QImage& after) {
  constexpr int kSeen = 120;  // a sum over the three channels
  int changed = 0;
  for (int y = 0; y < std::min(before.height(), after.height()); ++y)
    for (int x = 0; x < std::min(before.width(), after.width()); ++x) {
      const QColor a = before.pixelColor(x, y), b = after.pixelColor(x, y);
      const int moved = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                        std::abs(a.blue() - b.blue());
      if (moved >= kSeen) ++changed;
    }
  return changed;
}

// Enough changed pixels for a line all the way round the control (or the
// part of it of `size`).
inline bool MarkSeen(const QImage& without, const QImage& with, QSize size) {
  return SeenChanges(without, with) >= size.width() + size.height();
}
inline bool MarkSeen(const QImage& without, const QImage& with, const QWidget& control) {
  return MarkSeen(without, with, control.size());
}

// The program's mark on the control with the keyboard, as the eye finds it
// on the window's pixels: the part of the control in sight with the mark and
// with it hidden a moment. The keyboard stays where it is: its handlers may
// close what it stands in.
inline bool FocusMarkSeen(QWidget& window, const QWidget& control) {
  auto* mark = const_cast<QWidget*>(core::windows::FocusMarkOf(&control));
  const QRect part = PartInSight(control);
  if (!control.hasFocus() || !mark || mark->isHidden() || part.isEmpty()) return false;
  const QImage with = ControlShot(window, control, part);
  mark->hide();
  const QImage without = ControlShot(window, control, part);
  mark->show();
  return MarkSeen(without, with, part.size());
}

// Where a worded button's text inks its area: the pixels that change, even
// faintly, when the text goes.
inline QRect GlyphArea(QWidget& window, QAbstractButton& button) {
  constexpr int kInk = 48;  // a sum over the three channels
  const QString text = button.text();
  const QImage with = ControlShot(window, button);
  button.setText(QString());
  const QImage without = ControlShot(window, button);
  button.setText(text);
  QRect area;
  for (int y = 0; y < std::min(with.height(), without.height()); ++y)
    for (int x = 0; x < std::min(with.width(), without.width()); ++x) {
      const QColor a = with.pixelColor(x, y), b = without.pixelColor(x, y);
      if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
              std::abs(a.blue() - b.blue()) >=
          kInk)
        area |= QRect(x, y, 1, 1);
    }
  return area;
}

// The part of the control the ring leaves clear, one pixel off its inner
// edge: a glyph outside it touches the ring or is cut by it.
inline QRect ClearOfTheRing(const QWidget& control) {
  const QWidget* mark = core::windows::FocusMarkOf(&control);
  const QRect ringed = mark ? mark->geometry() : control.rect();
  return ringed.adjusted(kRing + 1, kRing + 1, -kRing - 1, -kRing - 1);
}

}  // namespace zr::test
