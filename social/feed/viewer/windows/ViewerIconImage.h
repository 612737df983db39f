// One tile of the viewer's gallery strip: the tile's record and its picture.
#pragma once

#include <QLabel>
#include <QPointer>
#include <memory>

#include "social/feed/viewer/ViewerRequests.h"

namespace zr::social::feed::viewer::gallery {

// The tile's picture; the viewer handles its clicks and its hover.
class TIconLabel final : public QLabel {
  Q_OBJECT

 public:
  explicit TIconLabel(QWidget* parent) : QLabel(parent) {}

 signals:
  void entered();

 protected:
  void enterEvent(QEnterEvent* event) override;
};

class TIconImage final {
 public:
  // Made hidden in the strip, after the tiles already there.
  TIconImage(QWidget* ParentLayer, TGalleryTile tile, int DisplayIndex);
  // Hides and frees the picture.
  ~TIconImage();
  TIconImage(const TIconImage&) = delete;
  TIconImage& operator=(const TIconImage&) = delete;

  TGalleryTile Tile;
  int DisplayIndex = 0;
  TIconLabel* Image() const { return image_.data(); }

 private:
  QPointer<TIconLabel> image_;
};

}  // namespace zr::social::feed::viewer::gallery
