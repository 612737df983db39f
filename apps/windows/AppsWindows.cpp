// The applications subsystem's entries.
#include "apps/windows/AppsWindows.h"

#include "apps/codes/windows/UssdListCodes.h"

namespace zr::apps {

TAppsWindows::TAppsWindows(std::shared_ptr<core::neighbours::IAppsWindows> standIns)
    : standIns_(std::move(standIns)) {}

bool TAppsWindows::UssdFolderFormOpen(qint64 AppID) {
  return standIns_ && standIns_->UssdFolderFormOpen(AppID);
}

void TAppsWindows::ShowUssdFolders(int DisplayType) {
  if (standIns_) standIns_->ShowUssdFolders(DisplayType);
}

bool TAppsWindows::UssdListOpen(int DisplayType, qint64 AppID) {
  return standIns_ && standIns_->UssdListOpen(DisplayType, AppID);
}

void TAppsWindows::ShowUssdListCodes() {
  apps::ShowUssdListCodes();
}

void TAppsWindows::ShowPhoneUSSD(const QString& EditStartCode) {
  if (standIns_) standIns_->ShowPhoneUSSD(EditStartCode);
}

void TAppsWindows::ShowSMSSettings() {
  if (standIns_) standIns_->ShowSMSSettings();
}

}  // namespace zr::apps
