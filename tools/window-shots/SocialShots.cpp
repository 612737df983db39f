// The social page on the demo person: its header from the page infos, the
// relationship strip, the navigator and the feed, loaded through the real
// requests; and the demo activities as items side by side.
#include <QGridLayout>

#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "social/feed/ActivityColumns.h"
#include "social/feed/ActivityRequests.h"
#include "social/feed/windows/ActivityItemServices.h"
#include "social/feed/windows/PageFeed.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/windows/AccountSocialForm.h"
#include "tools/window-shots/WindowTable.h"
#include "ui_AccountSocialForm.h"

namespace zr::shots {
namespace {

namespace feed = social::feed;

constexpr qint64 kDemoPerson = 5005;

TShotWindow SocialPage() {
  return {
      QStringLiteral("social-page"), [](std::function<void()> loaded) {
        auto window =
            std::make_unique<social::page::TAccountSocialForm>(social::page::TSocialPageContext{});
        // The page's feed fills its panel from the demo activities.
        social::page::TPageNeighbours services = social::page::PageNeighbours();
        services.Feed = std::make_shared<feed::TPageFeed>(
            [page = QPointer<social::page::TAccountSocialForm>(window.get())] {
              return page.data();
            });
        social::page::SetPageNeighbours(std::move(services));
        core::neighbours::TSocialPageTarget target;
        target.AccountID = kDemoPerson;
        window->LoadSocialPage(target);
        return Polled<social::page::TAccountSocialForm>(
            std::move(window),
            [](social::page::TAccountSocialForm& w) {
              const auto& items = w.Session().DataRepeaterActivities;
              return w.UserID != 0 && w.Form().PanelInvitation->isVisible() && !items.empty() &&
                     static_cast<feed::TDataRepeaterSocialActitity*>(items.back().get())->Builded();
            },
            std::move(loaded));
      }};
}

// The demo person's activities, one per kind, asked from the platform and
// filled as the feed fills them, side by side.
class TActivityItemsShot final : public QWidget {
 public:
  TActivityItemsShot() {
    new QGridLayout(this);
    feed::TActivitiesPageAsk ask;
    ask.PageAccountID = kDemoPerson;
    ask.UserIDRoot = core::Login().Identity.Get().UserIDRoot;
    ask.AccountID = core::Login().Identity.Get().AccountID;
    ask.DateBound = QDate::currentDate();
    core::StartRequestTask(
        this, [ask](core::TServerObject& server) { return feed::LoadActivitiesPage(server, ask); },
        [](TActivityItemsShot& shot, const std::optional<QStringList>& reply) {
          if (reply) shot.Build(*reply);
        });
  }
  bool Filled() const {
    if (items_.empty()) return false;
    for (const auto& item : items_)
      if (!item->Plan()) return false;
    return true;
  }

 private:
  void Build(const QStringList& reply) {
    int rows = 0;
    const feed::TActivityColumnStore columns = feed::ActivityColumnsOf(reply, &rows);
    auto* grid = static_cast<QGridLayout*>(layout());
    for (int row = 0; row < rows; ++row) {
      auto* cell = new QWidget(this);
      cell->setFixedSize(440, 560);
      grid->addWidget(cell, row / 4, row % 4);
      feed::TActivityItemServices services = feed::SessionActivityServices(core::Login());
      services.FeedContainer = {};
      auto item = std::make_unique<feed::TDataRepeaterSocialActitity>(this, cell, true, true, false,
                                                                      std::move(services));
      const bool comments = item->Record.ShowComments;
      item->Record = feed::ActivityRecordOf(columns, row);
      item->Record.ShowComments = comments;
      item->Record.DisplayImage = true;
      item->Record.DisplayIndex = row;
      item->Record.Stop = -1;  // the navigator is not part of this shot
      item->FillActivity();
      items_.push_back(std::move(item));
    }
  }

  std::vector<std::unique_ptr<feed::TDataRepeaterSocialActitity>> items_;
};

TShotWindow ActivityItems() {
  return {QStringLiteral("activity-items"), [](std::function<void()> loaded) {
            return Polled<TActivityItemsShot>(
                std::make_unique<TActivityItemsShot>(),
                [](TActivityItemsShot& w) { return w.Filled(); }, std::move(loaded));
          }};
}

}  // namespace

std::vector<TShotWindow> SocialWindows() {
  return {SocialPage(), ActivityItems()};
}

}  // namespace zr::shots
