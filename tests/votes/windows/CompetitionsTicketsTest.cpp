// The bet tickets list, a ticket's details and its update offscreen against
// the simulator: filters sent, paging, codes shown, and an update refused
// after a load that was not answered "OK".
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "apps/common/windows/PagedGrid.h"
#include "core/windows/FormButtons.h"
#include "tests/apps/AppsSimFixture.h"
#include "ui_CompetitionsTickets.h"
#include "ui_CompetitionsTicketsDetails.h"
#include "ui_TicketUpdate.h"
#include "votes/competitions/TicketRequests.h"
#include "votes/competitions/windows/CompetitionsTickets.h"
#include "votes/competitions/windows/CompetitionsTicketsDetails.h"
#include "votes/competitions/windows/TicketUpdate.h"

namespace zr::votes {
namespace {

using test::WaitUntil;

// Runs the tickets list with recording openers and a fixed day. Tests call Prepare or click, then
// use Loaded to wait for the display and get the slots that were sent.
class TicketsTest : public test::AppsSimTest {
 protected:
  void SetUp() override {
    AppsSimTest::SetUp();
    tickets = std::make_unique<TCompetitionsTickets>(
        TTicketsOpeners{[this](qint64 id) {
                          opened << QStringLiteral("details %1").arg(id);
                          // The details opener reports no change, while the update opener below
                          // returns true, which makes the list load again.
                          return false;
                        },
                        [this](qint64 id) {
                          opened << QStringLiteral("update %1").arg(id);
                          return true;
                        }});
    // Gives the end of the period its default: the filter test sets the start date alone and still
    // expects 15/3/2024 as the end.
    tickets->SetToday(QDate(2024, 3, 15));
    // The demo's tickets were placed on the window's today.
    ASSERT_TRUE(Sim().UseDemoModel(ZR_SIM_DEMO_DATA, QDateTime(QDate(2024, 3, 15), QTime(21, 0))));
  }
  // Waits for the n-th list request and its display.
  QStringList Loaded(size_t n) {
    // n counts list requests since the start of the test, not since the last call, so successive
    // calls pass 1, 2, 3 and so on. Waiting for idle as well means the grid and pager already show
    // that reply.
    EXPECT_TRUE(
        WaitUntil([&] { return RequestsOf(kTicketsListCommand).size() >= n && !tickets->Busy(); }));
    return RequestsOf(kTicketsListCommand).back().slotList;
  }
  Ui::TCompetitionsTickets& ui() { return tickets->Form(); }

  std::unique_ptr<TCompetitionsTickets> tickets;
  QStringList opened;
};

TEST_F(TicketsTest, FiltersAreSentAndThePagerFollowsThePages) {
  // Three pages whatever the filters: what is tested is what the window sends and shows.
  const QStringList page = {"3",
                            "7000`7001`7002`",
                            "T1`T2`T3`",
                            "Ama`Bello`Chen`",
                            "699000101`699000102`699000103`",
                            "1`2`3`",
                            "0`0`1`",
                            "```",
                            "1`0`0`",
                            "0`1`0`",
                            "0`0`1`",
                            "1`1`0`",
                            "0`1`0`",
                            "500`1000`250`",
                            "2.10`3.40`1.85`",
                            "2.10`4.00`1.85`",
                            "1050`0`0`",
                            "1050`4000`462`",
                            "XAF`XAF`XAF`",
                            "3",
                            "15/03/2024 20:00:00`15/03/2024 20:05:00``",
                            "15/03/2024 17:00:00`15/03/2024 17:10:00`15/03/2024 17:20:00`",
                            "1050`0`0`",
                            "1`2`0`"};
  // The same page with other ids, so a look at the first key tells whether page 3 is on screen.
  QStringList last = page;
  last[1] = "7006`7007`7008`";
  // A request with "3" in slot 12 gets the second set of ids; the rule without a condition answers
  // the others.
  Sim().SetRules(kTicketsListCommand, {{{{12, "3"}}, last}, {{}, page}});
  // The filters are set before Prepare, which keeps them and sends them with the first load.
  ui().EditSearch->setText("T5");
  ui().DateEditFrom->setDate(QDate(2024, 3, 1));
  ui().PopupBoxSchedule->setCurrentText("Pending");
  ui().PopupBoxStatus->setCurrentText("Win-Not Settled");
  ui().PopupBoxGateWay->setCurrentText("Ussd");
  ui().CheckBoxWithBets->setChecked(false);
  ui().EditPhone->setText("699");
  tickets->Prepare("5301");
  tickets->show();
  // Slots left out below must be sent empty. The chosen texts travel as codes: Pending as 2,
  // Win-Not Settled as 7, Ussd as 1, and the cleared box as 0.
  QStringList expected(22);
  expected[0] = "1001";
  expected[1] = "5301";
  expected[2] = "T5";
  expected[3] = "1/3/2024";
  expected[4] = "15/3/2024";
  expected[5] = "2";
  expected[6] = "7";
  expected[7] = "1";
  expected[8] = "0";
  expected[9] = "699";
  // Prepare asks with -1 instead of a page number; a page picked in the pager is sent as that
  // number.
  expected[12] = "-1";
  EXPECT_EQ(Loaded(1), expected);

  core::windows::TFormButtons& pager = tickets->Grid().Pager();
  EXPECT_TRUE(pager.isVisible());
  // The 3 comes from slot 19 of the reply, the page count.
  EXPECT_EQ(pager.DisplayText(), "1 / 3 Pages.");
  auto& grid = tickets->Grid().Model();
  ASSERT_EQ(grid.rowCount(), 3);
  // The reply holds numeric codes and flags, and the grid shows them as words.
  EXPECT_EQ(grid.Cell(0, 13), "Ussd");
  EXPECT_EQ(grid.Cell(1, 19), "Skipped");
  EXPECT_EQ(grid.Cell(0, 10), "True");
  EXPECT_EQ(ui().TextCount->text(), "3");

  // Setting the index sends nothing yet; the clicked signal starts the load.
  pager.SetPageIndex(3);
  emit pager.clicked();
  // Read before Loaded runs the event loop, while the request is still open; afterwards the
  // loading note would be gone.
  EXPECT_EQ(pager.DisplayText(), "3 / 3 Pages. Loading...");
  EXPECT_EQ(Loaded(2)[12], "3");
  EXPECT_EQ(grid.Key(0), "7006");
  ui().BReload->click();
  // Reload stays on page 3, whereas the Prepare that follows goes back to -1 and page 1.
  EXPECT_EQ(Loaded(3)[12], "3");

  tickets->Prepare("5301");
  EXPECT_EQ(Loaded(4)[12], "-1");
  EXPECT_EQ(pager.DisplayText(), "1 / 3 Pages.");
  EXPECT_EQ(pager.PageIndex(), 1);

  // No rows and a page count of 1 in slot 19: the pager is hidden and the earlier rows are
  // cleared.
  Sim().SetReply(kTicketsListCommand, {"0", "", "", "", "", "", "", "", "", "",
                                       "",  "", "", "", "", "", "", "", "", "1"});
  tickets->Prepare("5301");
  Loaded(5);
  EXPECT_FALSE(pager.isVisible());
  EXPECT_EQ(grid.rowCount(), 0);
}

TEST_F(TicketsTest, DetailsAndUpdateOpenOnTheChosenTicket) {
  // Nothing has been loaded, so no row is chosen and the opener must not be called.
  tickets->OpenDetails();
  EXPECT_TRUE(opened.isEmpty());
  tickets->Prepare("5301");
  Loaded(1);
  // The second row of the demo data is ticket 7001, the id both openers receive.
  tickets->Grid().SelectRow(1);
  ui().BOpen->click();
  EXPECT_EQ(opened, QStringList{"details 7001"});
  ui().BUpdate->click();
  EXPECT_EQ(opened.last(), "update 7001");
  // The update opener returned true, so the list is requested again, without a page number.
  EXPECT_EQ(Loaded(2)[12], "-1");
}

TEST_F(TicketsTest, DetailsShowTheVotesAndOpenTheirMatchEvents) {
  QList<qint64> events;
  // The window gets its events opener as a callback, which here just collects match ids.
  TCompetitionsTicketsDetails details([&](qint64 match) { events << match; });
  details.Prepare(7001);
  ASSERT_TRUE(
      WaitUntil([&] { return !RequestsOf(kTicketDetailsCommand).empty() && !details.Busy(); }));
  const QStringList s = RequestsOf(kTicketDetailsCommand)[0].slotList;
  EXPECT_EQ(s[0], "1001");
  EXPECT_EQ(s[1], "7001");
  EXPECT_EQ(s[12], "0");
  ASSERT_EQ(details.Grid().rowCount(), 2);
  EXPECT_EQ(details.Grid().Cell(0, 13), "True");
  // The second vote is on match 4456, so the events button must pass that id rather than the
  // ticket's.
  details.Form().StringGridList->selectRow(1);
  details.Form().BEvents->click();
  EXPECT_EQ(events, QList<qint64>{4456});
}

// The dialog is a plain member, so it is constructed together with the fixture, before SetUp runs,
// unlike the tickets window above. Its constructor therefore must not depend on what SetUp
// prepares.
class TicketUpdateTest : public test::AppsSimTest {
 protected:
  void Load(qint64 ticket) {
    // Counting first lets a test load twice and wait for the second request rather than find the
    // first one again.
    const size_t before = RequestsOf(kTicketLoadCommand).size();
    dialog.Prepare(ticket);
    ASSERT_TRUE(WaitUntil(
        [&] { return RequestsOf(kTicketLoadCommand).size() > before && !dialog.Busy(); }));
  }
  Ui::TTicketUpdate& ui() { return dialog.Form(); }
  TTicketUpdate dialog;
};

TEST_F(TicketUpdateTest, TheFourEditableBoxesAreSavedAndOkCloses) {
  // "OK" in the first slot accepts the load, the flags follow, and the last slot is the name shown
  // in the title.
  Sim().SetReply(kTicketLoadCommand, {"OK", "1", "0", "1", "0", "1", "0", "0", "A-17"});
  // Shown first because closing is checked through isVisible, which would be false from the start
  // for a dialog that was not shown.
  dialog.show();
  Load(7000);
  EXPECT_EQ(RequestsOf(kTicketLoadCommand)[0].slotList, (QStringList{"7000", "1001", "", ""}));
  EXPECT_EQ(ui().TextTitle->text(), "Ticket A-17");
  EXPECT_TRUE(ui().CheckBoxYouWin->isChecked());
  EXPECT_TRUE(ui().CheckBoxSettled->isChecked());
  EXPECT_TRUE(ui().CheckBoxDisable->isChecked());
  // The win box displays the loaded flag but cannot be changed by the user.
  EXPECT_FALSE(ui().CheckBoxYouWin->isEnabled());
  ui().CheckBoxDisable->setChecked(false);
  ui().CheckBoxRefund->setChecked(true);
  ui().BUpdate->click();
  ASSERT_TRUE(WaitUntil([&] { return !RequestsOf(kTicketSaveCommand).empty(); }));
  // Four flags follow the ticket id, and the 1 is the refund just ticked. The win and settled
  // boxes are still ticked, yet their values are not among the four.
  EXPECT_EQ(RequestsOf(kTicketSaveCommand)[0].slotList,
            (QStringList{"7000", "0", "0", "0", "1", "", "", "", "", "", ""}));
  ASSERT_TRUE(WaitUntil([&] { return !dialog.isVisible(); }));
  EXPECT_EQ(Dialogs().CallsOf("ShowPlainMessage")[0].Texts, QStringList{"Ticket updated."});
  EXPECT_TRUE(dialog.Validated());
}

TEST_F(TicketUpdateTest, ALoadNotAnsweredOkLeavesUpdateDisabled) {
  Load(7000);
  EXPECT_TRUE(ui().BUpdate->isEnabled());
  // The first load was accepted and enabled the button, so the refusal has to disable it again.
  Sim().SetReply(kTicketLoadCommand, {"NO", "Unknown ticket"});
  Load(556);
  EXPECT_FALSE(ui().BUpdate->isEnabled());
  // The refusal carries a message and no flags, so this tick does not come from it.
  EXPECT_TRUE(ui().CheckBoxCompleted->isChecked());
  // Called directly, past the disabled button: the action itself must also refuse to send.
  dialog.ActionSave();
  // Gives a request that was wrongly queued the chance to show up before the count is checked.
  QCoreApplication::processEvents();
  EXPECT_TRUE(RequestsOf(kTicketSaveCommand).empty());
}

}  // namespace
}  // namespace zr::votes
