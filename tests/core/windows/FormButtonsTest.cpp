// The pager bar widget: buttons, captions and the click it fires.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "core/windows/FormButtons.h"

namespace zr::core::windows {
namespace {

// Drives the pager bar as a user and an owner window would: the owner sets the page count and the
// page, the user clicks buttons, and the tests read back the shown pages, the current page, the
// mark and the focus. Each test starts with a fresh, visible bar of twelve pages. Buttons 2 to 6
// carry up to five page numbers, with the arrows on either side.
class FormButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pager.SetNBPage(12);
    pager.show();
  }
  // Finds the button by what the user reads, since page captions move between buttons. A disabled
  // button still matches but ignores the click. FAIL ends this helper, not the test that called
  // it.
  void Press(const QString& caption) {
    for (int i = 0; i < 9; ++i)
      if (pager.Button(i)->isVisible() && pager.Button(i)->text() == caption) {
        QTest::mouseClick(pager.Button(i), Qt::LeftButton);
        return;
      }
    FAIL() << "no visible button " << caption.toStdString();
  }
  TFormButtons pager;
};

TEST_F(FormButtonsTest, TwelvePagesNavigateAsTheBarPromises) {
  QSignalSpy clicks(&pager, &TFormButtons::clicked);
  EXPECT_EQ(pager.ShownPages(), (QList<int>{1, 2, 3, 4, 5}));
  EXPECT_FALSE(pager.Button(0)->isEnabled());
  Press(">>");
  EXPECT_EQ(pager.ShownPages(), (QList<int>{8, 9, 10, 11, 12}));
  EXPECT_EQ(pager.PageIndex(), 12);
  EXPECT_FALSE(pager.Button(8)->isEnabled());
  Press("<<");
  EXPECT_EQ(pager.ShownPages(), (QList<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(pager.PageIndex(), 1);
  // The chosen page moves to the middle of the five: 5 - 2 to 5 + 2 gives 3 to 7, with "5" on
  // button 4. Near the ends the row stops at the first or last page instead.
  Press("5");
  EXPECT_EQ(pager.ShownPages(), (QList<int>{3, 4, 5, 6, 7}));
  EXPECT_EQ(pager.PageIndex(), 5);
  EXPECT_EQ(pager.Button(4)->text(), "5");
  EXPECT_EQ(clicks.count(), 3);
}

TEST_F(FormButtonsTest, NextOnTheLastPageStillFiresTheClick) {
  // An owner restoring its last page after a reload: ">" is still enabled.
  pager.SetPageIndex(12);
  // Created after SetPageIndex, so the count covers the press alone.
  QSignalSpy clicks(&pager, &TFormButtons::clicked);
  Press(">");
  EXPECT_EQ(pager.PageIndex(), 12);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_FALSE(pager.Button(7)->isEnabled());
  EXPECT_FALSE(pager.Button(8)->isEnabled());
}

TEST_F(FormButtonsTest, FewPagesHideTheOtherButtonsAndTextIsShown) {
  pager.SetNBPage(3);
  EXPECT_EQ(pager.ShownPages(), (QList<int>{1, 2, 3}));
  EXPECT_FALSE(pager.Button(5)->isVisible());
  EXPECT_FALSE(pager.Button(6)->isVisible());
  pager.SetDisplayText("3 Pages.");
  EXPECT_EQ(pager.DisplayText(), "3 Pages.");
  EXPECT_EQ(pager.findChild<QLabel*>("DisplayLabel")->text(), "3 Pages.");
  // Sets the count through its Qt property name instead of the setter; zero pages must leave no
  // page buttons.
  pager.setProperty("NBPage", 0);
  EXPECT_TRUE(pager.ShownPages().isEmpty());
}

// An owner sets the page count, then the page, on each fresh load; the mark
// follows whichever comes last.
TEST_F(FormButtonsTest, NewPageCountOrPageIndexMovesTheMark) {
  Press("3");
  EXPECT_EQ(pager.MarkedPage(), 3);
  pager.SetNBPage(3);
  pager.SetPageIndex(1);
  EXPECT_EQ(pager.MarkedPage(), 1);
  pager.SetPageIndex(2);
  EXPECT_EQ(pager.MarkedPage(), 2);
  // With no pages there is nothing to mark, which reads as 0.
  pager.SetNBPage(0);
  EXPECT_EQ(pager.MarkedPage(), 0);
}

// Replies set the page count while the user types in the window's edit.
TEST(FormButtonsFocus, PagerMovesTheFocusOnlyAmongItsOwnButtons) {
  QWidget window;
  auto* edit = new QLineEdit(&window);
  auto* pager = new TFormButtons(&window);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(edit);
  layout->addWidget(pager);
  window.show();
  window.activateWindow();
  // Focus needs an active window, so the test stops here if the window does not become one.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  edit->setFocus();
  // The counts go up and down so that page buttons both appear and vanish while the edit has the
  // focus.
  for (const int pages : {3, 7, 1, 12}) {
    pager->SetNBPage(pages);
    pager->SetPageIndex(1);
    EXPECT_EQ(window.focusWidget(), edit) << pages << " pages";
  }
  QTest::mouseClick(pager->Button(4), Qt::LeftButton);  // page "3"
  EXPECT_EQ(pager->PageIndex(), 3);
  // The click left the focus inside the bar, so here a new count may move it, but no further than
  // the button of page 1.
  pager->SetNBPage(4);
  EXPECT_EQ(window.focusWidget(), pager->Button(2)) << "page 1 takes it within the bar";
}

}  // namespace
}  // namespace zr::core::windows
