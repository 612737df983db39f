// Painting the picture scaled keeps the image service's bitmap untouched.
#include "social/feed/viewer/windows/FitPicture.h"

#include <QPainter>

namespace zr::social::feed::viewer {

TFitPicture::TFitPicture(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
}

void TFitPicture::SetZoom(double zoom) {
  zoom_ = zoom > 0 ? zoom : 1.0;
  update();
}

void TFitPicture::SetRotation(double degrees) {
  rotation_ = degrees;
  update();
}

void TFitPicture::Reset() {
  zoom_ = 1.0;
  rotation_ = 0.0;
  update();
}

double TFitPicture::Scale() const {
  const QPixmap bitmap = pixmap();
  if (bitmap.isNull() || bitmap.width() == 0 || bitmap.height() == 0) return 1.0;
  return std::min(double(width()) / bitmap.width(), double(height()) / bitmap.height());
}

void TFitPicture::paintEvent(QPaintEvent* event) {
  const QPixmap bitmap = pixmap();
  if (bitmap.isNull()) return QLabel::paintEvent(event);
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const double scale = Scale() * zoom_;
  const QSizeF size(std::floor(bitmap.width() * scale), std::floor(bitmap.height() * scale));
  painter.translate(width() / 2.0, height() / 2.0);
  painter.rotate(rotation_);
  painter.drawPixmap(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), bitmap,
                     QRectF(bitmap.rect()));
}

}  // namespace zr::social::feed::viewer
