// The linked accounts panel against the simulator, reached from the home's
// social entry: the list without passwords, the badges and preview, "New",
// "Delete" and the switch through its timer.
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include "platform/log/Log.h"
#include "social/page/links/windows/DataRepeaterLink.h"
#include "social/page/windows/PageTimers.h"
#include "tests/social/page/windows/SuggestionServicesFixture.h"
#include "tests/support/core/windows/KeyboardDriver.h"
#include "tests/support/core/windows/TabWalk.h"

namespace zr::social::page {
namespace {

// Pads the expected values with empty strings up to the request's fixed slot count: three values
// and a count of 11 give eight empty slots. A list already that long comes back unchanged.
QStringList LinkSlots(QStringList values, int count) {
  while (values.size() < count) values << QString();
  return values;
}

// Runs the panel with its sign-in steps replaced by hooks: a test sets what the sign-in to a link
// returns in linkAnswer and reads the order of session changes from switched.
class LinksPanelTest : public SuggestionServicesTest {
 protected:
  void SetUp() override {
    SuggestionServicesTest::SetUp();
    links::TLinksHooks hooks;
    // The hook reads linkAnswer when it is called, not when it is installed, so a test can change
    // the answer between two clicks on "New".
    hooks.SignInToLink = [this] { return linkAnswer; };
    hooks.ReleaseSession = [this] { switched << QStringLiteral("released"); };
    hooks.SignInAs = [this](qint64 user) { switched << QString::number(user); };
    Install(hooks);
  }

  // The own page from the home: its first messenger load asks the links.
  void OpenOwnPage() {
    page->ActionSocial();
    // Waits for the user as well as for visibility, so that the tests start on the page of user
    // 2001 and not on a form that is merely shown.
    ASSERT_TRUE(WaitFor([&] { return Form().isVisible() && Form().UserID == 2001; }));
    Finish();
  }
  links::TLinksPanel& Panel() { return *panelsService->Links(); }
  std::vector<links::TDataRepeaterLink*> Rows() {
    // Built afresh on each call from pointers the session still owns, so a list taken before a
    // reload must not be used after it. A row of another type would stay in the list as null,
    // which keeps the indexes equal to the session's.
    std::vector<links::TDataRepeaterLink*> rows;
    for (auto& row : Form().Session().DataRepeaterLink)
      rows.push_back(dynamic_cast<links::TDataRepeaterLink*>(row.get()));
    return rows;
  }
  template <class T = QWidget>
  T* Find(const char* name) {
    return Form().findChild<T*>(QString::fromLatin1(name));
  }
  static void Hover(QWidget* badge) {
    // Sent straight to the badge, so its handler has run when this returns and no real pointer
    // position matters.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(badge, &enter);
  }

  core::records::TAllResultType linkAnswer;
  QStringList switched;
};

TEST_F(LinksPanelTest, TheListShowsItsRowsAndKeepsNoPassword) {
  QStringList logged;
  // The sink writes into a local list, so it has to be taken off before the test ends; it covers
  // just the opening of the page, when the links are loaded.
  log::SetSink([&](const log::LogEntry& entry) { logged << entry.title + entry.text; });
  OpenOwnPage();
  log::SetSink({});
  const auto asked = RequestsOf("ACCOUNT_LINKS_LIST");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].slotList, LinkSlots({"1001", "2001", "2001"}, 11));
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->Name, "Fresh Farm");
  EXPECT_EQ(rows[0]->NEng, 11);
  EXPECT_EQ(rows[0]->AccountIDLink, 5010);
  EXPECT_EQ(rows[0]->UserIDLink, 6010);
  EXPECT_EQ(rows[1]->Name, "City Bakery");
  EXPECT_EQ(rows[1]->UserIDLink, 6020);
  EXPECT_FALSE(rows[0]->RoundRectLink()->isVisibleTo(rows[0]->Layer()));
  // The picture is asked for under the linked user, 6010, not under the link's own number 11 or
  // the account 5010.
  EXPECT_TRUE(asks.contains("6010 2 ImageLink 1 -1 0 0 0 0 0 -1"));
  // Neither column 4 nor 5 reaches a control, a row or the log.
  for (const QLabel* label : Find<QScrollArea>("VertScrollBoxLinks")->findChildren<QLabel*>()) {
    EXPECT_FALSE(label->text().contains("secret")) << label->text().toStdString();
    EXPECT_FALSE(label->text().contains("fresh.farm")) << label->text().toStdString();
  }
  for (const QString& line : logged) EXPECT_FALSE(line.contains("secret")) << line.toStdString();
}

TEST_F(LinksPanelTest, NotificationsBadgeTheirRowAndThePreviewSwitches) {
  OpenOwnPage();
  Sim().ClearRequests();
  panelsService->LoadLinksNotifs();
  Finish();
  const auto asked = RequestsOf("ACCOUNT_LINKS_NOTIFS");
  ASSERT_EQ(asked.size(), 1u);
  // One request covers both rows: their accounts and their users travel as two comma-joined lists
  // in the same row order, followed by the own user and nine empty slots.
  EXPECT_EQ(asked[0].slotList, LinkSlots({"5010,5020", "6010,6020", "2001"}, 12));
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0]->RoundRectLink()->isVisibleTo(rows[0]->Layer()));
  EXPECT_EQ(rows[0]->TextLinkNotif()->text(), "3");
  EXPECT_FALSE(rows[1]->RoundRectLink()->isVisibleTo(rows[1]->Layer()));

  Hover(rows[0]->RoundRectLink());
  QListWidget* preview = Find<QListWidget>("ListBoxLinksNotifPreview");
  // Stops the test on a short list, because item(1) below would be null and then dereferenced.
  ASSERT_EQ(preview->count(), 3);
  EXPECT_EQ(preview->item(1)->text(), "Kofi Mensah Trading is now a fan of your photo");
  EXPECT_TRUE(Find("PanelLinksNotifsPreview")->isVisibleTo(&Form()));

  // A click in the preview is the row's click: the switch runs on the timer.
  Dialogs().QueueSelectAction(true);
  Panel().ListBoxLinksNotifPreviewClick();
  EXPECT_FALSE(Find("PanelLinksNotifsPreview")->isVisibleTo(&Form()));
  // The click has only armed the timer; the question comes when the clock moves on by 125 ms, and
  // it takes the answer queued above.
  EXPECT_TRUE(Dialogs().CallsOf("SelectAction").empty());
  clock->Advance(125);
  const auto asks = Dialogs().CallsOf("SelectAction");
  ASSERT_EQ(asks.size(), 1u);
  EXPECT_EQ(asks[0].Texts, (QStringList{"Do you want to swith to <Fresh Farm> ?", "Confirmation"}));
  // The current session is released before the sign-in as the row's linked user, and the order in
  // this list proves it.
  EXPECT_EQ(switched, (QStringList{"released", "6010"}));
  EXPECT_FALSE(Form().Timers().LinkSwitch.Enabled());
  EXPECT_EQ(Form().Timers().Others.Interval(), 5000);
}

TEST_F(LinksPanelTest, DecliningTheSwitchChangesNothing) {
  OpenOwnPage();
  QTest::mouseClick(Rows()[1]->ImageLink(), Qt::LeftButton);
  clock->Advance(125);
  // Shows that the question was really asked, so the empty list below means a refusal and not a
  // click that went nowhere. With no answer queued, the dialog counts as declined.
  ASSERT_EQ(Dialogs().CallsOf("SelectAction").size(), 1u);
  EXPECT_TRUE(switched.isEmpty());
}

// A user beyond 32 bits signs in whole.
TEST_F(LinksPanelTest, TheSwitchCarriesTheWholeLinkedUser) {
  Sim().UseDemoModel(ZR_SIM_DEMO_DATA);
  // The user is 4294967397, which is 2^32 + 101: cut to 32 bits anywhere on the way, it would
  // arrive below as 101.
  Sim().SetReply("ACCOUNT_LINKS_LIST", {"1", "13`", "5040`", "4294967397`", "big`", "pw`",
                                        "Big Page`", "", "", "", "", ""});
  OpenOwnPage();
  ASSERT_EQ(Rows().size(), 1u);
  Dialogs().QueueSelectAction(true);
  // Climbs two parents from the badge's text to reach the name label of the same row, whose click
  // starts the switch too.
  QTest::mouseClick(Rows()[0]->TextLinkNotif()->parentWidget()->parentWidget()->findChild<QLabel*>(
                        "TextLinkName"),
                    Qt::LeftButton);
  clock->Advance(125);
  EXPECT_EQ(switched, (QStringList{"released", "4294967397"}));
}

TEST_F(LinksPanelTest, NewLinksOnlyPagesAndReloadsTheList) {
  OpenOwnPage();
  Sim().ClearRequests();
  linkAnswer.ResultBoolean = true;
  linkAnswer.ResultInteger = 5030;
  linkAnswer.ResultInteger1 = 6030;
  linkAnswer.TypeResult = QStringLiteral("0");
  Panel().TextLinkNewClick();
  Finish();
  // The refusal is made before anything is sent: type "0" ends in a message and no request.
  EXPECT_TRUE(RequestsOf("ACCOUNT_LINKS_ADD").empty());
  const auto refused = Dialogs().CallsOf("ShowMessage");
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].Texts,
            (QStringList{"Only pages or business account can be added as link", "Alert"}));

  linkAnswer.TypeResult = QStringLiteral("1");
  Panel().TextLinkNewClick();
  Finish();
  const auto added = RequestsOf("ACCOUNT_LINKS_ADD");
  ASSERT_EQ(added.size(), 1u);
  // The own account and user go first, then the account and user that the sign-in returned.
  EXPECT_EQ(added[0].slotList, (QStringList{"1001", "2001", "5030", "6030", "1", "", ""}));
  EXPECT_EQ(RequestsOf("ACCOUNT_LINKS_LIST").size(), 1u);  // "OK" loads the list again
  EXPECT_EQ(Rows().size(), 3u);  // Medina Weavers joins Fresh Farm and City Bakery

  // A refusal shows the server's text; the panel stays usable.
  linkAnswer.ResultInteger = 5010;
  // 5010 and 6010 are the pair already listed as Fresh Farm, which makes the simulator refuse the
  // addition.
  linkAnswer.ResultInteger1 = 6010;
  Panel().TextLinkNewClick();
  Finish();
  // Takes the last message, since the refusal of type "0" is still first in the record.
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage").back().Texts,
            (QStringList{"This account is already linked.", "Alert"}));
  EXPECT_FALSE(Find("AniIndicatorLoadLinks")->isVisibleTo(&Form()));
}

TEST_F(LinksPanelTest, DeleteAsksThenHidesTheRow) {
  OpenOwnPage();
  Sim().ClearRequests();
  // These pointers are used again after the deletion: the row is hidden, not destroyed, and the
  // list is not rebuilt.
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  QPushButton* remove = rows[0]->Layer()->findChild<QPushButton*>("BLinkDelete");
  remove->click();  // declined
  Finish();
  EXPECT_TRUE(RequestsOf("ACCOUNT_LINKS_DELETE").empty());
  Dialogs().QueueSelectAction(true);
  remove->click();
  Finish();
  const auto deleted = RequestsOf("ACCOUNT_LINKS_DELETE");
  ASSERT_EQ(deleted.size(), 1u);
  // The link is named by its own number, 11 for Fresh Farm, not by its account or user.
  EXPECT_EQ(deleted[0].slotList, (QStringList{"11", "", ""}));
  EXPECT_EQ(Dialogs().CallsOf("SelectAction").back().Texts,
            (QStringList{"Do you want to delete this link?", "Confirmation"}));
  EXPECT_FALSE(rows[0]->Layer()->isVisibleTo(&Form()));
  EXPECT_TRUE(rows[1]->Layer()->isVisibleTo(&Form()));
}

// The list reads as one stop: the arrows walk its rows and their "Delete".
TEST_F(LinksPanelTest, TheListIsOneStopTheArrowsWalk) {
  OpenOwnPage();
  ASSERT_EQ(Rows().size(), 2u);
  test::TKeyboardDriver keyboard;
  ASSERT_TRUE(test::TKeyboardDriver::Open(Form()));
  Finish();
  const test::TTabWalk walk = test::WalkByTab(Form(), Find("BReload"));
  ASSERT_TRUE(walk.Back);
  const test::TOneStop read = test::ReadAsOneStop(*Find("VertScrollBoxLinksContents"), walk);
  EXPECT_EQ(read.Stops.size(), 1);
  // Two rows with two clickables in each: the row itself and its "Delete".
  EXPECT_EQ(read.Clickables.size(), 4);
  EXPECT_TRUE(read.MissedByArrows.isEmpty());
  for (links::TDataRepeaterLink* row : Rows()) EXPECT_TRUE(test::EnterClicks(*row->Layer()));
}

// The messenger column is as wide as its widest row: nothing is cut at its right edge.
TEST_F(LinksPanelTest, TheMessengerColumnFitsTheOnlineSwitchAndTheDeleteButtons) {
  OpenOwnPage();
  ASSERT_EQ(Rows().size(), 2u);
  // No notifications were loaded, so the badge is shown by hand to measure the row with it.
  Rows()[0]->RoundRectLink()->show();
  const auto inside = [](QWidget* control, QScrollArea* box) {
    // Compares sideways only, in the viewport's coordinates. QRect's right edge is left + width -
    // 1, so in a viewport 200 wide a control at 150 and 50 wide ends at 199 and still fits.
    const QRect shown(control->mapTo(box->viewport(), QPoint(0, 0)), control->size());
    return shown.left() >= 0 && shown.right() < box->viewport()->width();
  };
  auto* column = Find<QScrollArea>("VertScrollBoxRight");
  auto* online = Find<QCheckBox>("CheckBoxMessengerOnlineOnly");
  ASSERT_TRUE(column && online);
  // The column widens in a later pass of the event loop.
  WaitFor([&] { return inside(online, column); });
  EXPECT_TRUE(inside(online, column));
  // A control can lie inside the column and still be squeezed, so its width is checked against its
  // size hint too.
  EXPECT_GE(online->width(), online->sizeHint().width());
  for (links::TDataRepeaterLink* row : Rows()) {
    auto* remove = row->Layer()->findChild<QPushButton*>("BLinkDelete");
    EXPECT_TRUE(inside(remove, Find<QScrollArea>("VertScrollBoxLinks")));
    // The links' list is a scroll box inside the column, so fitting the inner box does not prove
    // that the button fits the outer one.
    EXPECT_TRUE(inside(remove, column));
    EXPECT_GE(remove->width(), remove->sizeHint().width());
  }
}

// The preview's slot may outlive its row: a reload closes it, and a click
// naming a slot past the rows only closes it.
TEST_F(LinksPanelTest, APreviewOutlivingItsRowsCloses) {
  OpenOwnPage();
  panelsService->LoadLinksNotifs();
  Finish();
  Hover(Rows()[0]->RoundRectLink());
  QListWidget* preview = Find<QListWidget>("ListBoxLinksNotifPreview");
  // The preview keeps the slot of its row in this property; 7 is past the two rows listed, so the
  // click has no row to switch to.
  preview->setProperty("tag", 7);
  Panel().ListBoxLinksNotifPreviewClick();
  EXPECT_FALSE(Find("PanelLinksNotifsPreview")->isVisibleTo(&Form()));
  EXPECT_FALSE(Form().Timers().LinkSwitch.Enabled());

  Hover(Rows()[0]->RoundRectLink());
  panelsService->LoadAccountsLinks();
  // Checked before the load finishes: the preview closes as the reload starts, not when its answer
  // arrives.
  EXPECT_FALSE(Find("PanelLinksNotifsPreview")->isVisibleTo(&Form()));
  Finish();
}

TEST_F(LinksPanelTest, AFailedLoadStopsTheIndicatorAndKeepsThePanelUsable) {
  OpenOwnPage();
  Sim().SetFault(sim::Fault::Http500);
  Sim().ClearRequests();
  panelsService->LoadAccountsLinks();
  EXPECT_TRUE(Find("AniIndicatorLoadLinks")->isVisibleTo(&Form()));
  panelsService->LoadAccountsLinks();  // refused while the first runs
  Finish();
  Sim().SetFault(sim::Fault::None);
  EXPECT_FALSE(Find("AniIndicatorLoadLinks")->isVisibleTo(&Form()));
  // The two rows from the opening are gone as well: a failed reload leaves the list empty instead
  // of keeping the old rows.
  EXPECT_TRUE(Rows().empty());
  Sim().ClearRequests();
  panelsService->LoadLinksNotifs();
  Finish();
  EXPECT_TRUE(RequestsOf("ACCOUNT_LINKS_NOTIFS").empty());  // no rows, nothing to ask
}

}  // namespace
}  // namespace zr::social::page
