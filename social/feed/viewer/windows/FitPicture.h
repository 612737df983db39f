// The viewer's large picture: drawn to fit its panel, then zoomed and turned
// by the picture options.
#pragma once

#include <QLabel>

namespace zr::social::feed::viewer {

class TFitPicture final : public QLabel {
  Q_OBJECT

 public:
  explicit TFitPicture(QWidget* parent = nullptr);

  // The fitted picture's size times the zoom.
  void SetZoom(double zoom);
  void SetRotation(double degrees);
  double Zoom() const { return zoom_; }
  double Rotation() const { return rotation_; }
  // Back to the fitted picture, unturned.
  void Reset();
  // The larger side of the fitted picture over the same side of its bitmap;
  // 1 while no picture is there.
  double Scale() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double zoom_ = 1.0;
  double rotation_ = 0.0;
};

}  // namespace zr::social::feed::viewer
