// The terminal lives until the entries end: it is made once and reused.
#include "apps/windows/AppsWindows.h"

#include <QLineEdit>

#include "apps/codes/windows/UssdListCodes.h"
#include "apps/terminal/windows/PhoneUSSD.h"

namespace zr::apps {

// Opens the code list and the terminal directly and hands the folders, the folder form, the
// application list and the SMS settings to the fallback. The terminal is made by the first call
// that needs it, then given a new start code at each showing. A session's user ID reaches it only
// if it already exists.
TAppsWindows::TAppsWindows(std::shared_ptr<core::neighbours::IAppsWindows> fallback)
    : fallback_(std::move(fallback)) {}

TAppsWindows::~TAppsWindows() {
  delete phoneUSSD_.data();
}

bool TAppsWindows::UssdFolderFormOpen(qint64 AppID) {
  // The test of the pointer comes first: with no fallback the call is skipped and the answer is
  // false.
  return fallback_ && fallback_->UssdFolderFormOpen(AppID);
}

void TAppsWindows::ShowUssdFolders(int DisplayType) {
  if (fallback_) fallback_->ShowUssdFolders(DisplayType);
}

bool TAppsWindows::UssdListOpen(int DisplayType, qint64 AppID) {
  return fallback_ && fallback_->UssdListOpen(DisplayType, AppID);
}

void TAppsWindows::ShowUssdListCodes() {
  apps::ShowUssdListCodes();
}

void TAppsWindows::ShowSMSSettings() {
  if (fallback_) fallback_->ShowSMSSettings();
}

terminal::TPhoneUSSD* TAppsWindows::PhoneUSSD() const {
  return phoneUSSD_;
}

terminal::TPhoneUSSD& TAppsWindows::MakePhoneUSSD() {
  if (!phoneUSSD_) phoneUSSD_ = new terminal::TPhoneUSSD();
  return *phoneUSSD_;
}

void TAppsWindows::ShowPhoneUSSD(const QString& EditStartCode) {
  terminal::TPhoneUSSD& window = MakePhoneUSSD();
  window.EditStartCode()->setText(EditStartCode);
  window.exec();
}

void TAppsWindows::SetActiveSessionUserID(qint64 UserID) {
  if (phoneUSSD_) phoneUSSD_->ActiveSessionParameters.UserID = UserID;
}

}  // namespace zr::apps
