// The product preview with its gallery.
#include "market/market/windows/MarketPreview.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "apps/common/RequestTask.h"
#include "core/login/Login.h"
#include "market/market/windows/DataRepeaterProd.h"
#include "ui_ProductRow.h"

namespace zr::market {

inline constexpr int kPreviewItemType = 3;
inline constexpr int kPreviewThumbnail = 4;
inline constexpr int kIconThumbnail = 1;

TMarketPreview::TMarketPreview(core::home::TPictureLoader pictures, TMarketPreviewOptions options,
                               QWidget* parent)
    : QFrame(parent), pictures_(std::move(pictures)), options_(options) {
  setObjectName(QStringLiteral("PanelProdPreview"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  header_ = new QLabel(this);
  header_->setTextFormat(Qt::PlainText);
  header_->setStyleSheet(QStringLiteral("font-weight: bold;"));
  auto* close = new QPushButton(QStringLiteral("X"), this);
  head->addWidget(header_, 1);
  head->addWidget(close);
  layout->addLayout(head);
  auto* icons = new QHBoxLayout;
  auto* left = new QPushButton(QStringLiteral("<"), this);
  left->setObjectName(QStringLiteral("ImageIconsLeft"));
  auto* right = new QPushButton(QStringLiteral(">"), this);
  right->setObjectName(QStringLiteral("ImageIconsRight"));
  gallery_ = new QHBoxLayout;
  icons->addWidget(left);
  icons->addLayout(gallery_, 1);
  icons->addWidget(right);
  layout->addLayout(icons);
  imagePreview_ = new QLabel(this);
  imagePreview_->setObjectName(QStringLiteral("ImagePreview"));
  imagePreview_->setFixedSize(400, 300);
  imagePreview_->setAlignment(Qt::AlignCenter);
  layout->addWidget(imagePreview_);
  setFixedWidth(420);
  hide();
  timerActivityPreview_.setSingleShot(true);
  timerActivityPreview_.setInterval(options_.HoverMs);
  connect(&timerActivityPreview_, &QTimer::timeout, this, &TMarketPreview::Rested);
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  connect(left, &QPushButton::clicked, this, &TMarketPreview::ActionPreviewLeft);
  connect(right, &QPushButton::clicked, this, &TMarketPreview::ActionPreviewRight);
}

void TMarketPreview::Watch(TDataRepeaterProd& row) {
  for (QObject* part :
       {static_cast<QObject*>(row.Form().ProdImage), static_cast<QObject*>(row.Form().ProdName)}) {
    part->installEventFilter(this);
    watched_.insert(part, &row);
  }
}

void TMarketPreview::Forget() {
  watched_.clear();
  pending_ = nullptr;
  timerActivityPreview_.stop();
  ++generation_;
  hide();
}

bool TMarketPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease)
    for (const TIconImage& icon : icons_)
      if (icon.Image == watched) Select(icon.DisplayIndex);
  if (event->type() == QEvent::Enter && watched_.contains(watched)) {
    pending_ = watched_.value(watched);
    timerActivityPreview_.start();
  } else if (event->type() == QEvent::Leave && watched_.contains(watched)) {
    timerActivityPreview_.stop();
  }
  return QFrame::eventFilter(watched, event);
}

void TMarketPreview::Rested() {
  // Nothing on a hidden window or for a row of an older display.
  if (!pending_ || !parentWidget() || !parentWidget()->isVisible()) return;
  ShowPreview(pending_->Product());
}

void TMarketPreview::ShowPreview(const TMarketProduct& product) {
  product_ = product;
  const core::TSessionIdentity id = core::Login().Identity.Get();
  ask_ = {
      product.ProdID, product.PubID, product.ProfileImageID, product.SellerAccountID, id.AccountID,
      id.UserIDRoot,  kNewGallery};
  header_->setText(product.Designation);
  imageID_ = product.ProfileImageID;
  core::home::TPictureAsk picture;
  picture.ItemID = product.ProdID;
  picture.ItemType = kPreviewItemType;
  picture.ThumbNumber = kPreviewThumbnail;
  picture.ImageID = product.ProfileImageID;
  picture.Placeholder = -1;
  pictures_(imagePreview_, picture);
  nbBlocksIcons_ = -1;
  if (QWidget* host = parentWidget())
    move(host->width() - width() - 160, 140);  // beside the results
  show();
  raise();
  LoadBlock(kNewGallery);
}

void TMarketPreview::LoadBlock(int block) {
  for (TIconImage& icon : icons_) icon.Image->deleteLater();
  icons_.clear();
  iconDisplayIndex_ = -1;
  blockIcons_ = block;
  ask_.Block = block;
  loading_ = true;
  const quint64 generation = ++generation_;
  apps::StartRequestTask(
      this,
      [ask = ask_](core::TServerObject& server) {
        return ReadGallery(RequestGallery(server, ask), ask);
      },
      [generation](TMarketPreview& preview, std::optional<TGalleryBlock> block) {
        if (block) preview.DisplayIcons(generation, std::move(*block));
      },
      [generation](TMarketPreview& preview) {
        if (generation == preview.generation_) preview.loading_ = false;
      });
}

void TMarketPreview::DisplayIcons(quint64 generation, TGalleryBlock block) {
  if (generation != generation_) return;
  if (block.Blocks) {
    nbBlocksIcons_ = *block.Blocks;
    blockIcons_ = 1;
  }
  for (TGalleryIcon& icon : block.Icons) {
    auto* image = new QLabel(this);
    image->setFixedSize(40, 40);
    image->setFrameShape(QFrame::Box);
    gallery_->addWidget(image);
    image->installEventFilter(this);  // a click shows it large
    core::home::TPictureAsk picture;
    picture.ItemID = icon.ItemID;
    picture.ItemType = icon.ImageType;
    picture.ThumbNumber = kIconThumbnail;
    picture.ImageID = icon.ImageID;
    picture.Placeholder = -1;
    pictures_(image, picture);
    icons_.push_back({int(icons_.size()), image, std::move(icon)});
  }
  if (!icons_.empty()) Select(0);
}

void TMarketPreview::Select(int index) {
  if (index < 0 || index >= int(icons_.size())) return;
  if (iconDisplayIndex_ >= 0 && iconDisplayIndex_ < int(icons_.size()))
    icons_[iconDisplayIndex_].Image->setStyleSheet(QString());
  iconDisplayIndex_ = index;
  const TIconImage& icon = icons_[index];
  icon.Image->setStyleSheet(QStringLiteral("border: 2px solid #215B93;"));  // selection frame
  imageID_ = icon.Icon.ImageID;
  core::home::TPictureAsk picture;
  picture.ItemID = icon.Icon.ItemID;
  picture.ItemType = icon.Icon.ImageType;
  picture.ThumbNumber = kPreviewThumbnail;
  picture.ImageID = icon.Icon.ImageID;
  picture.Placeholder = -1;
  pictures_(imagePreview_, picture);
}

void TMarketPreview::ActionPreviewRight() {
  if (loading_) return;
  if (iconDisplayIndex_ < int(icons_.size()) - 1) return Select(iconDisplayIndex_ + 1);
  if (blockIcons_ >= 1 && blockIcons_ < nbBlocksIcons_) LoadBlock(blockIcons_ + 1);
}

void TMarketPreview::ActionPreviewLeft() {
  if (loading_) return;
  if (iconDisplayIndex_ > 0) return Select(iconDisplayIndex_ - 1);
  if (blockIcons_ > 1) LoadBlock(blockIcons_ - 1);
}

}  // namespace zr::market
