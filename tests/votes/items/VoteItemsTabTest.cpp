// The vote items tab offscreen, filled from the demo vote through the real load.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QToolButton>

#include "tests/apps/AppsSimFixture.h"
#include "ui_VoteItemsTab.h"
#include "votes/items/windows/VoteItemsTab.h"

namespace zr::votes {
namespace {

using namespace zr::apps;

// Shows the tab and fills it from the demo vote before each test. The tests then work its widgets
// and read the result from the views or from the tab's item model.
class VoteItemsTabTest : public test::AppsSimTest {
 protected:
  void SetUp() override {
    // An override replaces the base's method, so the simulated environment has to be set up by
    // this call before the demo vote is loaded.
    AppsSimTest::SetUp();
    tab.resize(1240, 520);
    // The tab must be visible and laid out, because a test clicks at a position taken from a row's
    // rectangle.
    tab.show();
    tab.Fill(LoadDemo(5301, TServiceType::Vote));
  }
  Ui::TVoteItemsTab& ui() { return tab.Form(); }
  QString Shown(QListView* view, int row) { return view->model()->index(row, 0).data().toString(); }

  // Built with the fixture, before SetUp runs, and destroyed after TearDown.
  TVoteItemsTab tab;
};

TEST_F(VoteItemsTabTest, TheDemoVoteFillsTheColumns) {
  ASSERT_EQ(ui().ListBoxFields->model()->rowCount(), 3);
  EXPECT_EQ(Shown(ui().ListBoxFields, 1), "Bags");
  EXPECT_EQ(Shown(ui().ListBoxSubVotes, 1), "Delivery rating");
  EXPECT_EQ(Shown(ui().ListBoxSubInquiries, 2), "Quiz");  // 5102
  EXPECT_EQ(Shown(ui().ListBoxItemsCosts, 0), "None");
  EXPECT_EQ(Shown(ui().ListBoxDirectLink, 1), "new");
  // The choosers stay disabled until a row is opened for editing.
  EXPECT_FALSE(ui().ComboBoxSubInquiries->isEnabled());
}

TEST_F(VoteItemsTabTest, EditApplyAndTheSubVoteArea) {
  tab.SelectRow(0);
  ui().ImageEdit->click();
  EXPECT_EQ(ui().EditInsertItem->text(), "Shoes");
  ui().ComboBoxSubVotes->setCurrentIndex(1);
  ui().ImageInsertCost->click();  // applies the sub vote
  EXPECT_EQ(tab.Items().Entry(SubVoteIDs, 0), "5301");
  EXPECT_FALSE(ui().ComboBoxSubVotes->isEnabled());
  EXPECT_EQ(ui().ComboBoxSubVotes->currentIndex(), 0);
  tab.SelectRow(2);
  QListView* hints = ui().ListBoxHints;
  // A double click in the hints column opens the whole row for editing, which enables the sub vote
  // chooser again after the apply above disabled it.
  QTest::mouseDClick(hints->viewport(), Qt::LeftButton, {},
                     hints->visualRect(hints->model()->index(2, 0)).center());
  EXPECT_TRUE(ui().ComboBoxSubVotes->isEnabled());
  // Differs from row 1's "Bags" in case alone and is refused with a message. Row 2 stays open for
  // editing, so the next Return updates it.
  ui().EditInsertItem->setText("bags");
  QTest::keyClick(ui().EditInsertItem, Qt::Key_Return);
  ASSERT_EQ(Dialogs().CallsOf("ShowPlainMessage").size(), 1u);
  EXPECT_EQ(Dialogs().CallsOf("ShowPlainMessage")[0].Texts[0], "Item in list already.");
  ui().EditInsertItemVoteLimit->setText("9");
  ui().EditInsertItem->setText("Watches");
  QTest::keyClick(ui().EditInsertItem, Qt::Key_Return);
  EXPECT_EQ(Shown(ui().ListBoxItemsVotesLimits, 2), "9");
  EXPECT_EQ(Shown(ui().ListBoxSubInquiries, 2), "Quiz");  // 5102
}

TEST_F(VoteItemsTabTest, ClearLeavesOnlyNoneInTheChoosers) {
  ui().ButtonClear->click();
  EXPECT_EQ(ui().ListBoxFields->model()->rowCount(), 0);
  EXPECT_EQ(ui().ComboBoxSubVotes->count(), 1);
  EXPECT_EQ(ui().ComboBoxSubVotes->itemText(0), "None");
  ui().EditInsertItem->setText("Fresh");
  ui().ImageInsertItem->click();
  // With no rows left, numbering starts again at 1.
  EXPECT_EQ(tab.Items().Entry(ItemIDs, 0), "1");
}

}  // namespace
}  // namespace zr::votes
