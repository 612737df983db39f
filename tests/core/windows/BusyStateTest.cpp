// A window's busy state: the indicator and the disabled controls follow the
// loads, and a repeat is refused only while busy.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>

#include "core/windows/BusyState.h"

namespace zr::core::windows {
namespace {

struct BusyStateTest : ::testing::Test {
  QWidget window;
  QWidget* indicator = new QWidget(&window);
  QPushButton* save = new QPushButton(&window);
  TBusyState busy{indicator, {save}};

  bool Shown() const { return !indicator->isHidden(); }
};

TEST_F(BusyStateTest, ARepeatIsRefusedUntilTheLoadEnds) {
  indicator->hide();
  ASSERT_TRUE(busy.TryBegin());
  EXPECT_TRUE(busy.Busy());
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(save->isEnabled());
  EXPECT_FALSE(busy.TryBegin());
  busy.End();
  EXPECT_FALSE(busy.Busy());
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(save->isEnabled());
  EXPECT_TRUE(busy.TryBegin());
}

TEST_F(BusyStateTest, OverlappingLoadsEndWithTheLast) {
  busy.Begin();
  busy.Begin();
  busy.End();
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(save->isEnabled());
  busy.End();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(save->isEnabled());
  busy.End();  // a stray end changes nothing
  EXPECT_FALSE(Shown());
}

TEST_F(BusyStateTest, ANoticeEndsEveryLoadAndTheIndicatorIsTheState) {
  busy.Begin();
  busy.Begin();
  busy.EndAll();
  EXPECT_FALSE(busy.Busy());
  EXPECT_TRUE(save->isEnabled());
  busy.Begin();
  indicator->hide();  // hidden by the window itself
  EXPECT_TRUE(busy.TryBegin());

  TBusyState noIndicator;
  EXPECT_TRUE(noIndicator.TryBegin());
  EXPECT_FALSE(noIndicator.TryBegin());
  noIndicator.End();
  EXPECT_FALSE(noIndicator.Busy());
}

}  // namespace
}  // namespace zr::core::windows
