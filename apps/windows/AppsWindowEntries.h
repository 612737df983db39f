// The applications' window entries for the client core: the windows built so far
// open here, each made on first use and kept; the others go through the
// stand-ins until they land.
#pragma once

#include <QPointer>
#include <memory>

#include "core/neighbours/AppsWindows.h"

namespace zr::apps::terminal {
class TPhoneUSSD;
}

namespace zr::apps {

class TUssdFolders;
class TUssdFolderForm;
class TAppActivation;
class TAppVersion;
class TAccountAppletFiles;
class TUssdList;

class TAppsWindows final : public core::neighbours::IAppsWindows,
                           public core::neighbours::IUssdTerminalSession {
 public:
  // `fallback` opens the windows not built yet.
  explicit TAppsWindows(std::shared_ptr<core::neighbours::IAppsWindows> fallback);
  ~TAppsWindows() override;

  bool UssdFolderFormOpen(qint64 AppID) override;
  void ShowUssdFolders(int DisplayType) override;
  bool UssdListOpen(int DisplayType, qint64 AppID) override;
  void ShowUssdListCodes() override;
  // The terminal, made on first use, its start code set, shown modally.
  void ShowPhoneUSSD(const QString& EditStartCode) override;
  void ShowSMSSettings() override;

  // A sign-in completed while the sign-in window is hidden: the terminal, when
  // it exists, takes the session's user.
  void SetActiveSessionUserID(qint64 UserID) override;

  // The terminal when made; for tests and hosts.
  terminal::TPhoneUSSD* PhoneUSSD() const;
  terminal::TPhoneUSSD& MakePhoneUSSD();

  // The applications' windows, made on first use.
  TUssdFolders& UssdFolders();
  TUssdFolderForm& UssdFolderForm();
  TAppActivation& AppActivation();
  TAppVersion& AppVersion();
  TAccountAppletFiles& AccountAppletFiles();
  TUssdList& UssdList();

 private:
  std::shared_ptr<core::neighbours::IAppsWindows> fallback_;
  QPointer<terminal::TPhoneUSSD> phoneUSSD_;
  std::unique_ptr<TUssdFolders> folders_;
  std::unique_ptr<TUssdFolderForm> folderForm_;
  std::unique_ptr<TAppActivation> activation_;
  std::unique_ptr<TAppVersion> version_;
  std::unique_ptr<TAccountAppletFiles> appletFiles_;
  std::unique_ptr<TUssdList> ussdList_;
};

}  // namespace zr::apps
