// The viewer's large picture: drawn to fit its panel, enlarged by the zoom
// from there, and turned by the picture options; what passes the panel is
// cut off, never drawn over the controls around it.
#pragma once

#include <QLabel>

namespace zr::social::feed::viewer {

class TFitPicture final : public QLabel {
  Q_OBJECT

 public:
  // The zoom in percent of the fitted size: the fitted picture is its first
  // size and the smallest, so the picture never shrinks below the panel.
  static constexpr int kZoomFitted = 100;
  static constexpr int kZoomLargest = 400;

  explicit TFitPicture(QWidget* parent = nullptr);

  // Values outside the zoom's range are taken as its nearest end.
  void SetZoom(int percent);
  void SetRotation(double degrees);
  int Zoom() const { return zoom_; }
  double Rotation() const { return rotation_; }
  // Back to the fitted picture, unturned.
  void Reset();
  // The size the picture is drawn at: fitted, times the zoom.
  QSize DrawnSize() const;
  // The picture takes what the panel gives; its own size asks for nothing.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int zoom_ = kZoomFitted;
  double rotation_ = 0.0;
};

}  // namespace zr::social::feed::viewer
