// The viewer's creation, opening and hosting, its dispatcher, the embedded
// social block and closing.
#include "social/feed/viewer/windows/ZRComments.h"

#include <QApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "apps/common/windows/SharedWindow.h"
#include "core/home/windows/Swallowed.h"
#include "core/images/ImageHeader.h"
#include "core/images/SocialRecords.h"
#include "core/login/Login.h"
#include "core/windows/OnClick.h"
#include "core/windows/ScrollToFocus.h"
#include "market/ads/windows/DataRepeaterAds.h"
#include "social/feed/viewer/windows/CommentDIV.h"
#include "social/feed/viewer/windows/RowPlace.h"
#include "social/feed/viewer/windows/ViewerCodes.h"
#include "social/feed/viewer/windows/ViewerDialog.h"
#include "social/feed/viewer/windows/ViewerHooks.h"
#include "social/feed/viewer/windows/ViewerIconImage.h"
#include "social/feed/windows/DataRepeaterSocialActitity.h"
#include "social/feed/windows/ItemAnswers.h"
#include "social/page/neighbours/ActivityBlocks.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "ui_ZRComments.h"

namespace zr::social::feed::viewer {
namespace {

// Runs the viewer from opening to closing. CommentZRProduct stores the item, asks for its picture
// and gallery, lets ChooseHost pick the window that holds the content, and shows it. ActionMessage
// takes the result codes and shows details, fills the gallery or handles a failure.
// CommentZRProductOnly switches the current item and builds its social block. item_ feeds the
// picture requests and the block's records, so it must be set before either; parentLayoutForm_ is
// the current host, which opening shows and BCloseClick hides.
constexpr int kSocialBlockHeight = 100;

}  // namespace

// The hooks are completed before FormCreate runs, so the code after it can count on the program's
// defaults. content_ remembers LayoutForm, which later moves between hosts and may not be a child
// of this window when it is destroyed.
TZRComments::TZRComments(TViewerHooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      ui_(std::make_unique<Ui::TZRComments>()),
      hooks_(CompleteViewerHooks(std::move(hooks))) {
  ui_->setupUi(this);
  content_ = ui_->LayoutForm;
  FormCreate();
}

TZRComments::~TZRComments() {
  // Rows that own controls inside the content go first; the content may sit
  // in a host window that outlives the viewer.
  socialBlocks_.clear();
  icons_.clear();
  tags_.reset();
  videoPlayer_.reset();
  // With the content already gone, the controls ui_ points to inside it are gone too, so the lines
  // below must not run.
  if (!content_) return;
  // The content's controls may still send events while it is freed.
  ui_->PanelImage->removeEventFilter(this);
  ui_->ImageMain->removeEventFilter(this);
  delete content_.data();
}

void TZRComments::FormCreate() {
  ui_->PanelProdOtherPhotosIndicator->hide();
  // The label blinks: hidden, it keeps its room, so ">>" beside it stays put.
  QSizePolicy blink = ui_->LabelProdGalleryBlink->sizePolicy();
  blink.setRetainSizeWhenHidden(true);
  ui_->LabelProdGalleryBlink->setSizePolicy(blink);
  ui_->PanelPubMessage->hide();
  ui_->BReloadGalery->hide();
  ui_->ImageLoadingGallery->hide();
  ui_->LabelProdCount->clear();
  ui_->LabelProdName->clear();
  ui_->LabelProdCost->clear();
  ui_->ImageIconsLeft->hide();
  ui_->ImageIconsRight->hide();
  auto* detail = qobject_cast<QVBoxLayout*>(ui_->ScrollBoxDetailContents->layout());
  const auto* board = page::PageNeighbours().Emotions.get();
  groupHeader_ = new TCommentDIV(ui_->ScrollBoxDetailContents);
  prodDescription_ = new TCommentDIV(ui_->ScrollBoxDetailContents);
  imageDescription_ = new TCommentDIV(ui_->ScrollBoxDetailContents);
  int row = 0;
  // Inserted at rows 0, 1 and 2, the blocks stand above whatever the form already has in the
  // column: group header, product description, picture description.
  for (TCommentDIV* block : {groupHeader_, prodDescription_, imageDescription_}) {
    block->SetEmotionBoard(board);
    block->hide();
    detail->insertWidget(row++, block);
    connect(block, &TCommentDIV::userClicked, this, [this] {
      core::home::Swallowed([this] {
        const int index = paging_.IconDisplayIndex();
        const bool selected = index >= 0 && index < int(icons_.size());
        // The account is read before BCloseClick, because closing resets the paging that tells
        // which tile is selected. With no valid tile the viewer closes and no page opens.
        const qint64 account = selected ? icons_[std::size_t(index)]->Tile.ItemAccountID : 0;
        BCloseClick();
        if (selected && hooks_.OpenPage) hooks_.OpenPage(account);
      });
    });
  }
  connect(prodDescription_, &TCommentDIV::editClicked, this,
          [this] { core::home::Swallowed([this] { EditDescription(*prodDescription_); }); });
  connect(imageDescription_, &TCommentDIV::editClicked, this,
          [this] { core::home::Swallowed([this] { EditDescription(*imageDescription_); }); });
  imageHeader_ = std::make_unique<core::TZRImageHeader>();
  PreparePicturePanel();
  PrepareStrip();
  TimerLoadAds.setInterval(kFirstAdsDelay);
  TimerAdsPhotosRotate.setInterval(kAdsRotateInterval);
  TimerAlertProdGallery.setInterval(kGalleryBlinkInterval);
  ConnectControls();
}

void TZRComments::ConnectControls() {
  connect(ui_->BClosePreview, &QPushButton::clicked, this, &TZRComments::BCloseClick);
  connect(ui_->BClose, &QPushButton::clicked, this, &TZRComments::BCloseClick);
  connect(ui_->BBuy, &QPushButton::clicked, this, &TZRComments::BBuyClick);
  connect(ui_->ImageRight, &QPushButton::clicked, this, &TZRComments::ActionRightExecute);
  connect(ui_->ImageLeft, &QPushButton::clicked, this, &TZRComments::ActionLeftExecute);
  connect(ui_->ImageIconsRight, &QPushButton::clicked, this, &TZRComments::ActionRightIconExecute);
  connect(ui_->ImageIconsLeft, &QPushButton::clicked, this, &TZRComments::ActionLeftIconExecute);
  connect(ui_->BReloadGalery, &QPushButton::clicked, this, &TZRComments::LoadGallery);
  connect(&TimerLoadAds, &QTimer::timeout, this, &TZRComments::TimerLoadAdsTimer);
  connect(&TimerAdsPhotosRotate, &QTimer::timeout, this,
          &TZRComments::ActionLoadAdsPhotosLeftExecute);
  connect(&TimerAlertProdGallery, &QTimer::timeout, this, [this] {
    // Each tick flips the label, so at 250 ms a full blink takes half a second. While the
    // indicator panel is hidden the label is left as it is.
    if (!ui_->PanelProdOtherPhotosIndicator->isHidden())
      ui_->LabelProdGalleryBlink->setVisible(ui_->LabelProdGalleryBlink->isHidden());
  });
  for (QWidget* watched :
       {static_cast<QWidget*>(ui_->PanelImage), static_cast<QWidget*>(ui_->ImageMain)})
    watched->installEventFilter(this);
  core::windows::OnClick(ui_->PanelGaleriePreviewDisplay,
                         [this] { ui_->PanelFooter->setVisible(ui_->PanelFooter->isHidden()); });
  // A press on the photo steps to the next or previous one: it is a control,
  // not background that drags the window.
  ui_->PanelImage->setCursor(Qt::PointingHandCursor);
}

// Handles the picture area's hover, resize and presses for both PanelImage and ImageMain; the
// arrows follow the panel alone, so moving onto the picture itself does not count as an own enter
// or leave.
bool TZRComments::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == ui_->PanelImage && (type == QEvent::Enter || type == QEvent::Leave))
    ShowArrows(type == QEvent::Enter);
  if (watched == ui_->PanelImage && type == QEvent::Resize) PlaceArrows();
  if ((watched == ui_->ImageMain || watched == ui_->PanelImage) &&
      type == QEvent::MouseButtonPress) {
    const auto* press = static_cast<QMouseEvent*>(event);
    const auto* control = static_cast<QWidget*>(watched);
    // A press on the panel is converted to the picture's coordinates, so both widgets share one
    // dividing line. With ImageMain 600 wide, x = 300 steps to the next picture and x = 299 to the
    // previous one.
    const QPoint inMain = ui_->ImageMain->mapFrom(control, press->position().toPoint());
    if (inMain.x() >= ui_->ImageMain->width() / 2)
      ActionRightExecute();
    else
      ActionLeftExecute();
    // The press is consumed here; passed on from the picture to the panel, it would step twice.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

bool TZRComments::Shown() const {
  return parentLayoutForm_ && parentLayoutForm_->isVisible();
}

bool TZRComments::LargePictureShown() const {
  return !ui_->ImageMain->pixmap().isNull();
}

// validated_ is cleared first and returned last, so the result is true only if something sets it
// before this call ends.
bool TZRComments::CommentZRProduct(const TViewerOpening& opening) {
  core::home::Swallowed([&] {
    validated_ = false;
    ++opening_;
    item_ = opening;
    imageIDInitial_ = opening.ImageID;
    paging_.Restart();
    // Types 1 and 2 show without the publisher panel and header, and their publication details are
    // not loaded; type 3, for example, shows both and calls PubDetailLoad.
    const bool picture = opening.ItemType == 1 || opening.ItemType == 2;
    ui_->PanelPublisher->setVisible(!picture);
    ui_->PanelImageHeader->setVisible(!picture);
    details_.reset();
    if (!picture) {
      pubLoaded_ = false;
      PubDetailLoad();
    }
    // The earlier item's comments are not this one's, also when no tile of
    // this gallery brings a block of its own.
    ReleaseSocialBlock();
    ui_->ImageMain->clear();
    ClearPublication();
    ResetPicture();
    // Reads item_, which was replaced above, so the request is for the new item.
    AskLargePicture(kLargeThumbnail);
    LoadGallery();
    pubProdIndex_ = 0;
    AskPicture(imageDescription_->Form().UserImage,
               {opening.ItemAccountID, 1, 1, -1, true, false, -1});
    // Sets parentLayoutForm_, which the lines below show and raise, so it has to come first.
    ChooseHost();
    if (const auto& centre = page::PageNeighbours().Notifications) centre->HideCallout();
    if (parentLayoutForm_) {
      parentLayoutForm_->show();
      parentLayoutForm_->raise();
    }
    FormShow();
  });
  return validated_;
}

// Tries the market's overlay, then the social page's, then a dialog above the open modal window,
// and last the viewer's own window.
void TZRComments::ChooseHost() {
  // An overlay hosts only while its window shows: in a hidden window the
  // viewer would show nothing now, and later cover that window's own content.
  const auto shown = [](const std::function<QWidget*()>& overlay) -> QWidget* {
    QWidget* host = overlay ? overlay() : nullptr;
    return host && host->window()->isVisible() ? host : nullptr;
  };
  QWidget* host = shown(hooks_.MarketOverlay);
  if (!host) host = shown(hooks_.SocialOverlay);
  QWidget* modal = hooks_.ModalOpener ? hooks_.ModalOpener() : nullptr;
  // A modal window forces a dialog of its own only when there is no host or the host lies outside
  // it. An overlay inside the modal window, or in a window it owns, can still be reached and stays
  // the host.
  if (modal && (!host || BlockedBy(host, modal))) return HostAbove(*modal);
  if (!host) host = this;  // nowhere else to show: the window itself
  // The host it leaves shows nothing any more.
  if (parentLayoutForm_ && parentLayoutForm_ != host && parentLayoutForm_ != this)
    parentLayoutForm_->hide();
  // The content is moved only when the host changes; a second opening in the same host leaves the
  // layout alone.
  if (ui_->LayoutForm->parentWidget() != host) {
    if (!host->layout()) {
      auto* layout = new QVBoxLayout(host);
      layout->setContentsMargins(0, 0, 0, 0);
    }
    host->layout()->addWidget(ui_->LayoutForm);
  }
  ui_->LayoutForm->show();
  parentLayoutForm_ = host;
  // Only the viewer's own window needs placing here; an overlay already has its place in its
  // window.
  if (host == this) {
    PlaceViewerWindow(*this, hooks_.FreeArea(*this));
    show();
  }
}

// Shows the content in a new TViewerDialog owned by `opener`, unless the opener is the very dialog
// that holds it now.
void TZRComments::HostAbove(QWidget& opener) {
  // Opened again from inside its own window: it stays there.
  if (qobject_cast<TViewerDialog*>(&opener) && parentLayoutForm_ == &opener) return;
  // When the earlier host is a TViewerDialog, hiding it makes its hideEvent give the content back
  // to this window and schedule its own deletion; the new dialog then takes the content from here.
  if (parentLayoutForm_ && parentLayoutForm_ != this) parentLayoutForm_->hide();
  // Escape and the window's close reach BCloseClick through this callback, so they also stop the
  // video and the timers.
  auto* window = new TViewerDialog(*this, opener, [this] { BCloseClick(); });
  parentLayoutForm_ = window;
  window->Open(*ui_->LayoutForm, hooks_.FreeArea(opener));
}

// Sets the starting state of each opening: indicator and description blocks hidden, and the ads
// timer started anew.
void TZRComments::FormShow() {
  ui_->PanelProdOtherPhotosIndicator->hide();
  TimerLoadAds.start();
  if (imageDescription_) imageDescription_->hide();
  groupHeader_->hide();
  prodDescription_->hide();
}

void TZRComments::BCloseClick() {
  core::home::Swallowed([this] {
    StopVideo();
    ReleaseSocialBlock();
    // Runs while the host still shows. When that host is the viewer's dialog it still counts as
    // modal, so the default ReturnNotificationPanel does not raise a market lying under it.
    FormClose();
    if (parentLayoutForm_ && parentLayoutForm_ != this) parentLayoutForm_->hide();
    hide();
  });
}

// Stops both ads timers, so no ad is loaded or rotated after closing, and clears the first
// picture's id so that it does not carry over.
void TZRComments::FormClose() {
  core::home::Swallowed([this] {
    if (hooks_.ReturnNotificationPanel) hooks_.ReturnNotificationPanel();
    ui_->ImageIconsLeft->hide();
    ui_->ImageIconsRight->hide();
    TimerLoadAds.stop();
    TimerAdsPhotosRotate.stop();
    paging_.Closed();
    imageIDInitial_ = 0;
  });
}

// VarInt1 says what is reported and VarInt2 how it went. A failure has its own code and names the
// failed request in VarStr1: (7, 100001) is a gallery that arrived, while (100011, 100010, "7") is
// one that failed. Other combinations are ignored.
void TZRComments::ActionMessage(int VarInt1, int VarInt2, const QString& VarStr1, const QString&) {
  core::home::Swallowed([&] {
    if (VarInt1 == kCodeDetails && VarInt2 != -1) return DisplayDetails();
    if (VarInt1 == kCodeGallery && VarInt2 == kResultSuccess) {
      StopGalleryIndicator();
      paging_.Succeeded();
      return DisPlayGallery();
    }
    if (VarInt1 != kCodeFailure || VarInt2 != kResultFailure) return;
    if (VarStr1 == QString::number(kCodeGallery)) {
      StopGalleryIndicator();
      // The paging decides whether another try is due; when it is not, the reload button lets the
      // user start one.
      if (paging_.RetryAfterFailure())
        LoadGallery();
      else
        ui_->BReloadGalery->show();
    } else if (VarStr1 == QString::number(kCodeAds)) {
      // A failed ads request only clears its loading state; it is not repeated from here.
      adsLoading_ = false;
      ui_->AniIndicatorAdsLeft->hide();
    }
  });
}

// Makes the given item the current one and builds a fresh social block for it, hiding the one
// before. The result is 0 on every path, also when no block could be made, so it tells the caller
// nothing about success.
int TZRComments::CommentZRProductOnly(qint64 ItemID, qint64 ItemPubID, qint64 ItemAccountID,
                                      qint64 ImageID, int ItemType, const QString& IconsRef,
                                      const QString& PubProdsRef) {
  // AlbumID, GroupID and FocusCommentID are not passed in and keep their values in item_; the
  // block and its records read them from there.
  item_.ItemPubID = ItemPubID;
  item_.ItemID = ItemID;
  item_.ItemAccountID = ItemAccountID;
  item_.ItemType = ItemType;
  item_.ImageID = ImageID;
  item_.IconsImagesLoadReference = IconsRef;
  item_.PubProdsLoadReference = PubProdsRef;
  core::windows::ScrollToTop(ui_->ScrollBoxDetail);
  ReleaseSocialBlock();
  const page::ActivityBlockFactory& make = page::ActivityBlocks();
  if (!make) return 0;
  // Its counters, fan and comment answers go through the page's dispatcher;
  // before the page is made, through the stand-in that takes the same codes.
  const auto& social = hooks_.SocialOverlay;
  QWidget* host = social ? social() : nullptr;
  QObject* parentForm = host ? host->window() : ItemAnswersForm();
  std::unique_ptr<page::IActivityBlock> block =
      make(parentForm, ui_->ScrollBoxDetailContents, true, false, true);
  if (!block) return 0;
  page::TActivityBlockItem blockItem;
  blockItem.ReferenceID = ItemID;
  blockItem.ItemAccountID = ItemAccountID;
  blockItem.ItemProdPubID = ItemPubID;
  blockItem.ItemProdID = ItemID;
  blockItem.AlbumID = item_.AlbumID;
  blockItem.ImageID = ImageID;
  blockItem.ImageType = ItemType;
  block->SetItem(blockItem);
  // The cast gives null for any other implementation of the interface; such a block still gets its
  // item and shows, but without the extra record and the writer's picture.
  auto* item = dynamic_cast<TDataRepeaterSocialActitity*>(block.get());
  // The record is filled before ShowBlock, so the block has it when it builds its display.
  if (item) FillBlockRecord(item->Record);
  block->ShowBlock();
  // Who writes in its comment box: a new comment takes this picture.
  if (item) item->LoadConnectedUserPicture();
  if (auto* layer = qobject_cast<QWidget*>(block->BlockLayer())) {
    // Its counters and comment box stand where the feed's width puts them.
    WidenDetailFor(layer->width());
    layer->show();
    // It grows with its comments: the column scrolls over all of it.
    auto* detail = qobject_cast<QVBoxLayout*>(ui_->ScrollBoxDetailContents->layout());
    // Goes in before the column's last entry, which stays last: with five entries the place gets
    // index 4. The place follows the layer's height, and PlaceRow puts the layer over it.
    detail->insertWidget(detail->count() - 1, new TRowPlace(*layer, kSocialBlockHeight));
  }
  block->LoadSocialRecords(BlockSocialRecord());
  block->LoadComments();
  socialBlocks_.push_back(std::move(block));
  return 0;
}

// Hides the latest block without removing it from socialBlocks_. Its TRowPlace sees the hide and
// hides too, so the old block leaves no gap in the column.
void TZRComments::ReleaseSocialBlock() {
  if (socialBlocks_.empty() || !socialBlocks_.back()) return;
  if (auto* old = qobject_cast<QWidget*>(socialBlocks_.back()->BlockLayer())) old->hide();
}

void TZRComments::FillBlockRecord(TActivityRecord& r) const {
  const int tile = paging_.IconDisplayIndex();
  // The index may point at no tile, for instance before the gallery has any; the record's UserID
  // then stays as it was.
  const bool hasTile = tile >= 0 && tile < int(icons_.size());
  r.NBImages = 1;
  r.ItemProdPubID = item_.ItemPubID;
  r.AlbumID = item_.AlbumID;
  r.ImageID = item_.ImageID;
  r.GroupID = item_.GroupID;
  r.Visibility = visibility_;
  if (hasTile) r.UserID = icons_[std::size_t(tile)]->Tile.UserIDRoot;
  r.FocusCommentID = item_.FocusCommentID;
}

core::TSocialRecords TZRComments::BlockSocialRecord() const {
  core::TSocialRecords record;
  record.SocialAction = 0;
  record.SocialType = 5;
  record.RefLoaded = false;
  record.UserID = core::Login().Identity.Get().UserIDRoot;
  record.ItemAccountID = item_.ItemAccountID;
  record.AlbumID = item_.AlbumID;
  record.NBImages = 1;
  record.ImageType = item_.ItemType;
  record.ItemImageID = item_.ImageID;
  record.ZRImageID = item_.ImageID;
  record.ItemID = item_.ItemID;
  record.ProdImageSpecific = item_.ItemType == 3;
  // Type 3 is tied to its publication, other types to their album. With ItemPubID 50 and AlbumID
  // 7, type 3 gives 50 and type 1 gives 7.
  record.ItemProdPubID = item_.ItemType == 3 ? item_.ItemPubID : item_.AlbumID;
  return record;
}

// Makes the side column wide enough for a block of `width` plus all that surrounds it. A block of
// 500 with inner margins of 10 and 10, a frame of 1, a scroll bar of 17 and outer margins of 5 and
// 5 needs 549.
void TZRComments::WidenDetailFor(int width) {
  const QScrollArea& detail = *ui_->ScrollBoxDetail;
  const QMargins inner = ui_->ScrollBoxDetailContents->layout()->contentsMargins();
  const QMargins outer = ui_->PanelSocialSupport->layout()->contentsMargins();
  const int needs = width + inner.left() + inner.right() + 2 * detail.frameWidth() +
                    detail.verticalScrollBar()->sizeHint().width() + outer.left() + outer.right();
  QWidget& column = *ui_->PanelSocialSupport;
  // The maximum is raised first, so the minimum does not pass it. Both keep the larger value, so a
  // narrower block later does not shrink the column.
  column.setMaximumWidth(std::max(column.maximumWidth(), needs));
  column.setMinimumWidth(std::max(column.minimumWidth(), needs));
}

// Does nothing without a target or a picture hook, so callers need not test for either.
void TZRComments::AskPicture(QLabel* target, const core::home::TPictureAsk& ask) {
  if (target && hooks_.Pictures) hooks_.Pictures(target, ask);
}

void TZRComments::AskLargePicture(int thumbnail) {
  core::home::TPictureAsk ask{item_.ItemID, item_.ItemType, thumbnail, item_.ImageID,
                              true,         false,          -1};
  AskPicture(ui_->ImageMain, ask);
}

TZRComments& PublicationViewerWindow() {
  return apps::SharedWindow<TZRComments>();
}

}  // namespace zr::social::feed::viewer
