// A page opened from a tile of the page shown (its subscriptions, its
// subscribers, its relations) shows at its top: cover, picture and name in
// view, the keyboard on a control in view wherever it was before the click,
// and the header's notification icons as on a page opened from the home.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

#include "core/windows/ScrollToFocus.h"
#include "market/market/windows/Market.h"
#include "market/market/windows/MarketEntryWindows.h"
#include "market/neighbours/SharedPanels.h"
#include "social/feed/windows/ActivityFeed.h"
#include "social/feed/windows/ActivityItemServices.h"
#include "social/feed/windows/FeedRows.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/neighbours/windows/PageNeighbourStandIns.h"
#include "social/page/panels/windows/DataRepeaterPhoto.h"
#include "social/page/windows/AccountSocialForm.h"
#include "social/page/windows/MarketPanels.h"
#include "social/page/windows/SharedMarketPage.h"
#include "social/page/windows/SocialWindows.h"
#include "social/relations/windows/NotificationWindows.h"
#include "tests/support/apps/HomeWalkFixture.h"
#include "tests/support/core/windows/KeyboardDriver.h"
#include "ui_AccountSocialForm.h"

namespace zr::social::page {
namespace {

using core::windows::ShowsWithoutScrolling;
using Driver = test::TKeyboardDriver;

// Where the keyboard is when the tile is clicked.
enum class TKeyboardBefore { ChatIcon, OwnPageSwitch, Tile, Nowhere };

struct TTileCase {
  const char* Name;
  qint64 From;           // the page scrolled down
  const char* Expander;  // the panel holding the tile
  const char* Tile;      // its caption
  qint64 Opens;
};

class TileOpeningWalkTest : public test::HomeWalkTest {
 protected:
  void SetUp() override {
    HomeWalkTest::SetUp();
    centre = std::make_unique<relations::TZRNotifications>(relations::TNotificationsContext{});
    notificationBar = centre.get();
    TSocialPageContext context;
    context.ConnectedUserPage = [this] { return page.get(); };
    context.Home = [this] { return home.get(); };
    context.Pictures = [](QLabel*, const core::home::TPictureAsk&) {};
    context.Market = [] { return &SharedMarketPage(); };
    socialWindows = std::make_shared<TSocialWindows>(context);
    core::neighbours::TNeighbourWindows windows = core::neighbours::Neighbours();
    windows.Social = socialWindows;
    scopedWindows = std::make_unique<core::neighbours::TScopedNeighbours>(windows);
    TPageNeighbours services = PageNeighbourStandIns();
    services.Feed = std::make_shared<feed::TActivityFeed>(feed::CreatedSocialPage);
    services.Rows = std::make_shared<feed::TFeedRows>(services.Rows);
    services.Notifications = relations::NotificationCentreEntry([this] { return centre.get(); });
    scopedServices = std::make_unique<TScopedPageNeighbours>(services);
    market::neighbours::SetSharedPanels(MarketPanels(socialWindows));
    SetActivityBlocks(
        feed::ActivityItemBlocks([] { return feed::SessionActivityServices(core::Login()); }));
  }
  void TearDown() override {
    if (socialWindows->SocialPageCreated()) socialWindows->AccountSocialForm().close();
    market::TMarketWindows::Market().close();
    Settle();
    market::neighbours::SetSharedPanels({});
    SetActivityBlocks({});
    scopedServices.reset();
    scopedWindows.reset();
    socialWindows.reset();
    home.reset();
    centre.reset();
    HomeWalkTest::TearDown();
  }

  TAccountSocialForm& Form() { return socialWindows->AccountSocialForm(); }
  QScrollArea* Box() { return Form().Form().ScrollBoxForm; }

  // The own page first from the home's social entry, then as any other.
  void Open(qint64 account) {
    if (!socialWindows->SocialPageCreated())
      page->ActionSocial();
    else
      socialWindows->LoadSocialPage({.AccountID = account});
    ASSERT_TRUE(WaitFor([&] { return Loaded(account); }));
  }

  // The page's header painted and its loads answered.
  bool Loaded(qint64 account) {
    if (!socialWindows->SocialPageCreated() || Form().AccountID != account || Form().UserID == 0)
      return false;
    Settle();
    return true;
  }

  panels::TDataRepeaterPhoto* Tile(const TTileCase& c) {
    auto* expander = Form().findChild<QWidget*>(QString::fromLatin1(c.Expander));
    if (!expander) return nullptr;
    for (auto* tile : expander->findChildren<panels::TDataRepeaterPhoto*>())
      if (tile->isVisible() && tile->PhotoName()->text() == QString::fromLatin1(c.Tile))
        return tile;
    return nullptr;
  }

  // Scrolled down to put the tile at the top of the box, or as far as the
  // box goes when the page below the tile is shorter than the view.
  bool ScrollDownTo(QWidget* tile) {
    QScrollBar* bar = Box()->verticalScrollBar();
    return WaitFor([&] {
      const int top = std::min(tile->mapTo(Box()->widget(), QPoint()).y() - 10, bar->maximum());
      bar->setValue(top);
      return top > bar->minimum() && bar->value() == top && ShowsWithoutScrolling(tile);
    });
  }

  void PutKeyboard(TKeyboardBefore before, QWidget* tile) {
    if (before == TKeyboardBefore::Nowhere) {
      if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
      return;
    }
    QWidget* to = before == TKeyboardBefore::Tile ? tile
                  : before == TKeyboardBefore::ChatIcon
                      ? Form().findChild<QWidget*>(QStringLiteral("ImageChatNotif"))
                      : Form().Form().SwitchSelfActivities;
    ASSERT_TRUE(to && to->isVisible());
    to->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }

  // What a page at its top shows: its cover, picture and name, the keyboard
  // in view, the header's notification icons.
  QStringList Faults() {
    Ui::AccountSocialForm& ui = Form().Form();
    QStringList faults;
    const QScrollBar* bar = Box()->verticalScrollBar();
    if (bar->value() != bar->minimum())
      faults << QStringLiteral("scrolled to %1").arg(bar->value());
    for (const QWidget* header :
         {static_cast<QWidget*>(ui.ImageAccount), static_cast<QWidget*>(ui.ImageUser),
          static_cast<QWidget*>(ui.TextAccountName)})
      if (!header->isVisible() || !ShowsWithoutScrolling(header))
        faults << header->objectName() + QStringLiteral(" out of view");
    const QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != &Form())
      faults << QStringLiteral("no keyboard on the page");
    else if (!focused->isVisible() || !ShowsWithoutScrolling(focused))
      faults << QStringLiteral("keyboard out of view on ") + focused->objectName();
    for (const char* icon : {"ImageZRFlow", "ImageInvitationNoif", "ImageChatNotif"}) {
      const auto* shown = Form().findChild<QWidget*>(QString::fromLatin1(icon));
      if (!shown || !shown->isVisible()) faults << QString::fromLatin1(icon) + " not shown";
    }
    return faults;
  }

  std::unique_ptr<relations::TZRNotifications> centre;
  std::shared_ptr<TSocialWindows> socialWindows;
  std::unique_ptr<core::neighbours::TScopedNeighbours> scopedWindows;
  std::unique_ptr<TScopedPageNeighbours> scopedServices;
  Driver keyboard;
};

TEST_F(TileOpeningWalkTest, APageOpenedFromATileShowsAtItsTop) {
  const TTileCase tiles[] = {
      {"subscription", 1001, "ExpanderSubscriptions", "Dakar Fabrics", 1201},
      {"subscriber", 1001, "ExpanderSubscriber", "Ama Owusu", 1101},
      {"relation", 1101, "ExpanderRelations", "Kofi Mensah Trading", 1102},
  };
  const std::pair<TKeyboardBefore, const char*> befores[] = {
      {TKeyboardBefore::ChatIcon, "keyboard on the chat icon"},
      // Shown on the own page only, in the footer.
      {TKeyboardBefore::OwnPageSwitch, "keyboard on the self activities switch"},
      {TKeyboardBefore::Tile, "keyboard on the tile"},
      {TKeyboardBefore::Nowhere, "keyboard nowhere"}};
  OpenHome();
  for (const TTileCase& c : tiles)
    for (const auto& [before, beforeName] : befores) {
      if (before == TKeyboardBefore::OwnPageSwitch && c.From != 1001) continue;
      SCOPED_TRACE(std::string(c.Name) + ", " + beforeName);
      Open(c.From);
      ASSERT_TRUE(WaitFor([&] { return Tile(c) != nullptr; }));
      QWidget* tile = Tile(c);
      ASSERT_TRUE(ScrollDownTo(tile));
      PutKeyboard(before, tile);
      QTest::mouseClick(tile, Qt::LeftButton);
      ASSERT_TRUE(WaitFor([&] { return Loaded(c.Opens); }));
      EXPECT_EQ(Faults(), QStringList()) << Driver::Focused().toStdString();
    }
}

}  // namespace
}  // namespace zr::social::page
