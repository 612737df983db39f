// The demo account's own page opened on its first post, asked from the
// platform, with the post's comment thread and one comment's first page of
// replies.
#include <QPointer>

#include "core/login/Login.h"
#include "social/feed/windows/ActivityFeed.h"
#include "social/feed/windows/CommentThread.h"
#include "social/feed/windows/DataRepeaterComment.h"
#include "social/feed/windows/DataRepeaterSocialActitity.h"
#include "social/feed/windows/DataRepeaterUrlPublish.h"
#include "social/feed/windows/FeedRows.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/neighbours/windows/PageNeighbourStandIns.h"
#include "social/page/windows/AccountSocialForm.h"
#include "tools/window-shots/WindowTable.h"
#include "ui_AccountSocialForm.h"

namespace zr::shots {
namespace {

namespace feed = social::feed;
namespace page = social::page;

// The demo account's first post, and its comment whose replies the shot opens.
constexpr qint64 kDemoPost = 7001;
constexpr qint64 kDemoComment = 31;

// Called again on every poll. An empty feed counts as not filled, and one item still without its
// plan holds the whole shot back.
bool FeedFilled(page::TAccountSocialForm& w) {
  const auto& items = w.Session().DataRepeaterActivities;
  if (items.empty()) return false;
  for (const auto& item : items)
    if (!static_cast<feed::TDataRepeaterSocialActitity*>(item.get())->Plan()) return false;
  // An unset tag also reads as 0 here, so just a nonzero one delays the shot.
  return w.Form().ScrollBoxForm->property("tag").toInt() == 0;
}

// The demo comment's "Show more comments" pressed once; true once its replies are in.
bool RepliesOpened(page::TAccountSocialForm& w) {
  // Each poll searches the feed afresh, so no pointer to an item or comment is kept between polls.
  for (const auto& entry : w.Session().DataRepeaterActivities) {
    feed::TCommentThread* thread =
        static_cast<feed::TDataRepeaterSocialActitity*>(entry.get())->CommentThread();
    if (!thread) continue;
    for (const auto& block : thread->DataRepeaterComment) {
      auto* comment = dynamic_cast<feed::TDataRepeaterComment*>(block.get());
      // Blocks of another type give null from the cast and are passed over like comments with
      // another number.
      if (!comment || comment->Values().NEng != kDemoComment) continue;
      // The window itself remembers the press. Without this mark, each poll before the replies
      // arrive would ask for them again.
      if (!w.property("repliesAsked").toBool()) {
        w.setProperty("repliesAsked", true);
        comment->LoadComments();
      }
      return comment->NBCommentsSub > 0;
    }
  }
  // The thread or the comment is not there yet; a later poll looks again.
  return false;
}

TShotWindow SocialFeed() {
  return {QStringLiteral("social-feed"), [](std::function<void()> loaded) {
            auto window = std::make_unique<page::TAccountSocialForm>(page::TSocialPageContext{});
            // The neighbours' stand-ins, with the feed and its tag rows.
            page::TPageNeighbours services = page::PageNeighbourStandIns();
            // The feed is held by shared services that can outlive the window, so it asks through
            // a QPointer, which turns null once the window is destroyed.
            services.Feed = std::make_shared<feed::TActivityFeed>(
                [form = QPointer<page::TAccountSocialForm>(window.get())] { return form.data(); });
            services.Rows = std::make_shared<feed::TFeedRows>(services.Rows);
            page::SetPageNeighbours(std::move(services));
            // Reads the emotions back from the installed neighbours, so it has to follow
            // SetPageNeighbours; `services` has been moved from by now.
            feed::SetCommentBlocks(feed::DataRepeaterComments(page::PageNeighbours().Emotions));
            core::neighbours::TSocialPageTarget target;
            target.AccountID = core::Login().Identity.Get().AccountID;
            target.ActivityID = kDemoPost;
            // Loading starts after the feed, rows and comment blocks are in place.
            window->LoadSocialPage(target);
            // The order in the condition matters: RepliesOpened has a side effect, the press, and
            // the short circuit keeps it from running until FeedFilled holds.
            return Polled<page::TAccountSocialForm>(
                std::move(window),
                [](page::TAccountSocialForm& w) { return FeedFilled(w) && RepliesOpened(w); },
                std::move(loaded));
          }};
}

// The demo link activity's card, its picture from the demo image host.
TShotWindow LinkCard() {
  return {QStringLiteral("link-card"), [](std::function<void()> loaded) {
            auto holder = std::make_unique<QWidget>();
            holder->resize(560, 110);
            const QString picture = QStringLiteral("http://") + core::Login().ActiveHostImages() +
                                    QStringLiteral(
                                        "/zandorel/Pictures/Accounts/"
                                        "Account_1001_Thumb4_77.JPG");
            auto* card = new feed::TDataRepeaterUrlPublish(
                holder.get(), QStringLiteral("https://tea.example.com/kribi"), picture,
                QStringLiteral("Where our tea comes from"), page::TDivAlign::Bottom, QString());
            card->setParent(holder.get());  // goes with the shot's window
            // A width of 552 at x 4 leaves 4 pixels on each side of the 560 wide holder; the
            // height stays the panel's own.
            card->Panel()->setGeometry(4, 4, 552, card->Panel()->height());
            card->BuildLinkInfos();
            holder->show();
            // The condition keeps the bare `card` pointer, which stays valid because the holder
            // passed to it is the card's parent.
            return Polled<QWidget>(
                std::move(holder),
                [card](QWidget&) {
                  // isHidden reads the indicator's own hidden state, not whether its parents are
                  // on screen. The indicator must exist by the first poll, as the lookup is not
                  // tested for null.
                  return card->Panel()
                      ->findChild<QWidget*>(QStringLiteral("AniIndicatorlUrlPublishImage"))
                      ->isHidden();
                },
                std::move(loaded));
          }};
}

}  // namespace

// Builds just the table entries; each window is created when its entry's function is called.
std::vector<TShotWindow> SocialFeedWindows() {
  return {SocialFeed(), LinkCard()};
}

}  // namespace zr::shots
