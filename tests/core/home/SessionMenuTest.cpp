// One table over the recorded neighbouring windows: every session-menu
// entry, badge and settings-hub entry opens its window as it should; the
// documents receiver opens one chat; "ActionSocial" opens the own page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>

#include "core/home/windows/AccountSettings.h"
#include "tests/core/home/HomeWindowsFixture.h"

namespace zr::core::home {
namespace {

// Clicks the entries of the session menu and of the settings hub and compares the recorder's calls
// with the exact list expected, so a missing, extra or misordered window fails. An EntryCase pairs
// a button's object name with those calls, and the loops clear the recorder before each click. The
// menu belongs to the connected-user page that CreateWindows builds, while most hub cases make
// their own TAccountSettings after SignInDemo. The remaining cases cover who may open the hub,
// where it appears, the documents chat, the own social page and the badges.
struct EntryCase {
  const char* entry;
  QStringList calls;
};

TEST_F(HomeWindowsTest, EveryMenuEntryAndBadgeOpensItsWindow) {
  SignInDemo();
  CreateWindows();
  // A badge may open its entry's window with other settings: "Text3" lists recharges with
  // CheckBoxNewOnly=0, its badge with 1. "RoundRectSalesNotifs" records two calls, and their order
  // counts.
  const EntryCase cases[] = {
      {"TextBalances", {"TAccountBalance modeless"}},
      {"Text3", {"TAccountRecharges modeless BNewWithdraw=0 CheckBoxNewOnly=0"}},
      {"RoundRectRechargeNotif", {"TAccountRecharges modeless BNewWithdraw=0 CheckBoxNewOnly=1"}},
      {"Text4", {"TAccountTransfers modeless"}},
      {"Text5", {"TPurshasesList modeless"}},
      {"Text6", {"TAccountBillsPayments modeless"}},
      {"TextSales", {"TProductsSales modeless"}},
      {"RoundRectSalesNotifs",
       {"TAccountBillsSettled created CheckBoxNewOnly=1", "TProductsSales modeless"}},
      {"TextPublishedBills", {"TPublishedBills modeless"}},
      {"RoundRectPaidBillsNotifs", {"TAccountBillsSettled modal CheckBoxNewOnly=1"}},
      {"TextProducts", {"TProductsLit modal"}},
      {"TextPublishedProducts", {"TProductPublishList modal"}},
      {"TextAds", {"TAccountAdvitisingsList modal"}},
      {"TextDeliveries", {"TZRDeliveries modal"}},
      {"TextSMSGenerator", {"TSMSBuilder modal"}},
      {"TextUssd", {"TUssdFolders modal DisplayType=1"}},
      {"TextCRM", {"TCRMFiles modeless"}},
      {"TextVotes", {"TUssdFolders modal DisplayType=3"}},
      {"TextActionsScheduler", {"TEvenSchedulerList modal"}},
      {"Text8", {"TSMSSettings modal"}},
      {"TextCustomers", {"TCustomersFiles modeless"}},
  };
  for (const EntryCase& c : cases) {
    recorder->Calls.clear();
    auto* entry = Child<QPushButton>(page.get(), c.entry);
    // Stops at a name that is not found, since the click below needs a real button.
    ASSERT_TRUE(entry) << c.entry;
    entry->click();
    EXPECT_EQ(recorder->Calls, c.calls) << c.entry;
  }
  // "My Applications" also starts the countries and sectors loader.
  Settle();
  // The loader opens no neighbouring window, so it leaves its trace among the simulator's requests
  // and not in the recorder.
  EXPECT_FALSE(RequestsOf("ZR_COUNTRIES").empty());
}

TEST_F(HomeWindowsTest, SettingsOpensTheHubForRootAndTheOwnRecordOtherwise) {
  // RootUser 0: the settings entry leads straight to the user's own record, without the hub.
  SignInDemo(1, 0);
  CreateWindows();
  Child<QPushButton>(page.get(), "LabelSettings")->click();
  EXPECT_EQ(recorder->Calls, QStringList{"TAccountsUsersForm modal UserID=2001"});

  SignInDemo(1, 1);
  recorder->Calls.clear();
  // Has to be queued before the click: the modal hub keeps the click from returning, and the zero
  // timer fires inside the hub's own event loop to close it.
  CloseNextModal();
  Child<QPushButton>(page.get(), "LabelSettings")->click();
  // The hub is a real window here, not a recorded neighbour, so its traces are the user's picture
  // request and the object found under the page. Unlike a tile's icon, the picture is asked for
  // even with image 0.
  EXPECT_TRUE(recorder->Calls.isEmpty());
  EXPECT_TRUE(pictures.contains("Image 2001/2/2/0")) << pictures.join("; ").toStdString();
  EXPECT_TRUE(page->findChild<TAccountSettings*>());
}

TEST_F(HomeWindowsTest, EveryHubEntryOpensItsWindow) {
  SignInDemo();
  TAccountSettings hub;
  hub.show();
  // The empty list for "TextZRStatistics" is a check as well: its click must reach no neighbouring
  // window. "Text3" is also a name in the session menu, but the lookup is made within the hub,
  // where it opens the users list.
  const EntryCase cases[] = {
      {"LabelAccountInfos", {"TAccountSettingsDetails modal AccountID=1001"}},
      {"Text2", {"TAccountPrivAndAlerts modal AccountID=1001"}},
      {"TextPhotos", {"TAccountPhotos LoadForm AccountID=1001 UserID=2001"}},
      {"TextSMS", {"TSMSSettings modal"}},
      {"TextUssdCodes", {"TUssdListCodes modal"}},
      {"TextCashCollect", {"TUssdList modal DisplayType=4 AppID=0"}},
      {"TextMarket", {"TUssdList modal DisplayType=5 AppID=0"}},
      {"TextFinancialSettlement", {"TSettlementSettings modal"}},
      {"TextFinancialOperators", {"TFinancialOperatorsIdentifiers modal"}},
      {"TextZRStatistics", {}},
      {"Text3", {"TAccountUsersList modal"}},
      {"TextRelations", {"TAccountUsersRelations AccountID=1001 UserID=2001 images=0,0"}},
      {"TextChangeLoginPassword", {"TChangePassword modal TabItemLogin"}},
      {"TextChangeFinancialCode", {"TChangePassword modal TabItemFinancial"}},
  };
  for (const EntryCase& c : cases) {
    recorder->Calls.clear();
    Child<QPushButton>(&hub, c.entry)->click();
    EXPECT_EQ(recorder->Calls, c.calls) << c.entry;
  }
  for (const char* business : {"TextCashCollect", "TextUssdCodes", "TextMarket"})
    EXPECT_FALSE(Child<QWidget>(&hub, business)->isHidden()) << business;
}

TEST_F(HomeWindowsTest, APersonalAccountSeesNoBusinessServices) {
  // Account type 0 hides the three business entries that type 1 shows in the case above; the SMS
  // entry stays for both.
  SignInDemo(0, 1);
  TAccountSettings hub;
  hub.show();
  for (const char* business : {"TextCashCollect", "TextUssdCodes", "TextMarket"})
    EXPECT_TRUE(Child<QWidget>(&hub, business)->isHidden()) << business;
  EXPECT_FALSE(Child<QWidget>(&hub, "TextSMS")->isHidden());
}

TEST_F(HomeWindowsTest, TheHubOpensInTheMiddleOfTheScreen) {
  SignInDemo();
  TAccountSettings hub;
  // Puts the hub in the corner first, so one that merely stayed where it was would fail.
  hub.move(0, 0);
  hub.show();
  const QPoint middle = hub.screen()->availableGeometry().center();
  // QRect::center rounds to whole pixels, so one pixel off on each axis, a length of 2, still
  // counts as the middle.
  EXPECT_LE((hub.geometry().center() - middle).manhattanLength(), 2) << hub.pos().x();
}

TEST_F(HomeWindowsTest, SendDocumentsOpensOneChatAndIgnoresASecondClick) {
  SignInDemo();
  TAccountSettings hub;
  hub.show();
  int done = 0;
  // A counter rather than a flag, so that a second finish for the ignored click would show as 2.
  QObject::connect(&hub, &TAccountSettings::DocumentsReceiverDone, [&] { ++done; });
  Child<QPushButton>(&hub, "TextSendDocuments")->click();
  EXPECT_TRUE(hub.Loading());
  Child<QPushButton>(&hub, "TextSendDocuments")->click();
  ASSERT_TRUE(WaitFor([&] { return done == 1; }));
  Settle();
  // The condition never holds, so this just waits its time out, leaving a second request or chat
  // the chance to turn up before they are counted.
  WaitFor([] { return false; }, 100);
  EXPECT_EQ(RequestsOf("GET_SEND_DOCUMENTS_ID").size(), 1u);
  QStringList expected(12);
  expected[0] = "1001";
  expected[1] = "0";
  EXPECT_EQ(RequestsOf("GET_SEND_DOCUMENTS_ID")[0].slotList, expected);
  EXPECT_EQ(recorder->Calls, QStringList{"TZRMessage ZRSendMessageDirect ContactUserID=6006 "
                                         "ContactName=Awa Ndiaye CreateOnly=0 OpenMode=0"});
  EXPECT_FALSE(hub.Loading());
  EXPECT_EQ(Login().Identity.Get().AccountID, 1001);

  // A refused request still ends with DocumentsReceiverDone, but opens no chat.
  Sim().SetReply("GET_SEND_DOCUMENTS_ID", {"NO", "none"});
  recorder->Calls.clear();
  Child<QPushButton>(&hub, "TextSendDocuments")->click();
  ASSERT_TRUE(WaitFor([&] { return done == 2; }));
  EXPECT_TRUE(recorder->Calls.isEmpty());
}

TEST_F(HomeWindowsTest, ActionSocialOpensTheOwnPageOrShowsTheLoadedOne) {
  SignInDemo();
  CreateWindows();
  page->ActionSocial();
  EXPECT_EQ(recorder->Calls,
            QStringList{"TAccountSocialForm LoadSocialPage AccountID=1001 UserID=2001 others=0"});
  recorder->Calls.clear();
  // With the recorder reporting the social page as loaded, the same action shows it and does not
  // load it again.
  recorder->SocialActivities = true;
  page->ActionSocial();
  EXPECT_EQ(recorder->Calls, QStringList{"TAccountSocialForm show"});
}

TEST_F(HomeWindowsTest, BadgesShowNonZeroCounts) {
  CreateWindows();
  auto* badge = Child<QWidget>(page.get(), "RoundRectSalesNotifs");
  page->show();
  page->SetBadgeCount(TBadge::Sales, "3");
  EXPECT_FALSE(badge->isHidden());
  page->SetBadgeCount(TBadge::Sales, "0");
  EXPECT_TRUE(badge->isHidden());
  // The badge is already hidden by "0", so this checks that an empty count does not bring it back.
  page->SetBadgeCount(TBadge::Sales, "");
  EXPECT_TRUE(badge->isHidden());
}

}  // namespace
}  // namespace zr::core::home
