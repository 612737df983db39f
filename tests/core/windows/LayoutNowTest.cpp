// A panel grown by hand in a scrolling column: the label under it moves below
// it and the column's box grows before the event loop runs again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "core/windows/LayoutNow.h"

namespace zr::core::windows {
namespace {

TEST(LayoutNow, AHandGrownPanelPushesWhatIsUnderItAndGrowsItsScrollingBox) {
  QWidget window;
  auto* box = new QScrollArea(&window);
  box->setWidgetResizable(true);
  box->resize(300, 200);
  auto* column = new QWidget;
  auto* rows = new QVBoxLayout(column);
  auto* feed = new QWidget;
  feed->setMinimumHeight(100);
  auto* more = new QLabel(QStringLiteral("More"));
  rows->addWidget(feed);
  rows->addWidget(more);
  rows->addStretch();
  box->setWidget(column);
  window.resize(300, 200);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::processEvents();
  ASSERT_LT(feed->geometry().bottom(), 150);

  // As the feed restacks its rows: no event is handled in between.
  feed->setMinimumHeight(600);
  feed->resize(feed->width(), 600);
  LayOutAroundNow(feed);
  EXPECT_GT(more->y(), feed->geometry().bottom());
  EXPECT_GE(column->height(), more->geometry().bottom());
  EXPECT_GE(box->verticalScrollBar()->maximum(), more->geometry().bottom() - 200);
}

}  // namespace
}  // namespace zr::core::windows
