// Dragging with the pointer in window tests: a press, one move and a
// release, each sent to the widget under the pointer as the user's would be.
#pragma once

#include <QPoint>
#include <QTest>
#include <QWidget>

namespace zr::test {

// A point of the widget on its own background, not on one of its children;
// (-1, -1) when children cover it all.
inline QPoint OwnBackground(const QWidget& widget) {
  for (int y = 2; y < widget.height(); y += 4)
    for (int x = 2; x < widget.width(); x += 4)
      if (!widget.childAt(x, y)) return {x, y};
  return {-1, -1};
}

inline void PointerDrag(QWidget& target, QPoint at, QPoint by) {
  QTest::mousePress(&target, Qt::LeftButton, {}, at);
  QTest::mouseMove(&target, at + by);
  QTest::mouseRelease(&target, Qt::LeftButton, {}, at + by);
}

}  // namespace zr::test
