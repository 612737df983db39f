// Four bands and an edge line inside them: what is ringed shows through the
// middle.
#include "core/windows/MarkPainter.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace zr::core::windows {
namespace {

// Amber on a dark line: one of the two shows on the light and the dark panels.
const QColor kMarkColour(0xf2, 0xc1, 0x4e);
const QColor kMarkEdge(0x16, 0x32, 0x4f);

}  // namespace

void PaintMarkRing(QPainter& painter, const QRect& outer) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kMarkColour);
  const int w = kMarkWidth;
  const int x = outer.x(), y = outer.y();
  painter.drawRect(x, y, outer.width(), w);
  painter.drawRect(x, y + outer.height() - w, outer.width(), w);
  painter.drawRect(x, y + w, w, outer.height() - 2 * w);
  painter.drawRect(x + outer.width() - w, y + w, w, outer.height() - 2 * w);
  painter.setPen(kMarkEdge);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(outer.adjusted(w, w, -w - 1, -w - 1));
  painter.restore();
}

}  // namespace zr::core::windows
