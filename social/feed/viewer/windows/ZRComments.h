// The publication viewer: one picture or published product in full, with
// the publication's details and products, the item's gallery, its comment
// blocks and social block, and a column of sponsored ads. Its content moves
// into the overlay of the market window or of the social page, whichever
// shows; while neither does, into the window itself.
#pragma once

#include <QDate>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/home/windows/HomePictures.h"
#include "market/ads/AdsRotation.h"
#include "social/feed/viewer/GalleryPaging.h"
#include "social/feed/viewer/ViewerDetails.h"
#include "social/feed/viewer/ViewerRequests.h"
#include "social/page/neighbours/ActivityBlocks.h"

namespace Ui {
class TZRComments;
}

namespace zr::core {
struct TZRImageHeader;
struct TSocialRecords;
}  // namespace zr::core

namespace zr::social::feed {
struct TActivityRecord;
}

namespace zr::market::ads {
class TDataRepeaterAdsLeft;
struct TAdsLinkTarget;
}  // namespace zr::market::ads

namespace zr::social::page {
class IDataRepeaterImagesTags;
class IDataRepeaterVideoPlayer;
}  // namespace zr::social::page

namespace zr::social::feed::viewer {

class TCommentDIV;
namespace gallery {
class TIconImage;
}

// Every argument of an opening.
struct TViewerOpening {
  qint64 ItemID = 0, ItemPubID = 0, ItemAccountID = 0, ImageID = 0, AlbumID = 0, GroupID = 0;
  int ItemType = 0;
  QString IconsImagesLoadReference, PubProdsLoadReference;
  qint64 FocusCommentID = 0;
};

enum class TPurchaseKind { None = 0, Direct = 1, Basket = 2 };
struct TPurchaseAnswer {
  TPurchaseKind Kind = TPurchaseKind::None;
  QDate MarketDay;
};

// What the viewer reaches outside itself; an empty entry takes the
// program's own (tests answer them).
struct TViewerHooks {
  core::home::TPictureLoader Pictures;
  // The overlay of the market window while it shows, else none.
  std::function<QWidget*()> MarketOverlay;
  // The social page's overlay, shown or not (none before the page is made):
  // its window is also the parent form of the social block.
  std::function<QWidget*()> SocialOverlay;
  // The open modal window the user works in, else none: when it blocks the
  // overlay, the viewer shows in its own window above it.
  std::function<QWidget*()> ModalOpener;
  // The free area of the screen the viewer's own window fits into.
  std::function<QRect(const QWidget& opener)> FreeArea;
  std::function<TPurchaseAnswer(const QDate& MarketDay)> PurchaseType;
  // Modal; true when bought.
  std::function<bool(const TBuyTarget& target, const QDate& MarketDay)> BuyProduct;
  std::function<void(const TBuyTarget& target, const QDate& MarketDay)> AddToBasket;
  // After a direct purchase the market reloads its list.
  std::function<void()> PurchaseMade;
  std::function<void(const market::ads::TAdsLinkTarget& target)> OpenAd;
  std::function<void(qint64 AccountID)> OpenPage;
  // Closing: the notification centre's panel goes back to the market while
  // it shows, else to the social page, and that window comes to the front.
  std::function<void()> ReturnNotificationPanel;
  std::function<QDate()> Today;
};

class TZRComments final : public QWidget {
  Q_OBJECT

 public:
  explicit TZRComments(TViewerHooks hooks = {}, QWidget* parent = nullptr);
  ~TZRComments() override;

  // Opens the viewer on one item and returns at once; Validated stays False.
  bool CommentZRProduct(const TViewerOpening& opening);
  // Re-targets the viewer on one picture with a fresh social block.
  int CommentZRProductOnly(qint64 ItemID, qint64 ItemPubID, qint64 ItemAccountID, qint64 ImageID,
                           int ItemType, const QString& IconsImagesLoadReference,
                           const QString& PubProdsLoadReference);
  // The window's result dispatcher for its three loads.
  void ActionMessage(int VarInt1, int VarInt2, const QString& VarStr1, const QString& VarStr2);
  void BCloseClick();
  void BBuyClick();
  void ActionRightExecute();
  void ActionLeftExecute();
  void ActionRightIconExecute();
  void ActionLeftIconExecute();
  void LoadGallery();
  void ActionGetAdsLeftExecute();
  void ActionLoadAdsPhotosLeftExecute();
  // Loads the ads while the viewer shows; the next load comes 12 s later.
  void TimerLoadAdsTimer();
  // A tile selected (the strip's click).
  void IconClick(int DisplayIndex);
  void IconDblClick(int DisplayIndex);

  bool Validated() const { return validated_; }
  bool Shown() const;
  // The large picture (or the video's still) arrived.
  bool LargePictureShown() const;
  QWidget* ParentLayoutForm() const { return parentLayoutForm_; }
  Ui::TZRComments& Form() { return *ui_; }
  const std::optional<TPubDetails>& Details() const { return details_; }
  int PubProdIndex() const { return pubProdIndex_; }
  const TGalleryPaging& Paging() const { return paging_; }
  const std::vector<std::unique_ptr<gallery::TIconImage>>& IconImages() const { return icons_; }
  TCommentDIV& GroupHeader() { return *groupHeader_; }
  TCommentDIV& ProdDescription() { return *prodDescription_; }
  TCommentDIV& ImageDescription() { return *imageDescription_; }
  const std::vector<QPointer<market::ads::TDataRepeaterAdsLeft>>& AdsRows() const {
    return adsRows_;
  }
  page::IDataRepeaterVideoPlayer* VideoPlayer() const { return videoPlayer_.get(); }
  page::IDataRepeaterImagesTags* ImagesTaggsUsers() const { return tags_.get(); }
  // The last social block made, hidden once its item is left; none before
  // the first.
  page::IActivityBlock* SocialBlock() const {
    return socialBlocks_.empty() ? nullptr : socialBlocks_.back().get();
  }
  QTimer TimerLoadAds;
  QTimer TimerAdsPhotosRotate;
  QTimer TimerAlertProdGallery;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void ConnectControls();
  void FormShow();
  void FormClose();
  void ChooseHost();
  // The shown social block goes: it belongs to the picture it was made for.
  void ReleaseSocialBlock();
  // The embedded social block's record and counters for the picture shown.
  void FillBlockRecord(TActivityRecord& r) const;
  core::TSocialRecords BlockSocialRecord() const;
  // The side column as wide as a block of `width` needs beside its scroll bar.
  void WidenDetailFor(int width);
  // Shows the content in a window of its own, modal above `opener`.
  void HostAbove(QWidget& opener);
  // The details load of this opening.
  void PubDetailLoad();
  void DisplayDetails();
  // Empties what an earlier publication left in the header and the product line.
  void ClearPublication();
  void ShowProduct();
  void ProductDescriptionRefresh();
  void EditDescription(TCommentDIV& block);
  void MoveProduct(int index);
  // The picture panel.
  void PreparePicturePanel();
  void PrepareVideoStage();
  void PlaceArrows();
  void ShowArrows(bool shown);
  void ResetPicture();
  void AskLargePicture(int thumbnail);
  void AskPicture(QLabel* target, const core::home::TPictureAsk& ask);
  // The gallery.
  void PrepareStrip();
  void GalleryLoaded(quint64 opening, std::optional<TGalleryPage> page);
  void DisPlayGallery();
  void StopGalleryIndicator();
  void ShowTileBlocks(const TGalleryTile& tile);
  void ShowTagStrip(const TGalleryTile& tile);
  void ShowMedia(const gallery::TIconImage& icon);
  void StopVideo();
  void PlaceSelection(const gallery::TIconImage& icon);
  void Step(const TPagingStep& step);
  // The ads column.
  void AdsLoaded(std::optional<std::vector<market::ads::TSocialAd>> ads);
  void DisPlayAdsLeft(std::vector<market::ads::TSocialAd> ads);
  void AskAdsPictures(const std::vector<market::ads::TAdsPictureAsk>& asks);

  std::unique_ptr<Ui::TZRComments> ui_;
  TViewerHooks hooks_;
  TViewerOpening item_;
  qint64 imageIDInitial_ = 0;
  quint16 visibility_ = 0;
  bool validated_ = false;
  bool pubLoaded_ = false;
  // Raised by each opening; a reply of an earlier one is dropped.
  quint64 opening_ = 0;
  std::optional<TPubDetails> details_;
  int pubProdIndex_ = 0;
  TGalleryPaging paging_;
  bool galleryLoading_ = false;
  std::vector<std::unique_ptr<gallery::TIconImage>> icons_;
  TCommentDIV* groupHeader_ = nullptr;
  TCommentDIV* prodDescription_ = nullptr;
  TCommentDIV* imageDescription_ = nullptr;
  std::unique_ptr<page::IDataRepeaterImagesTags> tags_;
  std::unique_ptr<page::IDataRepeaterVideoPlayer> videoPlayer_;
  // Where the player stands over the large picture.
  QPointer<QWidget> videoStage_;
  std::unique_ptr<core::TZRImageHeader> imageHeader_;
  std::vector<std::unique_ptr<page::IActivityBlock>> socialBlocks_;
  QPointer<QWidget> parentLayoutForm_;
  // The content, lent to a host that may be freed before the viewer.
  QPointer<QWidget> content_;
  // The ads column.
  market::ads::TAdsRotation rotation_{false};
  std::vector<QPointer<market::ads::TDataRepeaterAdsLeft>> adsRows_;
  bool adsLoading_ = false;
};

// The viewer made on first use and kept for the run.
TZRComments& PublicationViewerWindow();

}  // namespace zr::social::feed::viewer
