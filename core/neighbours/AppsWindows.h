// What the client core opens of the applications and access-point windows.
#pragma once

#include <QString>
#include <QtGlobal>

namespace zr::core::neighbours {

class IAppsWindows {
 public:
  virtual ~IAppsWindows() = default;
  // The application editor (TUssdFolderForm.Open), modal; AppID 0 makes a new
  // application. True when the user saved.
  virtual bool UssdFolderFormOpen(qint64 AppID) = 0;
  // "My Applications" (TUssdFolders), modal: DisplayType 1 applications,
  // 3 vote services.
  virtual void ShowUssdFolders(int DisplayType) = 0;
  // The access-point list (TUssdList.Open) of one application, modal.
  virtual bool UssdListOpen(int DisplayType, qint64 AppID) = 0;
  // "My Access Codes" (TUssdListCodes), modal.
  virtual void ShowUssdListCodes() = 0;
  // The terminal simulator (TPhoneUSSD), modal, ready to dial EditStartCode.
  virtual void ShowPhoneUSSD(const QString& EditStartCode) = 0;
  // Alerts and event scripts (TSMSSettings), modal.
  virtual void ShowSMSSettings() = 0;
};

// The terminal simulator's active session (TPhoneUSSD), reached through the
// applications' window entries, which make the window on first use.
class IUssdTerminalSession {
 public:
  virtual ~IUssdTerminalSession() = default;
  virtual void SetActiveSessionUserID(qint64 UserID) = 0;
};

}  // namespace zr::core::neighbours
