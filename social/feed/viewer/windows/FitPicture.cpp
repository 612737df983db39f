// Painting the picture scaled keeps the image service's bitmap untouched.
#include "social/feed/viewer/windows/FitPicture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zr::social::feed::viewer {

// Draws the label's pixmap centred, scaled and turned at paint time. The setters only store a
// value and ask for a repaint; paintEvent then takes the target size from DrawnSize and draws
// around the widget's centre.
TFitPicture::TFitPicture(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
}

void TFitPicture::SetZoom(int percent) {
  zoom_ = std::clamp(percent, kZoomFitted, kZoomLargest);
  update();
}

void TFitPicture::SetRotation(double degrees) {
  rotation_ = degrees;
  update();
}

void TFitPicture::Reset() {
  zoom_ = kZoomFitted;
  rotation_ = 0.0;
  update();
}

QSize TFitPicture::DrawnSize() const {
  const QPixmap bitmap = pixmap();
  if (bitmap.isNull() || bitmap.width() == 0 || bitmap.height() == 0) return {};
  const double fit = std::min(double(width()) / bitmap.width(), double(height()) / bitmap.height());
  // An 800x600 bitmap in a 400x400 widget has a fit of min(0.5, 0.667) = 0.5; at zoom 200 the
  // scale is 1.0, so it is drawn 800x600 and the clip cuts the rest.
  const double scale = fit * zoom_ / kZoomFitted;
  return QSize(int(std::floor(bitmap.width() * scale)), int(std::floor(bitmap.height() * scale)));
}

QSize TFitPicture::sizeHint() const {
  return {};
}

QSize TFitPicture::minimumSizeHint() const {
  return {};
}

void TFitPicture::paintEvent(QPaintEvent* event) {
  const QPixmap bitmap = pixmap();
  if (bitmap.isNull()) return QLabel::paintEvent(event);
  QPainter painter(this);
  painter.setClipRect(rect());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QSizeF size = DrawnSize();
  // With the origin at the centre before the rotation, the picture turns about its own middle.
  painter.translate(width() / 2.0, height() / 2.0);
  painter.rotate(rotation_);
  painter.drawPixmap(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), bitmap,
                     QRectF(bitmap.rect()));
}

}  // namespace zr::social::feed::viewer
