// Crop viewer painting and mouse handling.
#include "core/windows/CropCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace zr::core::windows {
namespace {
// Paints a picture with a selection over it and lets the mouse move or resize that selection. A
// press picks the kind of drag and records the pointer and the selection; each move works out a
// new rectangle from those two and passes it to SetSelection, which repaints and notifies; the
// release ends the drag.
constexpr qreal kGrip = 10;
constexpr qreal kMinimumSide = 8;
const QColor kSelectionBlue(30, 110, 230);
}  // namespace

TCropCanvas::TCropCanvas(QWidget* parent) : QWidget(parent) {
  // Without tracking, moves arrive only while a button is held, and the cursor would not change on
  // hovering.
  setMouseTracking(true);
}

void TCropCanvas::SetPicture(const QImage& picture, const QPointF& origin) {
  picture_ = picture;
  origin_ = origin;
  update();
}

void TCropCanvas::SetSelection(const QRectF& selection, bool notify) {
  selection_ = selection;
  update();
  if (notify) emit selectionChanged(selection_);
}

QRectF TCropCanvas::GripRect() const {
  // A square of 20 centred on the corner: a selection ending at (100, 80) is gripped from (90, 70)
  // to (110, 90).
  return QRectF(selection_.right() - kGrip, selection_.bottom() - kGrip, kGrip * 2, kGrip * 2);
}

void TCropCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0x2b, 0x2f, 0x36));
  if (!picture_.isNull()) painter.drawImage(origin_, picture_);
  // Dim what lies outside the selection.
  QPainterPath outside;
  outside.addRect(QRectF(rect()));
  outside.addRect(selection_);
  // The path's default odd-even fill leaves out the selection, which lies inside both rectangles.
  painter.fillPath(outside, QColor(0, 0, 0, 90));
  painter.setPen(QPen(kSelectionBlue, 2));
  painter.drawRect(selection_);
  painter.fillRect(QRectF(selection_.right() - 5, selection_.bottom() - 5, 10, 10), kSelectionBlue);
}

void TCropCanvas::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  // Tested first, because the grip overlaps the selection's own corner.
  if (GripRect().contains(at))
    drag_ = TDrag::Resize;
  else if (selection_.contains(at))
    drag_ = TDrag::Move;
  else
    return;
  pressPoint_ = at;
  pressSelection_ = selection_;
}

void TCropCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  if (drag_ == TDrag::None) {
    setCursor(GripRect().contains(at)   ? Qt::SizeFDiagCursor
              : selection_.contains(at) ? Qt::SizeAllCursor
                                        : Qt::ArrowCursor);
    return;
  }
  const QPointF delta = at - pressPoint_;
  QRectF moved = pressSelection_;
  if (drag_ == TDrag::Move) {
    moved.translate(delta);
  } else {
    // Dragging a width of 50 by -70 gives -20, which is held at 8, so the rectangle never turns
    // inside out.
    moved.setWidth(std::max(kMinimumSide, pressSelection_.width() + delta.x()));
    moved.setHeight(std::max(kMinimumSide, pressSelection_.height() + delta.y()));
  }
  SetSelection(moved);
}

void TCropCanvas::mouseReleaseEvent(QMouseEvent*) {
  drag_ = TDrag::None;
}

}  // namespace zr::core::windows
