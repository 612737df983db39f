// The floating product preview: resting 1 s on a product row's picture or
// designation shows the product large with its gallery, 8 icons a block,
// stepped through with the arrows.
#pragma once

#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <vector>

#include "core/home/windows/HomePictures.h"
#include "market/market/GalleryRequests.h"
#include "market/market/MarketRequests.h"

class QLabel;
class QHBoxLayout;
class QPushButton;

namespace zr::market {

class TDataRepeaterProd;

struct TMarketPreviewOptions {
  int HoverMs = 1000;
};

// One icon of the shown block.
struct TIconImage {
  int DisplayIndex = 0;
  QLabel* Image = nullptr;
  TGalleryIcon Icon;
};

class TMarketPreview final : public QFrame {
  Q_OBJECT

 public:
  TMarketPreview(core::home::TPictureLoader pictures, TMarketPreviewOptions options = {},
                 QWidget* parent = nullptr);

  // Rows of a display; the rows of an older one are forgotten.
  void Watch(TDataRepeaterProd& row);
  void Forget();

  void ActionPreviewLeft();
  void ActionPreviewRight();

  QTimer& TimerActivityPreview() { return timerActivityPreview_; }
  const std::vector<TIconImage>& IconImages() const { return icons_; }
  int IconDisplayIndex() const { return iconDisplayIndex_; }
  qint64 ImageID() const { return imageID_; }
  int BlockIcons() const { return blockIcons_; }
  bool Loading() const { return loading_; }
  QLabel* ImagePreview() const { return imagePreview_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Rested();
  void ShowPreview(const TMarketProduct& product);
  void LoadBlock(int block);
  void DisplayIcons(quint64 generation, TGalleryBlock block);
  void Select(int index);

  core::home::TPictureLoader pictures_;
  TMarketPreviewOptions options_;
  QHash<QObject*, QPointer<TDataRepeaterProd>> watched_;
  QPointer<TDataRepeaterProd> pending_;
  TMarketProduct product_;
  TGalleryAsk ask_;
  std::vector<TIconImage> icons_;
  int iconDisplayIndex_ = -1;
  qint64 imageID_ = 0;
  int blockIcons_ = kNewGallery;
  int nbBlocksIcons_ = -1;
  quint64 generation_ = 0;
  bool loading_ = false;
  QLabel* header_;
  QLabel* imagePreview_;
  QHBoxLayout* gallery_;
  QTimer timerActivityPreview_;
};

}  // namespace zr::market
