// The vote windows as a user meets them: from the signed-in home window's
// "Votes Service", through the applications list and the access points
// list, to the vote editor and the vote statistics, each showing its demo rows.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "apps/common/windows/PagedGrid.h"
#include "apps/folders/windows/UssdFolders.h"
#include "apps/list/windows/UssdList.h"
#include "apps/neighbours/VoteWindows.h"
#include "tests/support/apps/HomeWalkFixture.h"
#include "votes/editor/windows/UssdVoteForm.h"
#include "votes/statistics/windows/VoteStatistics.h"
#include "votes/windows/VoteWindowEntries.h"

namespace zr::votes {
namespace {

using test::WaitUntil;

class VotesWalkTest : public test::HomeWalkTest {
 protected:
  void SetUp() override {
    HomeWalkTest::SetUp();
    apps::neighbours::SetVoteWindows(std::make_shared<TVoteWindows>());
  }
  void TearDown() override {
    apps::neighbours::SetVoteWindows({});
    HomeWalkTest::TearDown();
  }
};

TEST_F(VotesWalkTest, VotesServiceReachesTheEditorAndTheStatistics) {
  OpenHome();
  QStringList reached;
  WhenShown<apps::TUssdFolders>([&](apps::TUssdFolders& folders) {
    QTableWidget* grid = folders.Grid();
    EXPECT_TRUE(WaitUntil([&] { return grid->rowCount() == 4 && !folders.Loading(); }));
    WhenShown<apps::TUssdList>([&](apps::TUssdList& list) {
      EXPECT_TRUE(
          WaitUntil([&] { return list.Grid().Model().rowCount() == 2 && !list.Loading(); }));
      list.Grid().SelectRow(0);
      WhenShown<TUssdVoteForm>([&](TUssdVoteForm& editor) {
        EXPECT_TRUE(WaitUntil([&] {
          return Child<QLineEdit>(&editor, "EditName")->text() == "Best product" && !editor.Busy();
        }));
        reached << "vote editor";
      });
      Child<QPushButton>(&list, "BEdit")->click();
      WhenShown<TVoteStatistics>([&](TVoteStatistics& statistics) {
        EXPECT_TRUE(WaitUntil([&] { return !statistics.Rows().isEmpty() && !statistics.Busy(); }));
        reached << "statistics";
      });
      Child<QPushButton>(&list, "BStatistics")->click();
      reached << "access points";
    });
    grid->selectRow(3);  // "Market day votes"
    Child<QPushButton>(&folders, "BOpen")->click();
    reached << "applications";
  });
  Child<QPushButton>(home.get(), "TextVotes")->click();  // the home's session menu
  EXPECT_EQ(reached, (QStringList{"vote editor", "statistics", "access points", "applications"}));
}

}  // namespace
}  // namespace zr::votes
