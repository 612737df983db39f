// Page-window arithmetic of the pager bar.
#include <gtest/gtest.h>

#include <vector>

#include "core/windows/logic/PagerLogic.h"

namespace zr::core::windows {
namespace {

// Drives the pager through its public calls and checks the visible page numbers, the current page,
// the focused button and the arrows after them. The visible numbers are gathered from left to
// right, so {8, 9, 10, 11, 12} is the window at the end of twelve pages. Pages count from 1 and
// buttons from 0. The pager keeps its state between calls, so later expectations in a test build
// on the moves before them.
std::vector<int> Shown(const TPagerLogic& pager) {
  std::vector<int> pages;
  for (int i = 0; i < TPagerLogic::kPageButtons; ++i)
    if (pager.PageButtonVisible(i)) pages.push_back(pager.PageNumber(i));
  return pages;
}

TPagerLogic Pages(int n) {
  TPagerLogic pager;
  pager.SetNBPage(n);
  return pager;
}

TEST(PagerLogic, TwelvePagesShowFirstFiveWithBackArrowsOff) {
  TPagerLogic pager = Pages(12);
  EXPECT_EQ(Shown(pager), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(pager.PageIndex(), 1);
  EXPECT_FALSE(pager.FirstEnabled());
  EXPECT_FALSE(pager.PreviousEnabled());
  EXPECT_TRUE(pager.NextEnabled());
  EXPECT_TRUE(pager.LastEnabled());
  EXPECT_EQ(pager.FocusedButton(), 0);
}

TEST(PagerLogic, LastThenFirstJumpBetweenTheEnds) {
  TPagerLogic pager = Pages(12);
  pager.Last();
  // The last full window starts at 12 - 5 + 1 = 8, which puts page 12 on button 4.
  EXPECT_EQ(Shown(pager), (std::vector<int>{8, 9, 10, 11, 12}));
  EXPECT_EQ(pager.PageIndex(), 12);
  EXPECT_EQ(pager.FocusedButton(), 4);
  EXPECT_FALSE(pager.NextEnabled());
  EXPECT_FALSE(pager.LastEnabled());
  pager.First();
  EXPECT_EQ(Shown(pager), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(pager.PageIndex(), 1);
  EXPECT_FALSE(pager.PreviousEnabled());
  EXPECT_TRUE(pager.NextEnabled());
}

TEST(PagerLogic, PressingTheEdgeButtonsSlidesTheWindowByHalf) {
  TPagerLogic pager = Pages(12);
  // The argument is a button, not a page. Button 4 shows page 5 and is at the edge, so the window
  // moves on by two, from 1-5 to 3-7, and page 5 ends up on the middle button, 2.
  pager.PressPage(4);  // "5"
  EXPECT_EQ(Shown(pager), (std::vector<int>{3, 4, 5, 6, 7}));
  EXPECT_EQ(pager.PageIndex(), 5);
  EXPECT_EQ(pager.FocusedButton(), 2);
  EXPECT_TRUE(pager.PreviousEnabled());
  pager.PressPage(0);  // "3": back by two, the window starts at 1
  EXPECT_EQ(Shown(pager), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(pager.PageIndex(), 3);
  EXPECT_EQ(pager.FocusedButton(), 2);
}

TEST(PagerLogic, PressingTheLastButtonNearTheEndStopsAtTheLastPage) {
  TPagerLogic pager = Pages(12);
  pager.Last();
  pager.PressPage(3);  // "11": inner button, no slide
  EXPECT_EQ(Shown(pager), (std::vector<int>{8, 9, 10, 11, 12}));
  pager.PressPage(4);  // "12": nothing remains
  EXPECT_EQ(Shown(pager), (std::vector<int>{8, 9, 10, 11, 12}));
  EXPECT_FALSE(pager.NextEnabled());
  // Window 8-12 moves back to 6-10, which brings page 8 to the middle.
  pager.PressPage(0);  // "8": back by two
  EXPECT_EQ(Shown(pager), (std::vector<int>{6, 7, 8, 9, 10}));
  EXPECT_EQ(pager.PageIndex(), 8);
}

TEST(PagerLogic, NextWalksThroughThePagesAndStopsAtTheEnd) {
  TPagerLogic pager = Pages(7);
  std::vector<std::vector<int>> windows;
  // Six steps lead from page 1 to page 7; the last two of the eight must change nothing.
  // windows[3] is the state after the fourth step, on page 5.
  for (int i = 0; i < 8; ++i) {
    pager.Next();
    windows.push_back(Shown(pager));
  }
  EXPECT_EQ(pager.PageIndex(), 7);
  EXPECT_EQ(windows[3], (std::vector<int>{3, 4, 5, 6, 7}));  // page 5 reached the last button
  EXPECT_EQ(windows.back(), (std::vector<int>{3, 4, 5, 6, 7}));
  EXPECT_FALSE(pager.NextEnabled());
  EXPECT_EQ(pager.FocusedButton(), 4);
}

TEST(PagerLogic, NextOnTheLastPageKeepsThePage) {
  TPagerLogic pager = Pages(12);
  pager.Last();
  pager.Next();
  EXPECT_EQ(pager.PageIndex(), 12);
  EXPECT_FALSE(pager.NextEnabled());
  EXPECT_TRUE(pager.PreviousEnabled());
}

TEST(PagerLogic, PreviousSlidesBackAndDisablesAtPageOne) {
  TPagerLogic pager = Pages(12);
  pager.Last();
  for (int i = 0; i < 4; ++i) pager.Previous();  // 11, 10, 9, 8: "8" is the first button
  EXPECT_EQ(pager.PageIndex(), 8);
  EXPECT_EQ(Shown(pager), (std::vector<int>{6, 7, 8, 9, 10}));
  // Seven steps lead from page 8 to page 1. The other three must neither go below page 1 nor move
  // the window.
  for (int i = 0; i < 10; ++i) pager.Previous();
  EXPECT_EQ(pager.PageIndex(), 1);
  EXPECT_EQ(Shown(pager), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_FALSE(pager.FirstEnabled());
  EXPECT_FALSE(pager.PreviousEnabled());
  EXPECT_TRUE(pager.NextEnabled());
}

TEST(PagerLogic, SmallCountsAndStep) {
  TPagerLogic three = Pages(3);
  // With three pages the last two of the five buttons stay hidden, and page 3 on button 2 has
  // nothing to slide to.
  EXPECT_EQ(Shown(three), (std::vector<int>{1, 2, 3}));
  three.PressPage(2);
  EXPECT_EQ(Shown(three), (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(three.NextEnabled());

  // No page count is set before Last(), so the arrows checked below get their state from that call
  // and keep it when the count arrives.
  TPagerLogic one;
  one.Last();  // arrows now: back on, forward off
  one.SetNBPage(1);
  EXPECT_TRUE(one.PreviousEnabled());  // NBPage 1 leaves the arrows as they were
  EXPECT_FALSE(one.NextEnabled());
  EXPECT_EQ(Shown(one), (std::vector<int>{1}));

  TPagerLogic none = Pages(0);
  EXPECT_TRUE(Shown(none).empty());
  // Without pages the moves have nowhere to go, and the current page stays 1 rather than falling
  // to 0.
  none.Next();
  none.Last();
  EXPECT_EQ(none.PageIndex(), 1);

  TPagerLogic step;
  // A step of 0 is raised to 1, while 3 is kept as given.
  step.SetPas(0);
  EXPECT_EQ(step.Step(), 1);
  step.SetPas(3);
  EXPECT_EQ(step.Step(), 3);
}

}  // namespace
}  // namespace zr::core::windows
