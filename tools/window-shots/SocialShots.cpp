// The social page on the demo person: its header from the page infos, the
// relationship strip, the navigator and the feed, loaded through the real
// requests; and the demo activities as items side by side.
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "platform/clock/Clock.h"
#include "social/feed/ActivityColumns.h"
#include "social/feed/ActivityRequests.h"
#include "social/feed/actors/windows/SocialActors.h"
#include "social/feed/dialogs/windows/SocialShare.h"
#include "social/feed/dialogs/windows/SocialSponsor.h"
#include "social/feed/viewer/windows/ZRComments.h"
#include "social/feed/windows/ActivityFeed.h"
#include "social/feed/windows/ActivityItemServices.h"
#include "social/feed/windows/CommentOptions.h"
#include "social/feed/windows/CommentThread.h"
#include "social/feed/windows/DataRepeaterComment.h"
#include "social/feed/windows/FeedRows.h"
#include "social/page/links/windows/DataRepeaterLink.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/neighbours/windows/FeedRowStandIns.h"
#include "social/page/neighbours/windows/PageNeighbourStandIns.h"
#include "social/page/panels/windows/SidePanels.h"
#include "social/page/suggestions/windows/SuggestionPanels.h"
#include "social/page/suggestions/windows/SuggestionStrip.h"
#include "social/page/windows/AccountSocialForm.h"
#include "social/page/windows/PageMessengerPanel.h"
#include "social/page/windows/PageTimers.h"
#include "social/page/windows/PostComposer.h"
#include "tools/window-shots/WindowTable.h"
#include "ui_AccountSocialForm.h"

namespace zr::shots {
namespace {

namespace feed = social::feed;
namespace actors = social::actors;

constexpr qint64 kDemoPerson = 5005;

void StageChrome(social::page::TAccountSocialForm& w) {
  Ui::AccountSocialForm& ui = w.Form();
  // The composer shows beside the invitation for the shot.
  ui.PanelActivityExpression->show();
  social::page::TPostComposer& composer = w.Composer();
  ui.MemoPostPublish->setPlainText(
      QStringLiteral("Fresh fish at the stall today, see https://demo.example/stall"));
  composer.RelationsToggle();
  const QStringList names = {QStringLiteral("Awa Ndiaye"), QStringLiteral("Kofi Mensah Trading")};
  for (int i = 0; i < names.size(); ++i) {
    QLineEdit* edit = composer.EditPostPublishTag().back();
    edit->setText(names[i]);
    edit->setProperty("Tag", i);
    composer.AddTag();
  }
  composer.EditPostPublishTag().back()->hide();
  social::page::TPageMessengerPanel& messenger = w.MessengerPanel();
  messenger.OpenChat(2101, QStringLiteral("AWA NDIAYE"));
  messenger.OpenChat(2102, QStringLiteral("KOFI MENSAH"));
  messenger.FlipActiveTchats(false, 0, 0);
  QScrollBar* bar = ui.ScrollBoxForm->verticalScrollBar();
  bar->setValue(120);
  w.Timers().ReleaseImages();
}

// The demo person's page, its feed filling its panel from the demo
// activities.
std::unique_ptr<social::page::TAccountSocialForm> DemoPageWithFeed() {
  auto window =
      std::make_unique<social::page::TAccountSocialForm>(social::page::TSocialPageContext{});
  social::page::TPageNeighbours services = social::page::PageNeighbours();
  // The page's feed fills its panel from the demo activities.
  services.Feed = std::make_shared<feed::TActivityFeed>(
      [page = QPointer<social::page::TAccountSocialForm>(window.get())] { return page.data(); });
  social::page::SetPageNeighbours(std::move(services));
  core::neighbours::TSocialPageTarget target;
  target.AccountID = kDemoPerson;
  window->LoadSocialPage(target);
  return window;
}

TShotWindow SocialPage() {
  return {
      QStringLiteral("social-page"), [](std::function<void()> loaded) {
        auto window = DemoPageWithFeed();
        return Polled<social::page::TAccountSocialForm>(
            std::move(window),
            [](social::page::TAccountSocialForm& w) {
              const auto& items = w.Session().DataRepeaterActivities;
              // The page's person is related to the viewer: the composer shows, not the invitation.
              return w.UserID != 0 && w.Form().PanelActivityExpression->isVisible() &&
                     !items.empty() &&
                     static_cast<feed::TDataRepeaterSocialActitity*>(items.back().get())->Builded();
            },
            std::move(loaded));
      }};
}

// The links' notifications asked once; the first badge hovered.
bool ShowLinksPreview(social::page::TAccountSocialForm& w,
                      social::page::suggestions::TSuggestionPanels& panels) {
  auto* row =
      dynamic_cast<social::page::links::TDataRepeaterLink*>(w.Session().DataRepeaterLink[0].get());
  if (!row) return false;
  if (row->iDataBufferNotifs.isEmpty()) {
    panels.LoadLinksNotifs();
    return false;
  }
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(row->RoundRectLink(), &enter);
  return true;
}

// The demo person's page with the three suggestion tabs and their strips
// loaded from the demo suggestions, the people tab in front, and the
// messenger side's linked accounts with a badge and its preview.
TShotWindow SocialSuggestions() {
  return {
      QStringLiteral("social-suggestions"), [](std::function<void()> loaded) {
        auto window = DemoPageWithFeed();
        social::page::TPageNeighbours services = social::page::PageNeighbours();
        auto panels = std::make_shared<social::page::suggestions::TSuggestionPanels>(
            [page = QPointer<social::page::TAccountSocialForm>(
                 window.get())]() -> social::page::TAccountSocialForm* { return page.data(); });
        services.Suggestions = panels;
        // The rows' and cards' member pictures are the feed's tag rows.
        services.Rows = std::make_shared<feed::TFeedRows>(services.Rows);
        social::page::SetPageNeighbours(std::move(services));
        auto asked = std::make_shared<bool>(false);
        return Polled<social::page::TAccountSocialForm>(
            std::move(window),
            [asked, panels](social::page::TAccountSocialForm& w) {
              if (w.UserID == 0) return false;
              if (!*asked) {
                *asked = true;
                panels->LoadContactsSuggestions();
                panels->LoadGroupsSugestions();
                panels->LoadPagesSugestions();
                if (auto* tabs = w.findChild<QTabWidget*>(QStringLiteral("TabControlZRGeneralAds")))
                  tabs->setCurrentIndex(1);
                w.MessengerPanel().TextShowChatClick();
                panels->LoadAccountsLinks();
              }
              if (w.findChildren<social::page::suggestions::TSuggestionStrip*>().size() != 3 ||
                  w.Session().NBLinkOld != 2)
                return false;
              return ShowLinksPreview(w, *panels);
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

// The page's chrome on the demo person: the feed scrolled (its pictures out
// of view released), the composer with a link preview and two tags, the
// messenger panel slid in with its contacts, and two chats in the strip.
TShotWindow SocialChrome() {
  return {
      QStringLiteral("social-chrome"), [](std::function<void()> loaded) {
        auto window = DemoPageWithFeed();
        auto staged = std::make_shared<bool>(false);
        return Polled<social::page::TAccountSocialForm>(
            std::move(window),
            [staged](social::page::TAccountSocialForm& w) {
              const auto& items = w.Session().DataRepeaterActivities;
              if (w.UserID == 0 || items.empty() ||
                  !static_cast<feed::TDataRepeaterSocialActitity*>(items.back().get())->Builded())
                return false;
              if (!*staged) {
                *staged = true;
                StageChrome(w);
                return false;
              }
              // The scroll's slide-out waits on its timer; the shot keeps the panel in.
              w.Timers().HideAdsRight.SetEnabled(false);
              if (!w.MessengerPanel().PanelSlidIn()) w.MessengerPanel().TextShowChatClick();
              return true;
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
    ask.DateBound = clock::Today();
    core::StartRequestTask(
        this, [ask](core::TServerObject& server) { return feed::LoadActivitiesPage(server, ask); },
        [](TActivityItemsShot& shot, const std::optional<feed::TActivityReply>& reply) {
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
  void Build(const feed::TActivityReply& reply) {
    const int rows = reply.Rows;
    auto* grid = static_cast<QGridLayout*>(layout());
    for (int row = 0; row < rows; ++row) {
      auto* cell = new QWidget(this);
      cell->setFixedSize(440, 560);
      grid->addWidget(cell, row / 4, row % 4);
      feed::TActivityItemServices services = feed::SessionActivityServices(core::Login());
      services.FeedContainer = {};
      auto item = std::make_unique<feed::TDataRepeaterSocialActitity>(this, cell, true, true, false,
                                                                      std::move(services));
      feed::ReadActivityRow(reply.Columns, row, item->Record);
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
  return {QStringLiteral("activity-items"),
          [](std::function<void()> loaded) {
            return Polled<TActivityItemsShot>(
                std::make_unique<TActivityItemsShot>(),
                [](TActivityItemsShot& w) { return w.Filled(); }, std::move(loaded));
          },
          true};
}

// A demo item's thread as the simulator's first comment page fills it, the
// first comment's first page of replies, the emotion picker and the
// relation tag bar open.
class TCommentThreadShot final : public QWidget {
 public:
  TCommentThreadShot() {
    social::feed::SetCommentBlocks(
        social::feed::DataRepeaterComments(social::page::PageNeighbours().Emotions));
    resize(460, 1900);
    auto* cell = new QWidget(this);
    cell->setGeometry(10, 10, 440, 1880);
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
    // The demo comment's replies: its "Reply" pressed once opens the editor
    // and loads them.
    social::feed::TDataRepeaterComment* replied = nullptr;
    for (const auto& block : thread->DataRepeaterComment)
      if (block->Values().NEng == kDemoComment)
        replied = dynamic_cast<social::feed::TDataRepeaterComment*>(block.get());
    if (replied && !pressed_) {
      pressed_ = true;
      replied->DoCommentReply();
    }
    if (replied && replied->NBCommentsSub == 0) return false;
    if (!opened_) {
      opened_ = true;
      item_->CommentOptions()->OptionAddRelation();
      item_->CommentOptions()->OptionAddEmotions();
    }
    return true;
  }

 private:
  social::page::TScopedPageNeighbours neighbours_{social::page::PageNeighbourStandIns()};
  static constexpr qint64 kDemoComment = 31;
  std::unique_ptr<social::feed::TDataRepeaterSocialActitity> item_;
  bool pressed_ = false;
  bool opened_ = false;
};

TShotWindow CommentThread() {
  return {QStringLiteral("comment-thread"),
          [](std::function<void()> loaded) {
            return Polled<TCommentThreadShot>(
                std::make_unique<TCommentThreadShot>(),
                [](TCommentThreadShot& w) { return w.Loaded(); }, std::move(loaded));
          },
          true};
}

// What the viewer's comment and activity blocks ask while it lives.
class TViewerBlocks final : public QObject {
 public:
  TViewerBlocks() {
    social::feed::SetCommentBlocks(
        social::feed::DataRepeaterComments(social::page::PageNeighbours().Emotions));
    social::page::SetActivityBlocks(social::feed::ActivityItemBlocks(
        [] { return social::feed::SessionActivityServices(core::Login()); }));
  }
  ~TViewerBlocks() override {
    social::page::SetActivityBlocks({});
    social::feed::SetCommentBlocks({});
  }

 private:
  social::page::TScopedPageNeighbours neighbours_{social::page::PageNeighbourStandIns()};
};

// The publication viewer over its host, opened on the demo market's palm
// oil: details, gallery, comment blocks, social block and ads.
class TViewerShot final : public QWidget {
 public:
  TViewerShot() {
    resize(1280, 800);
    social::feed::viewer::TViewerHooks hooks;
    hooks.MarketOverlay = [] { return nullptr; };
    hooks.SocialOverlay = [this] { return this; };
    viewer_ = std::make_unique<social::feed::viewer::TZRComments>(std::move(hooks));
    viewer_->CommentZRProduct({3001, 7, 1042, 8101, 0, 0, 3, {}, {}, 0});
  }
  ~TViewerShot() override { viewer_.reset(); }
  bool Loaded() const {
    return viewer_->Details() && !viewer_->IconImages().empty() && !viewer_->AdsRows().empty();
  }

 private:
  TViewerBlocks blocks_;
  std::unique_ptr<social::feed::viewer::TZRComments> viewer_;
};

TShotWindow PublicationViewer() {
  return {QStringLiteral("publication-viewer"), [](std::function<void()> loaded) {
            return Polled<TViewerShot>(
                std::make_unique<TViewerShot>(), [](TViewerShot& w) { return w.Loaded(); },
                std::move(loaded));
          }};
}

// The viewer as the home's notifications open it with no page or market
// shown: a window of its own, on the demo market's palm oil.
TShotWindow PublicationViewerWindow() {
  using social::feed::viewer::TZRComments;
  return {QStringLiteral("publication-viewer-window"), [](std::function<void()> loaded) {
            auto* blocks = new TViewerBlocks;
            social::feed::viewer::TViewerHooks hooks;
            hooks.MarketOverlay = [] { return nullptr; };
            hooks.SocialOverlay = [] { return nullptr; };
            auto viewer = std::make_unique<TZRComments>(std::move(hooks));
            blocks->setParent(viewer.get());  // goes after the viewer's own parts
            viewer->CommentZRProduct({3001, 7, 1042, 8101, 0, 0, 3, {}, {}, 0});
            return Polled<TZRComments>(
                std::move(viewer),
                [](TZRComments& w) {
                  return w.Details() && !w.IconImages().empty() && !w.AdsRows().empty();
                },
                std::move(loaded));
          }};
}

// The demo activity's sponsors, amounts and relation strips loaded.
TShotWindow SocialActors() {
  return {QStringLiteral("social-actors"), [](std::function<void()> loaded) {
            auto window = std::make_unique<actors::TSocialActors>();
            actors::TActorsQuery q;
            q.GroupID = 7001;
            q.ImageID = 13;
            q.ItemType = 4;
            q.ActorsType = unsigned(actors::TActorsType::Sponsors);
            q.ProdImageSpecific = true;
            window->SocialActorsList(q);
            return Polled<actors::TSocialActors>(
                std::move(window), [](actors::TSocialActors& w) { return w.RowCount() > 0; },
                std::move(loaded));
          }};
}

// The demo photo's share texts loaded, a comment typed.
TShotWindow SocialShare() {
  return {QStringLiteral("social-share"), [](std::function<void()> loaded) {
            namespace dialogs = social::dialogs;
            auto dialog = std::make_unique<dialogs::TSocialShare>();
            dialog->Prepare({6006, 702, 9101, 2, dialogs::TShareType::Photo, 0});
            dialog->findChild<QPlainTextEdit*>(QStringLiteral("MemoComment"))
                ->setPlainText(QStringLiteral("Great"));
            return Polled<dialogs::TSocialShare>(
                std::move(dialog),
                [](dialogs::TSocialShare& d) {
                  return !d.findChild<QLabel*>(QStringLiteral("TextItemText"))->text().isEmpty();
                },
                std::move(loaded));
          }};
}

// The demo activity's sponsoring with its operators and credit types loaded.
TShotWindow SocialSponsor() {
  return {QStringLiteral("social-sponsor"), [](std::function<void()> loaded) {
            namespace dialogs = social::dialogs;
            auto dialog = std::make_unique<dialogs::TSocialSponsor>();
            dialogs::TSponsoredItem item;
            item.ItemID = 7001;
            item.ItemType = 4;
            item.AlbumID = 701;
            item.Visibility = 1;
            item.ItemAccountID = 5005;
            dialog->Prepare(item);
            dialog->findChild<QLineEdit*>(QStringLiteral("EditAmount"))
                ->setText(QStringLiteral("2500"));
            dialog->findChild<QPlainTextEdit*>(QStringLiteral("MemoComment"))
                ->setPlainText(QStringLiteral("Go team"));
            return Polled<dialogs::TSocialSponsor>(
                std::move(dialog),
                [](dialogs::TSocialSponsor& d) {
                  return d.findChild<QComboBox*>(QStringLiteral("PopupBoxCreditType"))->count() >
                             0 &&
                         d.findChild<QComboBox*>(QStringLiteral("PopupBoxOperator"))->count() > 0 &&
                         d.findChild<QWidget*>(QStringLiteral("ImagePendingProto"))->isHidden();
                },
                std::move(loaded));
          }};
}

}  // namespace

std::vector<TShotWindow> SocialWindows() {
  return {SocialPage(),
          SocialPanels(),
          SocialChrome(),
          ActivityItems(),
          CommentThread(),
          PublicationViewer(),
          PublicationViewerWindow(),
          SocialSuggestions(),
          SocialActors(),
          SocialShare(),
          SocialSponsor()};
}

}  // namespace zr::shots
