// Drawn from the top-left corner at the largest scale the box allows.
#include "core/signin/windows/QrPaintBox.h"

#include <QPainter>

namespace zr::core::signin {

TQrPaintBox::TQrPaintBox(QWidget* parent) : QWidget(parent) {}

void TQrPaintBox::SetBitmap(const QImage& bitmap) {
  bitmap_ = bitmap;
  update();
}

void TQrPaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  // A null image has width and height 0, which the scale below would divide by.
  if (bitmap_.isNull()) return;
  const double side = std::min(width(), height());
  // A 300 by 200 box and a 25 by 25 code give side 200 and scale 8, so the code fills 200 by 200.
  const double scale = side / (width() < height() ? bitmap_.width() : bitmap_.height());
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRect(0, 0, int(scale * bitmap_.width()), int(scale * bitmap_.height())),
                    bitmap_);
}

}  // namespace zr::core::signin
