// The picture uploader window. Thumbnails and posts run in pool tasks that
// reach the window only while it lives; an end of an earlier run of a row
// (before "Reload", "HD" or "Cancel") is ignored.
#include "social/relations/upload/windows/AccountPhotoGalleryMultiUpload.h"

#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QLabel>

#include "apps/folders/ImageHost.h"
#include "apps/upload/FileTransfer.h"
#include "apps/upload/windows/UploadRows.h"
#include "core/images/ImageService.h"
#include "core/images/Thumbnails.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/notices/IFeedRow.h"
#include "core/services/TagItems.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/OnClick.h"
#include "core/windows/logic/DialogProvider.h"
#include "social/feed/windows/DataRepeaterMediaUpload.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/neighbours/RelationsServices.h"
#include "social/relations/upload/PhotoSaveRequests.h"
#include "social/relations/upload/UploadChecks.h"
#include "social/relations/upload/windows/UploadRow.h"
#include "ui_AccountPhotoGalleryMultiUpload.h"
#include "ui_UploadRow.h"

namespace zr::social::relations::upload {
namespace {

// Runs one upload of pictures or a video from checks to save. SavePhotos checks the descriptor and
// shows the window, whose start timer feeds the files in one at a time; each accepted file gets a
// widget in rows_ and an entry in queue_ at the same index. The queue names the rows that may
// start, StartRow prepares their files in the background, PostNext sends them size by size and
// RowEnded makes room for the next row. Complete checks the rows, Save sends them, and only a good
// answer in Saved sets validated_. Since callbacks find their row by index and run number, rows_
// and queue_ must grow and empty together.
constexpr auto kPhotoUploadPath = "/zandorel/Pictures/ZRuploadPhoto.php";
constexpr int kStartHeight = 270;
// An index into TextCurrentVisibility, so it depends on the order of that box's entries in the
// form.
constexpr int kOnlyTagged = 3;
constexpr int kUserItem = 2;
const QString kAlert = QStringLiteral("Alert");

void ShowAlert(const QString& text, const QString& title) {
  core::windows::DialogProvider()->ShowMessage(text, title, 24, 0, -1);
}

// Thumbnail 1's name without its last 11 characters, the length of "_Thumb1.JPG". ThumbFileName
// must therefore end number 1 with a suffix of exactly that length, or the root passed to the
// update is cut in the wrong place.
QString ThumbRoot(const QString& base) {
  return core::ThumbFileName(base, 1).chopped(int(QStringLiteral("_Thumb1.JPG").size()));
}

// Pool thread: the file the row posts from, empty when it cannot be made.
QString PrepareFiles(const core::TPhotoUploadParam& p, bool rewrite, bool hd) {
  if (p.MediaType == kVideoMedia) {
    // QFile::copy does not overwrite, so without this check a second run of the row would fail on
    // the copy left by the first.
    if (QFile::exists(p.FileNameOutput)) return p.FileNameOutput;
    return QFile::copy(p.FileNameNative, p.FileNameOutput) ? p.FileNameOutput : QString();
  }
  // For a picture an empty FileName means that no run has made thumbnails yet. StartRow's callback
  // stores the returned name in the row, so later runs skip this branch.
  if (p.FileName.isEmpty()) {
    const QString base = core::ZRCreateThumbImages(core::Login(), p.FileNameNative);
    // The creation call is not told about HD, so a row that starts with HD on needs this second
    // pass over the same files.
    if (!base.isEmpty() && hd)
      core::ZRCreateThumbImagesUpdate(p.FileNameNative, ThumbRoot(base), hd);
    return base;
  }
  // An HD change rewrites the thumbnails under their old root, so FileName stays valid. The switch
  // is passed on as it stands, because it may have been turned off as well as on.
  if (rewrite) core::ZRCreateThumbImagesUpdate(p.FileNameNative, ThumbRoot(p.FileName), hd);
  return p.FileName;
}

}  // namespace

// False stands for refused, cancelled and minimised alike; in all three cases the caller's
// descriptor is left as it was. A refusal with an empty text ends the call without a message.
bool TAccountPhotoGalleryMultiUpload::SavePhotos(core::TZRImageHeader& header,
                                                 const TUploaderOptions& options) {
  if (const auto refusal = EntryRefusal(header)) {
    if (!refusal->Text.isEmpty()) ShowAlert(refusal->Text, refusal->Title);
    return false;
  }
  auto window = std::make_unique<TAccountPhotoGalleryMultiUpload>(options);
  window->Prepare(header);
  window->exec();
  if (window->Minimized()) {
    // The rows go on after this call returns, so the window must outlive the unique_ptr; from here
    // on ReleaseWhenDone is in charge of its lifetime.
    window.release()->ReleaseWhenDone();
    return false;
  }
  if (!window->Validated()) return false;
  // Copied back only after a save, and it carries what Saved put into the window's own header_.
  header.Assign(window->Header());
  header.UploadSuccess = true;
  return true;
}

TAccountPhotoGalleryMultiUpload::TAccountPhotoGalleryMultiUpload(TUploaderOptions options,
                                                                 QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TAccountPhotoGalleryMultiUpload>()),
      options_(std::move(options)) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  if (options_.UploadUrl.isEmpty())
    options_.UploadUrl = apps::ImageHostBaseUrl() + QLatin1String(kPhotoUploadPath);
  if (!options_.Pictures) options_.Pictures = core::home::ImageServicePictures();
  CreateTagImages();
  startTimer_.setSingleShot(true);
  // Prepare starts this timer once header_ is assigned. FilesList is dereferenced here, so the
  // descriptor has to bring a list, even if an empty one.
  connect(&startTimer_, &QTimer::timeout, this, [this] { AddImages(*header_.FilesList); });
  addTimer_.setSingleShot(true);
  connect(&addTimer_, &QTimer::timeout, this, &TAccountPhotoGalleryMultiUpload::AddNext);
  // A child of the window, so it needs no delete. The callback gets a style name: one ending in 8
  // paints the panel yellow, any other clears the colour.
  alert_ = new apps::TCounterBlink(
      [panel = ui_->PanelFinishedCount](const QString& style) {
        panel->setProperty("StyleName", style);
        panel->setStyleSheet(style.endsWith(u'8')
                                 ? QStringLiteral("QFrame#PanelFinishedCount{background:#ffd54f;}")
                                 : QString());
      },
      this);
  connect(ui_->BSave, &QPushButton::clicked, this, &TAccountPhotoGalleryMultiUpload::Complete);
  connect(ui_->BAddImages, &QPushButton::clicked, this, [this] {
    AddImages(core::windows::DialogProvider()->OpenFileNames(
        QStringLiteral("Import pictures from computer"), QString()));
  });
  connect(ui_->ImageAddWave, &QPushButton::clicked, this,
          &TAccountPhotoGalleryMultiUpload::AddWave);
  core::windows::OnClick(ui_->Text5, [this] { Minimise(); });
  // The counter here takes no click and no Tab: minimised, the window leaves
  // a counter of its own in the caller's panel, and that one shows it again.
  for (QLabel* users : {ui_->TextAutoTagTitle, ui_->TextZRTagsMore})
    core::windows::OnClick(users, [users] {
      core::services::ItemOpenUsersListClick(users->property("tagString").toString());
    });
  connect(ui_->CornerButton3, &QToolButton::clicked, this,
          &TAccountPhotoGalleryMultiUpload::reject);
  // Turning the switch off works as a close button. If the user then declines the question in
  // reject, the switch is put back on there.
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
  connect(ui_->ImagePublishGroupRemove, &QToolButton::clicked, this, [this] {
    ui_->TextCurrentPublishGroup->setText(QStringLiteral("Select group"));
    // Zero means that no group is chosen; Save then keeps the group PhotoSaveArgs worked out.
    chosenGroup_ = 0;
    ui_->ImagePublishGroupRemove->hide();
  });
  connect(ui_->TextCurrentPublishGroup, &QPushButton::clicked, this, [this] {
    const QStringList chosen = core::windows::DialogProvider()->GetItemID(4, {}, {}, {});
    // The answer holds the name first and the ID second. A shorter list leaves the earlier choice
    // in place.
    if (chosen.size() < 2) return;
    ui_->TextCurrentPublishGroup->setText(chosen[0]);
    chosenGroup_ = chosen[1].toLongLong();
    ui_->ImagePublishGroupRemove->show();
  });
}

// Defined here because the header only forward-declares the form and the voice note's item, and
// unique_ptr needs the complete types to delete them.
TAccountPhotoGalleryMultiUpload::~TAccountPhotoGalleryMultiUpload() = default;

// Must run before the event loop: header_ is filled first because SetPurpose and the later AddOne
// calls read it, and the start timer fires only once exec is running.
void TAccountPhotoGalleryMultiUpload::Prepare(const core::TZRImageHeader& header) {
  validated_ = false;
  header_.Assign(header);
  // One reference for the whole run: AddOne gives it to each row and Save sends it with the
  // request.
  reference_ = core::Login().CreateGuid() + u'_' + core::Login().CreateGuid();
  resize(720, kStartHeight);
  ui_->MemoUploadComment->setPlainText(header_.GalleryDescription);
  SetPurpose();
  apps::KeepSwitchOn(*ui_->SwitchClose);
  startTimer_.start(options_.StartDelayMs);
}

void TAccountPhotoGalleryMultiUpload::SetPurpose() {
  const core::TZRImageHeader& h = header_;
  ui_->PanelAlbumName->setVisible(h.CreateAlbum);
  ui_->PanelPublishName->setVisible(h.SocialPublish);
  // A profile or comment picture takes no further files and no choice of audience. An ImageID
  // already set also hides the add button, but leaves the audience open.
  const bool single = h.SetAsProfile || h.SetAsComment;
  ui_->BAddImages->setVisible(!single && h.ImageID == 0);
  ui_->TextCurrentVisibility->setEnabled(!single);
  ui_->TextCurrentPublishGroup->setEnabled(!single);
  ui_->TextCurrentPublishGroup->setVisible(h.ChatGroupID == 0);
  ui_->PanelHide->setVisible(h.SetAsMessenger || h.NonBlockingParent);
  if (!AutoTagged(h.AutoTagUsersIDs)) return;
  ShowTagStrip(h.AutoTagUsersIDs);
  ui_->TextCurrentVisibility->setCurrentIndex(kOnlyTagged);
  // Has to come after the general setEnabled above, which would otherwise unlock the box again for
  // auto-tagged users.
  ui_->TextCurrentVisibility->setEnabled(false);
}

// Made with the window, hidden, after the prototype in the strip.
void TAccountPhotoGalleryMultiUpload::CreateTagImages() {
  QLabel* proto = ui_->ImageZRTag;
  auto* strip = static_cast<QBoxLayout*>(ui_->PanelZRTags->layout());
  for (int i = 0; i < kTagPictures; ++i) {
    auto* image = new QLabel(ui_->PanelZRTags);
    image->setObjectName(QStringLiteral("ImageLeft") + core::Login().CreateGuid());
    image->setFixedSize(proto->minimumSize());
    image->setCursor(proto->cursor());
    image->setScaledContents(proto->hasScaledContents());
    image->setAlignment(proto->alignment());
    image->hide();
    // Inserting in front of the more panel each time keeps the pictures in creation order, with
    // the more label behind them. ShowTagStrip relies on tagImages_ having that same order.
    strip->insertWidget(strip->indexOf(ui_->PanelZRTagsMore), image);
    tagImages_.push_back(image);
  }
}

// "Only With", the users' pictures and the more label; the texts open the
// users' list.
void TAccountPhotoGalleryMultiUpload::ShowTagStrip(const QString& AutoTagUsersIDs) {
  const TTagStrip strip = AutoTagStrip(AutoTagUsersIDs);
  ui_->PanelZRTags->show();
  ui_->TextAutoTagTitle->setText(QStringLiteral("Only With"));
  for (QLabel* text : {ui_->TextAutoTagTitle, ui_->TextZRTagsMore})
    text->setProperty("tagString", AutoTagUsersIDs);
  ui_->PanelZRTagsMore->setVisible(strip.MoreVisible);
  ui_->TextZRTagsMore->setText(strip.MoreText);
  for (std::size_t i = 0; i < tagImages_.size(); ++i) {
    QLabel* image = tagImages_[i];
    // Pictures without a user get 0 and are hidden: with two users, index 0 and 1 are shown and
    // those from index 2 on are not.
    const qint64 user = i < strip.Pictures.size() ? strip.Pictures[i] : 0;
    image->setVisible(user != 0);
    if (user == 0) continue;
    image->setProperty("tag", user);
    core::home::TPictureAsk ask;
    ask.ItemID = user;
    ask.ItemType = kUserItem;
    ask.ThumbNumber = 1;
    ask.ImageID = -1;
    ask.DisplayLoading = true;
    ask.Placeholder = -1;
    options_.Pictures(image, ask);
  }
}

// May be called while an earlier list is still being worked off: the active timer then picks up
// the new files at the end of pending_. An empty list, as from a cancelled file dialog, passes
// straight through AddNext, which enables the button again.
void TAccountPhotoGalleryMultiUpload::AddImages(const QStringList& FilesNamesList) {
  pending_ += FilesNamesList;
  ui_->BAddImages->setEnabled(false);
  if (!addTimer_.isActive()) AddNext();
}

// One file per step with a pause between steps: the window repaints and the
// first rows post while a long list is still being added.
void TAccountPhotoGalleryMultiUpload::AddNext() {
  if (!pending_.isEmpty()) AddOne(pending_.takeFirst());
  // Checked again after the take, so the last file is followed by the closing steps and not by
  // another pause. With the default 200 ms, three files are added at about 0, 200 and 400 ms, and
  // the button comes back with the third.
  if (!pending_.isEmpty()) {
    addTimer_.start(options_.AddPauseMs);
    return;
  }
  ui_->BAddImages->setEnabled(true);
  apps::ScrollToLastRow(*ui_->ScrollBoxLayer);
  UpdateCounter();
}

void TAccountPhotoGalleryMultiUpload::AddOne(const QString& path) {
  if (path.isEmpty() || (header_.MediaType != kPhotoMedia && header_.MediaType != kVideoMedia))
    return;
  // A refused file costs only itself: AddNext goes on with the rest of the list.
  if (const auto refusal = AddRefusal(path, header_.MediaType)) {
    ShowAlert(refusal->Text, refusal->Title);
    return;
  }
  core::TPhotoUploadParam p;
  p.FileNameNative = path;
  p.ItemID = header_.ItemID;
  p.ItemType = qint32(header_.ItemType);
  p.AlbumID = header_.AlbumID;
  p.ImageID = header_.ImageID;
  // The count before the row is added, hence its own index: the first file gets 0.
  p.UpLoadIndex = NBImages();
  p.GroupActionReference = reference_;
  p.Description = header_.GalleryDescription;
  p.MediaType = header_.MediaType;
  if (p.MediaType == kVideoMedia) {
    core::TLogin& session = core::Login();
    QDir().mkpath(session.LocalDataPath() + QStringLiteral("Temps"));
    p.FileName = path;
    // The instance GUID and the raised session counter give each video its own output name, so two
    // rows with the same source do not share a copy.
    p.FileNameOutput = session.LocalDataPath() + QStringLiteral("Temps/ZRAudio_") +
                       session.InstanceGuid() + QString::number(++session.NBMediaConverts) +
                       QStringLiteral(".mp4");
  }
  const int index = NBImages();
  auto* row = new TDataRepeater(p, ui_->RowsHost);
  // Tagging by hand is offered to account type 0 only, and not when the descriptor restricts the
  // run to its auto-tagged users.
  row->ShowTagging(core::Login().Identity.Get().AccountType == 0 &&
                   !(AutoTagged(header_.AutoTagUsersIDs) && header_.RestrickToAutoTag));
  // Row and queue entry are added as a pair before Schedule, which may start this very row. The
  // button callbacks below hold the index for good, so a single row must not be erased or moved;
  // Cancel only hides it.
  rows_.push_back(row);
  queue_.Append();
  apps::PlaceUploadRow(
      *this, *ui_->RowsHost,
      {row, row->Form().BPausePlay, row->Form().BCancel, row->Form().CheckBoxHD}, index,
      {[this](int i) { Reload(i); }, [this](int i) { Cancel(i); }, [this](int i) { ChangeHd(i); }});
  Schedule();
}

void TAccountPhotoGalleryMultiUpload::Schedule() {
  for (const int row : queue_.NextToStart()) StartRow(row, false);
}

void TAccountPhotoGalleryMultiUpload::StartRow(int row, bool rewriteThumbs) {
  TDataRepeater* r = rows_[size_t(row)];
  for (QProgressBar* bar : {r->Form().ProgressBar1, r->Form().ProgressBar2, r->Form().ProgressBar4})
    bar->setValue(0);
  r->Form().ImageUploadEnd->hide();
  r->Form().BPausePlay->hide();
  // A new flag for each run. The earlier transfer keeps its own shared flag, so it stays aborted,
  // whereas clearing a reused flag would let it carry on.
  r->Abort = std::make_shared<std::atomic<bool>>(false);
  // Shared by all windows and never set back, so a number is not reused when rows are cleared and
  // an index is filled again. If row 0 had run 7 and its successor gets run 8, a late end of run 7
  // no longer matches.
  static int runs = 0;
  const int run = r->Run = ++runs;
  core::StartPoolTask(
      this,
      [p = r->PhotoUploadParam, rewriteThumbs, hd = r->Form().CheckBoxHD->isChecked()] {
        return PrepareFiles(p, rewriteThumbs, hd);
      },
      [row, run](TAccountPhotoGalleryMultiUpload& self, const QString& prepared) {
        // The range test comes first: after Discard the index may no longer exist, and Row does
        // not check it.
        if (row >= self.NBImages() || self.Row(row)->Run != run) return;
        if (prepared.isEmpty()) return self.RowEnded(row, false);
        TDataRepeater* r = self.Row(row);
        if (r->PhotoUploadParam.MediaType == kPhotoMedia) {
          r->PhotoUploadParam.FileName = prepared;
          r->Form().ImageUploading->setPixmap(QPixmap(core::ThumbFileName(prepared, 1)));
        }
        self.PostNext(row, run, 0);
      });
}

// Sends one file and calls itself from the transfer's end, so a row's sizes go one after another.
// A picture takes steps 0, 1 and 2 for thumbnails 1, 2 and 4, and step 3 reports the row as
// arrived. A video has a single step, shown on ProgressBar4.
void TAccountPhotoGalleryMultiUpload::PostNext(int row, int run, int step) {
  TDataRepeater* r = Row(row);
  const bool video = r->PhotoUploadParam.MediaType == kVideoMedia;
  const std::vector<int> thumbs = video ? std::vector<int>{4} : std::vector<int>{1, 2, 4};
  if (step == int(thumbs.size())) return RowEnded(row, true);
  const int thumb = thumbs[size_t(step)];
  QProgressBar* bar = thumb == 1   ? r->Form().ProgressBar1
                      : thumb == 2 ? r->Form().ProgressBar2
                                   : r->Form().ProgressBar4;
  apps::TFileTransfer transfer;
  transfer.Url = options_.UploadUrl;
  transfer.FilePath = video ? r->PhotoUploadParam.FileNameOutput
                            : core::ThumbFileName(r->PhotoUploadParam.FileName, thumb);
  transfer.Abort = r->Abort;
  // Tested before each use of the row. It also protects the captured bar, which belongs to a row
  // that Discard may have deleted.
  const auto live = [this, row, run] { return row < NBImages() && Row(row)->Run == run; };
  apps::StartFileTransfer(
      this, transfer,
      [live, bar](int percent) {
        if (live()) bar->setValue(percent);
      },
      [this, live, row, run, step](bool arrived) {
        if (!live()) return;
        // One failed size fails the whole row, and the sizes after it are not sent.
        if (!arrived) return RowEnded(row, false);
        PostNext(row, run, step + 1);
      });
}

void TAccountPhotoGalleryMultiUpload::RowEnded(int row, bool arrived) {
  // Cancelling does not change the run number, so the end of an aborted transfer still gets this
  // far and has to be dropped here.
  if (queue_.Row(row).Cancelled) return;
  TDataRepeater* r = Row(row);
  // Asked before looking at the result: a run aborted for an HD change would otherwise be shown as
  // a failure instead of starting again.
  if (queue_.TakeHdRestart(row)) {
    queue_.Restart(row);
    StartRow(row, true);
    return;
  }
  r->ShowEnd(arrived);
  if (!arrived) {
    queue_.Failed(row);
    return;
  }
  queue_.Arrived(row);
  // Once sent, the local files can go. An HD restart can make them again, as PrepareFiles works
  // from FileNameNative. The thumbnails are measured before removal because Save needs their
  // sizes.
  if (r->PhotoUploadParam.MediaType == kVideoMedia) {
    QFile::remove(r->PhotoUploadParam.FileNameOutput);
  } else {
    r->MeasureAndRemoveThumbs();
  }
  Schedule();
  UpdateCounter();
}

void TAccountPhotoGalleryMultiUpload::Reload(int row) {
  // No rewrite: thumbnails already made for this row are sent again as they are.
  if (queue_.Reload(row)) StartRow(row, false);
}

void TAccountPhotoGalleryMultiUpload::Cancel(int row) {
  // Only a row for which the queue answers true has its transfer aborted. Hiding the row keeps the
  // indexes of the rows after it, and Schedule comes last so that a place set free is filled at
  // once.
  if (queue_.Cancel(row)) Row(row)->Abort->store(true);
  Row(row)->hide();
  UpdateCounter();
  Schedule();
}

void TAccountPhotoGalleryMultiUpload::ChangeHd(int row) {
  switch (queue_.ChangeHd(row)) {
    case apps::THdAction::None:
      return;
    case apps::THdAction::AbortThenRestart:
      // Only asks the transfer to stop. The new run begins in RowEnded, when TakeHdRestart finds
      // the wish the queue has noted.
      Row(row)->Abort->store(true);
      return;
    case apps::THdAction::RestartNow:
      queue_.Restart(row);
      StartRow(row, true);
      UpdateCounter();
      return;
  }
}

QString TAccountPhotoGalleryMultiUpload::CounterText() const {
  return ui_->TextFinishedCount->text();
}

void TAccountPhotoGalleryMultiUpload::UpdateCounter() {
  const apps::TUploadCounter counter = queue_.Counter();
  ui_->TextFinishedCount->setText(counter.Text());
  // The minimised label lives in the caller's panel and may be destroyed with it; the QPointer is
  // then null.
  if (minimisedText_) minimisedText_->setText(counter.Text());
  alert_->Update(counter);
}

void TAccountPhotoGalleryMultiUpload::AddWave() {
  headerWave_ = core::TZRImageHeader(core::Login());
  headerWave_.FilesList.reset();
  const core::TSessionIdentity id = core::Login().Identity.Get();
  headerWave_.ItemID = id.AccountID;
  headerWave_.ItemType = 1;
  headerWave_.AlbumID = id.ActivitiesAlbumID;
  headerWave_.GroupID = header_.GroupID;
  headerWave_.SocialPublish = true;
  headerWave_.MediaAutoPlay = true;
  const auto& relations = page::PageNeighbours().Relations;
  headerWave_.MediaFileName = options_.RecordAudio ? options_.RecordAudio()
                              : relations          ? relations->GetRecordedAudio()
                                                   : QString();
  // Without a recording nothing changes on screen, and a voice note added earlier stays in wave_.
  if (headerWave_.MediaFileName.isEmpty()) return;
  ui_->PanelWave->show();
  wave_ = options_.MediaUpload ? options_.MediaUpload(headerWave_, ui_->PanelWave)
                               : feed::SessionMediaUpload(headerWave_, ui_->PanelWave);
  // The upload starts now and runs beside the pictures; Complete looks at its state, and Saved
  // links it to the publication.
  if (wave_) wave_->SavePhotoTempStart();
}

void TAccountPhotoGalleryMultiUpload::reject() {
  // After a save or a minimise there is nothing left to ask about, so the window closes directly.
  if (validated_ || minimize_) {
    QDialog::reject();
    return;
  }
  if (!core::windows::DialogProvider()->SelectAction(
          QStringLiteral("No Image have been saved. Do you want to cancel the images?"),
          QStringLiteral("Confirmation"), -1)) {
    apps::KeepSwitchOn(*ui_->SwitchClose);
    return;
  }
  Discard();
  QDialog::reject();
}

// Files still waiting are dropped and the timer stopped first, so no step adds a row afterwards.
// Callbacks still under way then find no row at their index and do nothing.
void TAccountPhotoGalleryMultiUpload::Discard() {
  pending_.clear();
  addTimer_.stop();
  alert_->Stop();
  for (TDataRepeater* row : rows_) delete row;
  rows_.clear();
  queue_.Clear();
  UpdateCounter();
}

}  // namespace zr::social::relations::upload

namespace zr::social::relations::upload {

void TAccountPhotoGalleryMultiUpload::Complete() {
  // The indicator doubles as a lock: while it shows, a save is running and another click is
  // ignored.
  if (!ui_->AniIndicatorPosting->isHidden()) return;
  TCompleteState state;
  // Cancelled rows are included as not visible, so that index i means the same row in state.Rows,
  // rows_ and queue_.
  for (int i = 0; i < NBImages(); ++i)
    state.Rows.push_back({!queue_.Row(i).Cancelled,
                          queue_.Row(i).State == apps::TUploadState::Arrived,
                          Row(i)->Form().MemoDescription->toPlainText()});
  state.Comment = header_.SetAsComment;
  state.Messenger = header_.SetAsMessenger;
  state.WaveExists = wave_ != nullptr;
  // isHidden looks at the panel's own flag, where isVisible would also be false whenever a parent
  // is not shown.
  state.WaveVisible = wave_ && !ui_->PanelWave->isHidden() && wave_->LayerVisible();
  state.WaveUploaded = wave_ && wave_->Uploaded();
  state.AlbumPanelVisible = !ui_->PanelAlbumName->isHidden();
  state.AlbumName = ui_->MemoAlbumName->text();
  const TCompleteCheck check = CheckComplete(state);
  if (check.Refusal) {
    ShowAlert(check.Refusal->Text, check.Refusal->Title);
    return;
  }
  header_.MediaWithAudio = check.MediaWithAudio;
  // The texts are written back only once the check has passed, and Save reads them from the memos
  // again, so the tidied form is what gets sent.
  for (int i = 0; i < NBImages(); ++i)
    if (state.Rows[size_t(i)].Visible && state.Rows[size_t(i)].Uploaded)
      Row(i)->Form().MemoDescription->setPlainText(
          SavedDescription(state.Rows[size_t(i)].Description));
  Save();
}

void TAccountPhotoGalleryMultiUpload::Save() {
  ui_->AniIndicatorPosting->show();
  std::vector<TSavedRow> rows;
  const auto relations = core::Login().ReferenceLists.Relations().ZRRelations;
  for (int i = 0; i < NBImages(); ++i) {
    TDataRepeater* r = Row(i);
    const bool video = r->PhotoUploadParam.MediaType == kVideoMedia;
    rows.push_back({!queue_.Row(i).Cancelled, queue_.Row(i).State == apps::TUploadState::Arrived,
                    r->Form().MemoDescription->toPlainText(),
                    video ? r->PhotoUploadParam.FileNameOutput : r->PhotoUploadParam.FileName,
                    r->T1Width, r->T1Height, r->T2Width, r->T2Height, r->T4Width, r->T4Height,
                    r->TagUserIDs(relations)});
  }
  TGatheredRows gathered = GatherRows(rows);
  // The descriptor gives the starting values and the lines below replace them. Album name and
  // comment count only while their panels are shown, so text in a hidden field is not sent.
  TPhotoSaveArgs args = PhotoSaveArgs(header_, core::Login().Identity.Get(), relations, gathered);
  args.Reference = reference_;
  if (!ui_->PanelAlbumName->isHidden()) args.AlbumName = ui_->MemoAlbumName->text();
  if (!ui_->PanelPublishName->isHidden())
    args.PublishComment = ui_->MemoUploadComment->toPlainText();
  if (chosenGroup_ != 0) args.ChosenGroupID = chosenGroup_;
  args.Visibility = ui_->TextCurrentVisibility->currentIndex();
  // The task works on copies, so edits made meanwhile do not alter the request. The gathered rows
  // travel along so that Saved applies exactly what was sent.
  core::StartRequestTask(
      this, [args](core::TServerObject& server) { return SavePhoto(server, args); },
      [gathered](TAccountPhotoGalleryMultiUpload& self, const std::optional<TPhotoSaved>& saved) {
        self.Saved(saved, gathered);
      },
      [](TAccountPhotoGalleryMultiUpload& self) { self.ui_->AniIndicatorPosting->hide(); });
}

void TAccountPhotoGalleryMultiUpload::Saved(const std::optional<TPhotoSaved>& saved,
                                            const TGatheredRows& rows) {
  // Neither failure touches the rows or validated_: the window stays open and the user can press
  // Complete again.
  if (!saved) {
    ShowAlert(QStringLiteral("Photos not saved: no answer from the platform."), kAlert);
    return;
  }
  if (!saved->Ok) {
    ShowAlert(saved->Status, kAlert);
    return;
  }
  // Done before accept, because SavePhotos copies header_ to the caller as soon as exec returns.
  core::Login().Identity.Edit(
      [&](core::TSessionIdentity& id) { ApplyPhotoSaved(*saved, rows, header_, id); });
  // The item's pictures the host lacked may exist now.
  core::ImageService().ForgetMissingPictures(header_.ItemID, int(header_.ItemType));
  alert_->Stop();
  validated_ = true;
  // Checked afresh, since the voice note may have changed while the request ran. The link needs
  // the publication's ID, which exists only after the save, and must be set before the note is
  // completed.
  if (wave_ && !ui_->PanelWave->isHidden() && wave_->LayerVisible() && wave_->Uploaded()) {
    wave_->SetLink(6, saved->PublicationID);
    wave_->Complete();
  }
  accept();
}

}  // namespace zr::social::relations::upload
