// The page's scroll, timer and sliding rules.
#include "social/page/PageScrollRules.h"

namespace zr::social::page {
namespace {

constexpr int kMinActivitiesForMore = 4;
constexpr int kEmptyPagesBeforeStop = 3;
constexpr int kLastAdTab = 2;

}  // namespace

bool ScrollAsksMore(TFeedScrollState& state, double contentHeight, double position,
                    double viewHeight, bool mayAsk) {
  // With a content of 3000, a view of 800 and a position of 1500, 1500 is under 1600 and the next
  // page is asked; at position 1000 it is not.
  if (contentHeight - position < 2 * viewHeight) {
    if (!state.ScrollReload || !mayAsk) return false;
    state.ScrollReload = false;
    return true;
  }
  // Only reached away from the end, so after the third empty page the user has to scroll back
  // before paging resumes.
  if (state.ScrollReloadEmpty >= kEmptyPagesBeforeStop) {
    state.ScrollReloadEmpty = 0;
    state.ScrollReload = true;
  }
  return false;
}

bool FeedScrollAsksMore(TFeedScrollState& state, double contentHeight, double position,
                        double viewHeight, int activities) {
  return ScrollAsksMore(state, contentHeight, position, viewHeight,
                        activities >= kMinActivitiesForMore);
}

bool ScrollPageCame(TFeedScrollState& state, int rows) {
  // Still armed means that scrolling did not ask for this page, so it is not counted even when
  // empty.
  if (state.ScrollReload) return false;
  // Returns before the re-arming below, which leaves scrolling off.
  if (rows == 0 && ++state.ScrollReloadEmpty >= kEmptyPagesBeforeStop) return true;
  state.ScrollReload = true;
  return false;
}

bool SideListNearEnd(double contentHeight, double position, double boxHeight) {
  return contentHeight - position < 3 * boxHeight;
}

TAdTabStep NextAdTab(int tab, int tag) {
  // With a tag of 5000, tab 2 steps to tab 3 for 5000, and tab 3 wraps to tab 0 for 10000.
  if (tab > kLastAdTab) return {0, 2 * tag};
  return {tab + 1, tag};
}

int AdTabInterval(int tab, int tag) {
  return tab == 0 ? 2 * tag : tag;
}

TItemView ItemView(double top, double height, double viewHeight, double position) {
  const double bottom = top + height;
  // For a view of 500 at position 100, an item from 50 to 300 is in, one from 50 to 700 is
  // neither, and one starting at 601 is out.
  if (top > viewHeight + position || bottom < position) return TItemView::Out;
  const auto inside = [&](double y) { return position < y && y < viewHeight + position; };
  if (inside(top) || inside(bottom)) return TItemView::In;
  return TItemView::Neither;
}

int ChatStripHeight(bool raised, int openChats) {
  // Raised wins over the number of open chats.
  if (raised) return kChatStripRaised;
  return openChats >= 3 ? 40 : 26;
}

bool CircleActivitiesOpen(int expanderHeight) {
  return expanderHeight >= 50;
}

}  // namespace zr::social::page
