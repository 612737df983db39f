// The item gallery. Only the latest load's reply is shown; the remove step
// is the files gallery's; adding, replacing and describing go through the
// photo windows' entries.
#include "social/relations/windows/AccountPhotoGallerie.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

#include "apps/common/PagerReader.h"
#include "apps/common/windows/PagerBinding.h"
#include "apps/folders/windows/GalleryRemoveStep.h"
#include "apps/folders/windows/WindowMessages.h"
#include "apps/neighbours/IPhotoWindows.h"
#include "core/images/ImageHeader.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/FormButtons.h"
#include "core/windows/OnClick.h"
#include "core/windows/WindowPlacement.h"
#include "ui_AccountPhotoGallerie.h"
#include "ui_GalleryRow.h"

namespace zr::social::relations {

namespace gallery {

TDataRepeater::TDataRepeater(const TGalleryRow& record, qint64 Album, QWidget* parent)
    : QFrame(parent),
      ItemID(record.ItemID),
      AppID(record.AppID),
      AlbumID(Album),
      ImageID(record.ImageID),
      ImageType(record.ImageType),
      NEng(record.NEng),
      ui_(std::make_unique<Ui::GalleryRow>()) {
  ui_->setupUi(this);
  // setupUi gives the picture label of every row the same object name; the added id makes each one
  // distinct.
  ui_->ImageProtoProdtype->setObjectName(QStringLiteral("GalleryImage") +
                                         core::Login().CreateGuid());
  SetDescription(record.Description);
  core::windows::OnClick(ui_->ImageProtoProdtype, [this] { emit pictureClicked(); });
  core::windows::OnClick(ui_->LabelTexttProto, [this] { emit descriptionClicked(); });
}

TDataRepeater::~TDataRepeater() = default;

// Keeps the field and the label in step: ReplaceImage sends the field, while EditDescription
// starts from the label's text.
void TDataRepeater::SetDescription(const QString& text) {
  Description = text;
  ui_->LabelTexttProto->setText(text);
}

}  // namespace gallery

namespace {

constexpr int kLoadDelayMs = 100;
constexpr int kUploaderGroup = 1;

}  // namespace

TAccountPhotoGallerie::TAccountPhotoGallerie(core::home::TPictureLoader Pictures, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TAccountPhotoGallerie>()),
      pictures_(std::move(Pictures)) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  core::windows::CentreOnScreenWhenShown(this);
  setFixedSize(576, 700);
  ui_->LayoutAccountPhotoGallerie->setStretchFactor(ui_->ScrollBoxDetail, 1);
  connect(ui_->Button2, &QPushButton::clicked, this, &TAccountPhotoGallerie::LoadGallery);
  connect(ui_->BLoadImage, &QPushButton::clicked, this, &TAccountPhotoGallerie::AddImages);
  connect(ui_->ImageProduct, &QToolButton::clicked, this, &TAccountPhotoGallerie::AddImages);
  connect(ui_->BUpLoad, &QPushButton::clicked, this, &TAccountPhotoGallerie::Upload);
  connect(ui_->BCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->CornerButton3, &QToolButton::clicked, this, &QDialog::reject);
  // The window is kept for the next item: closed by any road ("Close", "X",
  // Escape) it forgets the unsaved description, so it opens again empty.
  connect(this, &QDialog::finished, ui_->MemoDescription, &QPlainTextEdit::clear);
  connect(ui_->ListBoxBlocks, &core::windows::TFormButtons::clicked, this,
          &TAccountPhotoGallerie::PageClicked);
}

TAccountPhotoGallerie::~TAccountPhotoGallerie() = default;

// Blocks until the window closes. Prepare only schedules the first load, so it runs inside the
// event loop that exec starts.
void TAccountPhotoGallerie::ShowGallery(qint64 ItemID, qint64 ItemType, qint64 AlbumID,
                                        qint64 AppID) {
  if (!GalleryOpens(ItemType)) return;
  Prepare(ItemID, ItemType, AlbumID, AppID);
  raise();
  exec();
}

void TAccountPhotoGallerie::Prepare(qint64 ItemID, qint64 ItemType, qint64 AlbumID, qint64 AppID) {
  // The type passes through int, so only its low 32 bits survive: 4294967298 would become 2. The
  // block starts at the first-load value, whatever page the previous item was left on.
  item_ = {ItemID, qint64(int(ItemType)), AlbumID, AppID, apps::kFirstLoadBlock};
  Validated = false;
  // A second Prepare within the delay leaves two loads scheduled. Both then ask for the newer
  // item, and the load counter lets only the last reply through.
  QTimer::singleShot(kLoadDelayMs, this, &TAccountPhotoGallerie::LoadGallery);
}

bool TAccountPhotoGallerie::Loading() const {
  // Asks whether the indicator was itself hidden, so the answer holds even while the window isn't
  // shown.
  return !ui_->ImageLoading->isHidden();
}

void TAccountPhotoGallerie::ClearRows() {
  // Rows are destroyed at once, so a row pointer kept across a reload is dangling unless it is
  // guarded, as in EditDescription.
  for (auto it = rows_.rbegin(); it != rows_.rend(); ++it) delete *it;
  rows_.clear();
}

// Empties the list before asking, so the old rows are gone while the request runs, and stay gone
// if it fails. Adding, replacing, paging and Upload come back here to refresh the window.
void TAccountPhotoGallerie::LoadGallery() {
  ClearRows();
  ui_->ImageLoading->show();
  // Each load takes the next number and its reply carries it. If load 4 starts while 3 is still
  // out, the reply to 3 is ignored and leaves the indicator running for 4.
  const int load = ++loads_;
  core::StartRequestTask(
      this, [ask = item_](core::TServerObject& server) { return LoadGalleryPage(server, ask); },
      [load](TAccountPhotoGallerie& window, const std::optional<TGalleryPage>& page) {
        if (load != window.loads_) return;  // a later load replaces this reply
        window.ui_->ImageLoading->hide();
        // No page means the request gave no result: the indicator stops, and the rows and pager
        // stay as they are.
        if (page) window.Display(*page);
      });
}

void TAccountPhotoGallerie::Display(const TGalleryPage& page) {
  core::windows::TFormButtons* pager = ui_->ListBoxBlocks;
  // Must run before item_.Block is reset below, because it needs the block that this reply was
  // asked with.
  apps::ShowPagerAfterReply(pager, item_.Block, page.Pages);
  // This pager's text is the bare count, without the shared " Pages.".
  pager->SetDisplayText(apps::PagerCount(pager->PageIndex(), pager->NBPages()));
  // A chosen page counts for one displayed load only. After it, a reload that doesn't come from
  // the pager asks with the first-load value again.
  item_.Block = apps::kFirstLoadBlock;
  for (const TGalleryRow& record : page.Rows) AddRow(record);
}

void TAccountPhotoGallerie::AddRow(const TGalleryRow& record) {
  auto* layout = static_cast<QBoxLayout*>(ui_->RowsHost->layout());
  auto* row = new gallery::TDataRepeater(record, item_.AlbumID, ui_->RowsHost);
  // Inserted before the layout's last item, so rows keep the reply's order and that item stays
  // below them.
  layout->insertWidget(layout->count() - 1, row);
  rows_.push_back(row);
  // The lambdas hold a bare row pointer. That works because the row, or a button inside it, is the
  // sender, so the connections end when the row is deleted.
  connect(row, &gallery::TDataRepeater::pictureClicked, this, [this, row] { ReplaceImage(row); });
  connect(row, &gallery::TDataRepeater::descriptionClicked, this,
          [this, row] { EditDescription(row); });
  connect(row->Form().BEditProto, &QPushButton::clicked, this,
          [this, row] { EditDescription(row); });
  connect(row->Form().BRemoveProto, &QPushButton::clicked, this, [this, row] { DeleteImage(row); });
  // The loader may be empty; the row is then complete and usable, just without its picture.
  if (!pictures_) return;
  core::home::TPictureAsk ask;
  ask.ItemID = row->ItemID;
  ask.ItemType = row->ImageType;
  ask.ThumbNumber = 1;
  ask.ImageID = row->ImageID;
  ask.DisplayLoading = true;
  ask.Placeholder = -1;
  pictures_(row->Form().ImageProtoProdtype, ask);
}

void TAccountPhotoGallerie::PageClicked() {
  // Set before LoadGallery, which copies item_ into its request; Display puts the block back once
  // the reply is shown.
  item_.Block = ui_->ListBoxBlocks->PageIndex();
  ui_->ListBoxBlocks->SetDisplayText(
      apps::PagerText(item_.Block, ui_->ListBoxBlocks->NBPages(), true));
  LoadGallery();
}

void TAccountPhotoGallerie::AddImages() {
  const auto photos = apps::neighbours::PhotoWindows();
  if (!photos) return;
  // Cancelling the file dialog gives an empty list, and nothing is saved or reloaded.
  const QStringList files = core::windows::DialogProvider()->OpenFileNames(
      QStringLiteral("Import pictures from computer"), QString());
  if (files.isEmpty()) return;
  core::TZRImageHeader header(core::Login());
  *header.FilesList = files;
  header.ItemID = item_.ItemID;
  header.ItemType = item_.ItemType;
  header.AlbumID = item_.AlbumID;
  header.AppID = item_.AppID;
  // The header describes the item the window was opened for and sets no image id; ReplaceImage
  // sets one to name the picture being replaced.
  header.GroupID = kUploaderGroup;
  if (photos->SavePhotos(header)) LoadGallery();
}

void TAccountPhotoGallerie::ReplaceImage(gallery::TDataRepeater* row) {
  const auto photos = apps::neighbours::PhotoWindows();
  // A row whose NEng is 0 can't be replaced, and the same test guards EditDescription. It comes
  // before the file dialog, so the user isn't asked for a file that would go nowhere.
  if (row->NEng == 0 || !photos) return;
  const QString file = core::windows::DialogProvider()->OpenFileName();
  if (file.isEmpty()) return;
  core::TZRImageHeader header(core::Login());
  header.FilesList->append(file);
  // Unlike AddImages, the ids come from the row and not from item_, since a picture carries its
  // own item and type. Its current description is sent along with the new file.
  header.ItemID = row->ItemID;
  header.ItemType = row->ImageType;
  header.AlbumID = row->AlbumID;
  header.ImageID = row->ImageID;
  header.AppID = row->AppID;
  header.GroupID = kUploaderGroup;
  header.GalleryDescription = row->Description;
  if (photos->SavePhotos(header)) LoadGallery();
}

void TAccountPhotoGallerie::EditDescription(gallery::TDataRepeater* row) {
  const auto photos = apps::neighbours::PhotoWindows();
  if (row->NEng == 0 || !photos) return;
  apps::neighbours::TZRImageDescription description;
  description.Description = row->Form().LabelTexttProto->text();
  description.AlbumID = item_.AlbumID;
  description.ImageID = row->ImageID;
  // A reload can delete the row while the description is being edited. The guard then turns null
  // and the result isn't written to a dead row.
  const QPointer<gallery::TDataRepeater> guard(row);
  const apps::neighbours::TZRImageDescription saved = photos->UpdatePhotDescription(description);
  if (guard && saved.Saved) guard->SetDescription(saved.Description);
}

void TAccountPhotoGallerie::DeleteImage(gallery::TDataRepeater* row) {
  // The shared step gets the row with its own pending indicator and remove button, so progress
  // shows on that row and not over the whole window.
  apps::RemoveGalleryRow(this,
                         {row, row->Form().PendingProto, row->Form().BRemoveProto, row->NEng});
}

void TAccountPhotoGallerie::Upload() {
  if (ui_->MemoDescription->toPlainText().isEmpty()) {
    apps::ShowBoxMessage(QStringLiteral("Type a description for the photo."),
                         QStringLiteral("Alert"));
    return;
  }
  ui_->MemoDescription->clear();
  // Stays set until the next Prepare, so a caller can read it after the modal show returns. An
  // empty description has already returned above and leaves it as it was.
  Validated = true;
  LoadGallery();
}

}  // namespace zr::social::relations
