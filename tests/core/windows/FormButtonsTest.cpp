// The pager bar widget: buttons, captions and the click it fires.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "core/windows/FormButtons.h"

namespace zr::core::windows {
namespace {

class FormButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pager.SetNBPage(12);
    pager.show();
  }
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
  Press("5");
  EXPECT_EQ(pager.ShownPages(), (QList<int>{3, 4, 5, 6, 7}));
  EXPECT_EQ(pager.PageIndex(), 5);
  EXPECT_EQ(pager.Button(4)->text(), "5");
  EXPECT_EQ(clicks.count(), 3);
}

TEST_F(FormButtonsTest, NextOnTheLastPageStillFiresTheClick) {
  // An owner restoring its last page after a reload: ">" is still enabled.
  pager.SetPageIndex(12);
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
  pager.setProperty("NBPage", 0);
  EXPECT_TRUE(pager.ShownPages().isEmpty());
}

}  // namespace
}  // namespace zr::core::windows
