// Drawn rather than shipped as files, so every label size scales one
// outline and nothing can be missing from an installation.
#include "core/images/windows/PlaceholderPictures.h"

#include <QPainter>

namespace zr::core::windows {
namespace {

constexpr int kSide = 96;

QPixmap Outline(const QColor& background) {
  QPixmap picture(kSide, kSide);
  picture.fill(background);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xff, 0xff, 0xff, 0xd0));
  painter.drawEllipse(QRectF(kSide * 0.32, kSide * 0.16, kSide * 0.36, kSide * 0.36));
  painter.drawEllipse(QRectF(kSide * 0.14, kSide * 0.58, kSide * 0.72, kSide * 0.64));
  return picture;
}

}  // namespace

std::array<QPixmap, 3> DrawnPlaceholders() {
  return {Outline(QColor(0xb0, 0xb4, 0xba)), Outline(QColor(0x9a, 0xad, 0xc4)),
          Outline(QColor(0xc4, 0xa6, 0xb4))};
}

}  // namespace zr::core::windows
