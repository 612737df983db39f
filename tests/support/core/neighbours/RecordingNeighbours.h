// Neighbouring windows that record each opening as "<class> <modal|modeless>
// [details]" and answer with set values, for tests of the core's menus.
#pragma once

#include <QStringList>
#include <memory>

#include "core/neighbours/Neighbours.h"

namespace zr::core::neighbours {

// Plays eight groups of windows at once for tests, opening none of them. Methods that open or act
// on a window add one text to Calls, while the const queries only read a field and leave no trace.
// Install hands out the same recorder for each group, so Calls keeps the order of actions even
// across groups. A test sets the answer fields, runs the menu action, then compares Calls. Answers
// without a field are fixed in the method itself.
class TRecordingNeighbours final : public IRuntimeWindows,
                                   public IAppsWindows,
                                   public IWalletWindows,
                                   public IMarketWindows,
                                   public ISocialWindows,
                                   public IRelationsWindows,
                                   public IMessengerWindows,
                                   public ICrmWindows {
 public:
  // Oldest call first. Nothing here clears it, so a test with several actions has to clear it
  // between them or expect the earlier texts too.
  QStringList Calls;
  // Answers.
  bool Validated = false;
  // LoadForm returns this as it stands, whatever account or user it was asked for; untouched, it
  // is a default-built result.
  records::TAllResultType NewAccountResult;
  // Not only an answer: LoadSocialPage turns it on. A test sets it beforehand to begin with the
  // page already there.
  bool SocialCreated = false;
  bool SocialActivities = false;
  // Stays as the test set it; ShowMailbox and MailboxActionInit do not turn it on, unlike
  // SocialCreated.
  bool MailboxExists = false;

  // Every subsystem served by this recorder.
  static TNeighbourWindows Install(const std::shared_ptr<TRecordingNeighbours>& recorder) {
    // One object seen through its eight interfaces, one entry for each group. The entries are
    // matched by position, so a group added to TNeighbourWindows needs its own entry here and its
    // own base class above.
    return {recorder, recorder, recorder, recorder, recorder, recorder, recorder, recorder};
  }

  void ShowCommandsManager() override { Add("TCommandsManager modeless"); }
  void ToggleCommandsManager() override { Add("TCommandsManager toggled"); }

  bool UssdFolderFormOpen(qint64 AppID) override {
    Add(QStringLiteral("TUssdFolderForm modal AppID=%1").arg(AppID));
    // The same field also answers LoadAccountBasicInfosAdditional and LoadUserInfos, so a test
    // crossing two of these dialogs must change it in between to get different answers.
    return Validated;
  }
  void ShowUssdFolders(int DisplayType) override {
    Add(QStringLiteral("TUssdFolders modal DisplayType=%1").arg(DisplayType));
  }
  bool UssdListOpen(int DisplayType, qint64 AppID) override {
    Add(QStringLiteral("TUssdList modal DisplayType=%1 AppID=%2").arg(DisplayType).arg(AppID));
    return false;
  }
  void ShowUssdListCodes() override { Add("TUssdListCodes modal"); }
  void ShowPhoneUSSD(const QString& EditStartCode) override {
    Add(QStringLiteral("TPhoneUSSD modal EditStartCode=%1").arg(EditStartCode));
  }
  void ShowSMSSettings() override { Add("TSMSSettings modal"); }

  records::TAllResultType LoadForm(qint64 AccountID, int CreateTypeOnly, qint64 UserID) override {
    Add(QStringLiteral("TNewAccount modal AccountID=%1 CreateTypeOnly=%2 UserID=%3")
            .arg(AccountID)
            .arg(CreateTypeOnly)
            .arg(UserID));
    return NewAccountResult;
  }
  void ShowList(TWalletList list) override {
    // Indexed by the enumerator's value, so the order must follow TWalletList and its values must
    // stay within 0 to 4: value 1 records "TAccountTransfers modeless". A new enumerator needs its
    // name here, or the read goes past the end of the array.
    static const char* names[] = {"TAccountBalance", "TAccountTransfers", "TPurshasesList",
                                  "TAccountBillsPayments", "TPublishedBills"};
    Add(QStringLiteral("%1 modeless").arg(QLatin1String(names[static_cast<int>(list)])));
  }
  void ShowAccountRecharges(bool BNewWithdrawVisible, bool CheckBoxNewOnly) override {
    // Flags are turned into int to be written as 1 or 0: true and false give "BNewWithdraw=1
    // CheckBoxNewOnly=0".
    Add(QStringLiteral("TAccountRecharges modeless BNewWithdraw=%1 CheckBoxNewOnly=%2")
            .arg(int(BNewWithdrawVisible))
            .arg(int(CheckBoxNewOnly)));
  }
  void PrepareBillsSettled(bool CheckBoxNewOnly) override {
    // Says "created" where LoadBillsSettlementsView says "modal", so a test can tell preparing the
    // window from showing it and check which came first.
    Add(QStringLiteral("TAccountBillsSettled created CheckBoxNewOnly=%1")
            .arg(int(CheckBoxNewOnly)));
  }
  void LoadBillsSettlementsView(bool CheckBoxNewOnly) override {
    Add(QStringLiteral("TAccountBillsSettled modal CheckBoxNewOnly=%1").arg(int(CheckBoxNewOnly)));
  }
  void ShowChangePassword(TPasswordTab tab) override {
    // Any tab other than Login is recorded as the financial one.
    Add(tab == TPasswordTab::Login ? "TChangePassword modal TabItemLogin"
                                   : "TChangePassword modal TabItemFinancial");
  }
  bool LoadAccountBasicInfosAdditional(qint64 AccountID) override {
    Add(QStringLiteral("TAccountSettingsDetails modal AccountID=%1").arg(AccountID));
    return Validated;
  }
  bool LoadUserInfos(const QString& UserID) override {
    Add(QStringLiteral("TAccountsUsersForm modal UserID=%1").arg(UserID));
    return Validated;
  }
  void AccountUsersListLoad() override { Add("TAccountUsersList modal"); }
  void LoadAccountPrivAlertsInfos(qint64 AccountID) override {
    Add(QStringLiteral("TAccountPrivAndAlerts modal AccountID=%1").arg(AccountID));
  }
  void ShowSettlementSettings() override { Add("TSettlementSettings modal"); }
  void ShowFinancialOperatorsIdentifiers() override { Add("TFinancialOperatorsIdentifiers modal"); }

  bool LoadAdsPage() override {
    Add("TAccountAdvitisingsList modal");
    return false;
  }
  void ShowProductPublishList() override { Add("TProductPublishList modal"); }
  void ShowProductsList() override { Add("TProductsLit modal"); }
  void ShowProductsSales() override { Add("TProductsSales modeless"); }
  void ShowDeliveries() override { Add("TZRDeliveries modal"); }
  bool LoadSpecificLink(qint64 PubID, const QString& ProdsList) override {
    Add(QStringLiteral("TMarket LoadSpecificLink PubID=%1 ProdsList=%2").arg(PubID).arg(ProdsList));
    // Fixed at true, whereas the fixed answers of UssdListOpen, LoadAdsPage,
    // LoadAccountRelationsPage and LoadMembers are false.
    return true;
  }
  void ShowMarketSearch(const QString& SearchText) override {
    Add(QStringLiteral("TMarket modal EditSearch=%1").arg(SearchText));
  }

  bool SocialPageCreated() const override { return SocialCreated; }
  void LoadSocialPage(const TSocialPageTarget& t) override {
    // From here on SocialPageCreated answers true, so a second menu action in the same test takes
    // the path for an existing page. ReleaseCurrentSession does not undo it.
    SocialCreated = true;
    // The last number adds up six target fields, to show whether anything beyond the account and
    // user was set without naming which: ActivityID 7 with PreviewOnly true gives others=8, and
    // all of them at zero or false give others=0.
    Add(QStringLiteral("TAccountSocialForm LoadSocialPage AccountID=%1 UserID=%2 others=%3")
            .arg(t.AccountID)
            .arg(t.UserID)
            .arg(t.ActivityID + t.InGroupID + t.PrevGroupID + t.FocusCommentID +
                 t.PreviewImageIDOnly + int(t.PreviewOnly)));
  }
  bool CurrentSessionHasActivities() const override { return SocialActivities; }
  void ShowSocialPage() override { Add("TAccountSocialForm show"); }
  void StopLoadTimers() override { Add("TAccountSocialForm StopLoadTimers"); }
  void ReleaseCurrentSession() override { Add("TAccountSocialForm ReleaseCurrentSession"); }
  void AppendSession(int ZRSessionActive) override {
    Add(QStringLiteral("TAccountSocialForm AppendSession %1").arg(ZRSessionActive));
  }

  void OpenOffScreen() override { Add("TZRUserConnectionAlert OpenOffScreen"); }
  void AddConnectionAlert(const TZRUserHeader& header, bool UserStatus, int AlertType,
                          const QPixmap*) override {
    // Of the header only UserID is recorded, and the picture is left out, so a test cannot check
    // either from Calls.
    Add(QStringLiteral("TZRUserConnectionAlert AddConnectionAlert UserID=%1 UserStatus=%2 "
                       "AlertType=%3")
            .arg(header.UserID)
            .arg(int(UserStatus))
            .arg(AlertType));
  }
  void ApplyZRWindowStates(QObject*, bool ZRAppWindowsState) override {
    Add(QStringLiteral("TZRIcon ApplyZRWindowStates %1").arg(int(ZRAppWindowsState)));
  }
  void AccountPhotosLoadForm(qint64 AccountID, qint64 UserID) override {
    Add(QStringLiteral("TAccountPhotos LoadForm AccountID=%1 UserID=%2")
            .arg(AccountID)
            .arg(UserID));
  }
  bool LoadAccountRelationsPage(qint64 AccountID, qint64 UserID, qint64 AccountProfileImageID,
                                qint64 UserProfileImageID) override {
    Add(QStringLiteral("TAccountUsersRelations AccountID=%1 UserID=%2 images=%3,%4")
            .arg(AccountID)
            .arg(UserID)
            .arg(AccountProfileImageID)
            .arg(UserProfileImageID));
    return false;
  }
  bool LoadMembers(qint64 AccountID, qint64 UserID, qint16 OpenType,
                   const QString& UsersListDirect) override {
    Add(QStringLiteral("TZRSubscriptions LoadMembers AccountID=%1 UserID=%2 OpenType=%3 users=%4")
            .arg(AccountID)
            .arg(UserID)
            .arg(OpenType)
            .arg(UsersListDirect));
    return false;
  }

  bool MailboxCreated() const override { return MailboxExists; }
  void MailboxActionInit() override { Add("TZRMailsBox ActionInit"); }
  void ShowMailbox() override { Add("TZRMailsBox ShowModal"); }
  void ZRSendMessage(qint64 ContactUserID, const QString& ContactName, bool CreateOnly,
                     int CallMode) override {
    // The text says ZRSendMessageDirect and OpenMode where the code says ZRSendMessage and
    // CallMode; expected texts must use the recorded words.
    Add(QStringLiteral("TZRMessage ZRSendMessageDirect ContactUserID=%1 ContactName=%2 "
                       "CreateOnly=%3 OpenMode=%4")
            .arg(ContactUserID)
            .arg(ContactName)
            .arg(int(CreateOnly))
            .arg(CallMode));
  }

  void ShowCRMFiles() override { Add("TCRMFiles modeless"); }
  void ShowCustomersFiles() override { Add("TCustomersFiles modeless"); }
  void ShowEvenSchedulerList() override { Add("TEvenSchedulerList modal"); }
  void ShowSMSBuilder() override { Add("TSMSBuilder modal"); }

 private:
  void Add(const QString& call) { Calls << call; }
  // Takes the plain literals, while texts built with arg go to the QString overload; fromLatin1
  // reads one character per byte, so literals passed here should stay within Latin-1.
  void Add(const char* call) { Calls << QString::fromLatin1(call); }
};

}  // namespace zr::core::neighbours
