// The albums window. Every request runs in the shared request task; a
// tile's pictures come back only while that tile lives, and only the latest
// list load is shown.
#include "social/relations/windows/AccountPhotos.h"

#include <QEvent>
#include <QTimer>

#include "apps/common/PagerReader.h"
#include "apps/common/windows/PagerBinding.h"
#include "apps/folders/windows/WindowMessages.h"
#include "core/images/windows/PictureWrap.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/FormButtons.h"
#include "core/windows/OnClick.h"
#include "core/windows/WindowPlacement.h"
#include "social/relations/TileGrid.h"
#include "ui_AccountPhotos.h"
#include "ui_AlbumTile.h"
#include "ui_ImageGroupTittle.h"

namespace zr::social::relations {
namespace {

constexpr int kCoverThumb = 2;
constexpr int kSmallThumb = 1;
constexpr int kThumbGap = 5;
constexpr int kNewAlbumType = 1;
constexpr int kAlbumItemType = 1;
// Where the prototype tile sits in the tile area; its size is the tile form's.
constexpr QPoint kTileOrigin(8, 8);

// The request for one album picture, shared by cover and thumbs, which differ only in the thumb
// number. The account's own picture isn't an album picture, so Prepare fills its request by hand.
core::home::TPictureAsk PictureAsk(const TAlbumPicture& picture, int thumb) {
  core::home::TPictureAsk ask;
  ask.ItemID = picture.ItemID;
  ask.ItemType = picture.ItemType;
  ask.ThumbNumber = thumb;
  ask.ImageID = picture.ImageID;
  ask.DisplayLoading = true;
  ask.Placeholder = -1;
  return ask;
}

}  // namespace

TImageGroupTittle::TImageGroupTittle(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TImageGroupTittle>()) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  core::windows::CentreOnScreenWhenShown(this);
  // Ties the indicator and the Save button to one busy state, which both loading and saving begin
  // and end.
  busy_ = core::windows::TBusyState(ui_->ImageLoading, {ui_->BSave});
  setFixedSize(646, 314);
  connect(ui_->BSave, &QPushButton::clicked, this, &TImageGroupTittle::Save);
  // Switching off closes the dialog as a cancel. Prepare switches it on again for the next use,
  // and that direction does nothing here.
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
}

TImageGroupTittle::~TImageGroupTittle() = default;

qint64 TImageGroupTittle::GetImageGroup(qint64 AccountID, qint64 GroupID, int ImageType) {
  Prepare(AccountID, GroupID, ImageType);
  exec();
  // After a cancel this is still the id passed in, so 0 for a new album that wasn't saved; after a
  // save it is the id the server returned. Validated tells the two cases apart.
  return album_.GroupID;
}

// The dialog is reused, so what the last album left behind is cleared first: title text, switch
// and Validated. The stored title is then fetched for an existing album.
void TImageGroupTittle::Prepare(qint64 AccountID, qint64 GroupID, int ImageType) {
  album_ = {AccountID, GroupID, ImageType, QString()};
  ui_->MemoDescription->clear();
  ui_->SwitchClose->setChecked(true);
  Validated = false;
  // Group 0 stands for a new album, which has no title to load.
  if (GroupID == 0) return;
  busy_.Begin();
  core::StartRequestTask(
      this, [album = album_](core::TServerObject& server) { return LoadAlbumTitle(server, album); },
      [](TImageGroupTittle& dialog, const std::optional<QString>& title) {
        dialog.busy_.EndAll();
        // If the load fails, the text stays empty and the dialog stays usable.
        if (title) dialog.ui_->MemoDescription->setPlainText(*title);
      });
}

bool TImageGroupTittle::Busy() const {
  return busy_.Busy();
}

void TImageGroupTittle::Save() {
  const QString title = ui_->MemoDescription->toPlainText();
  if (title.isEmpty()) {
    apps::ShowBoxMessage(QStringLiteral("Invalid description..."), QStringLiteral("Alert"));
    return;
  }
  // The title goes into a copy, so a failed save leaves album_ unchanged and the user can try
  // again.
  TAlbumTitle album = album_;
  album.Title = title;
  busy_.Begin();
  core::StartRequestTask(
      this, [album](core::TServerObject& server) { return SaveAlbumTitle(server, album); },
      [](TImageGroupTittle& dialog, const std::optional<qint64>& saved) {
        dialog.busy_.EndAll();
        if (!saved) return;  // the dialog stays open
        // The id and Validated are set before accept, so code that reacts to the dialog closing
        // already sees the saved album.
        dialog.album_.GroupID = *saved;
        dialog.Validated = true;
        dialog.accept();
      });
}

TIconGroup::TIconGroup(const TAlbumRecord& album, int index, QWidget* parent)
    : QFrame(parent), DisplyIndex(index), Album(album), ui_(std::make_unique<Ui::AlbumTile>()) {
  ui_->setupUi(this);
  ui_->LabelGroupProto->setText(album.Description);
  ui_->LabelPhotoCountProto->setText(QString::number(album.NBImages) + QStringLiteral(" Photo(s)"));
  core::windows::OnClick(ui_->ImageGroupProto, [this] { emit coverClicked(); });
}

TIconGroup::~TIconGroup() = default;

bool TIconGroup::Pending() const {
  return !ui_->ImagePendingProto->isHidden();
}

// Called once per tile, when its picture request ends, with an empty list if that failed. The
// indicator is hidden first so that it stops in that case too.
void TIconGroup::ShowPictures(const std::vector<TAlbumPicture>& pictures,
                              const core::home::TPictureLoader& load) {
  ui_->ImagePendingProto->hide();
  if (pictures.empty() || !load) return;
  // Set before the request: the image service puts back the wrap it finds.
  using core::windows::TPictureWrap;
  core::windows::SetPictureWrap(ui_->ImageGroupProto,
                                pictures.size() > 1 ? TPictureWrap::Fit : TPictureWrap::Center);
  load(ui_->ImageGroupProto, PictureAsk(pictures[0], kCoverThumb));
  if (pictures.size() > 1) {
    QRect cover = ui_->ImageGroupProto->geometry();
    // Makes room for the strip of thumbs: a cover 200 high with thumbs 50 high becomes 145. The
    // current height is the starting point, so running this twice on one tile would shrink it
    // twice.
    cover.setHeight(cover.height() - ui_->Image1Proto->height() - kThumbGap);
    ui_->ImageGroupProto->setGeometry(cover);
  }
  QLabel* thumbs[] = {ui_->Image1Proto, ui_->Image2Proto, ui_->Image3Proto, ui_->Image4Proto};
  for (std::size_t i = 1; i < pictures.size(); ++i) {
    // Picture 0 is the cover, so picture i goes to label i - 1: three pictures fill the first two
    // labels. With four labels, the list may hold five pictures at most. Labels without a picture
    // are left untouched.
    load(thumbs[i - 1], PictureAsk(pictures[i], kSmallThumb));
    thumbs[i - 1]->show();
  }
  update();
}

TAccountPhotos::TAccountPhotos(TAccountPhotosHooks hooks, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TAccountPhotos>()), hooks_(std::move(hooks)) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  core::windows::CentreOnScreenWhenShown(this);
  // The load button shares the pager's handler, so it reloads the page the pager stands on.
  connect(ui_->BLoad, &QPushButton::clicked, this, &TAccountPhotos::PageClicked);
  connect(ui_->ListBoxBlocks, &core::windows::TFormButtons::clicked, this,
          &TAccountPhotos::PageClicked);
  connect(ui_->BAdd, &QPushButton::clicked, this, &TAccountPhotos::AddAlbum);
  connect(ui_->CornerButton3, &QToolButton::clicked, this, &QDialog::reject);
}

TAccountPhotos::~TAccountPhotos() = default;

void TAccountPhotos::LoadForm(qint64 AccountID, qint64 UserID) {
  // Prepare runs first either way, so a window already on screen is just reloaded and not shown
  // modally a second time. ModifyAlbum relies on this for its refresh.
  if (!Prepare(AccountID, UserID) || isVisible()) return;
  exec();
}

bool TAccountPhotos::Prepare(qint64 AccountID, qint64 UserID) {
  if (AccountID <= 0) return false;
  accountID_ = AccountID;
  userID_ = UserID;
  // Albums can be added only while looking at the account that is logged in; AddTile applies the
  // same test to the edit button.
  ui_->BAdd->setVisible(AccountID == core::Login().Identity.Get().AccountID);
  if (hooks_.Pictures) {
    core::home::TPictureAsk ask;
    ask.ItemID = AccountID;
    ask.ItemType = 1;
    ask.ThumbNumber = kCoverThumb;
    ask.ImageID = -1;
    ask.DisplayLoading = true;
    ask.Placeholder = -1;
    hooks_.Pictures(ui_->ImageAccount, ask);
  }
  ActionLoadAlbums();
  return true;
}

bool TAccountPhotos::Loading() const {
  return !ui_->ImageLoading->isHidden();
}

void TAccountPhotos::ClearTiles() {
  // Deleting a tile also abandons its picture request, which has the tile as its owner.
  for (auto it = tiles_.rbegin(); it != tiles_.rend(); ++it) delete *it;
  tiles_.clear();
}

void TAccountPhotos::ActionLoadAlbums() {
  ClearTiles();
  ui_->ImageLoading->show();
  // Only the newest number is accepted: with loads 1 and 2 both out, the reply to 1 changes
  // nothing, and the indicator runs until 2 ends.
  const int load = ++loads_;
  // Everything the request needs, login included, is read here and copied, so the task never
  // touches the window's fields.
  const TAlbumsAsk ask{accountID_, userID_, core::Login().Identity.Get().UserIDRoot, block_};
  core::StartRequestTask(
      this, [ask](core::TServerObject& server) { return LoadAlbumsPage(server, ask); },
      [load](TAccountPhotos& window, const std::optional<TAlbumsPage>& page) {
        if (load != window.loads_) return;  // a later load replaces this reply
        window.ui_->ImageLoading->hide();
        if (page) window.DisplayGroups(*page);
      });
}

void TAccountPhotos::DisplayGroups(const TAlbumsPage& page) {
  // Needs the block this page was asked with, so it must come before the reset on the next line.
  // After the reset, a reload asks with the first-load value unless PageClicked or AddAlbum sets a
  // page.
  apps::ShowPagerAfterReply(ui_->ListBoxBlocks, block_, page.Pages);
  block_ = apps::kFirstLoadBlock;
  tiles_.reserve(page.Rows.size());
  for (std::size_t i = 0; i < page.Rows.size(); ++i) AddTile(page.Rows[i], int(i));
  const int rows = TileRows(int(tiles_.size()), kAlbumTilesPerRow);
  // Tiles are placed by hand, not by a layout, so the panel needs a height that reaches the bottom
  // of the last row. With 3 rows of 4, index 8 is the first tile of the last row; its top plus one
  // tile height is the minimum. With no tiles there is no front tile to measure, and the old
  // height stays.
  if (!tiles_.empty())
    ui_->PanelSupport->setMinimumHeight(
        AlbumTilePlace(QRect(kTileOrigin, tiles_.front()->size()), (rows - 1) * kAlbumTilesPerRow)
            .y() +
        tiles_.front()->height());
}

void TAccountPhotos::AddTile(const TAlbumRecord& album, int index) {
  auto* tile = new TIconGroup(album, index, ui_->PanelSupport);
  tile->move(AlbumTilePlace(QRect(kTileOrigin, tile->size()), index));
  // A child created after its parent is on screen stays hidden until it is shown explicitly.
  tile->show();
  tiles_.push_back(tile);
  const bool own = accountID_ == core::Login().Identity.Get().AccountID;
  // Editing is offered on the logged-in account's own albums, and not on those whose System value
  // isn't 0.
  tile->Form().ImageModifProto->setVisible(own && album.System == 0);
  connect(tile, &TIconGroup::coverClicked, this, [this, tile] {
    if (hooks_.OpenAlbum) hooks_.OpenAlbum(accountID_, userID_, tile->Album.NEng);
  });
  connect(tile->Form().ImageModifProto, &QToolButton::clicked, this,
          [this, tile] { ModifyAlbum(tile); });
  LoadTilePictures(tile);
}

void TAccountPhotos::LoadTilePictures(TIconGroup* tile) {
  core::StartRequestTask(
      tile,
      [album = tile->Album.NEng, user = userID_, root = core::Login().Identity.Get().UserIDRoot](
          core::TServerObject& server) { return LoadAlbumPictures(server, album, user, root); },
      [pictures = hooks_.Pictures](TIconGroup& self,
                                   const std::optional<std::vector<TAlbumPicture>>& found) {
        // A failed request is passed on as an empty list, so the tile's indicator stops either
        // way.
        self.ShowPictures(found.value_or(std::vector<TAlbumPicture>{}), pictures);
      });
}

void TAccountPhotos::PageClicked() {
  // Must be set before ActionLoadAlbums, which copies the block into its request.
  block_ = ui_->ListBoxBlocks->PageIndex();
  ui_->ListBoxBlocks->SetDisplayText(apps::PagerText(block_, ui_->ListBoxBlocks->NBPages(), true));
  ActionLoadAlbums();
}

TImageGroupTittle& TAccountPhotos::TitleDialog() {
  // Made on first use and then kept; this window is its parent and deletes it. The guarded pointer
  // turns null if the dialog is destroyed earlier, and the next call then makes a new one.
  if (!title_) title_ = new TImageGroupTittle(this);
  return *title_;
}

void TAccountPhotos::AddAlbum() {
  TImageGroupTittle& dialog = TitleDialog();
  dialog.GetImageGroup(core::Login().Identity.Get().AccountID, 0, kNewAlbumType);
  // The returned id isn't needed here, as Validated alone tells a save from a cancel.
  if (!dialog.Validated) return;
  // The last displayed reply reset block_, so the pager's page is taken again to reload the list
  // where the user was.
  block_ = ui_->ListBoxBlocks->PageIndex();
  ActionLoadAlbums();
}

void TAccountPhotos::ModifyAlbum(TIconGroup* tile) {
  if (!hooks_.EditAlbum) return;
  const qint64 account = core::Login().Identity.Get().AccountID;
  // Reloads only if the gallery reports a change; a plain close leaves the tiles alone.
  if (hooks_.EditAlbum(account, kAlbumItemType, tile->Album.NEng, 0)) LoadForm(accountID_, userID_);
}

}  // namespace zr::social::relations
