// The picture viewer of the crop window: paints the picture at its origin and
// the blue selection rectangle, which the mouse moves (inside) or resizes
// (near its bottom-right corner).
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>

namespace zr::core::windows {

class TCropCanvas final : public QWidget {
  Q_OBJECT

 public:
  explicit TCropCanvas(QWidget* parent = nullptr);

  void SetPicture(const QImage& picture, const QPointF& origin);
  const QImage& Picture() const { return picture_; }
  QPointF Origin() const { return origin_; }

  QRectF Selection() const { return selection_; }
  // Moves the selection; `notify` fires selectionChanged.
  void SetSelection(const QRectF& selection, bool notify = true);

 signals:
  void selectionChanged(const QRectF& selection);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  enum class TDrag { None, Move, Resize };
  QRectF GripRect() const;

  QImage picture_;
  QPointF origin_;
  QRectF selection_;
  TDrag drag_ = TDrag::None;
  QPointF pressPoint_;
  QRectF pressSelection_;
};

}  // namespace zr::core::windows
