// The menu tab offscreen: filled from the demo inquiry through the real load,
// shared selection and scrolling, the entry row and its refusals.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "apps/menu/windows/InquiryMenuTab.h"
#include "tests/apps/AppsSimFixture.h"
#include "ui_InquiryMenuTab.h"

namespace zr::apps {
namespace {

// Shows the menu tab offscreen and drives it through its widgets. The tab keeps the menu items in
// list views side by side, one per column, so row n of each view belongs to item n; selecting,
// moving and removing have to keep the views in step. Shown reads the text of a row, and Type
// enters a text and presses Return. A test that does not call Fill starts with an empty menu.
class InquiryMenuTabTest : public test::AppsSimTest {
 protected:
  void SetUp() override {
    AppsSimTest::SetUp();
    // The column test below checks its widths against these 1240 pixels.
    tab.resize(1240, 520);
    tab.show();
  }
  Ui::TInquiryMenuTab& ui() { return tab.Form(); }
  QString Shown(QListView* view, int row) { return view->model()->index(row, 0).data().toString(); }
  void Type(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    // Setting the text alone adds nothing; Return is what commits the entry row.
    QTest::keyClick(edit, Qt::Key_Return);
  }

  TInquiryMenuTab tab;
};

TEST_F(InquiryMenuTabTest, TheDemoInquiryFillsColumnsAndChoosers) {
  EXPECT_TRUE(tab.Fill(LoadDemo(5101, TServiceType::Inquiry)));
  ASSERT_EQ(ui().ListBoxFields->model()->rowCount(), 3);
  EXPECT_EQ(Shown(ui().ListBoxFields, 0), "Opening hours");
  EXPECT_EQ(ui().ListBoxFields->model()->index(2, 0).data(Qt::CheckStateRole), Qt::Unchecked);
  EXPECT_EQ(Shown(ui().ListBoxSubInquiries, 0), "Quiz");  // 5102
  EXPECT_EQ(Shown(ui().ListBoxSubVotes, 1), "Best product");
  // An item without a cost shows "None" instead of an empty row, so the column keeps one row per
  // item.
  EXPECT_EQ(Shown(ui().ListBoxItemsCosts, 0), "None");
  EXPECT_EQ(Shown(ui().ListBoxItemsCosts, 1), "50");
  EXPECT_EQ(ui().ComboBoxSubInquiries->itemText(0), "None");
  EXPECT_EQ(ui().ComboBoxSubVotes->count(), 3);
}

// A column grows with its rows up to a bound: a 100-character item is cut
// and whole in its tooltip, as is any row a column cuts, and every column
// stays in the window.
TEST_F(InquiryMenuTabTest, ALongItemIsCutAndEveryColumnStaysInTheWindow) {
  tab.Fill(LoadDemo(5101, TServiceType::Inquiry));
  // Ten characters ten times make the 100-character item.
  const QString item = QStringLiteral("Ten chars.").repeated(10);
  Type(ui().EditInsertItem, item);
  for (int i = 0; i < 40; ++i) Type(ui().EditInsertItem, QStringLiteral("Item %1").arg(i));
  QListView* items = ui().ListBoxFields;
  // The demo fills rows 0 to 2, so the long item is row 3.
  const QModelIndex cut = items->model()->index(3, 0);
  ASSERT_EQ(cut.data().toString(), item);
  // Layouts are applied later by the event loop, and widths measured before that would be the old
  // ones.
  ASSERT_TRUE(test::WaitUntil([&] { return items->width() >= items->minimumWidth(); }));
  EXPECT_LT(items->viewport()->width(), items->fontMetrics().horizontalAdvance(item));
  EXPECT_EQ(cut.data(Qt::ToolTipRole).toString(), item);
  // A maximum of 0 means there is nothing to scroll sideways, so the columns fit in the window
  // together.
  EXPECT_EQ(ui().ScrollColumns->horizontalScrollBar()->maximum(), 0);
  EXPECT_LE(tab.minimumSizeHint().width(), 1240);
  // Each row is drawn inside its column, cut there when too long.
  for (QListView* view : ui().PanelColumns->findChildren<QListView*>()) {
    EXPECT_LE(view->minimumWidth(), items->minimumWidth()) << view->objectName().toStdString();
    for (int row = 0; row < view->model()->rowCount(); ++row)
      EXPECT_LE(view->sizeHintForIndex(view->model()->index(row, 0)).width(),
                view->viewport()->width())
          << view->objectName().toStdString() << " row " << row;
  }
}

TEST_F(InquiryMenuTabTest, AChosenRowIsChosenInEveryColumn) {
  tab.Fill(LoadDemo(5101, TServiceType::Inquiry));
  // The row is chosen in the costs column, and the other columns have to follow it.
  ui().ListBoxItemsCosts->setCurrentIndex(ui().ListBoxItemsCosts->model()->index(1, 0));
  EXPECT_EQ(tab.CurrentRow(), 1);
  for (QListView* view : {ui().ListBoxFields, ui().ListBoxHints, ui().ListBoxSubVotes})
    EXPECT_EQ(view->currentIndex().row(), 1);
  QListView* hints = ui().ListBoxHints;
  // A user's double click starts with a press, which chooses the row.
  const QPoint third = hints->visualRect(hints->model()->index(2, 0)).center();
  QTest::mouseClick(hints->viewport(), Qt::LeftButton, {}, third);
  QTest::mouseDClick(hints->viewport(), Qt::LeftButton, {}, third);
  EXPECT_EQ(ui().EditInsertItem->text(), "Talk to us");
  EXPECT_EQ(ui().EditInsertItemActivity->text(), "12");
  // The double click copied row 2 into the entry row, and the tag remembers which item the entry
  // row was filled from.
  EXPECT_EQ(tab.Menu().ItemTag(), 2);
}

TEST_F(InquiryMenuTabTest, SubVotesAndHintsMoveOnlyWhenScrolledThemselves) {
  // Enough items to leave the columns room to scroll well past position 40.
  for (int i = 0; i < 120; ++i) Type(ui().EditInsertItem, QStringLiteral("Item %1").arg(i));
  ASSERT_EQ(tab.Menu().Count(), 120);
  // Delayed layouts done: choosing the last row scrolled every column.
  QTest::qWait(100);
  // Choosing the last row has already scrolled these two, so their positions are noted here
  // instead of being taken as 0.
  const int hints = ui().ListBoxHints->verticalScrollBar()->value();
  const int subVotes = ui().ListBoxSubVotes->verticalScrollBar()->value();
  // Moving the costs column takes the items and images columns along but leaves hints and
  // sub-votes where they are.
  ui().ListBoxItemsCosts->verticalScrollBar()->setValue(40);
  EXPECT_EQ(ui().ListBoxFields->verticalScrollBar()->value(), 40);
  EXPECT_EQ(ui().ListBoxImagesIDs->verticalScrollBar()->value(), 40);
  EXPECT_EQ(ui().ListBoxHints->verticalScrollBar()->value(), hints);
  EXPECT_EQ(ui().ListBoxSubVotes->verticalScrollBar()->value(), subVotes);
  // The link is one-way: hints does not follow the others, but scrolling it moves the items column
  // to 10. Sub-votes still stays in place.
  ui().ListBoxHints->verticalScrollBar()->setValue(10);
  EXPECT_EQ(ui().ListBoxFields->verticalScrollBar()->value(), 10);
  EXPECT_EQ(ui().ListBoxSubVotes->verticalScrollBar()->value(), subVotes);
}

TEST_F(InquiryMenuTabTest, DuplicatesShowThePlainMessageAndChangeNothing) {
  Type(ui().EditInsertItem, "menu");
  // Differs from the first item in case alone, and still counts as a duplicate.
  ui().EditInsertItem->setText("MENU");
  // The button beside the cost commits the entry row as Return does, and meets the same check.
  ui().ImageInsertCost->click();
  ui().EditInsertItem->setText("Other");
  // The first item was entered without an ID and received 1, so a new item cannot take 1.
  Type(ui().EditInsertID, "1");
  const auto calls = Dialogs().CallsOf("ShowPlainMessage");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].Texts, QStringList{"Item in list already."});
  EXPECT_EQ(calls[1].Texts, QStringList{"Item ID in list already."});
  EXPECT_EQ(tab.Menu().Count(), 1);
  // A refused entry stays in its box, where it can be corrected.
  EXPECT_EQ(ui().EditInsertItem->text(), "Other");
  ui().ImageHelpHints->click();
  EXPECT_TRUE(Dialogs().CallsOf("ShowPlainMessage")[2].Texts[0].startsWith("Extended Format"));
}

TEST_F(InquiryMenuTabTest, RowOperationsFollowTheSelection) {
  tab.Fill(LoadDemo(5101, TServiceType::Inquiry));
  tab.SelectRow(2);
  // Swaps rows 2 and 1 in the columns, and the selection goes with the moved item. The removal
  // below depends on that: it must take "Talk to us" and not the row that took its place.
  ui().ImageUp->click();
  EXPECT_EQ(Shown(ui().ListBoxFields, 1), "Talk to us");
  EXPECT_EQ(Shown(ui().ListBoxActivitiesIDs, 1), "12");
  EXPECT_EQ(tab.CurrentRow(), 1);
  ui().ImageRemove->click();
  EXPECT_EQ(tab.Menu().Count(), 2);
  // "Rate our shop" was pushed down to row 2 by the move and returns to row 1 with its own vote,
  // so the columns are still in step.
  EXPECT_EQ(Shown(ui().ListBoxFields, 1), "Rate our shop");
  EXPECT_EQ(Shown(ui().ListBoxSubVotes, 1), "Best product");
  // Unticking an item changes its state.
  ui().ListBoxFields->model()->setData(ui().ListBoxFields->model()->index(0, 0), Qt::Unchecked,
                                       Qt::CheckStateRole);
  EXPECT_EQ(tab.Menu().Entry(ItemStates, 0), "0");
  // Clear removes the items but leaves the choosers filled, so a new menu can be built without
  // another load.
  ui().ButtonClear->click();
  EXPECT_EQ(ui().ListBoxFields->model()->rowCount(), 0);
  EXPECT_EQ(ui().ComboBoxSubInquiries->count(), 5);  // "None" and the account's four inquiries
}

}  // namespace
}  // namespace zr::apps
