// The windows behind the core's entry points; each lives until the entries
// end: made once and reused.
#include "apps/windows/AppsWindowEntries.h"

#include <QLabel>
#include <QLineEdit>

#include "apps/alerts/windows/SMSSettings.h"
#include "apps/codes/windows/UssdListCodes.h"
#include "apps/folders/windows/AccountAppletFiles.h"
#include "apps/folders/windows/AccountFilesMultiUpload.h"
#include "apps/folders/windows/AppActivation.h"
#include "apps/folders/windows/AppVersion.h"
#include "apps/folders/windows/UssdFolderForm.h"
#include "apps/folders/windows/UssdFolders.h"
#include "apps/list/windows/UssdList.h"
#include "apps/terminal/windows/PhoneUSSD.h"
#include "core/images/InternetPhoto.h"
#include "core/images/windows/LabelPicture.h"
#include "core/login/Login.h"

namespace zr::apps {
namespace {

// A file's picture: the cached copy at once, the network's when it comes.
void InternetPicture(QLabel* label, const QString& url) {
  new core::TInternetPhoto(core::Login(), new core::windows::TLabelPicture(label), url, label);
}

}  // namespace

TAppsWindows::TAppsWindows(std::shared_ptr<core::neighbours::IAppsWindows> fallback)
    : fallback_(std::move(fallback)) {}

// The terminal is held by a QPointer, which does not own its object, so it is deleted by hand.
// data() is null when the terminal was never made or is already gone, and deleting null does
// nothing. The unique_ptr windows go after this body, in reverse order of declaration.
TAppsWindows::~TAppsWindows() {
  delete phoneUSSD_.data();
}

// The openers hold a bare `this` and come back to UssdFolderFormOpen and UssdListOpen, so the form
// and the list are made when first opened, not together with the folders window. They must not be
// called once this object has ended.
TUssdFolders& TAppsWindows::UssdFolders() {
  if (!folders_)
    folders_ = std::make_unique<TUssdFolders>(TUssdFoldersOpeners{
        [this](qint64 AppID) { return UssdFolderFormOpen(AppID); },
        [this](int DisplayType, qint64 AppID) { UssdListOpen(DisplayType, AppID); }});
  return *folders_;
}

TUssdFolderForm& TAppsWindows::UssdFolderForm() {
  if (!folderForm_)
    folderForm_ = std::make_unique<TUssdFolderForm>(
        TUssdFolderFormOpeners{[this](qint64 AppID) { return AppActivation().Open(AppID); },
                               [this](qint64 AppID) { return AppVersion().Open(AppID); },
                               [this](qint64 AppID) { AccountAppletFiles().ShowGallery(AppID); }},
        core::home::ImageServicePictures());
  return *folderForm_;
}

TAppActivation& TAppsWindows::AppActivation() {
  if (!activation_) activation_ = std::make_unique<TAppActivation>();
  return *activation_;
}

TAppVersion& TAppsWindows::AppVersion() {
  if (!version_) version_ = std::make_unique<TAppVersion>();
  return *version_;
}

TAccountAppletFiles& TAppsWindows::AccountAppletFiles() {
  if (!appletFiles_)
    appletFiles_ = std::make_unique<TAccountAppletFiles>(
        TAppletFilesHooks{&TAccountFilesMultiUpload::SaveFiles, &InternetPicture});
  return *appletFiles_;
}

bool TAppsWindows::UssdFolderFormOpen(qint64 AppID) {
  return UssdFolderForm().Open(AppID);
}

void TAppsWindows::ShowUssdFolders(int DisplayType) {
  UssdFolders().ShowModal(DisplayType);
}

TUssdList& TAppsWindows::UssdList() {
  if (!ussdList_) ussdList_ = std::make_unique<TUssdList>();
  return *ussdList_;
}

bool TAppsWindows::UssdListOpen(int DisplayType, qint64 AppID) {
  TUssdList& list = UssdList();
  // One list window serves every call, so the type is written before Open; set afterwards, Open
  // would run with the value left by the previous call.
  list.DisplayType = DisplayType;
  return list.Open(AppID);
}

void TAppsWindows::ShowUssdListCodes() {
  // The qualifier is needed: inside the method the bare name finds the method itself and would
  // recurse without end.
  apps::ShowUssdListCodes();
}

void TAppsWindows::ShowSMSSettings() {
  alerts::ShowSMSSettings();
}

terminal::TPhoneUSSD* TAppsWindows::PhoneUSSD() const {
  return phoneUSSD_;
}

terminal::TPhoneUSSD& TAppsWindows::MakePhoneUSSD() {
  // A QPointer turns null when its object is destroyed, so this test covers both the first call
  // and a terminal deleted elsewhere.
  if (!phoneUSSD_) phoneUSSD_ = new terminal::TPhoneUSSD();
  return *phoneUSSD_;
}

void TAppsWindows::ShowPhoneUSSD(const QString& EditStartCode) {
  terminal::TPhoneUSSD& window = MakePhoneUSSD();
  // The window is reused, so the start code left from the last showing is replaced before exec(),
  // which blocks until the terminal closes.
  window.EditStartCode()->setText(EditStartCode);
  window.exec();
}

void TAppsWindows::SetActiveSessionUserID(qint64 UserID) {
  // Tests the pointer instead of calling MakePhoneUSSD, so a sign-in does not build a terminal.
  if (phoneUSSD_) phoneUSSD_->ActiveSessionParameters.UserID = UserID;
}

}  // namespace zr::apps
