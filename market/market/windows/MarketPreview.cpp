// The product preview with its gallery and activity block.
#include "market/market/windows/MarketPreview.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/OnClick.h"
#include "market/market/PreviewRecords.h"
#include "market/market/windows/DataRepeaterProd.h"
#include "market/neighbours/ActivityBlocks.h"
#include "ui_ProductRow.h"

namespace zr::market {
namespace {

// Floats a panel over the market that shows a hovered product's pictures in large, with an icon
// gallery and an activity block. Events filtered from the rows start a hover timer; when it fires,
// Rested places the panel and NewProduct resets the state and loads the first gallery block. Icon
// clicks, icon hovers and the arrows all meet in IconClick, which shows the large picture and its
// block. Replies carry a generation number, and one that is no longer current is dropped. Forget
// must run before watched rows are destroyed, since raw pointers to them are kept.
constexpr int kPreviewItemType = 3;
constexpr int kUserItemType = 2;
constexpr int kLargeThumbnail = 4;
constexpr int kIconThumbnail = 1;
constexpr int kContentsWidth = 400;
constexpr int kIconSize = 40;
constexpr int kBlockTop = 500;
constexpr int kBlockHeight = 70;
// 500 + 70 + 8 = 578, which is 4 more than the 574 the contents are fixed at, so at this height
// they fit without scrolling.
constexpr int kFullScrollHeight = kBlockTop + kBlockHeight + 8;
constexpr int kMinScrollHeight = 150;
constexpr int kPreviewTop = 140;
// This property marks a label as a gallery icon for eventFilter and holds its index in icons_.
const char* const kIconIndex = "Tag";
const QString kSelectionFrame = QStringLiteral("border: 2px solid #215B93;");

core::home::TPictureAsk PictureOf(const TGalleryIcon& icon, int thumbnail) {
  core::home::TPictureAsk picture;
  picture.ItemID = icon.ItemID;
  picture.ItemType = icon.ImageType;
  picture.ThumbNumber = thumbnail;
  picture.ImageID = icon.ImageID;
  picture.Placeholder = -1;
  return picture;
}

QPushButton* Arrow(const QString& text, const QString& name, QWidget* parent) {
  auto* arrow = new QPushButton(text, parent);
  arrow->setObjectName(name);
  arrow->setFixedWidth(24);
  // Stays hidden until DisPlayGallery has icons to step through.
  arrow->hide();
  return arrow;
}

}  // namespace

TMarketPreview::TMarketPreview(core::home::TPictureLoader pictures, TMarketTimers options,
                               QWidget* parent)
    : QFrame(parent), pictures_(std::move(pictures)), options_(options) {
  setObjectName(QStringLiteral("PanelProdPreview"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  header_ = new QLabel(this);
  header_->setObjectName(QStringLiteral("TextPreviewHeader"));
  header_->setTextFormat(Qt::PlainText);
  header_->setStyleSheet(QStringLiteral("font-weight: bold;"));
  auto* close = new QPushButton(QStringLiteral("X"), this);
  close->setObjectName(QStringLiteral("BClosePreview"));
  head->addWidget(header_, 1);
  head->addWidget(close);
  layout->addLayout(head);
  auto* icons = new QHBoxLayout;
  left_ = Arrow(QStringLiteral("<"), QStringLiteral("ImageIconsLeft"), this);
  right_ = Arrow(QStringLiteral(">"), QStringLiteral("ImageIconsRight"), this);
  gallery_ = new QHBoxLayout;
  gallery_->setSpacing(4);
  icons->addWidget(left_);
  icons->addLayout(gallery_, 1);
  // The icons' row keeps its height while empty: the panel is placed by its
  // size before the gallery lands.
  icons->addStrut(kIconSize);
  icons->addWidget(right_);
  layout->addLayout(icons);
  scrollBox_ = new QScrollArea(this);
  scrollBox_->setObjectName(QStringLiteral("VertScrollBoxProdPreview"));
  scrollBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Made without a parent: setWidget below hands it to the scroll area, which then owns it.
  previewContents_ = new QWidget;
  previewContents_->setFixedSize(kContentsWidth, kBlockTop + kBlockHeight + 4);
  imagePreview_ = new QLabel(previewContents_);
  imagePreview_->setObjectName(QStringLiteral("ImagePreview"));
  imagePreview_->setGeometry(0, 0, kContentsWidth, kBlockTop - 10);
  imagePreview_->setAlignment(Qt::AlignCenter);
  // A hidden target for the downloads made in advance, so they leave the visible picture alone.
  imageTemp_ = new QLabel(previewContents_);
  imageTemp_->setObjectName(QStringLiteral("ImageTemp"));
  imageTemp_->hide();
  scrollBox_->setWidget(previewContents_);
  scrollBox_->setFixedHeight(kFullScrollHeight);
  layout->addWidget(scrollBox_);
  // A floating child outside the host's layout: it keeps the size its icons need.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  hide();
  for (QTimer* timer : {&timerActivityPreview_, &timerActivityPreview1_}) {
    // Starting a running single-shot timer begins its wait anew, so it fires once the pointer has
    // rested for HoverMs.
    timer->setSingleShot(true);
    timer->setInterval(options_.HoverMs);
  }
  connect(&timerActivityPreview_, &QTimer::timeout, this, &TMarketPreview::Rested);
  connect(&timerActivityPreview1_, &QTimer::timeout, this, &TMarketPreview::IconRested);
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  connect(left_, &QPushButton::clicked, this, &TMarketPreview::ActionPreviewLeft);
  connect(right_, &QPushButton::clicked, this, &TMarketPreview::ActionPreviewRight);
}

TMarketPreview::~TMarketPreview() = default;

// The picture and the name of a row both lead to the same row, so resting on either one previews
// it.
void TMarketPreview::Watch(TDataRepeaterProd& row) {
  for (QObject* part :
       {static_cast<QObject*>(row.Form().ProdImage), static_cast<QObject*>(row.Form().ProdName)}) {
    part->installEventFilter(this);
    watched_.insert(part, &row);
  }
}

// Drops each pointer to a row and stops both timers, so that no later tick reaches a row that is
// gone. Filters stay installed on the old parts, but eventFilter no longer finds them in watched_.
void TMarketPreview::Forget() {
  watched_.clear();
  pending_ = nullptr;
  shown_ = nullptr;
  timerActivityPreview_.stop();
  timerActivityPreview1_.stop();
  // A gallery still loading belongs to a row that is going.
  ++generation_;
  // The outdated load no longer clears this flag itself, as its generation differs; left set, it
  // would block the next LoadGallery.
  loading_ = false;
  hide();
}

bool TMarketPreview::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched_.contains(watched))
    RowHovered(watched, type);
  else if (watched->property(kIconIndex).isValid())
    IconHovered(watched, type);
  // Hovering is just observed; the event still goes on to the watched widget.
  return QFrame::eventFilter(watched, event);
}

void TMarketPreview::RowHovered(QObject* watched, QEvent::Type type) {
  if (type == QEvent::Enter) {
    pending_ = watched_.value(watched);
    timerActivityPreview_.start();
  } else if (type == QEvent::Leave) {
    // pending_ stays set, which does no harm while the timer is stopped. Moving from a row's
    // picture to its name starts the wait again for the same row.
    timerActivityPreview_.stop();
  }
}

void TMarketPreview::IconHovered(QObject* watched, QEvent::Type type) {
  const int index = watched->property(kIconIndex).toInt();
  if (type == QEvent::Enter) {
    pendingIcon_ = index;
    timerActivityPreview1_.start();
  } else if (type == QEvent::Leave) {
    timerActivityPreview1_.stop();
  }
}

void TMarketPreview::Rested() {
  // Nothing on a hidden window or for a row of an older display.
  if (!pending_ || !parentWidget() || !parentWidget()->isVisible()) return;
  // Placed even for the product already shown, which brings a closed panel back with its gallery
  // as it was.
  Place();
  if (pending_ != shown_) NewProduct(*pending_);
}

void TMarketPreview::IconRested() {
  if (!isVisible() || pendingIcon_ == restedIcon_) return;
  restedIcon_ = pendingIcon_;
  IconClick(pendingIcon_);
}

void TMarketPreview::Place() {
  // The height comes first because a scroll bar widens the panel, and the position below uses
  // width(). With a host 1200 wide and a panel of 430, x is 1200 - 430 - 160 = 610; a host of 500
  // would give -90, so x is 0.
  FitHeight();
  if (QWidget* host = parentWidget())
    move(std::max(0, host->width() - width() - 160), kPreviewTop);  // beside the results
  show();
  raise();
}

// On a low window the picture and its block scroll instead of running past
// the window's bottom.
void TMarketPreview::FitHeight() {
  layout()->activate();  // the panel takes the size its contents need
  QWidget* host = parentWidget();
  if (!host) return;
  // What the panel needs besides the scroll box: header, icon row and margins. It is right only
  // after the activate above has settled the size.
  const int chrome = height() - scrollBox_->height();
  const int room = host->height() - kPreviewTop - chrome - 5;
  // With a chrome of 90, a host 700 high leaves 700 - 140 - 90 - 5 = 465, which is used as it is.
  // A host of 900 leaves 665, cut to 578, and one of 300 leaves 65, raised to 150.
  const int height = std::clamp(room, kMinScrollHeight, kFullScrollHeight);
  const int bar =
      height < kFullScrollHeight ? scrollBox_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
  // The bar's width is added when the box is shorter than full height, so that the vertical bar
  // does not cover part of the 400 wide contents.
  scrollBox_->setFixedSize(kContentsWidth + 2 * scrollBox_->frameWidth() + bar, height);
  layout()->activate();
}

void TMarketPreview::NewProduct(TDataRepeaterProd& row) {
  shown_ = &row;
  // A copy, so later steps for this product do not read the row again.
  product_ = row.Product();
  const core::TSessionIdentity id = core::Login().Identity.Get();
  ask_ = {product_.ProdID,
          product_.PubID,
          product_.ProfileImageID,
          product_.SellerAccountID,
          id.AccountID,
          id.UserIDRoot,
          kNewGallery};
  nbBlocksIcons_ = 0;
  blockIcons_ = kNewGallery;
  iconDisplayIndex_ = 0;
  // Keeps DisPlayGallery from taking this gallery's first block for a step back when the same
  // product was shown before.
  prodIDOld_ = 0;
  header_->setText(product_.Designation);
  imagePreview_->clear();
  // No picture to wait for: the placeholder at once, not an empty area.
  if (product_.ProfileImageID == 0) ShowOwnPicture();
  // Dropped first, because ShowPreview keeps an existing block when the picture ID is equal, and
  // two products may both have 0.
  DropBlock();
  ShowPreview(product_.ProfileImageID);
  // The previous product's gallery, if still loading, is dropped.
  ++generation_;
  // LoadGallery returns at once while this is set, so the previous product's load must not hold
  // it.
  loading_ = false;
  LoadGallery();
}

// The activity block of the picture shown, when the feed registered one.
void TMarketPreview::ShowPreview(qint64 DisplayImageID) {
  // Done before the check below, so asking for the same picture again also scrolls back to the
  // top.
  scrollBox_->verticalScrollBar()->setValue(0);
  // The same picture again keeps its block and counters.
  if (block_ && DisplayImageID == blockImageID_) return;
  DropBlock();
  blockImageID_ = DisplayImageID;
  const neighbours::ActivityBlockFactory& make = neighbours::ActivityBlocks();
  if (!make) return;
  // Its answers go to the social page (or the feed's stand-in for it), not here.
  block_ = make(nullptr, previewContents_, true, false, true);
  // The factory may return no block; the picture then stands without one.
  if (!block_) return;
  block_->SetItem({product_.ProdID, product_.SellerAccountID, product_.PubID, product_.ProdID,
                   product_.AlbumID, DisplayImageID, kPreviewItemType});
  block_->ShowBlock();
  if (auto* layer = qobject_cast<QWidget*>(block_->BlockLayer()))
    layer->setGeometry(0, kBlockTop, kContentsWidth, kBlockHeight);
  // The large picture opens what the block's own picture opens.
  core::windows::OnClick(imagePreview_, [this] { LargePictureClick(); });
  const TPreviewItem item{product_.ProdID,  product_.PubID, product_.SellerAccountID,
                          product_.AlbumID, DisplayImageID, ask_.UserIDRoot};
  if (auto* avatar = qobject_cast<QLabel*>(block_->CommentAvatar())) {
    const core::TSessionIdentity id = core::Login().Identity.Get();
    pictures_(avatar, {id.UserIDRoot, kUserItemType, kIconThumbnail, id.UserProfileImageID, true,
                       false, -1});
  }
  block_->LoadSocialRecords(PreviewSocialRecord(item));
  block_->LoadComments();
}

// The viewer the click opens may run its own loop while another product is
// previewed: the clicked block lives until its click returns.
void TMarketPreview::LargePictureClick() {
  // clicking_ also turns away a second click while the first one's viewer is still open.
  if (!block_ || clicking_) return;
  hide();
  clicking_ = true;
  block_->PictureClick();
  clicking_ = false;
  // Blocks that DropBlock set aside during the click are freed here, after PictureClick has
  // returned.
  retired_.clear();
}

void TMarketPreview::DropBlock() {
  if (!block_) return;
  // The label outlives the block, so its click handler is taken off first.
  core::windows::OnClick(imagePreview_, {});
  // A retired block lives on for a while, and its layer would otherwise stay visible over the next
  // block's place.
  if (auto* layer = qobject_cast<QWidget*>(block_->BlockLayer())) layer->hide();
  if (clicking_)
    retired_.push_back(std::move(block_));
  else
    block_.reset();
}

void TMarketPreview::LoadGallery() {
  // One load at a time; NewProduct and Forget clear the flag first, so they are not held up by an
  // older load.
  if (loading_) return;
  for (TIconImage& icon : icons_) icon.Image->deleteLater();
  // With the list empty, a click on a label still waiting for its deletion fails the range check
  // in IconClick.
  icons_.clear();
  loading_ = true;
  // Set before the task copies ask_, so the request names the block wanted now.
  ask_.Block = blockIcons_;
  const quint64 generation = ++generation_;
  core::StartRequestTask(
      this,
      [ask = ask_](core::TServerObject& server) {
        return ReadGallery(RequestGallery(server, ask), ask);
      },
      [generation](TMarketPreview& preview, std::optional<TGalleryBlock> block) {
        if (block) preview.DisPlayGallery(generation, std::move(*block));
      },
      [generation](TMarketPreview& preview) {
        // Just the current load may clear the flag; the end of an older one would otherwise allow
        // a second load beside the running one.
        if (generation == preview.generation_) preview.loading_ = false;
      });
}

void TMarketPreview::DisPlayGallery(quint64 generation, TGalleryBlock block) {
  if (generation != generation_) return;
  // When the answer carries the number of blocks, the gallery counts from block 1. Otherwise the
  // count and the current block stay as they are.
  if (block.Blocks) {
    nbBlocksIcons_ = *block.Blocks;
    blockIcons_ = 1;
  }
  for (TGalleryIcon& icon : block.Icons) {
    const int index = int(icons_.size());
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("MarketCommentImage%1").arg(index));
    // The index serves the hover through this property and the click through the capture below;
    // both must equal the icon's place in icons_.
    image->setProperty(kIconIndex, index);
    image->setFixedSize(kIconSize, kIconSize);
    image->setFrameShape(QFrame::Box);
    gallery_->addWidget(image);
    image->installEventFilter(this);
    core::windows::OnClick(image, [this, index] { IconClick(index); });
    pictures_(image, PictureOf(icon, kIconThumbnail));
    icons_.push_back({index, image, std::move(icon)});
  }
  // Stepping back from a later block of the same product ends on its last icon.
  const bool back = blockIcons_ < blockIconsOld_ && product_.ProdID == prodIDOld_;
  // Going left from block 3 gives blockIcons_ 2 against an old 3, so 8 icons open at index 7.
  // Going right from 2 to 3 opens at index 0.
  if (!icons_.empty())
    IconClick(back ? int(icons_.size()) - 1 : 0);
  else
    ShowOwnPicture();
  // Updated after the comparison above, which needs the block shown before this one.
  blockIconsOld_ = blockIcons_;
  prodIDOld_ = product_.ProdID;
  DownloadInAdvance();
  left_->setVisible(!icons_.empty());
  right_->setVisible(!icons_.empty());
  // New icons and arrows can change the panel's size, so the scroll box is fitted again.
  FitHeight();
}

// The block's large pictures, so that stepping through them shows each at once.
void TMarketPreview::DownloadInAdvance() {
  for (size_t i = 1; i < icons_.size(); ++i) {
    if (int(i) == iconDisplayIndex_) continue;
    core::home::TPictureAsk picture = PictureOf(icons_[i].Icon, kLargeThumbnail);
    // The picture is fetched without being displayed. A block of 5 opened at icon 0 asks for icons
    // 1 to 4 here, as IconClick has already asked for the first.
    picture.DownLoadOnly = true;
    pictures_(imageTemp_, picture);
  }
}

void TMarketPreview::IconClick(int index) {
  // Ignores an index outside the current block, which includes each index while the gallery is
  // empty.
  if (index < 0 || index >= int(icons_.size())) return;
  // Clears the frame on all icons first, so that one icon at most is marked.
  for (const TIconImage& icon : icons_) icon.Image->setStyleSheet(QString());
  iconDisplayIndex_ = index;
  icons_[index].Image->setStyleSheet(kSelectionFrame);
  ShowLarge(icons_[index].Icon);
}

void TMarketPreview::ShowLarge(const TGalleryIcon& icon) {
  // No picture yet and none to show: keep the empty preview.
  if (icon.ImageID == 0 && imageID_ == 0) return;
  imageID_ = icon.ImageID;
  core::home::TPictureAsk picture = PictureOf(icon, kLargeThumbnail);
  picture.DisplayLoading = true;
  picture.FitInParent = true;
  pictures_(imagePreview_, picture);
  // Brings the activity block in line with the picture; the block is kept if the picture is the
  // one it was made for.
  ShowPreview(imageID_);
}

// A product without a gallery shows its own picture, or the placeholder.
void TMarketPreview::ShowOwnPicture() {
  TGalleryIcon own;
  own.ItemID = product_.ProdID;
  own.ImageType = kPreviewItemType;
  own.ImageID = product_.ProfileImageID;
  core::home::TPictureAsk picture = PictureOf(own, kLargeThumbnail);
  picture.DisplayLoading = true;
  pictures_(imagePreview_, picture);
}

void TMarketPreview::ActionPreviewRight() {
  if (loading_) return;
  // Moves within the block first. With 2 blocks of 8 icons, index 7 of block 1 leads to block 2,
  // and index 7 of block 2 leads nowhere.
  if (iconDisplayIndex_ < int(icons_.size()) - 1) return IconClick(iconDisplayIndex_ + 1);
  // Until an answer has given the number of blocks, nbBlocksIcons_ is 0 and no further block is
  // asked for.
  if (blockIcons_ >= 1 && blockIcons_ < nbBlocksIcons_) {
    ++blockIcons_;
    LoadGallery();
  }
}

void TMarketPreview::ActionPreviewLeft() {
  if (loading_) return;
  if (iconDisplayIndex_ > 0) return IconClick(iconDisplayIndex_ - 1);
  if (blockIcons_ >= 2) {
    // Lowered before the load, since LoadGallery sends this number and DisPlayGallery compares it
    // with the old one to open at the last icon. At icon 0 of block 1 neither branch applies and
    // nothing happens.
    --blockIcons_;
    LoadGallery();
  }
}

}  // namespace zr::market
