// The social page on the demo person: its header from the page infos, the
// relationship strip and the navigator, loaded through the real requests.
#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>

#include "core/login/Login.h"
#include "social/feed/windows/ActivityItemServices.h"
#include "social/feed/windows/CommentBlockStandIn.h"
#include "social/feed/windows/CommentOptions.h"
#include "social/feed/windows/CommentThread.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/neighbours/windows/FeedRowStandIns.h"
#include "social/page/neighbours/windows/PageNeighbourStandIns.h"
#include "social/page/panels/windows/SidePanels.h"
#include "social/page/windows/AccountSocialForm.h"
#include "tools/window-shots/WindowTable.h"
#include "ui_AccountSocialForm.h"

namespace zr::shots {
namespace {

constexpr qint64 kDemoPerson = 5005;

TShotWindow SocialPage() {
  return {QStringLiteral("social-page"), [](std::function<void()> loaded) {
            auto window = std::make_unique<social::page::TAccountSocialForm>(
                social::page::TSocialPageContext{});
            core::neighbours::TSocialPageTarget target;
            target.AccountID = kDemoPerson;
            window->LoadSocialPage(target);
            return Polled<social::page::TAccountSocialForm>(
                std::move(window),
                [](social::page::TAccountSocialForm& w) {
                  return w.UserID != 0 && w.Form().PanelInvitation->isVisible();
                },
                std::move(loaded));
          }};
}

// The same page with its side panels filled: the panels' delays cut short,
// the first group opened and the ads loaded once the groups are there.
TShotWindow SocialPanels() {
  return {QStringLiteral("social-panels"), [](std::function<void()> loaded) {
            social::page::TSocialPageContext context;
            context.PanelTimers = {1, 1, 1, 1};
            auto window = std::make_unique<social::page::TAccountSocialForm>(context);
            core::neighbours::TSocialPageTarget target;
            target.AccountID = kDemoPerson;
            window->LoadSocialPage(target);
            auto asked = std::make_shared<bool>(false);
            return Polled<social::page::TAccountSocialForm>(
                std::move(window),
                [asked](social::page::TAccountSocialForm& w) {
                  social::page::TZRSession& s = w.Session();
                  const bool panels = s.PhotosCount > 0 && s.VideosCount > 0 &&
                                      s.SubscriptionsCount > 0 && s.GroupsCount > 0;
                  if (!panels) return false;
                  if (!*asked) {
                    *asked = true;
                    w.Panels().OpenGroup(81, QStringLiteral("Wholesale buyers (Closed)"));
                    w.Panels().ActionGetAds();
                  }
                  if (s.NBGroupsMembersDisplayed == 0 || w.Panels().AdsRight().Widgets.empty())
                    return false;
                  // The left column shows its panels rather than the header.
                  for (QWidget* p = w.Form().ExpanderRelations; p; p = p->parentWidget())
                    if (auto* scroll = qobject_cast<QScrollArea*>(p)) {
                      scroll->ensureWidgetVisible(w.Form().ExpanderPhotos, 0, 0);
                      scroll->horizontalScrollBar()->setValue(0);
                      break;
                    }
                  return true;
                },
                std::move(loaded));
          }};
}

// One activity per dispatch row, filled as the feed fills it.
struct TDemoActivity {
  int Type, Sub, Pictures;
  const char* ImagesIDs;
  const char* Text;
  const char* Text1;
};

constexpr TDemoActivity kDemoActivities[] = {
    {4, 0, 0, "", "posted", "Opening the new shop on Monday."},
    {4, 1, 0, "", "is now related to", ""},
    {4, 2, 0, "", "subscribed to the page of", ""},
    {4, 3, 0, "", "has new relations with", ""},
    {4, 4, 1, "7001", "was tagged by", "At the market"},
    {4, 5, 0, "", "accepted the relation of", ""},
    {4, 8, 0, "", "suggests to", ""},
    {5, 0, 0, "", "changed the page photo of", ""},
    {42, 0, 1, "7002", "proposed a photo to", ""},
    {1, 0, 3, "7001,7002,7003", "added photos", "Holidays"},
    {2, 0, 1, "7002", "added a photo to", ""},
    {3, 0, 1, "7003", "sells", "Fresh plantain"},
};

class TActivityItemsShot final : public QWidget {
 public:
  TActivityItemsShot() {
    auto* grid = new QGridLayout(this);
    for (const TDemoActivity& demo : kDemoActivities) {
      auto* cell = new QWidget(this);
      cell->setFixedSize(440, 520);
      grid->addWidget(cell, int(items_.size()) / 4, int(items_.size()) % 4);
      social::feed::TActivityItemServices services =
          social::feed::SessionActivityServices(core::Login());
      services.Rows = social::page::FeedRowStandIns();
      auto item = std::make_unique<social::feed::TDataRepeaterSocialActitity>(
          this, cell, true, false, false, std::move(services));
      social::feed::TActivityRecord& r = item->Record;
      r.ActivityType = demo.Type;
      r.ActivityTypeSub = demo.Sub;
      r.NBImages = demo.Pictures;
      r.ImagesIDs = QString::fromLatin1(demo.ImagesIDs);
      r.ItemText = QString::fromLatin1(demo.Text);
      r.ItemText1 = QString::fromLatin1(demo.Text1);
      r.NEng = 9000 + int(items_.size());
      r.AccountID = r.ItemAccountID = kDemoPerson;
      r.UserID = r.ItemUserID = kDemoPerson;
      r.AccountHolderNameLeft = r.AccountHolderNameRight = QStringLiteral("Demo Person");
      r.DateTime = QStringLiteral("15/03/2024 09:30:00");
      r.MediaDevice = 1;
      r.ProdCost = 20000;
      r.ProdCurrency = QStringLiteral("XAF");
      r.ProductOrderImages = QString::fromLatin1(demo.ImagesIDs);
      r.DisplayIndex = -1;
      // The tagged row reads its first user.
      if (demo.Type == 4 && demo.Sub == 4) r.UsersIDs = QString::number(kDemoPerson);
      item->FillActivity();
      items_.push_back(std::move(item));
    }
  }
  bool Filled() const {
    for (const auto& item : items_)
      if (!item->Plan()) return false;
    return true;
  }

 private:
  std::vector<std::unique_ptr<social::feed::TDataRepeaterSocialActitity>> items_;
};

TShotWindow ActivityItems() {
  return {QStringLiteral("activity-items"), [](std::function<void()> loaded) {
            return Polled<TActivityItemsShot>(
                std::make_unique<TActivityItemsShot>(),
                [](TActivityItemsShot& w) { return w.Filled(); }, std::move(loaded));
          }};
}

// A demo item's thread as the simulator's first comment page fills it, the
// emotion picker and the relation tag bar open.
class TCommentThreadShot final : public QWidget {
 public:
  TCommentThreadShot() {
    social::feed::SetCommentBlocks(
        social::feed::CommentBlockStandIns(social::page::PageNeighbours().Emotions));
    resize(460, 1500);
    auto* cell = new QWidget(this);
    cell->setGeometry(10, 10, 440, 1480);
    social::feed::TActivityItemServices services =
        social::feed::SessionActivityServices(core::Login());
    services.Rows = social::page::FeedRowStandIns();
    item_ = std::make_unique<social::feed::TDataRepeaterSocialActitity>(this, cell, true, false,
                                                                        false, std::move(services));
    social::feed::TActivityRecord& r = item_->Record;
    r.ActivityType = 1;
    r.NBImages = 3;
    r.ImagesIDs = QStringLiteral("7001,7002,7003");
    r.ItemText = QStringLiteral("added photos -<:13");
    r.ItemText1 = QStringLiteral("Holidays");
    r.NEng = r.ReferenceID = 7001;
    r.AccountID = r.ItemAccountID = 1001;
    r.UserID = r.ItemUserID = 2001;
    r.AccountHolderNameLeft = QStringLiteral("Demo Shop");
    r.DateTime = QStringLiteral("15/03/2024 09:30:00");
    r.MediaDevice = 1;
    r.DisplayIndex = -1;
    item_->FillActivity();
  }
  ~TCommentThreadShot() override {
    item_.reset();
    social::feed::SetCommentBlocks({});
  }
  bool Loaded() {
    social::feed::TCommentThread* thread = item_->CommentThread();
    if (!thread || thread->DataRepeaterComment.size() < 4) return false;
    if (!opened_) {
      opened_ = true;
      item_->CommentOptions()->OptionAddRelation();
      item_->CommentOptions()->OptionAddEmotions();
    }
    return true;
  }

 private:
  social::page::TScopedPageNeighbours neighbours_{social::page::PageNeighbourStandIns()};
  std::unique_ptr<social::feed::TDataRepeaterSocialActitity> item_;
  bool opened_ = false;
};

TShotWindow CommentThread() {
  return {QStringLiteral("comment-thread"), [](std::function<void()> loaded) {
            return Polled<TCommentThreadShot>(
                std::make_unique<TCommentThreadShot>(),
                [](TCommentThreadShot& w) { return w.Loaded(); }, std::move(loaded));
          }};
}

}  // namespace

std::vector<TShotWindow> SocialWindows() {
  return {SocialPage(), SocialPanels(), ActivityItems(), CommentThread()};
}

}  // namespace zr::shots
