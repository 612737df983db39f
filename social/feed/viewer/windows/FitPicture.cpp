// Painting the picture scaled keeps the image service's bitmap untouched.
#include "social/feed/viewer/windows/FitPicture.h"

#include <QPainter>
#include <cmath>

namespace zr::social::feed::viewer {

TFitPicture::TFitPicture(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
}

void TFitPicture::SetZoomWidth(int ZoomWidth) {
  const QPixmap bitmap = pixmap();
  if (bitmap.isNull() || bitmap.width() == 0) return;
  zoomWidth_ = std::max(0, ZoomWidth);
  update();
}

void TFitPicture::SetRotation(double degrees) {
  rotation_ = degrees;
  update();
}

void TFitPicture::Reset() {
  zoomWidth_ = 0;
  rotation_ = 0.0;
  update();
}

QSize TFitPicture::DrawnSize() const {
  const QPixmap bitmap = pixmap();
  if (bitmap.isNull() || bitmap.width() == 0 || bitmap.height() == 0) return {};
  if (zoomWidth_ > 0) {
    const double a = double(zoomWidth_) / bitmap.width();
    return QSize(int(std::floor(bitmap.width() * scale_ * a)),
                 int(std::floor(a * bitmap.height() * scale_)));
  }
  const double fit = std::min(double(width()) / bitmap.width(), double(height()) / bitmap.height());
  return QSize(int(std::floor(bitmap.width() * fit)), int(std::floor(bitmap.height() * fit)));
}

void TFitPicture::paintEvent(QPaintEvent* event) {
  const QPixmap bitmap = pixmap();
  if (bitmap.isNull()) return QLabel::paintEvent(event);
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QSizeF size = DrawnSize();
  painter.translate(width() / 2.0, height() / 2.0);
  painter.rotate(rotation_);
  painter.drawPixmap(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), bitmap,
                     QRectF(bitmap.rect()));
}

}  // namespace zr::social::feed::viewer
