// The gallery strip: its pages, the tiles, the selected picture's blocks and
// the video player.
#include <QCoreApplication>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>

#include "core/home/windows/Swallowed.h"
#include "core/images/ImageHeader.h"
#include "core/images/windows/PictureWrap.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/CardStrip.h"
#include "core/windows/OnClick.h"
#include "social/feed/viewer/windows/CommentDIV.h"
#include "social/feed/viewer/windows/ViewerCodes.h"
#include "social/feed/viewer/windows/ViewerIconImage.h"
#include "social/feed/viewer/windows/ZRComments.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "ui_CommentDIV.h"
#include "ui_ZRComments.h"

namespace zr::social::feed::viewer {
namespace {

// Loads the gallery a page at a time and makes the selected tile the viewer's current item.
// LoadGallery requests a page, GalleryLoaded turns it into icons_, and DisPlayGallery wires the
// tiles and selects one through IconClick, which renews the tags, text blocks, social block and
// picture or video. The icon arrows ask paging_ whether to select another tile or load another
// page. galleryLoading_ keeps loads from overlapping, and a tile's DisplayIndex is its place in
// icons_.
constexpr int kMaxTags = 5;

}  // namespace

void TZRComments::PrepareStrip() {
  // A page of tiles is wider than a small screen: the strip scrolls sideways
  // instead of widening the viewer past it.
  auto* strip = new QScrollArea(ui_->PanelSupport);
  strip->setObjectName(QStringLiteral("ScrollBoxGallery"));
  strip->setFrameShape(QFrame::NoFrame);
  strip->setWidgetResizable(true);
  strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  core::windows::MakeCardStrip(strip);
  // replaceWidget hands back the layout item that held the panel, and deleting it frees that item,
  // not the panel. The panel must still be in the layout for this, so setWidget, which moves it
  // into the strip, comes afterwards.
  delete ui_->LayoutPanelSupport->replaceWidget(ui_->PanelGallery, strip);
  strip->setWidget(ui_->PanelGallery);
  // Room for the scroll bar is added so that it does not cover the tiles: a panel of at least 80
  // with a bar of 16 gives 96.
  strip->setMinimumHeight(ui_->PanelGallery->minimumHeight() +
                          strip->horizontalScrollBar()->sizeHint().height());
}

void TZRComments::LoadGallery() {
  core::home::Swallowed([this] {
    // A call during a load is dropped, not queued; GalleryLoaded makes up for it when the opening
    // has changed meanwhile.
    if (galleryLoading_) return;
    // This destroys the tile widgets, so references into icons_ end here, and the selection frame
    // is hidden because its tile is gone.
    icons_.clear();
    paging_.Clear();
    ui_->RectangleSelection->hide();
    ui_->BReloadGalery->hide();
    ui_->ImageLoadingGallery->show();
    galleryLoading_ = true;
    const core::TSessionIdentity id = core::Login().Identity.Get();
    TGalleryAsk ask;
    ask.ItemID = item_.ItemID;
    ask.ItemType = item_.ItemType;
    ask.ItemPubID = item_.ItemPubID;
    ask.IconsImagesLoadReference = item_.IconsImagesLoadReference;
    // The picture the strip was opened for: clicks change item_.ImageID but leave this one as it
    // is.
    ask.ImageIDInitial = imageIDInitial_;
    ask.ItemAccountID = item_.ItemAccountID;
    ask.AccountID = id.AccountID;
    ask.UserIDRoot = id.UserIDRoot;
    ask.BlockIcons = paging_.BlockIcons();
    ask.GroupID = item_.GroupID;
    core::StartRequestTask(
        this, [ask](core::TServerObject& server) { return GetGalleryPage(server, ask); },
        [opening = opening_](TZRComments& viewer, std::optional<TGalleryPage> page) {
          viewer.GalleryLoaded(opening, std::move(page));
        });
  });
}

void TZRComments::GalleryLoaded(quint64 opening, std::optional<TGalleryPage> page) {
  // Lowered before anything else, since LoadGallery, called again just below for an outdated
  // reply, returns at once while it is up.
  galleryLoading_ = false;
  if (opening != opening_) {
    // The newer opening's own load was refused while this one ran.
    StopGalleryIndicator();
    return LoadGallery();
  }
  if (!page) return ActionMessage(kCodeFailure, kResultFailure, QString::number(kCodeGallery), {});
  paging_.Loaded(page->NBIcons, page->NBBlocksIcons);
  // The position in the page becomes the tile's DisplayIndex: a page of 3 gives tiles 0 to 2, and
  // IconClick(2) finds icons_[2].
  for (int i = 0; i < page->NBIcons; ++i)
    icons_.push_back(std::make_unique<gallery::TIconImage>(
        ui_->PanelGallery, ReadGalleryTile(*page, i, item_.ItemPubID), i));
  ActionMessage(kCodeGallery, kResultSuccess, {}, {});
}

void TZRComments::StopGalleryIndicator() {
  ui_->ImageLoadingGallery->hide();
}

void TZRComments::DisPlayGallery() {
  for (const auto& icon : icons_) {
    gallery::TIconLabel* image = icon->Image();
    // The handlers keep the index, not the tile, and check it against icons_ when they run,
    // because the strip may have been refilled by then.
    const int index = icon->DisplayIndex;
    core::windows::OnClick(image, [this, index] { IconClick(index); });
    core::windows::OnDoubleClick(image, [this, index] { IconDblClick(index); });
    connect(image, &gallery::TIconLabel::entered, this, [this, index] {
      // Hovering moves the frame and the description only while the callout is open; IconDblClick
      // opens and closes it.
      if (ui_->CalloutPanelDescription->isHidden()) return;
      if (index < int(icons_.size())) PlaceSelection(*icons_[std::size_t(index)]);
    });
    const TGalleryTile& t = icon->Tile;
    // A tile of media type 1 shows the prototype's text and asks for no picture.
    if (t.MediaType == 1) {
      image->setText(ui_->ImageIconProto->text());
      core::windows::SetPictureWrap(image, core::windows::TPictureWrap::Fit);
    } else {
      AskPicture(image, {t.ItemID, t.ImageType, 1, t.ImageID, false, false, 0});
    }
    image->show();
  }
  const int selected = paging_.DisplayedSelection(item_.ItemID);
  if (selected >= 0) IconClick(selected);
  // Read after IconClick, which may have replaced item_.ItemType with the tile's own type.
  const bool product = item_.ItemType == 3;
  ui_->ImageIconsLeft->setVisible(product && !icons_.empty());
  ui_->ImageIconsRight->setVisible(product && !icons_.empty());
  TimerAlertProdGallery.stop();
  ui_->PanelProdOtherPhotosIndicator->hide();
  // The hint about further pictures needs at least two tiles: one tile shows the side arrows but
  // no hint. The timer was stopped above, so a hint from an earlier page does not run on.
  if (product && icons_.size() > 1) {
    ui_->PanelProdOtherPhotosIndicator->show();
    TimerAlertProdGallery.start();
  }
}

// An index outside the strip is ignored. icon and t refer into icons_, so no step before ShowMedia
// may refill the strip.
void TZRComments::IconClick(int DisplayIndex) {
  core::home::Swallowed([&] {
    if (DisplayIndex < 0 || DisplayIndex >= int(icons_.size())) return;
    const gallery::TIconImage& icon = *icons_[std::size_t(DisplayIndex)];
    const TGalleryTile& t = icon.Tile;
    // Goes before ShowTileBlocks, which looks at tags_ to decide whether the block loses its tag
    // strip.
    ShowTagStrip(t);
    ShowTileBlocks(t);
    item_.ItemID = t.ItemID;
    item_.ItemType = t.ImageType;
    item_.ItemPubID = t.ItemPubID;
    item_.ItemAccountID = t.ItemAccountID;
    item_.GroupID = t.GroupID;
    visibility_ = t.Visibility;
    paging_.SetIconDisplayIndex(DisplayIndex);
    PlaceSelection(icon);
    ResetPicture();
    // Nothing shown and nothing to show: the placeholder, not an empty frame.
    if (t.ImageID == 0 && item_.ImageID == 0) return AskLargePicture(kLargeThumbnail);
    item_.ImageID = t.ImageID;
    CommentZRProductOnly(t.ItemID, t.ItemPubID, t.ItemAccountID, t.ImageID, t.ImageType, {}, {});
    ShowMedia(icon);
  });
}

void TZRComments::ShowTagStrip(const TGalleryTile& t) {
  // The former tile's tags go first, so every early return leaves tags_ empty, which
  // ShowTileBlocks takes as no tags. An empty list and the text "0" both mean nobody is tagged.
  tags_.reset();
  if (t.UsersIDs.isEmpty() || t.UsersIDs == u"0") return;
  const auto& rows = page::PageNeighbours().Rows;
  if (!rows) return;
  tags_ = rows->ImagesTags(imageDescription_, 2, 0, t.UsersIDs, kMaxTags, page::TDivAlign::Bottom,
                           1, {}, -1);
  if (!tags_) return;
  tags_->BuildTagsImages();
  tags_->SetHeader(t.Visibility == 3 ? QStringLiteral("Only with") : QStringLiteral("With"));
  if (auto* panel = qobject_cast<QWidget*>(tags_->PanelZRTags())) {
    imageDescription_->layout()->addWidget(panel);
    panel->show();
    imageDescription_->SetTagStrip(panel);
  }
}

void TZRComments::ShowTileBlocks(const TGalleryTile& t) {
  const qint64 self = core::Login().Identity.Get().UserIDRoot;
  const bool described = !t.Description.isEmpty() || !t.LoadReferenceDescription.isEmpty();
  // A type 3 picture without a description shows its block only to its owner: with owner 12, user
  // 12 sees it and user 40 does not. Other types show the block regardless.
  const bool shown = described || t.ImageType != 3 || t.UserIDRoot == self;
  if (t.GroupID > 0) {
    groupHeader_->Form().TextDateTime->setText(t.GroupDateTime);
    groupHeader_->Form().LabelUserName->setText(t.GroupName);
    groupHeader_->AddComment(QStringLiteral("Created By: ") + t.GroupAccountHolderName);
    AskPicture(groupHeader_->Form().UserImage,
               {t.GroupRootUserID, 2, 1, t.GroupProfileImageID, true, false, -1});
    groupHeader_->show();
  } else if (t.ImageType != 3) {
    groupHeader_->hide();
  }
  TCommentDIV& block = *imageDescription_;
  if (!tags_) block.SetTagStrip(nullptr);
  // Undescribed, the comment is the blank between the two texts.
  const QString comment = t.LoadReferenceDescription + u' ' + t.Description;
  block.ImageID = t.ImageID;
  block.UserTag = t.UserIDRoot;
  block.Form().TextDateTime->setText(t.DateTime);
  block.Form().LabelUserName->setText(t.AccountHolderName);
  block.AddComment(comment);
  AskPicture(block.Form().UserImage, {t.UserIDRoot, 2, 1, t.ProfileImageID, true, false, -1});
  block.setVisible(shown);
}

void TZRComments::PlaceSelection(const gallery::TIconImage& icon) {
  const QWidget* image = icon.Image();
  if (!image) return;
  // Positions are worked out in LayoutForm's coordinates. A 60 by 50 picture at (100, 70) gets a
  // bar at (98, 121), 64 wide and 4 high: 2 beyond each side and 1 below.
  const QPoint at = image->mapTo(ui_->LayoutForm, QPoint(0, 0));
  ui_->RectangleSelection->setGeometry(at.x() - 2, at.y() + image->height() + 1, image->width() + 4,
                                       4);
  ui_->RectangleSelection->show();
  ui_->RectangleSelection->raise();
  ui_->TextIconDescription->setText(icon.Tile.Description);
  // The callout is centred on the tile and kept inside the form. In a form 800 wide it is 420
  // wide; for that same tile the centre is 130, so the left edge would be -80 and becomes 0, and
  // the top is 70 - 64 = 6. It is placed even while hidden, so IconDblClick only has to toggle it.
  const int width = std::min(ui_->LayoutForm->width(), 420);
  const int left = std::clamp(at.x() + image->width() / 2 - width / 2, 0,
                              std::max(0, ui_->LayoutForm->width() - width));
  ui_->CalloutPanelDescription->setGeometry(left, std::max(0, at.y() - 64), width, 60);
  ui_->CalloutPanelDescription->raise();
}

// Toggles the description callout and asks for the large picture again. Unlike IconClick, it
// changes only the ImageID in item_ and leaves the tags, text blocks and social block alone.
void TZRComments::IconDblClick(int DisplayIndex) {
  core::home::Swallowed([&] {
    if (DisplayIndex < 0 || DisplayIndex >= int(icons_.size())) return;
    const gallery::TIconImage& icon = *icons_[std::size_t(DisplayIndex)];
    paging_.SetIconDisplayIndex(DisplayIndex);
    PlaceSelection(icon);
    ui_->CalloutPanelDescription->setVisible(ui_->CalloutPanelDescription->isHidden());
    if (icon.Tile.ImageID == 0 && item_.ImageID == 0) return;
    item_.ImageID = icon.Tile.ImageID;
    ResetPicture();
    AskLargePicture(kLargeThumbnail);
  });
}

void TZRComments::ShowMedia(const gallery::TIconImage& icon) {
  const TGalleryTile& t = icon.Tile;
  // Stops the former player before anything is shown. It also clears the FileName property, so it
  // must run before that property is set below.
  StopVideo();
  if (t.MediaType != 1) return AskLargePicture(kLargeThumbnail);
  const QString empty = QDir(QCoreApplication::applicationDirPath()).filePath("Empty.jpg");
  ui_->ImageMain->setPixmap(QPixmap(empty));
  ui_->ImageMain->setProperty("FileName", QStringLiteral("Empty.jpg"));
  imageHeader_->ItemID = t.ItemAccountID;
  imageHeader_->ItemType = t.ImageType;
  imageHeader_->ImageID = t.ImageID;
  imageHeader_->MediaType = t.MediaType;
  const auto& rows = page::PageNeighbours().Rows;
  if (rows) videoPlayer_ = rows->VideoPlayer(*imageHeader_, videoStage_);
  // StopVideo hid the stage; it comes back only when a player was really made, otherwise the empty
  // picture stays in view.
  if (videoPlayer_) videoStage_->show();
}

void TZRComments::StopVideo() {
  // The layer is hidden while the player still exists, then the player is released. Without a
  // player or stage, those steps are skipped.
  if (videoPlayer_) videoPlayer_->HideLayer();
  videoPlayer_.reset();
  if (videoStage_) videoStage_->hide();
  ui_->ImageMain->setProperty("FileName", QVariant());
}

// A step that is neither Select nor Load moves nothing. The focused comment belongs to the item
// being left, so it is dropped first.
void TZRComments::Step(const TPagingStep& step) {
  item_.FocusCommentID = 0;
  if (step.Kind == TPagingStep::TKind::Select) IconClick(step.Tile);
  if (step.Kind == TPagingStep::TKind::Load) LoadGallery();
}

void TZRComments::ActionRightIconExecute() {
  core::home::Swallowed([this] {
    // paging_ is not asked during a load: a step to another page would end in LoadGallery's
    // refusal.
    if (!galleryLoading_) Step(paging_.Right());
  });
}

void TZRComments::ActionLeftIconExecute() {
  core::home::Swallowed([this] {
    if (!galleryLoading_) Step(paging_.Left());
  });
}

}  // namespace zr::social::feed::viewer
