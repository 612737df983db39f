// The files uploader. Transfers run in pool tasks that reach the window only
// while it lives; "Cancel" and the discard abort them.
#include "apps/folders/windows/AccountFilesMultiUpload.h"

#include <QFileInfo>

#include "apps/folders/AppFolderRequests.h"
#include "apps/folders/ImageHost.h"
#include "apps/folders/windows/WindowMessages.h"
#include "apps/upload/CounterBlink.h"
#include "apps/upload/FileTransfer.h"
#include "apps/upload/windows/UploadRows.h"
#include "core/images/Thumbnails.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "ui_AccountFilesMultiUpload.h"
#include "ui_FilesUploadRow.h"

namespace zr::apps {
namespace {

// Uploads the chosen files, one row per file, and registers them in a single request once all have
// arrived. Paths wait in pending_ until AddNext moves them into model_, which decides what
// Schedule starts; TransferEnded records each result and starts the next rows. rows_ and aborts_
// share the model's row index, so the three must grow and be cleared together. Only an accepted
// registration sets validated_, which SaveFiles returns to its caller. Discard raises generation_
// so that callbacks of dropped transfers are ignored.
constexpr int kStartDelayMs = 500;
constexpr int kAddPauseMs = 200;
constexpr int kStartHeight = 270;
const QString kStyleOn = QStringLiteral("ZRPanelStyle8");

}  // namespace

TFilesUploadRowWidget::TFilesUploadRowWidget(QWidget* parent)
    : QFrame(parent), ui_(std::make_unique<Ui::TFilesUploadRow>()) {
  ui_->setupUi(this);
  ui_->ImageUploading->setObjectName(QStringLiteral("ImageUploading") + core::Login().CreateGuid());
  ui_->AniIndicatorPending->hide();
}

TFilesUploadRowWidget::~TFilesUploadRowWidget() = default;

// Blocks until the window closes. The caller's header is written only after a successful
// registration; a cancelled run leaves it as it was.
bool TAccountFilesMultiUpload::SaveFiles(core::TZRImageHeader& header, qint64 AppID) {
  auto window = std::make_unique<TAccountFilesMultiUpload>();
  window->Prepare(header, AppID);
  window->exec();
  const bool saved = window->Validated();
  if (saved) {
    header.Assign(window->Header());
    header.UploadSuccess = true;
  }
  return saved;
}

TAccountFilesMultiUpload::TAccountFilesMultiUpload(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TAccountFilesMultiUpload>()) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  alert_ = new TCounterBlink(
      [panel = ui_->PanelFinishedCount](const QString& style) {
        panel->setProperty("StyleName", style);
        panel->setStyleSheet(style == kStyleOn
                                 ? QStringLiteral("QFrame#PanelFinishedCount{background:#ffd54f;}")
                                 : QString());
      },
      this);
  startTimer_.setSingleShot(true);
  // The list is read when the timer fires, so the files handed over by the caller are added 500 ms
  // after Prepare, by the same path as files picked later.
  connect(&startTimer_, &QTimer::timeout, this, [this] { AddFiles(*header_.FilesList); });
  addTimer_.setSingleShot(true);
  connect(&addTimer_, &QTimer::timeout, this, &TAccountFilesMultiUpload::AddNext);
  connect(ui_->BSave, &QPushButton::clicked, this, &TAccountFilesMultiUpload::Complete);
  connect(ui_->BAddFiles, &QPushButton::clicked, this, [this] {
    AddFiles(core::windows::DialogProvider()->OpenFileNames(
        QStringLiteral("Import files from computer"), QString()));
  });
  connect(ui_->BX, &QToolButton::clicked, this, &TAccountFilesMultiUpload::reject);
  // Switching off acts as the close button. If the user declines the question, reject turns the
  // switch on again, which this handler ignores.
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
}

// Pool tasks can outlive the window. Each holds its abort flag through a shared pointer, so
// setting it here still reaches them after aborts_ is gone.
TAccountFilesMultiUpload::~TAccountFilesMultiUpload() {
  AbortAll();
}

void TAccountFilesMultiUpload::Prepare(const core::TZRImageHeader& header, qint64 AppID) {
  validated_ = false;
  header_.Assign(header);
  appID_ = AppID;
  resize(720, kStartHeight);
  ui_->BAddFiles->show();
  ui_->PanelHide->hide();
  KeepSwitchOn(*ui_->SwitchClose);
  startTimer_.start(kStartDelayMs);
}

QString TAccountFilesMultiUpload::CounterText() const {
  return ui_->TextFinishedCount->text();
}

// A batch added while the timer waits only joins the queue; calling AddNext then would cut the
// pause short. The button stays off until the queue is empty.
void TAccountFilesMultiUpload::AddFiles(const QStringList& paths) {
  if (paths.isEmpty()) return;
  pending_ += paths;
  ui_->BAddFiles->setEnabled(false);
  if (!addTimer_.isActive()) AddNext();
}

// One path per step, a 200 ms pause between steps: the window repaints and
// the first transfers run while a long list is still being added.
void TAccountFilesMultiUpload::AddNext() {
  // The first path is added at once: three paths go in at about 0, 200 and 400 ms, and the last
  // step re-enables the button, scrolls and counts.
  if (pending_.isEmpty()) return;
  AddOne(pending_.takeFirst());
  if (!pending_.isEmpty()) {
    addTimer_.start(kAddPauseMs);
    return;
  }
  ui_->BAddFiles->setEnabled(true);
  apps::ScrollToLastRow(*ui_->ScrollBoxRows);
  UpdateCounter();
}

void TAccountFilesMultiUpload::AddOne(const QString& path) {
  // Only Added creates a row, which keeps the indexes of model_, rows_ and aborts_ equal. A
  // backquote is refused because it separates the names in the registration request: "a`b.png"
  // would read as two names against one size.
  switch (model_.Add(path, header_.GalleryDescription)) {
    case TAppletFilesUpload::TAddOutcome::Skipped:
      return;
    case TAppletFilesUpload::TAddOutcome::Refused:
      core::windows::DialogProvider()->ShowPlainMessage(
          QStringLiteral("Exception: a file name may not hold a backquote: ") +
          QFileInfo(path).fileName());
      return;
    case TAppletFilesUpload::TAddOutcome::Added:
      break;
  }
  const int index = model_.Size() - 1;
  auto* row = new TFilesUploadRowWidget(ui_->RowsHost);
  row->Form().MemoDescription->setPlainText(header_.GalleryDescription);
  rows_.push_back(row);
  aborts_.push_back(std::make_shared<std::atomic<bool>>(false));
  PlaceUploadRow(
      *this, *ui_->RowsHost,
      {row, row->Form().BPausePlay, row->Form().BCancel, row->Form().CheckBoxHD}, index,
      {[this](int i) { Reload(i); }, [this](int i) { Cancel(i); }, [this](int i) { ChangeHd(i); }});
  // Comes last because StartRow indexes both rows_ and aborts_, which must already hold the new
  // row.
  Schedule();
}

void TAccountFilesMultiUpload::Schedule() {
  for (const int row : model_.NextToStart()) StartRow(row);
}

void TAccountFilesMultiUpload::StartRow(int row) {
  TFilesUploadRowWidget* widget = rows_[size_t(row)];
  widget->Form().ProgressBar->setValue(0);
  widget->Form().ImageUploadEnd->hide();
  widget->Form().BPausePlay->hide();
  if (core::Login().ImageUploadLine != 2) return;
  // Each start gets a fresh flag. The former one may still be true from an abort and would stop
  // the new transfer, while the old task keeps its own copy.
  aborts_[size_t(row)] = std::make_shared<std::atomic<bool>>(false);
  TFileTransfer transfer;
  transfer.Url = ImageHostBaseUrl() + QLatin1String(kAppletFilesUploadPath);
  transfer.FilePath = model_.Path(row);
  transfer.AppID = appID_;
  transfer.Abort = aborts_[size_t(row)];
  // Discard empties rows_, so a late callback would index past its end. A transfer started at
  // generation 0 finds 1 after a discard and does nothing.
  const int generation = generation_;
  StartFileTransfer(
      this, transfer,
      [this, row, generation](int percent) {
        if (generation != generation_) return;
        rows_[size_t(row)]->Form().ProgressBar->setValue(percent);
      },
      [this, row, generation](bool arrived) {
        if (generation == generation_) TransferEnded(row, arrived);
      });
}

void TAccountFilesMultiUpload::TransferEnded(int row, bool arrived) {
  // Cancel has already hidden the row, updated the counter and scheduled the next ones, so the end
  // of its transfer has nothing left to do.
  if (model_.Row(row).Cancelled) return;
  TFilesUploadRowWidget* widget = rows_[size_t(row)];
  // Tested before arrived is looked at: the HD switch aborted this transfer, and its end must lead
  // to a restart, not show as a failure. The picture is redone only now that the transfer has
  // ended.
  if (model_.TakeHdRestart(row)) {
    core::ZRCreateThumbImagesUpdate(model_.Path(row), model_.Path(row),
                                    widget->Form().CheckBoxHD->isChecked());
    model_.Restart(row);
    StartRow(row);
    return;
  }
  ShowUploadEnd(*widget->Form().ImageUploadEnd, *widget->Form().BPausePlay, arrived);
  // A failed row stays in place, and Reload can start it again if the model agrees.
  if (!arrived) {
    model_.Failed(row);
    return;
  }
  model_.Arrived(row);
  widget->Form().ProgressBar->setValue(100);
  Schedule();
  UpdateCounter();
}

void TAccountFilesMultiUpload::Reload(int row) {
  if (model_.Reload(row)) StartRow(row);
}

void TAccountFilesMultiUpload::Cancel(int row) {
  // The flag is set only when the model asks for it. The row is hidden, not deleted, because the
  // callbacks hold indexes: after cancelling row 1, row 2 must still be found at index 2.
  if (model_.Cancel(row)) aborts_[size_t(row)]->store(true);
  rows_[size_t(row)]->hide();
  UpdateCounter();
  Schedule();
}

void TAccountFilesMultiUpload::ChangeHd(int row) {
  const THdAction action = model_.ChangeHd(row);
  if (action == THdAction::None) return;
  // Only the flag is set here; the transfer's end comes back to TransferEnded, which redoes the
  // picture and restarts the row. Without an abort to wait for, both happen at once below.
  if (action == THdAction::AbortThenRestart) {
    aborts_[size_t(row)]->store(true);
    return;
  }
  core::ZRCreateThumbImagesUpdate(model_.Path(row), model_.Path(row),
                                  rows_[size_t(row)]->Form().CheckBoxHD->isChecked());
  model_.Restart(row);
  StartRow(row);
}

void TAccountFilesMultiUpload::UpdateCounter() {
  const TUploadCounter counter = model_.Counter();
  ui_->TextFinishedCount->setText(counter.Text());
  alert_->Update(counter);
}

void TAccountFilesMultiUpload::Complete() {
  // The visible indicator means a registration is under way, so a second click cannot register the
  // same files twice.
  if (!ui_->AniIndicatorPosting->isHidden()) return;
  if (!model_.AllArrived()) {
    ShowBoxMessage(QStringLiteral("Photo Upload not completed."), QStringLiteral("Alert"));
    return;
  }
  Register();
}

void TAccountFilesMultiUpload::Register() {
  ui_->AniIndicatorPosting->show();
  const core::TSessionIdentity id = core::Login().Identity.Get();
  // Shared by both callbacks and the delayed check, which may run after this method has returned.
  // It stays false when no answer came, and that alone brings up the "no answer" message.
  auto answered = std::make_shared<bool>(false);
  core::StartRequestTask(
      this,
      [id, app = appID_, files = model_.Registration()](core::TServerObject& server) {
        return SaveAppletFiles(server, app, files, id.AccountID, id.UserID);
      },
      [answered](TAccountFilesMultiUpload& window, const TOperationReply& reply) {
        if (!reply.Answered) return;
        *answered = true;
        // A refusal shows the platform's status and leaves the window open with its rows, so
        // "Save" can be pressed again.
        if (!reply.Ok) {
          ShowBoxMessage(reply.Status, QStringLiteral("Alert"));
          return;
        }
        core::windows::DialogProvider()->ShowPlainMessage(reply.Message);
        window.validated_ = true;
        window.accept();
      },
      // Runs before the step above; the check waits until it has run.
      [answered](TAccountFilesMultiUpload& window) {
        window.ui_->AniIndicatorPosting->hide();
        QTimer::singleShot(0, &window, [answered] {
          if (!*answered)
            ShowBoxMessage(
                QStringLiteral("Files registration failed: no answer from the platform."),
                QStringLiteral("Alert"));
        });
      });
}

// The close button, the switch and Qt's own Escape and window close all end here. The base reject
// is called only after validation or a confirmed cancel; otherwise the dialog stays open.
void TAccountFilesMultiUpload::reject() {
  if (validated_) {
    QDialog::reject();
    return;
  }
  if (!AskConfirmation(
          QStringLiteral("No Image have been saved. Do you want to cancel the images?"))) {
    KeepSwitchOn(*ui_->SwitchClose);
    return;
  }
  Discard();
  QDialog::reject();
}

void TAccountFilesMultiUpload::AbortAll() {
  // Only raises the flags and does not wait for the transfers to stop.
  for (const auto& abort : aborts_) abort->store(true);
}

// The flags are raised before aborts_ is cleared, since the window cannot reach them afterwards,
// and the generation changes before the rows are deleted. Stopping addTimer_ and emptying pending_
// keeps queued paths from creating new rows.
void TAccountFilesMultiUpload::Discard() {
  AbortAll();
  ++generation_;
  pending_.clear();
  addTimer_.stop();
  alert_->Stop();
  for (TFilesUploadRowWidget* row : rows_) delete row;
  rows_.clear();
  aborts_.clear();
  model_.Clear();
  UpdateCounter();
}

}  // namespace zr::apps
