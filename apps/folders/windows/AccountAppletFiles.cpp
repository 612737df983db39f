// The external files gallery. Loads are guarded by the busy indicator, a
// failed remove shows its row again, pictures come from the session's
// image host.
#include "apps/folders/windows/AccountAppletFiles.h"

#include <QPointer>
#include <QTimer>

#include "apps/common/OperationReply.h"
#include "apps/common/PagerReader.h"
#include "apps/common/windows/PagerBinding.h"
#include "apps/folders/AppFolderRequests.h"
#include "apps/folders/ImageHost.h"
#include "apps/folders/windows/GalleryRemoveStep.h"
#include "apps/folders/windows/WindowMessages.h"
#include "apps/neighbours/IPhotoWindows.h"
#include "apps/record/AccessPointRequests.h"
#include "core/images/ImageHeader.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/OnClick.h"
#include "ui_AccountAppletFiles.h"
#include "ui_AppletFileRow.h"

namespace zr::apps {

// Shows one page of an application's external files as row widgets and routes each row's clicks to
// replacing, describing or removing that file. Prepare sets the application and schedules
// LoadGallery, which clears the rows and asks for the page in a task; Display then rebuilds the
// pager and the rows from the reply. The loading indicator doubles as the busy flag, and
// loadAgain_ remembers a load asked meanwhile. Uploading and drawing pictures are left to the
// hooks, either of which may be empty.
TAppletFileRowWidget::TAppletFileRowWidget(const TAppletFileRow& file, QWidget* parent)
    : QFrame(parent), File(file), ui_(std::make_unique<Ui::TAppletFileRow>()) {
  ui_->setupUi(this);
  ui_->ProdImage->setObjectName(QStringLiteral("GalleryImage") + core::Login().CreateGuid());
  ui_->TextFileName->setText(file.FileName);
  ui_->Pending->hide();
  SetDescription(file.Description, AppletFileText(file));
  core::windows::OnClick(ui_->ProdImage, [this] { emit pictureClicked(); });
  core::windows::OnClick(ui_->DescriptionText, [this] { emit descriptionClicked(); });
}

TAppletFileRowWidget::~TAppletFileRowWidget() = default;

// The two texts differ on purpose: description is stored for ReplaceFile to pass on, while text is
// what the label shows. The constructor passes the three-line text of AppletFileText for the
// label.
void TAppletFileRowWidget::SetDescription(const QString& description, const QString& text) {
  File.Description = description;
  ui_->DescriptionText->setText(text);
}

TAccountAppletFiles::TAccountAppletFiles(TAppletFilesHooks hooks, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TAccountAppletFiles>()), hooks_(std::move(hooks)) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  setFixedSize(576, 700);
  connect(ui_->BRefresh, &QPushButton::clicked, this, &TAccountAppletFiles::LoadGallery);
  connect(ui_->BLoadImage, &QPushButton::clicked, this, &TAccountAppletFiles::AddFiles);
  connect(ui_->ImageProduct, &QToolButton::clicked, this, &TAccountAppletFiles::AddFiles);
  connect(ui_->ListBoxBlocks, &core::windows::TFormButtons::clicked, this,
          &TAccountAppletFiles::PageClicked);
  connect(ui_->BX, &QToolButton::clicked, this, &QDialog::reject);
}

TAccountAppletFiles::~TAccountAppletFiles() = default;

void TAccountAppletFiles::ShowGallery(qint64 AppID) {
  Prepare(AppID);
  raise();
  exec();
}

// The same application keeps its block_, and an appID_ of 0 means that none was chosen yet.
void TAccountAppletFiles::Prepare(qint64 AppID) {
  // Another application starts on its first page.
  if (appID_ != 0 && AppID != appID_) block_ = kFirstLoadBlock;
  appID_ = AppID;
  // ShowGallery enters exec right after this, so the timer fires inside the modal loop and the
  // load starts with the dialog already open.
  QTimer::singleShot(100, this, &TAccountAppletFiles::LoadGallery);
}

// isHidden follows the indicator's own show and hide, whether or not the window is on screen.
bool TAccountAppletFiles::Loading() const {
  return !ui_->ImageLoading->isHidden();
}

void TAccountAppletFiles::ClearRows() {
  // The widgets are deleted at once, so a row pointer held across a nested dialog can dangle;
  // EditDescription holds a QPointer for that reason.
  for (auto it = rows_.rbegin(); it != rows_.rend(); ++it) delete *it;
  rows_.clear();
}

void TAccountAppletFiles::LoadGallery() {
  // However many calls arrive during a load, they fold into one rerun, which reads appID_ and
  // block_ afresh.
  if (Loading()) {
    loadAgain_ = true;
    return;
  }
  loadAgain_ = false;
  ClearRows();
  ui_->ImageLoading->show();
  // Identity, application and block are copied here, on the window's side, because the fields may
  // change while the task runs. The last callback hides the indicator before the reply step, so a
  // rerun started there is not taken for a second load.
  const core::TSessionIdentity id = core::Login().Identity.Get();
  core::StartRequestTask(
      this,
      [id, app = appID_, block = block_](core::TServerObject& server) {
        return LoadAppletFiles(server, id.AccountID, id.UserID, app, block);
      },
      [app = appID_](TAccountAppletFiles& window, const TAppletFilesPage& page) {
        // A load asked meanwhile (another application, a refresh) replaces this reply.
        if (window.loadAgain_) return window.LoadGallery();
        // The application can differ although loadAgain_ is false: Prepare may have changed appID_
        // while its 100 ms timer is still waiting. Such a reply is dropped and the timer's load
        // fills the window.
        if (page.Ok && app == window.appID_) window.Display(page);
      },
      [](TAccountAppletFiles& window) { window.ui_->ImageLoading->hide(); });
}

void TAccountAppletFiles::Display(const TAppletFilesPage& page) {
  ShowPagerAfterReply(ui_->ListBoxBlocks, block_, page.Pages);
  // Reset only after the pager has used it. A refresh or an upload then loads the first block
  // again; after a page that is not Ok, block_ stays and a refresh repeats the same page.
  block_ = kFirstLoadBlock;
  for (const TAppletFileRow& file : page.List) AddRow(file);
}

void TAccountAppletFiles::AddRow(const TAppletFileRow& file) {
  auto* layout = static_cast<QBoxLayout*>(ui_->RowsHost->layout());
  auto* row = new TAppletFileRowWidget(file, ui_->RowsHost);
  // Inserting before the layout's last item keeps that item at the bottom: with three rows above
  // it, count() is 4 and the new row goes to index 3.
  layout->insertWidget(layout->count() - 1, row);
  rows_.push_back(row);
  connect(row, &TAppletFileRowWidget::pictureClicked, this, [this, row] { ReplaceFile(row); });
  connect(row, &TAppletFileRowWidget::descriptionClicked, this,
          [this, row] { EditDescription(row); });
  connect(row->Form().BEdit, &QPushButton::clicked, this, [this, row] { EditDescription(row); });
  connect(row->Form().BRemove, &QPushButton::clicked, this, [this, row] { RemoveFile(row); });
  if (IsPictureExtension(file.Extension) && hooks_.Picture)
    hooks_.Picture(row->Form().ProdImage,
                   AppletFilePictureUrl(ImageHostBaseUrl(), file.AppID, file.FileName));
}

void TAccountAppletFiles::PageClicked() {
  // A click during a load is not lost: block_ keeps the chosen page, the running reply is skipped
  // without reaching Display, and the rerun asks for it.
  block_ = ui_->ListBoxBlocks->PageIndex();
  ui_->ListBoxBlocks->SetDisplayText(PagerText(block_, ui_->ListBoxBlocks->NBPages(), true));
  LoadGallery();
}

bool TAccountAppletFiles::RunUploader(core::TZRImageHeader& header, qint64 appID) {
  // Without the hook nothing counts as saved, so the callers do not reload.
  return hooks_.SaveFiles && hooks_.SaveFiles(header, appID);
}

void TAccountAppletFiles::AddFiles() {
  const QStringList files = core::windows::DialogProvider()->OpenFileNames(
      QStringLiteral("Import pictures from computer"), QString());
  if (files.isEmpty()) return;
  core::TZRImageHeader header(core::Login());
  *header.FilesList = files;
  header.AppID = appID_;
  header.GroupID = 1;
  if (RunUploader(header, appID_)) LoadGallery();
}

// Runs the uploader for one file with the row's own application and stored description; the
// uploader shows that description in its new row. An identifier of 0 means there is no record to
// act on.
void TAccountAppletFiles::ReplaceFile(TAppletFileRowWidget* row) {
  if (row->File.NEng == 0) return;
  const QString file = core::windows::DialogProvider()->OpenFileName();
  if (file.isEmpty()) return;
  core::TZRImageHeader header(core::Login());
  header.FilesList->append(file);
  header.AppID = row->File.AppID;
  header.GroupID = 1;
  header.GalleryDescription = row->File.Description;
  if (RunUploader(header, row->File.AppID)) LoadGallery();
}

// The dialog names the file by its record identifier as ImageID.
void TAccountAppletFiles::EditDescription(TAppletFileRowWidget* row) {
  const auto photos = neighbours::PhotoWindows();
  if (row->File.NEng == 0 || !photos) return;
  neighbours::TZRImageDescription description;
  description.ImageID = row->File.NEng;
  description.Description = row->Form().DescriptionText->text();
  // Turns null if a load deletes the row before the call returns; the saved text then has no row
  // to go to.
  const QPointer<TAppletFileRowWidget> guard(row);
  const neighbours::TZRImageDescription saved = photos->UpdatePhotDescription(description);
  if (guard && saved.Saved) guard->SetDescription(saved.Description, saved.Description);
}

void TAccountAppletFiles::RemoveFile(TAppletFileRowWidget* row) {
  RemoveGalleryRow(this, {row, row->Form().Pending, row->Form().BRemove, row->File.NEng});
}

}  // namespace zr::apps
