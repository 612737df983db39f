// From the signed-in home window to the own social page as a user goes:
// the home's "_" hides the program behind the floating icon, whose badge
// (the demo counts, loads switched on) restores it and opens the page.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/windows/AccountSocialForm.h"
#include "social/page/windows/SharedMarketPage.h"
#include "social/page/windows/SocialWindows.h"
#include "social/relations/windows/NotificationWindows.h"
#include "social/relations/windows/ZRIcon.h"
#include "tests/social/relations/windows/NotificationsFixture.h"
#include "ui_ZRIcon.h"

namespace zr::social::relations {
namespace {

class IconWalkTest : public NotificationsTest {
 protected:
  void SetUp() override {
    NotificationsTest::SetUp();
    SetLoads("1");
    TNotificationsContext context;
    context.UserPageBadges = [this] { return page.get(); };
    centre = std::make_unique<TZRNotifications>(context);
    notificationBar = centre.get();
    OpenHome();
    TZRIconContext iconContext;
    iconContext.UserPage = [this] { return page.get(); };
    iconContext.Bar = [this] { return centre.get(); };
    iconContext.KeptWindows = [this] { return QList<QWidget*>{&splash}; };
    icon = std::make_unique<TZRIcon>(iconContext);

    page::TSocialPageContext social;
    social.ConnectedUserPage = [this] { return page.get(); };
    social.Home = [this] { return home.get(); };
    social.Pictures = [](QLabel*, const core::home::TPictureAsk&) {};
    social.Market = [] { return &page::SharedMarketPage(); };
    socialWindows = std::make_shared<page::TSocialWindows>(social);
    core::neighbours::TNeighbourWindows windows = core::neighbours::Neighbours();
    windows.Social = socialWindows;
    windows.Relations =
        std::make_shared<TNotificationRelations>(windows.Relations, [this] { return icon.get(); });
    scoped = std::make_unique<core::neighbours::TScopedNeighbours>(windows);
    page::TPageNeighbours services = page::PageNeighbours();
    services.Notifications = NotificationCentreEntry([this] { return centre.get(); });
    pageScoped = std::make_unique<page::TScopedPageNeighbours>(std::move(services));
  }
  void TearDown() override {
    centre->TimerCounts().stop();
    Settle();
    pageScoped.reset();
    scoped.reset();
    socialWindows.reset();
    icon.reset();
    NotificationsTest::TearDown();
  }

  std::unique_ptr<TZRIcon> icon;
  std::shared_ptr<page::TSocialWindows> socialWindows;
  std::unique_ptr<core::neighbours::TScopedNeighbours> scoped;
  std::unique_ptr<page::TScopedPageNeighbours> pageScoped;
};

TEST_F(IconWalkTest, TheIconsBadgeOpensTheOwnSocialPage) {
  // The home's slot waits for the social page to send the bar home.
  EXPECT_FALSE(home->isAncestorOf(centre->PanelNotification()));
  Child<QPushButton>(home.get(), "BMinimize")->click();
  EXPECT_FALSE(home->isVisible());
  ASSERT_TRUE(icon->isVisible());

  QWidget* badge = icon->Form().RoundRectSocialNotif;
  // The four counts answer one by one: the badge shows with the first.
  QLabel* count = icon->Form().TextSocialCount;
  WaitFor([&] { return badge->isVisible() && count->text() == "11"; });
  ASSERT_TRUE(badge->isVisible());
  EXPECT_EQ(count->text(), "11");  // 4 + 6 invitations + 1, and no chats
  QTest::mouseClick(badge, Qt::LeftButton);
  EXPECT_FALSE(icon->isVisible());

  page::TAccountSocialForm& socialPage = socialWindows->AccountSocialForm();
  ASSERT_TRUE(WaitFor([&] { return socialPage.isVisible() && socialPage.UserID == 2001; }));
  EXPECT_EQ(socialPage.AccountID, 1001);

  // The bar rides in the page's header, and goes back to the home when the page closes.
  QWidget* bar = centre->PanelNotification();
  EXPECT_TRUE(socialPage.isAncestorOf(bar));
  socialPage.close();
  EXPECT_TRUE(home->isAncestorOf(bar));
  EXPECT_FALSE(bar->isWindow());
}

}  // namespace
}  // namespace zr::social::relations
