// The viewer's large picture: drawn to fit its panel until the zoom gives it
// a width, and turned by the picture options.
#pragma once

#include <QLabel>

namespace zr::social::feed::viewer {

class TFitPicture final : public QLabel {
  Q_OBJECT

 public:
  explicit TFitPicture(QWidget* parent = nullptr);

  // ResizeImage: the picture scaled from its own size to ZoomWidth (times
  // Scale); nothing while there is no picture.
  void SetZoomWidth(int ZoomWidth);
  void SetRotation(double degrees);
  int ZoomWidth() const { return zoomWidth_; }
  double Rotation() const { return rotation_; }
  // Back to the fitted picture, unturned.
  void Reset();
  // The viewer's display scale of the zoom; nothing sets it, so the zoom
  // starts from the picture's own size.
  double Scale() const { return scale_; }
  // The size the picture is drawn at: fitted, or as the zoom made it.
  QSize DrawnSize() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int zoomWidth_ = 0;  // 0: fitted
  double scale_ = 1.0;
  double rotation_ = 0.0;
};

}  // namespace zr::social::feed::viewer
