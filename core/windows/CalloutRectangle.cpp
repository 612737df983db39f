// Hint balloon painting.
#include "core/windows/CalloutRectangle.h"

#include <QPainter>
#include <QPainterPath>

#include "core/windows/StyleNames.h"

namespace zr::core::windows {

TCalloutRectangle::TCalloutRectangle(QWidget* parent) : QWidget(parent) {
  setProperty(kStyleProperty, QStringLiteral("ZRHintCallout"));
  SetPointer(false, 7);
}

void TCalloutRectangle::SetPointer(bool atBottom, qreal offset) {
  atBottom_ = atBottom;
  offset_ = offset;
  const int pad = 8;
  // The pointer's side gets its length on top of the padding, which keeps the contents off it: a
  // pointer at the top gives margins of 8, 16, 8 and 8.
  setContentsMargins(pad, pad + (atBottom ? 0 : kPointerLength), pad,
                     pad + (atBottom ? kPointerLength : 0));
  update();
}

void TCalloutRectangle::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset keeps the one-pixel outline inside the widget and centred on whole
  // pixels.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5 + (atBottom_ ? 0 : kPointerLength), -0.5,
                                             -0.5 - (atBottom_ ? kPointerLength : 0));
  QPainterPath path;
  path.addRoundedRect(box, 6, 6);
  // The tip stays 8 from either side, so its base, 6 each way, does too: at width 100 an offset of
  // 7 becomes 8 and the base runs from 2 to 14.
  const qreal x = std::clamp<qreal>(offset_, 8, width() - 8);
  QPainterPath pointer;
  if (atBottom_) {
    // The base starts one pixel inside the box so that the two shapes overlap and unite into one
    // outline, with no line across the pointer.
    pointer.moveTo(x - 6, box.bottom() - 1);
    pointer.lineTo(x, box.bottom() + kPointerLength);
    pointer.lineTo(x + 6, box.bottom() - 1);
  } else {
    pointer.moveTo(x - 6, box.top() + 1);
    pointer.lineTo(x, box.top() - kPointerLength);
    pointer.lineTo(x + 6, box.top() + 1);
  }
  path = path.united(pointer);
  painter.setPen(QPen(QColor(0x2c, 0x6a, 0xa0), 1));
  painter.setBrush(QColor(0xff, 0xfb, 0xe6));
  painter.drawPath(path);
}

}  // namespace zr::core::windows
