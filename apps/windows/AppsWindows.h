// The applications subsystem's windows as the client core opens them; what
// is not built yet is forwarded to the stand-ins given.
#pragma once

#include <memory>

#include "core/neighbours/AppsWindows.h"

namespace zr::apps {

class TAppsWindows final : public core::neighbours::IAppsWindows {
 public:
  explicit TAppsWindows(std::shared_ptr<core::neighbours::IAppsWindows> standIns);

  bool UssdFolderFormOpen(qint64 AppID) override;
  void ShowUssdFolders(int DisplayType) override;
  bool UssdListOpen(int DisplayType, qint64 AppID) override;
  void ShowUssdListCodes() override;
  void ShowPhoneUSSD(const QString& EditStartCode) override;
  void ShowSMSSettings() override;

 private:
  std::shared_ptr<core::neighbours::IAppsWindows> standIns_;
};

}  // namespace zr::apps
