// Plain windows showing the class name of each neighbouring window until its
// subsystem arrives, so every menu entry visibly opens something.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <map>

#include "core/neighbours/Neighbours.h"

// Declares one object that implements all eight neighbour interfaces, so a single shared instance
// can fill the whole window table. Its overrides either open a placeholder dialog through the
// private Window, ShowModal and ShowModeless helpers or do nothing and give a fixed answer. The
// dialogs live in one map owned by the object. NeighbourStandIns builds the ready table, and
// StandInWindow is open to code that keeps its own dialog pointer.
class QDialog;
class QWidget;

namespace zr::core::neighbours {

// A method added to one of these interfaces as pure virtual must be overridden here too, or
// make_shared of this class no longer compiles.
class TNeighbourStandIns final : public IRuntimeWindows,
                                 public IAppsWindows,
                                 public IWalletWindows,
                                 public IMarketWindows,
                                 public ISocialWindows,
                                 public IRelationsWindows,
                                 public IMessengerWindows,
                                 public ICrmWindows {
 public:
  // Deletes the dialogs still alive, so the last shared_ptr should be released while the
  // QApplication exists, as Qt widgets require.
  ~TNeighbourStandIns() override;

  void ShowCommandsManager() override;
  void ToggleCommandsManager() override;

  bool UssdFolderFormOpen(qint64 AppID) override;
  void ShowUssdFolders(int DisplayType) override;
  bool UssdListOpen(int DisplayType, qint64 AppID) override;
  void ShowUssdListCodes() override;
  void ShowPhoneUSSD(const QString& EditStartCode) override;
  void ShowSMSSettings() override;

  records::TAllResultType LoadForm(qint64 AccountID, int CreateTypeOnly, qint64 UserID) override;
  void ShowList(TWalletList list) override;
  void ShowAccountRecharges(bool BNewWithdrawVisible, bool CheckBoxNewOnly) override;
  void PrepareBillsSettled(bool CheckBoxNewOnly) override;
  void LoadBillsSettlementsView(bool CheckBoxNewOnly) override;
  void ShowChangePassword(TPasswordTab tab) override;
  bool LoadAccountBasicInfosAdditional(qint64 AccountID) override;
  bool LoadUserInfos(const QString& UserID) override;
  void AccountUsersListLoad() override;
  void LoadAccountPrivAlertsInfos(qint64 AccountID) override;
  void ShowSettlementSettings() override;
  void ShowFinancialOperatorsIdentifiers() override;

  bool LoadAdsPage() override;
  void ShowProductPublishList() override;
  void ShowProductsList() override;
  void ShowProductsSales() override;
  void ShowDeliveries() override;
  bool LoadSpecificLink(qint64 PubID, const QString& ProdsList) override;
  void ShowMarketSearch(const QString& SearchText) override;

  // Tells whether the social dialog was ever asked for, not whether it is visible.
  bool SocialPageCreated() const override;
  void LoadSocialPage(const TSocialPageTarget& target) override;
  bool CurrentSessionHasActivities() const override;
  void ShowSocialPage() override;
  // There is no session or load timer behind the social dialog, so these three calls change
  // nothing.
  void StopLoadTimers() override {}
  void ReleaseCurrentSession() override {}
  void AppendSession(int) override {}

  void OpenOffScreen() override {}
  void ApplyZRWindowStates(QObject* SenderWindow, bool ZRAppWindowsState) override;
  void AccountPhotosLoadForm(qint64 AccountID, qint64 UserID) override;
  bool LoadAccountRelationsPage(qint64 AccountID, qint64 UserID, qint64 AccountProfileImageID,
                                qint64 UserProfileImageID) override;
  bool LoadMembers(qint64 AccountID, qint64 UserID, qint16 OpenType,
                   const QString& UsersListDirect) override;

  // Stays false even after ShowMailbox has opened its dialog, unlike SocialPageCreated, which
  // follows the map.
  bool MailboxCreated() const override { return false; }
  void MailboxActionInit() override {}
  void ShowMailbox() override;
  void ZRSendMessage(qint64 ContactUserID, const QString& ContactName, bool CreateOnly,
                     int CallMode) override;

  void ShowCRMFiles() override;
  void ShowCustomersFiles() override;
  void ShowEvenSchedulerList() override;
  void ShowSMSBuilder() override;

 private:
  // Makes or reuses the dialog and updates its text, but leaves showing it to the caller.
  QDialog* Window(const QString& className, const QString& detail);
  // Blocks until the dialog closes, unless it is already visible.
  void ShowModal(const QString& className, const QString& detail = {});
  void ShowModeless(const QString& className, const QString& detail = {});

  // Keyed by class name. An entry is never removed; its QPointer turns null if the dialog is
  // destroyed, and the next call refills it.
  std::map<QString, QPointer<QDialog>> windows_;
};

// A stand-in window naming the class it stands for, made into `window` on
// first use and kept; its text is the class name and the detail.
QDialog* StandInWindow(QPointer<QDialog>& window, const QString& className, const QString& detail);

// The stand-ins for every subsystem; `commandsManager` finds the command
// server's window, which the start-up already made.
TNeighbourWindows NeighbourStandIns(std::function<QWidget*()> commandsManager = {});

}  // namespace zr::core::neighbours
