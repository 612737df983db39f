// Copy box text, hint placement, height fitting and alert sounds.
#include <gtest/gtest.h>

#include "core/windows/logic/CopyBoxText.h"
#include "core/windows/logic/HeightFit.h"
#include "core/windows/logic/HintPlacement.h"
#include "core/windows/logic/SystemAlert.h"

namespace zr::core::windows {
namespace {

// Checks the display rules as plain functions, with no window on screen: text, rectangles and
// numbers go in, and the result is compared. Copy box text loses the written-out codes #13 and
// #10, with nothing put in their place, while real line breaks and other # signs stay.
TEST(CopyBoxText, DropsEscapedBreaksAndKeepsRealOnes) {
  EXPECT_EQ(CopyBoxText("Line one#13#10Line two"), "Line oneLine two");
  EXPECT_EQ(CopyBoxText("A#13B\nC"), "AB\nC");
  EXPECT_EQ(CopyBoxText("#10#13"), "");
  EXPECT_EQ(CopyBoxText("price #1 and #9"), "price #1 and #9");
}

TEST(HintPlacement, BelowTheControlByDefault) {
  const THintPlacement place = PlaceHint(QRectF(40, 30, 80, 20), QSizeF(150, 50), QSizeF(800, 600));
  EXPECT_EQ(place.Position, QPointF(40, 50));
  EXPECT_FALSE(place.PointerAtBottom);
  EXPECT_EQ(place.PointerOffset, 7);
}

// At the right edge 700 + 150 passes 800, so the hint moves left by its own width to 550 and its
// pointer to 150 - 7 = 143. At the bottom 580 + 50 passes 600, so it sits above the control at 560
// - 50 = 510. In the narrow window 60 - 150 would be negative, and x stops at 0.
TEST(HintPlacement, ShiftsLeftAtTheRightEdgeAndGoesAboveAtTheBottom) {
  const THintPlacement right =
      PlaceHint(QRectF(700, 30, 80, 20), QSizeF(150, 50), QSizeF(800, 600));
  EXPECT_EQ(right.Position, QPointF(550, 50));
  EXPECT_EQ(right.PointerOffset, 143);
  const THintPlacement bottom =
      PlaceHint(QRectF(40, 560, 80, 20), QSizeF(150, 50), QSizeF(800, 600));
  EXPECT_EQ(bottom.Position, QPointF(40, 510));
  EXPECT_TRUE(bottom.PointerAtBottom);
  const THintPlacement narrow =
      PlaceHint(QRectF(60, 30, 80, 20), QSizeF(150, 50), QSizeF(200, 600));
  EXPECT_EQ(narrow.Position.x(), 0);  // shifted left past the window edge
}

// The first flag must be set for a child to count at all; the second matters only when the last
// argument is true. That drops the 25.5 child and takes the sum from 90.5 to 65. Without children
// the padding remains: 1 + 2 = 3.
TEST(HeightFit, SumsVisibleChildrenAndPadding) {
  const std::vector<TChildExtent> children = {{true, true, 40, 2, 3},
                                              {false, true, 100, 0, 0},
                                              {true, false, 25.5, 0, 0},
                                              {true, true, 10, 0, 0}};
  EXPECT_FLOAT_EQ(FitHeight(children, 4, 6, false), 40 + 5 + 25.5f + 10 + 10);
  EXPECT_FLOAT_EQ(FitHeight(children, 4, 6, true), 40 + 5 + 10 + 10);
  EXPECT_FLOAT_EQ(FitHeight({}, 1, 2, false), 3);
}

TEST(SystemAlert, SoundTable) {
  EXPECT_EQ(AlertSoundFor(0)->File, "Writing.wav");
  EXPECT_TRUE(AlertSoundFor(0)->FlashMainWindow);
  EXPECT_FALSE(AlertSoundFor(1)->FlashMainWindow);
  EXPECT_EQ(AlertSoundFor(2)->File, "ZRnotify1.wav");
  EXPECT_EQ(AlertSoundFor(3)->File, "ZRnotify2.wav");
  EXPECT_FALSE(AlertSoundFor(3)->FlashMainWindow);
  // Kinds outside 0 to 3 give an empty optional, so callers must test it before reading the sound.
  EXPECT_FALSE(AlertSoundFor(4).has_value());
  EXPECT_FALSE(AlertSoundFor(-1).has_value());
}

}  // namespace
}  // namespace zr::core::windows
