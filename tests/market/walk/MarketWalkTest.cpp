// The market as a user reaches it from the signed-in home window: the home's
// social entry opens the own social page, whose "Market" shows the shared
// market; "GO" there shows the demo publications of the day, on each weekday.
// The basket comes into the market's header and goes back to the page when
// the market closes.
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
#include "tests/support/market/DemoMarketDay.h"
#include "ui_AccountSocialForm.h"
#include "ui_Market.h"
#include "ui_PublicationRow.h"

namespace zr::market {
namespace {

class MarketWalkTest : public core::home::HomeWindowsTest,
                       public ::testing::WithParamInterface<int> {
 protected:
  MarketWalkTest() { moment = core::home::SeedWeekday(GetParam()); }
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
    test::PutSharedMarketOnToday();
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

// The search shows the day's publications that sell rice, in the demo's
// order; on a day none does (Sunday), the market shows no row, none of the
// search before either.
TEST_P(MarketWalkTest, TheSocialPagesMarketSearchesTheDemoMarket) {
  const QStringList oilSellers =
      test::PublicationNames(test::DemoMarket(Sim(), "oil", moment.date()));
  const QStringList riceSellers =
      test::PublicationNames(test::DemoMarket(Sim(), "rice", moment.date()));
  ASSERT_FALSE(oilSellers.isEmpty());
  const auto shown = [](const TMarket& market) {
    QStringList names;
    for (TDataRepeaterPub* row : market.PublicationRows())
      if (row->isVisible()) names << row->Form().PubName->text();
    return names;
  };
  page->ActionSocial();  // the home's social entry
  social::page::TAccountSocialForm& socialPage = socialWindows->AccountSocialForm();
  ASSERT_TRUE(WaitFor([&] { return socialPage.isVisible() && socialPage.UserID == 2001; }));
  Child<QPushButton>(&socialPage, "BMarket")->click();
  TMarket& market = TMarketWindows::Market();
  ASSERT_TRUE(WaitFor([&] { return market.isVisible(); }));
  EXPECT_TRUE(market.Form().PanelBasketSupport->isAncestorOf(market.BasketPanel()));

  for (const auto& [words, sellers] :
       {std::pair{"oil", oilSellers}, std::pair{"rice", riceSellers}}) {
    market.Form().EditSearch->setText(words);
    market.Form().BSearch->click();
    EXPECT_TRUE(WaitFor([&] { return !market.Busy() && shown(market) == sellers; }))
        << words << ": " << shown(market).join(", ").toStdString();
    const auto asked = RequestsOf("ZR_MARKET_PRODUCTS");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().slotList[0], words);
    EXPECT_EQ(asked.back().slotList[1], test::MarketDayText(moment.date()));
    EXPECT_EQ(asked.back().slotList[9], "2001");
  }
  EXPECT_EQ(market.PublicationRows().size(), size_t(riceSellers.size()));

  // Closed over the visible social page, the market hands the basket back.
  market.close();
  EXPECT_TRUE(socialPage.Form().PanelZRBasket->isAncestorOf(market.BasketPanel()));
}

INSTANTIATE_TEST_SUITE_P(EveryWeekday, MarketWalkTest, ::testing::Range(1, 8),
                         core::home::WeekdayName);

}  // namespace
}  // namespace zr::market
