// The application details editor: the save, the session's application
// lists and the uploads that follow a successful save.
#include <QPixmap>

#include "apps/common/OperationReply.h"
#include "apps/folders/windows/UssdFolderForm.h"
#include "apps/folders/windows/WindowMessages.h"
#include "apps/neighbours/IPhotoWindows.h"
#include "apps/record/AccessPointRequests.h"
#include "core/images/ImageHeader.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "ui_UssdFolderForm.h"

namespace zr::apps {
namespace {

// An existing application takes its new name; a new one is appended.
void UpdateSessionLists(qint64 appID, const QString& name, const QString& newID) {
  auto& lists = core::Login().ReferenceLists;
  // These are working copies; the session sees the change only at Publish.
  QStringList ids = lists.Get(core::TRefList::APFoldersIDs);
  QStringList names = lists.Get(core::TRefList::APFoldersNames);
  if (appID > 0) {
    const qsizetype at = ids.indexOf(QString::number(appID));
    // An ID that is not listed, or has no name at its index, leaves the session's lists untouched.
    if (at < 0 || at >= names.size()) return;
    names[at] = name;
  } else {
    ids.append(newID);
    names.append(name);
  }
  // Both lists go out in one call, because a name is found by the index of its ID and the two must
  // stay in step.
  lists.Publish({{core::TRefList::APFoldersIDs, ids}, {core::TRefList::APFoldersNames, names}});
}

// Files for the photos uploader, on behalf of the application.
bool UploadPicture(const QStringList& files, int itemType, int mediaType, qint64 appID) {
  const auto photos = neighbours::PhotoWindows();
  // Without a photos window there is nothing to upload with.
  if (!photos) return false;
  core::TZRImageHeader header(core::Login());
  const core::TSessionIdentity id = core::Login().Identity.Get();
  *header.FilesList = files;
  header.ItemID = id.AccountID;
  header.ItemType = itemType;
  header.AlbumID = id.ProfilesAlbumID;
  header.MediaType = mediaType;
  header.AppID = appID;
  header.SetAsProfile = true;
  return photos->SavePhotos(header);
}

}  // namespace

TAppletRecord TUssdFolderForm::Record() const {
  TAppletRecord record;
  record.AppID = appID_;
  record.AccountID = core::Login().Identity.Get().AccountID;
  record.Name = ui_->EditName->text();
  record.Description = ui_->MemoDescription->toPlainText();
  record.Disabled = ui_->CheckBoxDisabled->isChecked();
  // value() gives an empty string for an index outside the list, so no selection cannot read out
  // of bounds.
  record.CategoryID = categoryIDs_.value(ui_->PopupBoxCategory->currentIndex());
  record.Version = ui_->EditVersion->text();
  record.VersionNotes = ui_->MemoVersionNotes->toPlainText();
  record.DisplayType = ui_->PopupBoxDisplayType->currentIndex();
  record.Density = ui_->PopupBoxDensity->currentIndex();
  record.Positions = ui_->PopupBoxPositions->currentIndex();
  record.InnerTranslation = ui_->CheckBoxInner->isChecked();
  record.OuterTranslation = ui_->CheckBoxOuter->isChecked();
  record.LaunchMode = ui_->PopupBoxLaunchMode->currentIndex();
  return record;
}

void TUssdFolderForm::Save() {
  if (busy_.Busy()) return;
  const QString alert = QStringLiteral("Alert");
  if (ui_->EditName->text().isEmpty()) {
    ShowBoxMessage(QStringLiteral("Invalid Inquiry name..."), alert);
    return;
  }
  // No category chosen at all is refused the same way as the empty one.
  if (ui_->PopupBoxCategory->currentIndex() <= 0 ||
      ui_->PopupBoxCategory->currentIndex() >= categoryIDs_.size()) {
    ShowBoxMessage(QStringLiteral("Invalid Category..."), alert);
    return;
  }
  busy_.Begin();
  // The fields are read once, before the task starts, so typing during the save does not change
  // what is sent.
  const TAppletRecord record = Record();
  core::StartRequestTask(
      this, [record](core::TServerObject& server) { return SaveAppFolder(server, record); },
      [name = record.Name](TUssdFolderForm& window, const TOperationReply& reply) {
        // On a failure the message is an error text and the window stays open; on a success for a
        // new application the same field carries its ID.
        if (!reply.Ok) {
          ShowBoxMessage(reply.Message, QStringLiteral("Server response"));
          return;
        }
        // Runs before appID_ is updated, since 0 is what marks the application as new. With appID_
        // 0 and the reply "57", "57" and the name are appended, then appID_ becomes 57, the
        // uploads use it, and another save edits that application.
        UpdateSessionLists(window.appID_, name, reply.Message);
        if (window.appID_ <= 0) window.appID_ = reply.Message.toLongLong();
        window.Saved(reply.Message);
      },
      [](TUssdFolderForm& window) { window.busy_.EndAll(); });
}

void TUssdFolderForm::Saved(const QString&) {
  // The record is already stored at this point. When a resize gives no file, the window stays open
  // and is not yet validated.
  if (!UploadChosenFiles()) return;
  validated_ = true;
  accept();
}

// False when the icon's resize gave no file: the window stays open.
bool TUssdFolderForm::UploadChosenFiles() {
  if (!iconFile_.isEmpty()) {
    const QString resized = core::windows::DialogProvider()->ResizeImage(iconFile_);
    // The chosen file is kept, so the next save asks for the resize again.
    if (resized.isEmpty()) return false;
    UploadPicture({resized}, 4, 0, appID_);
    // Forgotten once handed over: if the background's resize then gives no file, the next save
    // goes on with the background and does not send the icon again.
    iconFile_.clear();
    LoadDetails();
  }
  if (!backgroundFile_.isEmpty()) {
    const QString resized = core::windows::DialogProvider()->ResizeImage(backgroundFile_);
    if (resized.isEmpty()) return false;
    UploadPicture({resized}, 5, 0, appID_);
    backgroundFile_.clear();
  }
  if (!videoFiles_.isEmpty()) {
    // Videos skip the resize and go together in one call.
    UploadPicture(videoFiles_, 6, 1, appID_);
    videoFiles_.clear();
    LoadDetails();
  }
  return true;
}

void TUssdFolderForm::ChooseIcon(const QString& file) {
  // Only remembered and previewed here; the upload waits for a successful save, and a later choice
  // replaces this one.
  iconFile_ = file;
  ui_->ImageIcon->setPixmap(QPixmap(file));
}

void TUssdFolderForm::ChooseBackground(const QString& file) {
  backgroundFile_ = file;
  ui_->ImageBackground->setPixmap(QPixmap(file));
}

void TUssdFolderForm::ChooseVideos(const QStringList& files) {
  // A new choice replaces the whole list and does not add to it.
  videoFiles_ = files;
  ui_->ImageVideo->setText(QStringLiteral("Video"));
}

}  // namespace zr::apps
