// The floating product preview: resting 1 s on a product row's picture or
// designation shows the product large with its gallery, 8 icons a block,
// stepped through with the arrows, and the product's activity block under
// the picture.
#pragma once

#include <QEvent>
#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

#include "core/home/windows/HomePictures.h"
#include "market/market/MarketRequests.h"
#include "market/market/ProductGalleryRequests.h"
#include "market/market/windows/MarketTimers.h"

class QLabel;
class QHBoxLayout;
class QPushButton;
class QScrollArea;

namespace zr::market::neighbours {
class IActivityBlock;
}

namespace zr::market {

class TDataRepeaterProd;

// One icon of the shown block.
struct TIconImage {
  int DisplayIndex = 0;
  QLabel* Image = nullptr;
  TGalleryIcon Icon;
};

class TMarketPreview final : public QFrame {
  Q_OBJECT

 public:
  TMarketPreview(core::home::TPictureLoader pictures, TMarketTimers options = {},
                 QWidget* parent = nullptr);
  ~TMarketPreview() override;

  // Rows of a display; the rows of an older one are forgotten and the next
  // rest loads anew.
  void Watch(TDataRepeaterProd& row);
  void Forget();

  void ActionPreviewLeft();
  void ActionPreviewRight();
  // Shows icon `index` large.
  void IconClick(int index);

  QTimer& TimerActivityPreview() { return timerActivityPreview_; }
  QTimer& TimerActivityPreview1() { return timerActivityPreview1_; }
  const std::vector<TIconImage>& IconImages() const { return icons_; }
  int IconDisplayIndex() const { return iconDisplayIndex_; }
  qint64 ImageID() const { return imageID_; }
  int BlockIcons() const { return blockIcons_; }
  bool Loading() const { return loading_; }
  QLabel* ImagePreview() const { return imagePreview_; }
  // The hidden picture the gallery's large pictures download into.
  QLabel* ImageTemp() const { return imageTemp_; }
  neighbours::IActivityBlock* ActivityBlock() const { return block_.get(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RowHovered(QObject* watched, QEvent::Type type);
  void IconHovered(QObject* watched, QEvent::Type type);
  void Rested();
  void IconRested();
  void Place();
  void FitHeight();
  void NewProduct(TDataRepeaterProd& row);
  void ShowPreview(qint64 DisplayImageID);
  void LargePictureClick();
  void DropBlock();
  void LoadGallery();
  void DisPlayGallery(quint64 generation, TGalleryBlock block);
  void DownloadInAdvance();
  void ShowLarge(const TGalleryIcon& icon);
  void ShowOwnPicture();

  core::home::TPictureLoader pictures_;
  TMarketTimers options_;
  QHash<QObject*, QPointer<TDataRepeaterProd>> watched_;
  QPointer<TDataRepeaterProd> pending_;
  // The row shown; none after a new search, so the next rest loads anew.
  QPointer<TDataRepeaterProd> shown_;
  TMarketProduct product_;
  TGalleryAsk ask_;
  std::vector<TIconImage> icons_;
  std::unique_ptr<neighbours::IActivityBlock> block_;
  std::vector<std::unique_ptr<neighbours::IActivityBlock>> retired_;
  bool clicking_ = false;
  qint64 blockImageID_ = 0;  // the picture the block is about
  int iconDisplayIndex_ = 0;
  qint64 imageID_ = 0;
  int blockIcons_ = kNewGallery;
  int blockIconsOld_ = kNewGallery;
  int nbBlocksIcons_ = -1;
  // The product of the previous gallery display.
  qint64 prodIDOld_ = 0;
  int pendingIcon_ = -1;
  // The icon last rested on; a new gallery keeps it.
  int restedIcon_ = -1;
  quint64 generation_ = 0;
  bool loading_ = false;
  QLabel* header_;
  QLabel* imagePreview_;
  QLabel* imageTemp_;
  QWidget* previewContents_;
  QScrollArea* scrollBox_;
  QHBoxLayout* gallery_;
  QPushButton* left_;
  QPushButton* right_;
  QTimer timerActivityPreview_;
  QTimer timerActivityPreview1_;
};

}  // namespace zr::market
