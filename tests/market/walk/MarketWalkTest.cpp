// The market as a user reaches it from the signed-in home window: the home's
// social entry opens the own social page, whose "Market" shows the shared
// market; "GO" there shows the demo publications. The basket comes into the
// market's header and goes back to the page when the market closes.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "market/market/windows/DataRepeaterPub.h"
#include "market/market/windows/Market.h"
#include "market/market/windows/MarketEntryWindows.h"
#include "market/neighbours/SharedPanels.h"
#include "social/page/windows/MarketPanels.h"
#include "social/page/windows/SharedMarketPage.h"
#include "social/page/windows/SocialWindows.h"
#include "tests/core/home/HomeWindowsFixture.h"
#include "ui_AccountSocialForm.h"
#include "ui_Market.h"
#include "ui_PublicationRow.h"

namespace zr::market {
namespace {

class MarketWalkTest : public core::home::HomeWindowsTest {
 protected:
  void SetUp() override {
    HomeWindowsTest::SetUp();
    OpenHome();
    social::page::TSocialPageContext context;
    context.ConnectedUserPage = [this] { return page.get(); };
    context.Home = [this] { return home.get(); };
    context.Pictures = [](QLabel*, const core::home::TPictureAsk&) {};
    context.Market = [] { return &social::page::SharedMarketPage(); };
    socialWindows = std::make_shared<social::page::TSocialWindows>(context);
    core::neighbours::TNeighbourWindows windows = core::neighbours::Neighbours();
    windows.Social = socialWindows;
    scoped = std::make_unique<core::neighbours::TScopedNeighbours>(windows);
    neighbours::SetSharedPanels(social::page::MarketPanels(socialWindows));
  }
  void TearDown() override {
    TMarketWindows::Market().close();
    neighbours::SetSharedPanels({});
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    scoped.reset();
    socialWindows.reset();
    HomeWindowsTest::TearDown();
  }

  std::shared_ptr<social::page::TSocialWindows> socialWindows;
  std::unique_ptr<core::neighbours::TScopedNeighbours> scoped;
};

TEST_F(MarketWalkTest, TheSocialPagesMarketSearchesTheDemoMarket) {
  page->ActionSocial();  // the home's social entry
  social::page::TAccountSocialForm& socialPage = socialWindows->AccountSocialForm();
  ASSERT_TRUE(WaitFor([&] { return socialPage.isVisible() && socialPage.UserID == 2001; }));
  Child<QPushButton>(&socialPage, "BMarket")->click();
  TMarket& market = TMarketWindows::Market();
  ASSERT_TRUE(WaitFor([&] { return market.isVisible(); }));
  EXPECT_TRUE(market.Form().PanelBasketSupport->isAncestorOf(market.BasketPanel()));

  market.Form().EditSearch->setText("rice");
  market.Form().BSearch->click();
  ASSERT_TRUE(WaitFor([&] { return !market.Busy() && market.PublicationRows().size() == 2u; }));
  EXPECT_EQ(market.PublicationRows()[0]->Form().PubName->text(), "Bonaberi rice days");
  EXPECT_EQ(RequestsOf("ZR_MARKET_PRODUCTS")[0].slotList[9], "2001");

  // Closed over the visible social page, the market hands the basket back.
  market.close();
  EXPECT_TRUE(socialPage.Form().PanelZRBasket->isAncestorOf(market.BasketPanel()));
}

}  // namespace
}  // namespace zr::market
