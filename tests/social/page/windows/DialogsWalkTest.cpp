// The social page's dialogs as a user reaches them: the home's social entry
// opens the own page, whose feed item's counts, "Share" and "Sponsor" and
// whose composer's photos and voice note open the actors list, the share
// and sponsor dialogs, the picture uploader and the voice recorder, each
// loaded through its real requests against the simulator; and the groups
// column's editor and pages walked while the page's timers run.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

#include "apps/neighbours/IPhotoWindows.h"
#include "apps/neighbours/windows/PhotoStandIns.h"
#include "core/login/Login.h"
#include "platform/media/AudioCapture.h"
#include "social/feed/actors/windows/SocialActorsEntry.h"
#include "social/feed/windows/ActivityFeed.h"
#include "social/feed/windows/ActivityItemServices.h"
#include "social/feed/windows/DataRepeaterComment.h"
#include "social/feed/windows/DataRepeaterSocialActitity.h"
#include "social/feed/windows/FeedRows.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/neighbours/windows/PageNeighbourStandIns.h"
#include "social/page/panels/windows/GroupRows.h"
#include "social/page/panels/windows/SidePanels.h"
#include "social/page/windows/AccountSocialForm.h"
#include "social/page/windows/SocialWindows.h"
#include "social/relations/windows/NewSocialGroup.h"
#include "social/relations/windows/PhotoWindows.h"
#include "social/relations/windows/RelationsWindows.h"
#include "tests/support/apps/HomeWalkFixture.h"
#include "tests/support/platform/media/FakeAudio.h"
#include "tools/platform-sim/UploadsRoute.h"
#include "ui_AccountSocialForm.h"
#include "ui_ActivityItem.h"
#include "ui_NewSocialGroup.h"

namespace zr::social::page {
namespace {

using test::Click;
using test::TWalkStep;
using test::WaitUntil;
using Item = Ui::ActivityItem;

// A press and release on the control named `name`, as on a picture or a
// text that takes clicks.
std::function<void(QWidget&)> ClickOn(const char* name) {
  return [name](QWidget& window) {
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
    if (control && control->isVisible()) QTest::mouseClick(control, Qt::LeftButton);
  };
}

// A press and release on a control of the page's first feed item that shows it, whose controls go
// unnamed.
std::function<void(QWidget&)> ClickOnFirstItem(QLabel* Item::*control) {
  return [control](QWidget& window) {
    for (const auto& row :
         static_cast<TAccountSocialForm&>(window).Session().DataRepeaterActivities) {
      auto* item = dynamic_cast<feed::TDataRepeaterSocialActitity*>(row.get());
      if (!item || !item->Layer() || !(item->Controls().*control)->isVisible()) continue;
      QTest::mouseClick(item->Controls().*control, Qt::LeftButton);
      return;
    }
  };
}

// The same on the page's first item of its own: only its owner sees a total of its sponsors.
std::function<void(QWidget&)> ClickOnFirstOwnItem(QLabel* Item::*control) {
  return [control](QWidget& window) {
    for (const auto& row :
         static_cast<TAccountSocialForm&>(window).Session().DataRepeaterActivities) {
      auto* item = dynamic_cast<feed::TDataRepeaterSocialActitity*>(row.get());
      if (!item || item->Record.AccountID != 1001) continue;
      if (item->Layer() && (item->Controls().*control)->isVisible())
        QTest::mouseClick(item->Controls().*control, Qt::LeftButton);
      return;
    }
  };
}

std::function<void(QWidget&)> Then(std::function<void(QWidget&)> first,
                                   std::function<void(QWidget&)> second) {
  return [first, second](QWidget& window) {
    first(window);
    second(window);
  };
}

struct TWalkCase {
  const char* Name;
  std::vector<TWalkStep> Path;
};

class DialogsWalkTest : public test::HomeWalkTest {
 protected:
  void SetUp() override {
    HomeWalkTest::SetUp();
    core::Login().SetActiveHostImages(Sim().HostPort());
    uploads = sim::RegisterUploads(Sim(), ZR_SIM_DEMO_DATA);
    ASSERT_TRUE(uploads);
    media::SetAudioCapture(std::make_shared<media::FakeMic>());
    media::SetMp3Encoder(std::make_shared<media::FakeEncoder>());

    TSocialPageContext context;
    context.ConnectedUserPage = [this] { return this->page.get(); };
    context.Home = [this] { return home.get(); };
    context.Pictures = [](QLabel*, const core::home::TPictureAsk&) {};
    socialWindows = std::make_shared<TSocialWindows>(context);
    core::neighbours::TNeighbourWindows windows = core::neighbours::Neighbours();
    windows.Social = socialWindows;
    scopedWindows = std::make_unique<core::neighbours::TScopedNeighbours>(windows);

    // The page's services as the program sets them.
    TPageNeighbours services = PageNeighbourStandIns();
    services.Feed = std::make_shared<feed::TActivityFeed>(feed::CreatedSocialPage);
    services.Rows = std::make_shared<feed::TFeedRows>(services.Rows);
    services.Relations = std::make_shared<relations::TRelationsPageServices>(
        services.Relations, std::make_shared<relations::TRelationsWindows>(nullptr));
    services.SocialActors = actors::SocialActorsEntry();
    scopedServices = std::make_unique<TScopedPageNeighbours>(services);
    SetActivityBlocks(
        feed::ActivityItemBlocks([] { return feed::SessionActivityServices(core::Login()); }));
    feed::SetCommentBlocks(feed::DataRepeaterComments(PageNeighbours().Emotions));
    apps::neighbours::SetPhotoWindows(std::make_shared<relations::TPhotoWindows>(
        std::make_shared<apps::neighbours::TPhotoStandIns>()));
  }
  void TearDown() override {
    actors::SocialActorsEntry()->Close();
    if (socialWindows->SocialPageCreated()) socialWindows->AccountSocialForm().close();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    apps::neighbours::SetPhotoWindows({});
    feed::SetCommentBlocks({});
    SetActivityBlocks({});
    scopedServices.reset();
    scopedWindows.reset();
    socialWindows.reset();
    media::SetAudioCapture(nullptr);
    media::SetMp3Encoder(nullptr);
    HomeWalkTest::TearDown();
  }

  // Two demo pictures as the file dialog hands them to the composer.
  QStringList Pictures() {
    QStringList paths;
    for (const QString& name : {QStringLiteral("stall.jpg"), QStringLiteral("counter.jpg")}) {
      QImage picture(800, 600, QImage::Format_RGB32);
      picture.fill(Qt::darkGreen);
      paths << QDir(dataDir.path()).filePath(name);
      picture.save(paths.last(), "JPG");
    }
    return paths;
  }

  // The own page with its first feed item: each path starts there.
  TWalkStep OwnPage(std::function<void(QWidget&)> next) {
    return {"zr::social::page::TAccountSocialForm", "Fresh palm oil", std::move(next)};
  }

  std::vector<TWalkCase> Cases() {
    const QStringList pictures = Pictures();
    // Chooses the pictures and, on the uploader's close, drops them.
    const auto choosePictures = [this, pictures](QWidget&) {
      Dialogs().QueueOpenFileNames(pictures);
      Dialogs().QueueSelectAction(true);
    };
    return {
        {"fans",
         {OwnPage(ClickOnFirstItem(&Item::TextFansCount)),
          {"zr::social::actors::TSocialActors", "Ama Owusu", {}}}},
        {"sponsors and their total",
         {OwnPage(ClickOnFirstOwnItem(&Item::TextSponsorCount)),
          {"zr::social::actors::TSocialActors", "2500 XAF", Click("BGetTotalSupports")},
          {"zr::social::actors::TSporsoredItemTotal", "Operator", {}}}},
        {"share",
         {OwnPage(ClickOnFirstItem(&Item::TextShare)),
          {"zr::social::dialogs::TSocialShare", "Palm oil 5 L", {}}}},
        {"sponsor",
         {OwnPage(ClickOnFirstItem(&Item::TextSponsor)),
          {"zr::social::dialogs::TSocialSponsor", "Principal", {}}}},
        {"picture uploader",
         {OwnPage(
              Then(choosePictures, Then(ClickOn("TextPostPublishAddPhotos"), Click("BPoDirect")))),
          {"zr::social::relations::upload::TAccountPhotoGalleryMultiUpload", "2 / 2", {}}}},
        {"voice recorder",
         {OwnPage(ClickOn("ImageAddWave")),
          {"zr::social::relations::upload::TMediaCapture", "Start", Click("RecordButton")},
          {"zr::social::relations::upload::TMediaCapture", "00:00:00", {}}}},
    };
  }

  // The group row named `name` of the page's groups column, once listed.
  static panels::TDataRepeaterGroupItem* GroupRow(TAccountSocialForm& form, const QString& name) {
    QWidget* list = form.Panels().GroupsList();
    for (auto* row : list->findChildren<panels::TDataRepeaterGroupItem*>())
      if (row->isVisible() && row->TextGroupName()->text() == name) return row;
    return nullptr;
  }

  std::shared_ptr<sim::UploadsSettings> uploads;
  std::shared_ptr<TSocialWindows> socialWindows;
  std::unique_ptr<core::neighbours::TScopedNeighbours> scopedWindows;
  std::unique_ptr<TScopedPageNeighbours> scopedServices;
};

TEST_F(DialogsWalkTest, EveryDialogOpensFromTheOwnPageWithItsDemoTexts) {
  OpenHome();
  for (const TWalkCase& walk : Cases()) {
    QStringList expected;
    for (const TWalkStep& step : walk.Path) expected << QString::fromLatin1(step.Window);
    EXPECT_EQ(Walk([this] { this->page->ActionSocial(); }, walk.Path), expected) << walk.Name;
  }
}

// A group made, another's editor opened and closed, then that group opened:
// its feed replaces the page's while the picture release pass and the
// queued fills run, and the page lives on to show it.
TEST_F(DialogsWalkTest, AGroupOpenedAfterTheGroupEditorShowsItsFeed) {
  using relations::TNewSocialGroup;
  // The page's group row titles the group with its type.
  const QString listed = QStringLiteral("Wholesale buyers (Closed)");
  OpenHome();
  page->ActionSocial();
  TAccountSocialForm& form = socialWindows->AccountSocialForm();
  Ui::AccountSocialForm& ui = form.Form();
  ASSERT_TRUE(WaitUntil([&] { return test::ShowsText(form, "Fresh palm oil"); }));
  ui.ScrollBoxForm->ensureWidgetVisible(ui.ExpanderGroup);
  Click("TextReloadGroupList")(form);
  ASSERT_TRUE(WaitUntil([&] { return GroupRow(form, listed) != nullptr; }));

  bool saved = false;
  WhenShown<TNewSocialGroup>([&saved](TNewSocialGroup& editor) {
    QTest::keyClicks(editor.Form().EditHeader, "Night traders");
    QTest::keyClicks(editor.Form().MemoDescription, "Sellers who open after dark");
    editor.Form().BSave->click();
    saved = WaitUntil([&] { return !editor.isVisible(); });
  });
  Click("TextGroupItemNameProto")(form);
  EXPECT_TRUE(saved);
  ASSERT_TRUE(WaitUntil([&] { return GroupRow(form, listed) != nullptr; }));

  bool loaded = false;
  WhenShown<TNewSocialGroup>([&loaded](TNewSocialGroup& editor) {
    loaded = WaitUntil([&] { return editor.Form().EditHeader->text() == "Wholesale buyers"; });
    editor.Form().CornerButton3->click();
  });
  QTest::mouseClick(GroupRow(form, listed)->ImageLeft(), Qt::LeftButton);
  EXPECT_TRUE(loaded);

  QTest::mouseClick(GroupRow(form, listed)->TextGroupName(), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return ui.PanelGroupHeader->isVisible(); }));
  // The feed scrolled to and fro while the group's items fill: the release
  // pass walks them every 125 ms, filled or not.
  QScrollBar* scroll = ui.ScrollBoxForm->verticalScrollBar();
  ASSERT_TRUE(WaitUntil([&] {
    scroll->setValue(scroll->value() ? 0 : 40);
    const auto& items = form.Session().DataRepeaterActivities;
    return !items.empty() && std::all_of(items.begin(), items.end(), [](const auto& item) {
      auto* built = dynamic_cast<feed::TDataRepeaterSocialActitity*>(item.get());
      return built && built->Builded();
    });
  }));
  QTest::qWait(300);
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(test::ShowsText(form, "Wholesale buyers"));
}

}  // namespace
}  // namespace zr::social::page
