// Subsystem 9's windows as the client core opens them: each made on first
// use and kept; what is not built yet goes to the stand-ins.
#pragma once

#include <QtGlobal>
#include <memory>

#include "core/neighbours/AppsWindows.h"

namespace zr::apps {

class TUssdFolders;
class TUssdFolderForm;
class TAppActivation;
class TAppVersion;
class TAccountAppletFiles;

class TAppsWindows final : public core::neighbours::IAppsWindows {
 public:
  explicit TAppsWindows(std::shared_ptr<core::neighbours::IAppsWindows> fallback);
  ~TAppsWindows() override;

  bool UssdFolderFormOpen(qint64 AppID) override;
  void ShowUssdFolders(int DisplayType) override;
  bool UssdListOpen(int DisplayType, qint64 AppID) override;
  void ShowUssdListCodes() override;
  void ShowPhoneUSSD(const QString& EditStartCode) override;
  void ShowSMSSettings() override;

  // Made on first use.
  TUssdFolders& UssdFolders();
  TUssdFolderForm& UssdFolderForm();
  TAppActivation& AppActivation();
  TAppVersion& AppVersion();
  TAccountAppletFiles& AccountAppletFiles();

 private:
  std::shared_ptr<core::neighbours::IAppsWindows> fallback_;
  std::unique_ptr<TUssdFolders> folders_;
  std::unique_ptr<TUssdFolderForm> folderForm_;
  std::unique_ptr<TAppActivation> activation_;
  std::unique_ptr<TAppVersion> version_;
  std::unique_ptr<TAccountAppletFiles> appletFiles_;
};

}  // namespace zr::apps
