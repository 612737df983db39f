// The QR window's paint box: the code's bitmap scaled up without smoothing.
#pragma once

#include <QImage>
#include <QWidget>

namespace zr::core::signin {

class TQrPaintBox final : public QWidget {
  Q_OBJECT

 public:
  explicit TQrPaintBox(QWidget* parent = nullptr);

  void SetBitmap(const QImage& bitmap);
  const QImage& Bitmap() const { return bitmap_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage bitmap_;
};

}  // namespace zr::core::signin
