// The product picture viewer.
#include "social/relations/windows/ProductImage.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>

#include "ui_ProductImage.h"

namespace zr::social::relations {

TProductImage::TProductImage(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TProductImage>()) {
  ui_->setupUi(this);
  auto* scene = new QGraphicsScene(this);
  // One item with an empty pixmap is made up front, so ImageProd is valid before any SetPicture.
  ImageProd = scene->addPixmap(QPixmap());
  ui_->ViewProd->setScene(scene);
  connect(ui_->ArcDialRotate, &QDial::valueChanged, this, &TProductImage::ArcDialRotateChange);
  // Connecting emits nothing, so the starting angle is set by hand: dial 0 gives 90, 90 gives 0,
  // 180 gives -90.
  ArcDialRotateChange(ui_->ArcDialRotate->value());
}

TProductImage::~TProductImage() = default;

void TProductImage::SetPicture(const QPixmap& picture) {
  ImageProd->setPixmap(picture);
  // The centre depends on the new picture's size, so it is set again for each picture.
  ImageProd->setTransformOriginPoint(ImageProd->boundingRect().center());
}

qreal TProductImage::Rotation() const {
  return ImageProd->rotation();
}

void TProductImage::ArcDialRotateChange(int value) {
  ImageProd->setRotation(90 - value);
}

}  // namespace zr::social::relations
