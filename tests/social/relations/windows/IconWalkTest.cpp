// From the signed-in home window to the own social page as a user goes:
// the home's "_" hides the program behind the floating icon, whose badge
// (the demo counts, loads switched on) restores it and opens the page; the
// icon's restore brings back every window as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/windows/WindowOrder.h"
#include "core/windows/WindowPlacement.h"
#include "market/market/windows/Market.h"
#include "market/market/windows/MarketEntryWindows.h"
#include "market/market/windows/MarketSelection.h"
#include "market/neighbours/SharedPanels.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/windows/AccountSocialForm.h"
#include "social/page/windows/MarketPanels.h"
#include "social/page/windows/SharedMarketPage.h"
#include "social/page/windows/SocialWindows.h"
#include "social/relations/windows/NotificationWindows.h"
#include "social/relations/windows/ZRIcon.h"
#include "tests/social/relations/windows/NotificationsFixture.h"
#include "tests/support/core/windows/KeyboardDriver.h"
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
    market::neighbours::SetSharedPanels(page::MarketPanels(socialWindows));
  }
  void TearDown() override {
    market::TMarketWindows::Market().close();
    market::neighbours::SetSharedPanels({});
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
  WaitFor([&] { return badge->isVisible() && count->text() == "13"; });
  ASSERT_TRUE(badge->isVisible());
  EXPECT_EQ(count->text(), "13");  // 4 notices + 6 invitations + 1 sale + 2 chat messages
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

// By the keyboard alone: the home's bell, a notice (its page borrows the
// bar, bell and all), then Escape: the home has the keyboard back on the bell.
TEST_F(IconWalkTest, EscapeFromANoticesPageGivesTheHomeItsBellBack) {
  core::windows::TWindowPlacement placement;
  qApp->installEventFilter(&placement);
  test::TKeyboardDriver keyboard;
  home->HostNotificationBar();
  ASSERT_TRUE(test::TKeyboardDriver::Open(*home));
  QWidget* bell = Child(home.get(), "ImageZRFlow");
  bell->setFocus(Qt::TabFocusReason);
  test::TKeyboardDriver::Press(Qt::Key_Return);
  const auto onANotice = [&] {
    const QWidget* focused = QApplication::focusWidget();
    return centre->CalloutVisible() && !centre->ListLoading() && focused && focused != bell &&
           focused->objectName() != "ClearingEditExit";
  };
  ASSERT_TRUE(WaitFor(onANotice));
  test::TKeyboardDriver::Press(Qt::Key_Return);
  page::TAccountSocialForm& socialPage = socialWindows->AccountSocialForm();
  ASSERT_TRUE(WaitFor([&] { return socialPage.isVisible() && socialPage.isActiveWindow(); }));
  ASSERT_TRUE(socialPage.isAncestorOf(bell));
  Settle();
  test::TKeyboardDriver::Press(Qt::Key_Escape);
  ASSERT_TRUE(WaitFor([&] { return !socialPage.isVisible() && home->isActiveWindow(); }));
  Settle();
  EXPECT_TRUE(home->isAncestorOf(bell));
  EXPECT_EQ(test::TKeyboardDriver::Focused(), "ImageZRFlow");
}

// Page, its market, the page closed (the bar goes home), then the home's "_"
// and the icon's restore: the bar stays home, the keyboard comes back to the
// "_" it was on, the market keeps its own keyboard place and its list.
TEST_F(IconWalkTest, ARestoreLeavesEveryWindowAsItWas) {
  core::windows::TWindowPlacement placement;
  core::windows::TWindowOrder order;
  qApp->installEventFilter(&placement);
  qApp->installEventFilter(&order);
  test::TKeyboardDriver keyboard;
  page->ActionSocial();
  page::TAccountSocialForm& socialPage = socialWindows->AccountSocialForm();
  ASSERT_TRUE(WaitFor([&] { return socialPage.isVisible(); }));
  Child<QPushButton>(&socialPage, "BMarket")->click();
  market::TMarket& shop = market::TMarketWindows::Market();
  ASSERT_TRUE(WaitFor([&] { return shop.isVisible() && !shop.Selection().Loading(); }));
  Child<QPushButton>(&socialPage, "BClose")->click();
  Settle();
  QWidget* bar = centre->PanelNotification();
  QWidget* slot = Child(home.get(), "PanelNotification");
  ASSERT_EQ(bar->parentWidget(), slot);

  auto* city = Child<QLineEdit>(&shop, "EditCity");
  city->setFocus();
  auto* minimise = Child<QPushButton>(home.get(), "BMinimize");
  home->activateWindow();  // the press on its "_" gives it the keyboard
  ASSERT_TRUE(QTest::qWaitForWindowActive(home.get()));
  QTest::mouseClick(minimise, Qt::LeftButton);
  Settle();
  ASSERT_TRUE(icon->isVisible());
  ASSERT_FALSE(shop.isVisible());
  // X may hand the hidden home the keyboard the press asked for, late: Qt
  // then moves it on from the "_" it cannot show.
  QApplication::setActiveWindow(home.get());
  QApplication::setActiveWindow(icon.get());
  const std::size_t selections = RequestsOf("ZR_PRODUCTS_SELECTION").size();
  QTest::mouseClick(icon->Form().ImageRestore, Qt::LeftButton);
  Settle();

  EXPECT_TRUE(shop.isVisible());
  EXPECT_TRUE(home->isVisible());
  EXPECT_EQ(bar->parentWidget(), slot);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() == minimise; }))
      << test::TKeyboardDriver::Focused().toStdString();
  EXPECT_EQ(shop.focusWidget(), city);
  EXPECT_EQ(RequestsOf("ZR_PRODUCTS_SELECTION").size(), selections);
}

}  // namespace
}  // namespace zr::social::relations
