// Picture crop arithmetic and the cut itself.
#include "core/windows/logic/CropGeometry.h"

#include <QPainter>
#include <cmath>

namespace zr::core::windows {

TCropStart InitialCrop(const QSize& picture, const QSizeF& viewer) {
  TCropStart start;
  // Each axis is decided alone: a 200 x 500 picture in a 400 x 300 viewer gets the origin (100,
  // 0).
  const qreal xo = picture.width() > viewer.width() ? 0 : (viewer.width() - picture.width()) / 2;
  const qreal yo =
      picture.height() > viewer.height() ? 0 : (viewer.height() - picture.height()) / 2;
  start.Origin = QPointF(xo, yo);
  // For that picture the selection starts at (102, 2) and measures 196 x 496.
  start.Selection = QRectF(xo + 2, yo + 2, picture.width() - 4, picture.height() - 4);
  return start;
}

QRectF KeepSelectionOnPicture(const QRectF& selection, const QPointF& origin) {
  QRectF kept = selection;
  // The selection is moved, not shrunk, so its size survives the snap.
  if (kept.x() < origin.x()) kept.moveLeft(origin.x());
  if (kept.y() < origin.y()) kept.moveTop(origin.y());
  return kept;
}

QImage CutSelection(const QImage& picture, const QRectF& selection, const QPointF& origin) {
  const int width = static_cast<int>(std::lround(selection.width()));
  const int height = static_cast<int>(std::lround(selection.height()));
  // Tested after rounding: a selection 0.4 wide counts as empty.
  if (width <= 0 || height <= 0 || picture.isNull()) return {};
  QImage cut(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels; where the selection reaches past the picture nothing is
  // drawn, and this fill is what remains.
  cut.fill(Qt::transparent);
  // From viewer to picture coordinates: a selection at x 102 with the origin at 100 cuts from x 2.
  const QRectF source(selection.x() - origin.x(), selection.y() - origin.y(), selection.width(),
                      selection.height());
  QPainter painter(&cut);
  painter.setOpacity(1.0);
  painter.drawImage(QRectF(0, 0, width, height), picture, source);
  return cut;
}

}  // namespace zr::core::windows
