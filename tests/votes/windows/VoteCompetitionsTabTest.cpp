// The competitions tab offscreen against the simulator: a games type chosen
// for an unsaved or saved vote service, transfer, new names, the save of the
// ticked entries and the windows it opens.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "tests/apps/AppsSimFixture.h"
#include "ui_VoteCompetitionsTab.h"
#include "votes/competitions/CompetitionRequests.h"
#include "votes/competitions/windows/VoteCompetitionsTab.h"

namespace zr::votes {
namespace {

using test::WaitUntil;

// Drives the competitions tab against the simulator and checks its lists, its requests and the
// windows it asks for. The tab gets the vote service's ID through a callback, so a test can turn a
// saved service into an unsaved one by setting a member. Choose picks a games type and waits for
// the load it causes, which the tests of the lists need before they touch an entry. Opened windows
// are recorded as texts in a shared list.
class CompetitionsTabTest : public test::AppsSimTest {
 protected:
  void SetUp() override {
    AppsSimTest::SetUp();
    tab = std::make_unique<TVoteCompetitionsTab>(
        [this] { return id; },
        TCompetitionsOpeners{[this](qint64 header, const QString& ids) {
                               opened << QStringLiteral("matches %1 %2").arg(header).arg(ids);
                             },
                             [this](const QString& vote) { opened << "tickets " + vote; }});
  }
  void Choose(int type) {
    // Counted before the row changes, so an earlier load can't end the wait. The row must differ
    // from the current one, as QListWidget does not signal a row that stays the same.
    const size_t before = RequestsOf(kCompetitionsLoadCommand).size();
    ui().ListBoxGamesType->setCurrentRow(type);
    ASSERT_TRUE(WaitUntil(
        [&] { return RequestsOf(kCompetitionsLoadCommand).size() > before && !tab->Busy(); }));
  }
  Ui::TVoteCompetitionsTab& ui() { return tab->Form(); }

  // 0 stands for a service not saved yet.
  qint64 id = 5301;
  std::unique_ptr<TVoteCompetitionsTab> tab;
  QStringList opened;
};

TEST_F(CompetitionsTabTest, AnUnsavedVoteServiceSendsNothing) {
  id = 0;
  ui().ListBoxGamesType->setCurrentRow(15);
  // Gives queued events a chance to run, so a request posted late would still be seen by the check
  // below.
  QCoreApplication::processEvents();
  EXPECT_TRUE(RequestsOf(kCompetitionsLoadCommand).empty());
  ASSERT_EQ(Dialogs().CallsOf("ShowMessage").size(), 1u);
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage")[0].Texts,
            (QStringList{"Save vote service first.", "Alert"}));
  tab->AllTickets();
  EXPECT_TRUE(opened.isEmpty());
  id = 5301;
  // Row 15 was already set while the service was unsaved; going through 14 makes it a change
  // again.
  Choose(14);
  Choose(15);
  EXPECT_EQ(RequestsOf(kCompetitionsLoadCommand).back().slotList,
            (QStringList{"5301", "1001", "15", "", "", "", "", "", "", "", "", ""}));
}

TEST_F(CompetitionsTabTest, TickedEntriesAndNewNamesAreSavedThenReloaded) {
  Choose(0);
  ASSERT_EQ(ui().ListBoxCompetitions->count(), 3);
  ASSERT_EQ(ui().ListBoxCompetitionsSelected->count(), 2);
  EXPECT_EQ(ui().TextSelectedCompetitionsCount->text(), "2");
  ui().ListBoxCompetitions->item(1)->setCheckState(Qt::Checked);
  ui().ListBoxCompetitions->item(2)->setCheckState(Qt::Checked);
  ui().ImageTransfer->click();
  // Two ticks add one entry: the selection started as 31 and 32, so one of the ticked entries was
  // already there and is not repeated.
  EXPECT_EQ(tab->Lists().Selected.IDs, (QStringList{"31", "32", "33"}));

  ui().EditNewCompetion->setText("Cup");
  ui().ImageAdd->click();
  EXPECT_EQ(ui().EditNewCompetion->text(), "");
  ui().EditNewCompetion->setText("Cup");
  // The box was emptied by the first addition, so the name is typed again to reach the duplicate
  // check.
  ui().ImageAdd->click();
  ASSERT_EQ(Dialogs().CallsOf("ShowMessage").size(), 1u);
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage")[0].Texts, (QStringList{"Duplicate Name", "Alert"}));

  // Entry 1 is ID 32. Unticked, it stays out of the save.
  ui().ListBoxCompetitionsSelected->item(1)->setCheckState(Qt::Unchecked);
  ui().ImageSave->click();
  ASSERT_TRUE(WaitUntil([&] { return !RequestsOf(kCompetitionsSaveCommand).empty(); }));
  const QStringList s = RequestsOf(kCompetitionsSaveCommand)[0].slotList;
  EXPECT_EQ(s.size(), 11);
  // The new name has no ID yet and goes as 0. IDs and names keep the same order, so 0 belongs to
  // "Cup".
  EXPECT_EQ(s[3], "31,33,0");
  EXPECT_EQ(s[4], "Premier Cup,Youth Trophy,Cup");
  // The first load came from Choose; the second is the reload after the save.
  ASSERT_TRUE(WaitUntil([&] { return RequestsOf(kCompetitionsLoadCommand).size() == 2; }));
  // Index 1, because the duplicate warning was recorded before it.
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage")[1].Texts,
            (QStringList{"Competitions saved.", "Server response"}));
}

TEST_F(CompetitionsTabTest, MatchesOpenOnTheChosenOrTickedCompetitions) {
  Choose(0);
  // The current row and the ticks are separate: row 1 gives 32 for one button, the ticks give
  // 31,32 for the other.
  ui().ListBoxCompetitionsSelected->setCurrentRow(1);
  ui().BThisMatches->click();
  ui().BAllMatches->click();
  // After this click the same button passes an empty ID list.
  ui().CheckBoxAllCompetitionsSelected->click();
  ui().BAllMatches->click();
  ui().BAllTickets->click();
  EXPECT_EQ(opened, (QStringList{"matches 5301 32", "matches 5301 31,32", "matches 5301 ",
                                 "tickets 5301"}));
}

}  // namespace
}  // namespace zr::votes
