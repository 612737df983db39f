// A product picture with a rotate dial: the picture turns to 90 degrees
// less the dial's value.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <memory>

class QGraphicsPixmapItem;

namespace Ui {
class TProductImage;
}

namespace zr::social::relations {

class TProductImage final : public QDialog {
  Q_OBJECT

 public:
  explicit TProductImage(QWidget* parent = nullptr);
  ~TProductImage() override;

  void SetPicture(const QPixmap& picture);
  // The picture's rotation angle in degrees.
  qreal Rotation() const;
  Ui::TProductImage& Form() { return *ui_; }

 private:
  void ArcDialRotateChange(int value);

  std::unique_ptr<Ui::TProductImage> ui_;
  QGraphicsPixmapItem* ImageProd = nullptr;  // owned by the scene
};

}  // namespace zr::social::relations
