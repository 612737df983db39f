// The album images window: a page load builds the tiles at their grid
// places; each tile's counts arrive later and reach it only while the
// display that asked for them is still the one shown.
#include "social/relations/windows/AccountPhotosGroupImages.h"

#include <QUuid>

#include "apps/common/PagerReader.h"
#include "apps/common/windows/PagerBinding.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/FormButtons.h"
#include "core/windows/WindowPlacement.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/relations/TileGrid.h"
#include "social/relations/windows/IconImage.h"
#include "social/relations/windows/RowTabOrder.h"
#include "ui_AccountPhotosGroupImages.h"
#include "ui_GroupImageTile.h"

namespace zr::social::relations {
namespace {

using album_images::TIconImage;

constexpr int kTileThumbnail = 2;
constexpr int kCountsAlertID = 6;
constexpr int kCountsSocialType = 5;

// Fills just the openers the caller left empty, so a caller can replace one service and keep the
// registered ones for the rest.
TAlbumImagesOpeners WithDefaults(TAlbumImagesOpeners o) {
  if (!o.Viewer) {
    // The viewer opens over the page and returns at once: nothing to reload.
    o.Viewer = [](const page::TViewerOpening& opening) {
      // The viewer is closed before anything else, so an opening with ItemType 0 just closes it,
      // and any other type closes the old picture and opens the new one.
      if (const auto& viewer = page::PageNeighbours().Viewer) {
        viewer->Close();
        if (opening.ItemType != 0) viewer->CommentZRProduct(opening);
      }
      return false;
    };
  }
  if (!o.Pictures) o.Pictures = core::home::ImageServicePictures();
  if (!o.LoadCounts) {
    o.LoadCounts = [](core::TSocialRecords record, QObject* context,
                      core::TSocialRecordsDone done) {
      core::LoadSocialRecordsThreaded(core::Login(), std::move(record), context, std::move(done));
    };
  }
  return o;
}

}  // namespace

TAccountPhotosGroupImages::TAccountPhotosGroupImages(TAlbumImagesOpeners openers, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TAccountPhotosGroupImages>()),
      openers_(WithDefaults(std::move(openers))) {
  ui_->setupUi(this);
  // The busy state takes the loading image that setupUi creates, so it can be set up no earlier
  // than here.
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  core::windows::PrepareDialogWindow(this);
  core::windows::CentreOnScreenWhenShown(this);
  // The pager stores the chosen page in Block before the load starts, because LoadPhotos takes its
  // page from that field and has no argument for it.
  pager_ = new apps::TPagerBinding(
      ui_->ListBoxBlocks,
      [this](int block) {
        Block = block;
        LoadPhotos();
      },
      this);
  ui_->ListBoxBlocks->hide();
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  // A reload asks for whatever Block holds: the first page after a successful display, which
  // resets Block, or the same page again after a failed load, which leaves it alone.
  connect(ui_->BReload, &QPushButton::clicked, this, [this] {
    ui_->BReload->hide();
    LoadPhotos();
  });
}

TAccountPhotosGroupImages::~TAccountPhotosGroupImages() = default;

void TAccountPhotosGroupImages::LoadGroupPhotos(qint64 Account, qint64 User, qint64 Album) {
  if (!Prepare(Account, User, Album)) return;
  // exec() runs its own event loop until the window closes. IconZoomClick also comes through here
  // to refresh a window already on screen, and the check keeps that from starting a second loop.
  if (!isVisible()) exec();
}

bool TAccountPhotosGroupImages::Prepare(qint64 Account, qint64 User, qint64 Album) {
  // Ids of 0 or less are turned away before any field changes, so the album on display keeps its
  // state.
  if (Album <= 0 || Account <= 0) return false;
  // Another album starts at its first page, whatever page the last one showed.
  if (Album != AlbumID || Account != AccountID) Block = apps::kFirstLoadBlock;
  AccountID = Account;
  UserID = User;
  AlbumID = Album;
  LoadPhotos();
  return true;
}

// Deletion waits for the event loop because a reload can start inside a tile's own click:
// IconZoomClick leads through LoadGroupPhotos to here while that tile's handler is still running.
// Hiding the tiles clears the form at once, and emptying the list stops late counts from finding
// them.
void TAccountPhotosGroupImages::FreeTiles() {
  for (auto it = tiles_.rbegin(); it != tiles_.rend(); ++it) {
    (*it)->hide();
    (*it)->deleteLater();
  }
  tiles_.clear();
}

void TAccountPhotosGroupImages::LoadPhotos() {
  // A load asked for while another runs is dropped, not queued.
  if (!busy_.TryBegin()) return;
  FreeTiles();
  if (Block == apps::kFirstLoadBlock) apps::ResetPager(ui_->ListBoxBlocks);
  TAlbumImagesAsk ask;
  ask.AlbumID = AlbumID;
  ask.UserID = UserID;
  ask.UserIDRoot = core::Login().Identity.Get().UserIDRoot;
  ask.Block = Block;
  // The page number is copied because Block may change before the reply arrives, and the pager has
  // to show the page that was asked for.
  const int block = Block;
  core::StartRequestTask(
      this, [ask](core::TServerObject& server) { return LoadAlbumImages(server, ask); },
      [block](TAccountPhotosGroupImages& w, std::optional<TAlbumImagesPage> page) {
        // The busy state ends before the reply is looked at, so a failed load also lets the next
        // one start. The old tiles are gone by then, and a failed load leaves the form without
        // any.
        w.busy_.End();
        if (page) w.DisPlayPhotos(block, std::move(*page));
      });
}

void TAccountPhotosGroupImages::DisPlayPhotos(int block, TAlbumImagesPage page) {
  apps::ShowPagerAfterReply(ui_->ListBoxBlocks, block, page.Pages);
  Block = -1;
  // Each display gets a fresh reference before its tiles exist. LoadSocial stamps it on every
  // tile's record, and SocialRecordsDone drops a report that carries an older one.
  listReference_ = QStringLiteral("List_") + QUuid::createUuid().toString();
  for (size_t i = 0; i < page.Images.size(); ++i) AddTile(int(i), std::move(page.Images[i]));
  const QRect proto = ui_->PanelGroupProto->geometry();
  const int rows = TileRows(int(tiles_.size()), kImageTilesPerRow);
  // Each row takes the prototype's height plus one pixel. With the prototype at y 10 and 100 high,
  // three rows need 10 + 3 * 101 + 1 = 314 pixels.
  ui_->PanelForm->setMinimumHeight(proto.y() + rows * (proto.height() + 1) + 1);
}

void TAccountPhotosGroupImages::AddTile(int index, TAlbumImageRecord record) {
  const QRect proto = ui_->PanelGroupProto->geometry();
  auto* tile = new TIconImage(std::move(record), AccountID, AlbumID, ui_->PanelForm);
  tile->setGeometry(QRect(ImageTilePlace(proto, index), proto.size()));
  tile->IconZoomClick = [this](TIconImage& t) { IconZoomClick(t); };
  tile->show();
  // The pictures read before the pager, in the grid's order.
  QWidget* after = ui_->ScrollBoxForm;
  if (!tiles_.empty()) after = tiles_.back()->Form().Image;
  FollowInTabOrder(after, tile);
  // The tile joins the list before its counts are asked for, since SocialRecordsDone searches this
  // list and a loader may report during the call itself.
  tiles_.push_back(tile);
  LoadSocial(*tile);
  core::home::TPictureAsk ask;
  // The ids come from the tile because the record parameter was moved into it above.
  ask.ItemID = tile->Record().ItemID;
  ask.ItemType = tile->Record().ImageType;
  ask.ThumbNumber = kTileThumbnail;
  ask.ImageID = tile->Record().ImageID;
  ask.DisplayLoading = true;
  ask.Placeholder = -1;
  openers_.Pictures(tile->Form().Image, ask);
}

// Fills the record kept in the tile and hands the loader a copy. The tile's own ID and
// ListReference stay behind as the key by which SocialRecordsDone matches the report to it.
void TAccountPhotosGroupImages::LoadSocial(TIconImage& tile) {
  core::TSocialRecords& r = tile.SocialRecords;
  r.AlertForm = this;
  r.AlertID = kCountsAlertID;
  r.SocialAction = 0;
  r.SocialType = kCountsSocialType;
  r.ListReference = listReference_;
  r.ItemReference = tile.NEng();
  r.ID = tile.NEng();
  r.RefLoaded = false;
  r.ItemID = tile.Record().ItemID;
  r.ItemProdPubID = CountersPublication(tile.Record(), AlbumID);
  r.AlbumID = AlbumID;
  r.UserID = core::Login().Identity.Get().UserID;
  r.ItemAccountID = AccountID;
  r.ImageType = tile.Record().ImageType;
  r.ItemImageID = tile.Record().ImageID;
  r.ZRImageID = tile.Record().ImageID;
  tile.ShowCountsLoading();
  openers_.LoadCounts(r, this, [this](const core::TSocialRecords& record, bool completed) {
    SocialRecordsDone(record, completed);
  });
}

void TAccountPhotosGroupImages::SocialRecordsDone(const core::TSocialRecords& record,
                                                  bool completed) {
  // A report from an earlier display is dropped here, so a tile number used again in a newer
  // display can't receive the older counts.
  if (!completed || record.ListReference != listReference_) return;
  for (TIconImage* tile : tiles_) {
    if (tile->SocialRecords.ID == record.ID &&
        tile->SocialRecords.ListReference == record.ListReference) {
      tile->ShowCounts(record);
      return;
    }
  }
}

void TAccountPhotosGroupImages::IconZoomClick(TIconImage& tile) {
  page::TViewerOpening opening;
  const auto target = ImageOpening(tile.Record(), tile.AccountID, tile.AlbumID);
  if (target) {
    opening.ItemID = target->ItemID;
    opening.ItemPubID = target->ItemPubID;
    opening.ItemAccountID = target->ItemAccountID;
    opening.ImageID = target->ImageID;
    opening.AlbumID = target->AlbumID;
    opening.ItemType = target->ItemType;
  }
  // A type that opens nothing still closes the viewer.
  if (!openers_.Viewer(opening) || !target) return;
  // DisPlayPhotos reset Block after the last display, so the shown page is read back from the
  // pager. The tile carries the window's own account, so Prepare sees the same album and keeps
  // this page.
  Block = ui_->ListBoxBlocks->PageIndex();
  LoadGroupPhotos(tile.AccountID, UserID, AlbumID);
}

}  // namespace zr::social::relations
