// Tiles are 80 square so a page of 11 fits the strip.
#include "social/feed/viewer/windows/ViewerIconImage.h"

#include <QBoxLayout>

#include "core/images/windows/PictureWrap.h"

namespace zr::social::feed::viewer::gallery {
namespace {

constexpr int kTileSize = 80;

}  // namespace

void TIconLabel::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  emit entered();
}

TIconImage::TIconImage(QWidget* ParentLayer, TGalleryTile tile, int index)
    : Tile(std::move(tile)), DisplayIndex(index), image_(new TIconLabel(ParentLayer)) {
  image_->setObjectName(QStringLiteral("CommentImage%1").arg(index));
  image_->setFixedSize(kTileSize, kTileSize);
  image_->setAlignment(Qt::AlignCenter);
  // Each picture at its own size, centred: a tile shows its middle, never a squashed whole.
  core::windows::SetPictureWrap(image_, core::windows::TPictureWrap::Center);
  image_->setStyleSheet(QStringLiteral("background-color: #444; color: white; font-size: 28px;"));
  image_->hide();
  // Before the strip's closing spacer and indicator, after the other tiles.
  if (auto* layout = qobject_cast<QBoxLayout*>(ParentLayer->layout()))
    layout->insertWidget(index, image_);
}

TIconImage::~TIconImage() {
  if (!image_) return;
  image_->hide();
  image_->deleteLater();
}

}  // namespace zr::social::feed::viewer::gallery
