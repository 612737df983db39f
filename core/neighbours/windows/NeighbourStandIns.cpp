// Each stand-in is made on first use and kept, as the real windows will be.
#include "core/neighbours/windows/NeighbourStandIns.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "core/windows/WindowPlacement.h"

namespace zr::core::neighbours {
namespace {

// Serves calls made through the neighbour interfaces with labelled placeholder dialogs. A call
// picks a class name and often a detail text, then goes through ShowModal or ShowModeless to
// Window, which keeps a dialog per class name in windows_. Calls that name the same class
// therefore share one dialog, and the newer detail replaces the older. NeighbourStandIns puts one
// shared object behind the window table, except that Runtime goes through an opener that prefers
// the window its callback finds.
QString Id(qint64 value) {
  return QString::number(value);
}

// The names double as keys of windows_, so each list gets a dialog of its own: AccountBalance
// opens the one titled TAccountBalance.
QString WalletListClass(TWalletList list) {
  switch (list) {
    case TWalletList::AccountBalance:
      return QStringLiteral("TAccountBalance");
    case TWalletList::AccountTransfers:
      return QStringLiteral("TAccountTransfers");
    case TWalletList::PurshasesList:
      return QStringLiteral("TPurshasesList");
    case TWalletList::AccountBillsPayments:
      return QStringLiteral("TAccountBillsPayments");
    case TWalletList::PublishedBills:
      return QStringLiteral("TPublishedBills");
  }
  // Reached only by a value that matches no case; there is no default, so a compiler with switch
  // warnings on can point out a newly added list.
  return {};
}

// The runtime's command-server window is a start-up window: shown as it is.
class TCommandsManagerOpener final : public IRuntimeWindows {
 public:
  TCommandsManagerOpener(std::function<QWidget*()> find, std::shared_ptr<TNeighbourStandIns> fall)
      : find_(std::move(find)), fallback_(std::move(fall)) {}
  void ShowCommandsManager() override {
    // The finder is asked on each call, so a window that appears or goes away later is noticed.
    // The test of find_ comes first because calling an empty std::function throws.
    if (QWidget* window = find_ ? find_() : nullptr) {
      window->show();
      window->raise();
      return;
    }
    fallback_->ShowCommandsManager();
  }
  void ToggleCommandsManager() override {
    // Looks the window up as ShowCommandsManager does, so showing and toggling act on the same
    // window, or on the same fallback dialog.
    if (QWidget* window = find_ ? find_() : nullptr)
      windows::ShowOrHide(window);
    else
      fallback_->ToggleCommandsManager();
  }

 private:
  std::function<QWidget*()> find_;
  std::shared_ptr<TNeighbourStandIns> fallback_;
};

}  // namespace

TNeighbourStandIns::~TNeighbourStandIns() {
  // The dialogs have no parent, so nothing in Qt's object tree frees them. A QPointer is null once
  // its dialog has been destroyed elsewhere, and deleting null does nothing.
  for (auto& [name, window] : windows_) delete window.data();
}

QDialog* StandInWindow(QPointer<QDialog>& window, const QString& className, const QString& detail) {
  // Also true when an earlier dialog was destroyed, since the QPointer then reads null; a fresh
  // one is built into the same slot.
  if (!window) {
    window = new QDialog();
    window->setObjectName(className);
    window->setWindowTitle(className);
    auto* layout = new QVBoxLayout(window);
    auto* name = new QLabel(window);
    name->setObjectName(QStringLiteral("LabelClassName"));
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);
    window->resize(360, 160);
  }
  // Finds the label by the object name given at creation. The two strings must stay equal, or
  // findChild returns null and the next line dereferences it.
  auto* label = window->findChild<QLabel*>(QStringLiteral("LabelClassName"));
  // Set on every call, not only at creation, so a kept dialog shows the latest detail.
  // TUssdFolderForm with "AppID 7" reads as two lines; without a detail only the class name
  // remains.
  label->setText(detail.isEmpty() ? className : className + u'\n' + detail);
  return window;
}

QDialog* TNeighbourStandIns::Window(const QString& className, const QString& detail) {
  // For a new name operator[] inserts a null QPointer, which StandInWindow fills through the
  // reference. Later inserts into a std::map do not move it.
  return StandInWindow(windows_[className], className, detail);
}

void TNeighbourStandIns::ShowModal(const QString& className, const QString& detail) {
  QPointer<QDialog> window = Window(className, detail);
  // exec() runs its own event loop and returns when the dialog closes, so the caller waits. Events
  // still arrive meanwhile and may ask for the same class again; the visible dialog then only gets
  // its new text instead of a nested exec().
  if (!window->isVisible()) window->exec();
}

void TNeighbourStandIns::ShowModeless(const QString& className, const QString& detail) {
  QDialog* window = Window(className, detail);
  // Returns at once, unlike ShowModal; raise() then brings forward a dialog that was already open
  // behind others.
  window->show();
  window->raise();
}

void TNeighbourStandIns::ShowCommandsManager() {
  ShowModeless(QStringLiteral("TCommandsManager"));
}

void TNeighbourStandIns::ToggleCommandsManager() {
  windows::ShowOrHide(Window(QStringLiteral("TCommandsManager"), {}));
}

bool TNeighbourStandIns::UssdFolderFormOpen(qint64 AppID) {
  ShowModal(QStringLiteral("TUssdFolderForm"), QStringLiteral("AppID ") + Id(AppID));
  // The dialog's own result is dropped, so the answer is false however it was closed.
  return false;
}

void TNeighbourStandIns::ShowUssdFolders(int DisplayType) {
  ShowModal(QStringLiteral("TUssdFolders"), QStringLiteral("DisplayType ") + Id(DisplayType));
}

bool TNeighbourStandIns::UssdListOpen(int DisplayType, qint64 AppID) {
  ShowModal(QStringLiteral("TUssdList"),
            QStringLiteral("DisplayType %1, AppID %2").arg(DisplayType).arg(AppID));
  return false;
}

void TNeighbourStandIns::ShowUssdListCodes() {
  ShowModal(QStringLiteral("TUssdListCodes"));
}

void TNeighbourStandIns::ShowPhoneUSSD(const QString& EditStartCode) {
  ShowModal(QStringLiteral("TPhoneUSSD"), EditStartCode);
}

void TNeighbourStandIns::ShowSMSSettings() {
  ShowModal(QStringLiteral("TSMSSettings"));
}

records::TAllResultType TNeighbourStandIns::LoadForm(qint64 AccountID, int CreateTypeOnly,
                                                     qint64 UserID) {
  ShowModal(QStringLiteral("TNewAccount"),
            QStringLiteral("AccountID %1, CreateTypeOnly %2, UserID %3")
                .arg(AccountID)
                .arg(CreateTypeOnly)
                .arg(UserID));
  // Nothing is read from the dialog; the caller gets a default-made result.
  return {};
}

void TNeighbourStandIns::ShowList(TWalletList list) {
  ShowModeless(WalletListClass(list));
}

// The first flag has no effect here. With CheckBoxNewOnly false the detail is empty, which also
// removes a "new only" left by an earlier call.
void TNeighbourStandIns::ShowAccountRecharges(bool, bool CheckBoxNewOnly) {
  ShowModeless(QStringLiteral("TAccountRecharges"),
               CheckBoxNewOnly ? QStringLiteral("new only") : QString());
}

// Makes no dialog; LoadBillsSettlementsView takes the flag itself and does not depend on this
// call.
void TNeighbourStandIns::PrepareBillsSettled(bool) {}

void TNeighbourStandIns::LoadBillsSettlementsView(bool CheckBoxNewOnly) {
  ShowModal(QStringLiteral("TAccountBillsSettled"),
            CheckBoxNewOnly ? QStringLiteral("new only") : QString());
}

void TNeighbourStandIns::ShowChangePassword(TPasswordTab tab) {
  // Only Login is tested, so any other tab value is labelled TabItemFinancial.
  ShowModal(QStringLiteral("TChangePassword"), tab == TPasswordTab::Login
                                                   ? QStringLiteral("TabItemLogin")
                                                   : QStringLiteral("TabItemFinancial"));
}

bool TNeighbourStandIns::LoadAccountBasicInfosAdditional(qint64 AccountID) {
  ShowModal(QStringLiteral("TAccountSettingsDetails"),
            QStringLiteral("AccountID ") + Id(AccountID));
  return false;
}

bool TNeighbourStandIns::LoadUserInfos(const QString& UserID) {
  ShowModal(QStringLiteral("TAccountsUsersForm"), QStringLiteral("UserID ") + UserID);
  return false;
}

void TNeighbourStandIns::AccountUsersListLoad() {
  ShowModal(QStringLiteral("TAccountUsersList"));
}

void TNeighbourStandIns::LoadAccountPrivAlertsInfos(qint64 AccountID) {
  ShowModal(QStringLiteral("TAccountPrivAndAlerts"), QStringLiteral("AccountID ") + Id(AccountID));
}

void TNeighbourStandIns::ShowSettlementSettings() {
  ShowModal(QStringLiteral("TSettlementSettings"));
}

void TNeighbourStandIns::ShowFinancialOperatorsIdentifiers() {
  ShowModal(QStringLiteral("TFinancialOperatorsIdentifiers"));
}

bool TNeighbourStandIns::LoadAdsPage() {
  ShowModal(QStringLiteral("TAccountAdvitisingsList"));
  return false;
}

void TNeighbourStandIns::ShowProductPublishList() {
  ShowModal(QStringLiteral("TProductPublishList"));
}

void TNeighbourStandIns::ShowProductsList() {
  ShowModal(QStringLiteral("TProductsLit"));
}

void TNeighbourStandIns::ShowProductsSales() {
  ShowModeless(QStringLiteral("TProductsSales"));
}

void TNeighbourStandIns::ShowDeliveries() {
  ShowModal(QStringLiteral("TZRDeliveries"));
}

// The market has no stand-in window: its entries do nothing until it registers.
bool TNeighbourStandIns::LoadSpecificLink(qint64, const QString&) {
  return false;
}

void TNeighbourStandIns::ShowMarketSearch(const QString&) {}

bool TNeighbourStandIns::SocialPageCreated() const {
  // True once LoadSocialPage or ShowSocialPage has run, and still true after the dialog is closed,
  // because the map entry stays. count() adds no entry, whereas operator[] would make the answer
  // true by asking.
  return windows_.count(QStringLiteral("TAccountSocialForm")) > 0;
}

void TNeighbourStandIns::LoadSocialPage(const TSocialPageTarget& target) {
  ShowModeless(QStringLiteral("TAccountSocialForm"),
               QStringLiteral("AccountID %1, UserID %2").arg(target.AccountID).arg(target.UserID));
}

bool TNeighbourStandIns::CurrentSessionHasActivities() const {
  return false;
}

void TNeighbourStandIns::ShowSocialPage() {
  // Shares its dialog with LoadSocialPage; opening it this way clears the account and user from
  // the label.
  ShowModeless(QStringLiteral("TAccountSocialForm"));
}

void TNeighbourStandIns::ApplyZRWindowStates(QObject* SenderWindow, bool) {
  // The cast gives null for a null sender or one that is not a widget, and nothing happens then.
  // The flag is ignored.
  if (auto* window = qobject_cast<QWidget*>(SenderWindow)) window->showMinimized();
}

void TNeighbourStandIns::AccountPhotosLoadForm(qint64 AccountID, qint64 UserID) {
  ShowModal(QStringLiteral("TAccountPhotos"),
            QStringLiteral("AccountID %1, UserID %2").arg(AccountID).arg(UserID));
}

bool TNeighbourStandIns::LoadAccountRelationsPage(qint64 AccountID, qint64 UserID, qint64, qint64) {
  ShowModal(QStringLiteral("TAccountUsersRelations"),
            QStringLiteral("AccountID %1, UserID %2").arg(AccountID).arg(UserID));
  return false;
}

bool TNeighbourStandIns::LoadMembers(qint64 AccountID, qint64 UserID, qint16 OpenType,
                                     const QString& UsersListDirect) {
  // Each arg() replaces the lowest-numbered marker left. The free text goes in last, so a "%1"
  // inside it is not taken for a marker.
  ShowModal(QStringLiteral("TZRSubscriptions"), QStringLiteral("AccountID %1, UserID %2, OpenType "
                                                               "%3, users %4")
                                                    .arg(AccountID)
                                                    .arg(UserID)
                                                    .arg(OpenType)
                                                    .arg(UsersListDirect));
  return false;
}

void TNeighbourStandIns::ShowMailbox() {
  ShowModal(QStringLiteral("TZRMailsBox"));
}

void TNeighbourStandIns::ZRSendMessage(qint64 ContactUserID, const QString& ContactName,
                                       bool CreateOnly, int) {
  // With CreateOnly set no dialog is made or shown.
  if (!CreateOnly)
    ShowModeless(QStringLiteral("TZRMessage"),
                 QStringLiteral("%1 (%2)").arg(ContactName).arg(ContactUserID));
}

void TNeighbourStandIns::ShowCRMFiles() {
  ShowModeless(QStringLiteral("TCRMFiles"));
}

void TNeighbourStandIns::ShowCustomersFiles() {
  ShowModeless(QStringLiteral("TCustomersFiles"));
}

void TNeighbourStandIns::ShowEvenSchedulerList() {
  ShowModal(QStringLiteral("TEvenSchedulerList"));
}

void TNeighbourStandIns::ShowSMSBuilder() {
  ShowModal(QStringLiteral("TSMSBuilder"));
}

TNeighbourWindows NeighbourStandIns(std::function<QWidget*()> commandsManager) {
  // One object serves all the entries, so they share one windows_ map. It goes, with its dialogs,
  // when the last entry or the opener holding it is released.
  auto standIns = std::make_shared<TNeighbourStandIns>();
  TNeighbourWindows windows;
  windows.Runtime = std::make_shared<TCommandsManagerOpener>(std::move(commandsManager), standIns);
  windows.Apps = standIns;
  windows.Wallet = standIns;
  windows.Market = standIns;
  windows.Social = standIns;
  windows.Relations = standIns;
  windows.Messenger = standIns;
  windows.Crm = standIns;
  return windows;
}

}  // namespace zr::core::neighbours
