// The matches, odds and events windows offscreen against the simulator: the
// load's filter, a row added and saved, switches undone, the odds' cleaning,
// and overlapping events loads.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "apps/common/GridModel.h"
#include "platform/settings/RegionalSettings.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/core/PinnedRegional.h"
#include "ui_CompetitionMatchEvents.h"
#include "ui_CompetitionMatches.h"
#include "ui_CompetitionMatchesOdds.h"
#include "votes/competitions/MatchEventsRequests.h"
#include "votes/competitions/MatchRequests.h"
#include "votes/competitions/OddsRequests.h"
#include "votes/competitions/windows/CompetitionMatchEvents.h"
#include "votes/competitions/windows/CompetitionMatches.h"
#include "votes/competitions/windows/CompetitionMatchesOdds.h"

namespace zr::votes {
namespace {

using test::WaitUntil;

// Common ground for the match, odds and events tests. AppsSimTest supplies the simulator and the
// record of requests; this layer sets the regional formats and adds Sent, which waits for a
// request and hands back its slots for comparison.
class BetWindowsTest : public test::AppsSimTest {
 protected:
  void SetUp() override {
    AppsSimTest::SetUp();
    // Set before a window is built, so the date and time texts compared below come from
    // default-constructed settings and not from the machine's locale.
    settings::SetRegional(settings::FormatSettings());
  }
  // The last request of a command once `count` of them arrived.
  QStringList Sent(const char* command, size_t count) {
    // A timeout is a non-fatal failure, since ASSERT cannot be used in a function that returns a
    // value. The caller then gets the last request that did arrive, or an empty list.
    EXPECT_TRUE(WaitUntil([&] { return RequestsOf(command).size() >= count; }));
    return RequestsOf(command).empty() ? QStringList() : RequestsOf(command).back().slotList;
  }
};

// Drives one matches window whose openers are replaced by recorders, so a test can see which child
// window would open, and with which ids, without creating it.
class MatchesTest : public BetWindowsTest {
 protected:
  void SetUp() override {
    BetWindowsTest::SetUp();
    matches = std::make_unique<TCompetitionMatches>(TMatchesOpeners{
        [this](qint64 header, const QString& id, const QString& competition) {
          opened << QStringLiteral("odds %1 %2 %3").arg(header).arg(id, competition);
        },
        [this](qint64 match) { opened << QStringLiteral("events %1").arg(match); },
        [this](const TMatchesView&, qint64 header, const QString& id) {
          opened << QStringLiteral("single %1 %2").arg(header).arg(id);
          // Stands for the single view's answer to whether it saved. After true the matches window
          // sends a new load request.
          return singleSaves;
        }});
    // A fixed clock makes the requested period and the start of a row added by hand predictable:
    // 15/3/2024 at 18:00:00.
    matches->SetClock([] { return QDateTime(QDate(2024, 3, 15), QTime(18, 0)); });
    // Three matches, whichever days the window asks for.
    Sim().SetReply(
        kMatchesLoadCommand,
        {"3", "12`13`14`", "4455`4456`4457`", "1`0`1`", "31`31`32`", "Live`Scheduled`Finished`",
         "Lions`Bulls`Sharks`", "Eagles`Hawks`Tigers`", "2-1`0-0`3-3`", "1-0`0-0`1-2`", "C7`C8`C9`",
         "18:00:00`20:00:00`16:30:00`", "15/12/2026`16/12/2026`14/12/2026`", "", "0`0`1`", "0`0`1`",
         "0`0`4-2`", "31`31`32`"});
  }
  // Counts the earlier loads first, so it can be called again in the same test. It waits for one
  // more request and for an idle window, because the reply must be in the grid before the caller
  // reads it. A failed ASSERT leaves this helper, not the calling test.
  void OpenOn(const QString& id) {
    const size_t before = RequestsOf(kMatchesLoadCommand).size();
    matches->Prepare(5301, id);
    matches->show();
    ASSERT_TRUE(WaitUntil(
        [&] { return RequestsOf(kMatchesLoadCommand).size() > before && !matches->Busy(); }));
  }
  // Returns the slots of the save it triggers and comes back once the window is idle, so the
  // answer has been handled by then. A reply meant for this save has to be set before the call.
  QStringList Save() {
    const size_t before = RequestsOf(kMatchesSaveCommand).size();
    matches->ActionSave();
    const QStringList s = Sent(kMatchesSaveCommand, before + 1);
    EXPECT_TRUE(WaitUntil([&] { return !matches->Busy(); }));
    return s;
  }
  Ui::TCompetitionMatches& ui() { return matches->Form(); }

  std::unique_ptr<TCompetitionMatches> matches;
  // Calls to the openers, in order, as text such as "events 4455".
  QStringList opened;
  bool singleSaves = false;
};

TEST_F(MatchesTest, ARowAddedByHandIsSavedAndTheWindowReloads) {
  OpenOn("31");
  // 31 and 5301 are the arguments of Prepare. The period begins and ends on the clock's day,
  // written without a leading zero in the month.
  EXPECT_EQ(RequestsOf(kMatchesLoadCommand)[0].slotList,
            (QStringList{"31", "1001", "1", "15/3/2024", "15/3/2024", "5301", "", "", "", "", ""}));
  EXPECT_EQ(matches->Matches().Rows(), 3);
  EXPECT_EQ(ui().TextCount->text(), "3");

  ui().EditTeam1->setText("Lions");
  ui().EditTeam2->setText("Eagles");
  ui().EditHalfTime->setText("1-0");
  ui().EditFullTime->setText("2-1");
  ui().EditCustomID->setText("C7");
  ui().EditStatus->setText("Live");
  // No row is being edited here, so the click adds one and then empties the editors.
  ui().ImageInsert->click();
  ASSERT_EQ(matches->Matches().Rows(), 4);
  EXPECT_EQ(ui().EditTeam1->text(), "");
  // The new row goes to the top. The loaded first row also has Lions as its first team but is
  // ticked, so the unticked box is what identifies the added one.
  const QModelIndex team1 = ui().StringGridList->model()->index(0, MatchTeam1);
  EXPECT_EQ(team1.data().toString(), "Lions");
  EXPECT_EQ(team1.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);

  const QStringList s = Save();
  ASSERT_EQ(s.size(), 32);
  // One of the four rows is sent: the three loaded ones are unchanged. Per-row slots are lists in
  // which a backtick ends each entry, hence "18:00:00`" for a single row.
  EXPECT_EQ(s[2], "1");
  EXPECT_EQ(s[5], "18:00:00`");
  EXPECT_EQ(s[8], "15/3/2024`");
  EXPECT_EQ(s[7], "Lions`");
  EXPECT_EQ(s[20], "31`");
  EXPECT_EQ(s[17], "5301");
  ASSERT_TRUE(WaitUntil([&] { return !Dialogs().CallsOf("ShowPlainMessage").empty(); }));
  EXPECT_EQ(Dialogs().CallsOf("ShowPlainMessage")[0].Texts, QStringList{"Matches saved."});
  EXPECT_TRUE(matches->Validated());
  // An accepted save is followed by a second load.
  ASSERT_TRUE(WaitUntil([&] { return RequestsOf(kMatchesLoadCommand).size() == 2; }));
}

TEST_F(MatchesTest, ATickUndoneSendsNothingAndARefusalKeepsTheRows) {
  OpenOn("31");
  auto* model = ui().StringGridList->model();
  // The tick on the first team is the reverse of MatchDisabled: unticking row 1 stores "1" there.
  model->setData(model->index(1, MatchTeam1), Qt::Unchecked, Qt::CheckStateRole);
  EXPECT_EQ(matches->Matches().Entry(MatchDisabled, 1), "1");
  model->setData(model->index(1, MatchTeam1), Qt::Checked, Qt::CheckStateRole);
  // A first slot other than an acceptance, here "NO" with a message, makes the save refused.
  Sim().SetReply(kMatchesSaveCommand, {"NO", "Closed competition"});
  const QStringList s = Save();
  // The request still goes out, but with a row count of 0 and empty lists, because ticking the box
  // again took the change back.
  EXPECT_EQ(s[2], "0");
  EXPECT_EQ(s[4], "");
  ASSERT_TRUE(WaitUntil([&] { return !Dialogs().CallsOf("ShowPlainMessage").empty(); }));
  EXPECT_FALSE(matches->Validated());
  EXPECT_EQ(matches->Matches().Rows(), 3);
  // A refusal does not trigger a reload, so the three rows stay as they were.
  EXPECT_EQ(RequestsOf(kMatchesLoadCommand).size(), 1u);
}

TEST_F(MatchesTest, EditingARowMarksItOnlyWhenAScoredTextChanges) {
  OpenOn("31");
  matches->EditRow(1);
  EXPECT_EQ(ui().EditTeam1->text(), "Bulls");
  EXPECT_EQ(ui().DateEditStart->date(), QDate(2026, 12, 16));
  // The group is written back to the row without setting MatchUpdated, whereas the status change
  // further down sets it to "1".
  ui().EditGroup->setText("99");
  matches->InsertOrApply();
  EXPECT_EQ(matches->Matches().Entry(MatchGroup, 1), "99");
  EXPECT_EQ(matches->Matches().Entry(MatchUpdated, 1), "0");
  matches->EditRow(1);
  ui().EditStatus->setText("Postponed");
  matches->InsertOrApply();
  EXPECT_EQ(matches->Matches().Entry(MatchUpdated, 1), "1");
  // A first team made up of spaces counts as blank, so no fourth row appears.
  ui().EditTeam1->setText("  ");
  matches->InsertOrApply();
  EXPECT_EQ(matches->Matches().Rows(), 3);
}

TEST_F(MatchesTest, AnEditedRowSendsItsUntouchedStartAsLoadedInEveryLocale) {
  for (const QLocale& locale : test::RoundTripLocales()) {
    SCOPED_TRACE(locale.name().toStdString());
    // Pinned before the load and kept until the end of the turn, so reading the reply, filling the
    // editors and writing the save all happen under the same locale.
    const test::TPinnedRegional pinned(locale);
    OpenOn("31");
    matches->EditRow(1);
    EXPECT_EQ(ui().DateEditStart->date(), QDate(2026, 12, 16));
    EXPECT_EQ(ui().TimeEditStart->time(), QTime(20, 0));
    ui().EditStatus->setText("Postponed");  // a changed score sends the row
    matches->InsertOrApply();
    EXPECT_EQ(matches->Matches().Entry(MatchUpdated, 1), "1");
    const QStringList s = Save();
    ASSERT_EQ(s.size(), 32);
    // Row 1 of the reply starts at 20:00:00 on 16/12/2026. The time and date pass through the two
    // editors and must come out in the same form.
    EXPECT_EQ(s[5], "20:00:00`");
    EXPECT_EQ(s[8], "16/12/2026`");
    test::ExpectNoLocaleDateTexts(s);
  }
}

TEST_F(MatchesTest, SeveralCompetitionsOpenTheSingleViewAndReloadAfterItsSave) {
  OpenOn("31,32");
  // With two competitions loaded there is no single one a new row could belong to. The insert
  // button is disabled, and Enter in the team box must not get around that.
  EXPECT_FALSE(ui().ImageInsert->isEnabled());
  ui().EditTeam1->setText("Lions");
  ui().EditTeam2->setText("Eagles");
  ui().EditHalfTime->setText("1-0");
  ui().EditFullTime->setText("2-1");
  emit ui().EditTeam1->returnPressed();
  EXPECT_EQ(matches->Matches().Rows(), 3);
  // Row 2 belongs to competition 32 in the reply, so the single view is asked for 32, not for the
  // first id in the list.
  matches->SelectRow(2);
  matches->OpenOdds();
  EXPECT_EQ(opened, QStringList{"single 5301 32"});
  singleSaves = true;
  auto* model = ui().StringGridList->model();
  // In this mode a tick opens the single view too. The row itself stays enabled, as the check
  // after the reload shows.
  model->setData(model->index(0, MatchTeam1), Qt::Unchecked, Qt::CheckStateRole);
  EXPECT_EQ(opened.size(), 2);
  ASSERT_TRUE(WaitUntil([&] { return RequestsOf(kMatchesLoadCommand).size() == 2; }));
  ASSERT_TRUE(WaitUntil([&] { return !matches->Busy(); }));
  EXPECT_EQ(matches->Matches().Entry(MatchDisabled, 0), "0");

  opened.clear();
  // The same window goes back to one competition, and now the odds and events openers are called
  // directly with match 4455 of row 0.
  OpenOn("31");
  matches->SelectRow(0);
  matches->OpenOdds();
  matches->OpenEvents();
  EXPECT_EQ(opened, (QStringList{"odds 5301 4455 31", "events 4455"}));
}

TEST_F(BetWindowsTest, OddsSaveOneSwitchedRowCleanedAsShown) {
  TCompetitionMatchesOdds odds;
  odds.Prepare(5301, "4455", "31");
  ASSERT_TRUE(WaitUntil([&] { return !RequestsOf(kOddsLoadCommand).empty() && !odds.Busy(); }));
  EXPECT_EQ(RequestsOf(kOddsLoadCommand)[0].slotList, (QStringList{"4455", "1001", "31", "", ""}));
  ASSERT_EQ(odds.Odds().Rows(), 3);
  // Written straight into the table, so the name holds characters that the save has to clean.
  odds.Odds().Table().Write(OddsNames, 1, "Home,Draw&Co");
  auto* model = odds.Form().StringGridList->model();
  // Ticking the box marks row 1 as changed, which is what gets it into the save; the other two
  // rows stay out.
  model->setData(model->index(1, OddsAutoUpdate), Qt::Checked, Qt::CheckStateRole);
  odds.ActionSave();
  const QStringList s = Sent(kOddsSaveCommand, 1);
  EXPECT_EQ(s[2], "1");
  EXPECT_EQ(s[4], "2`");
  // The comma becomes five asterisks and the ampersand is dropped: "Home,Draw&Co" turns into
  // "Home*****DrawCo".
  EXPECT_EQ(s[6], "Home*****DrawCo`");
  EXPECT_EQ(s[11], "5301");
  ASSERT_TRUE(WaitUntil([&] { return RequestsOf(kOddsLoadCommand).size() == 2 && !odds.Busy(); }));
  EXPECT_EQ(Dialogs().CallsOf("ShowPlainMessage")[0].Texts, QStringList{"Odds saved."});
  EXPECT_TRUE(odds.Validated());
}

TEST_F(BetWindowsTest, OverlappingEventsLoadsShowOneWholeReply) {
  TCompetitionMatchEvents events;
  // The two replies differ in row count and letters, four rows of a to d against one row of z, so
  // a grid mixed from both would show.
  QStringList big(22);
  big[0] = "4";
  big[19] = "1";
  for (int c = 1; c <= 16; ++c)
    if (c != 19) big[c] = "a`b`c`d`";
  QStringList small(22);
  small[0] = "1";
  small[19] = "1";
  for (int c = 1; c <= 16; ++c) small[c] = "z`";
  Sim().SetRules(kMatchEventsCommand, {{{}, big, 1}, {{}, small, -1}});
  // Holds the first load open, so that the second one starts while it is still pending.
  Sim().SetFault(sim::Fault::NoAnswer);
  events.Prepare(4455);
  // The fault may be lifted only after the first request has arrived; otherwise that request could
  // be answered at once and nothing would overlap.
  ASSERT_TRUE(WaitUntil([&] { return RequestsOf(kMatchEventsCommand).size() == 1; }));
  Sim().SetFault(sim::Fault::None);
  events.ActionLoad();
  // Released until it lets go: the held request may reach its wait only later.
  ASSERT_TRUE(WaitUntil([&] {
    Sim().ReleaseHung();
    return RequestsOf(kMatchEventsCommand).size() >= 2 && !events.Busy();
  }));
  const QStringList s = RequestsOf(kMatchEventsCommand)[0].slotList;
  EXPECT_EQ(s[0], "1001");
  EXPECT_EQ(s[1], "4455");
  EXPECT_EQ(s[12], "0");
  // Either reply may be the one left on screen. With four rows the last must read d, otherwise the
  // first must read z.
  const int rows = events.Grid().rowCount();
  if (rows == 4)
    EXPECT_EQ(events.Grid().Cell(3, 0), "d");
  else
    EXPECT_EQ(events.Grid().Cell(0, 0), "z") << rows;
}

}  // namespace
}  // namespace zr::votes
