// The page's scroll, timer and sliding rules without its controls: when the
// feed or a side list asks its next page, the ad tabs' rotation, whether a
// feed item lies in view, and the chat strip's height.
#pragma once

namespace zr::social::page {

// ScrollReload and ScrollReloadEmpty of the window.
struct TFeedScrollState {
  bool ScrollReload = true;
  int ScrollReloadEmpty = 0;
};

// One scroll of a paged list: true when less than two view heights are left
// below the view, scrolling is armed and `mayAsk` (ScrollReload is then off
// until the page comes back). Away from the end, three empty pages in a row
// are forgotten and scrolling is armed again.
bool ScrollAsksMore(TFeedScrollState& state, double contentHeight, double position,
                    double viewHeight, bool mayAsk = true);
// The feed asks only once it holds four activities.
bool FeedScrollAsksMore(TFeedScrollState& state, double contentHeight, double position,
                        double viewHeight, int activities);
// A page has come with `rows` rows. One asked by scrolling re-arms it, an
// empty one counted; true when the third empty one in a row keeps scrolling
// off.
bool ScrollPageCame(TFeedScrollState& state, int rows);

// A side list asks its next page while less than three of its heights remain.
bool SideListNearEnd(double contentHeight, double position, double boxHeight);

// The ad tabs: the timer's step from the tab shown, and the interval a tab
// keeps once shown (tab 0 twice the timer's tag).
struct TAdTabStep {
  int Tab = 0;
  int Interval = 0;
};
TAdTabStep NextAdTab(int tab, int tag);
int AdTabInterval(int tab, int tag);

// A feed item against the view (V the scroll position, H the view height):
// out of view when wholly above or below, in view when an edge lies strictly
// inside; an item taller than the view with both edges outside is neither.
enum class TItemView { Out, In, Neither };
TItemView ItemView(double top, double height, double viewHeight, double position);

// The chat strip: raised 260, lowered 40 from three open chats, else 26.
inline constexpr int kChatStripRaised = 260;
int ChatStripHeight(bool raised, int openChats);

// The circle activities' footer box: open from an expander 50 high.
inline constexpr int kCircleOpenHeight = 260;
inline constexpr int kCircleClosedHeight = 26;
bool CircleActivitiesOpen(int expanderHeight);

}  // namespace zr::social::page
