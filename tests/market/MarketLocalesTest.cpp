// The market's dates on the wire under C, English (US) and French (France)
// settings: the day shown in the local form is sent in the platform's, and a
// basket day read from the platform goes back unchanged.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QTest>

#include "market/market/MarketRequests.h"
#include "market/market/windows/DataRepeaterProd.h"
#include "market/market/windows/DataRepeaterPub.h"
#include "market/market/windows/Market.h"
#include "market/market/windows/MarketAds.h"
#include "market/purchase/PurchaseRequests.h"
#include "market/purchase/windows/BasketRow.h"
#include "market/purchase/windows/MarketBasket.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/core/PinnedRegional.h"
#include "ui_BasketRow.h"
#include "ui_Market.h"
#include "ui_ProductRow.h"

namespace zr::market {
namespace {

using test::WaitUntil;

class MarketLocalesTest : public test::AppsSimTest {
 protected:
  void SetUp() override {
    test::AppsSimTest::SetUp();
    // The same two basket rows on every pass: what the basket keeps is not
    // this test's matter, the day's form is.
    Sim().SetReply(QString::fromLatin1(kPendingListCommand),
                   {"2",
                    "1",
                    "17/12/2026`19/12/2026`",
                    "2`1`",
                    "3001`3003`",
                    "``",
                    "``",
                    "99`9205`",
                    "Palm oil 5 L`Rice 25 kg`",
                    "6500`18000`",
                    "XAF`XAF`",
                    "can`sack`",
                    "``",
                    "``",
                    "14/12/2026 9:15:00`14/12/2026 10:40:00`",
                    "4001`4003`",
                    "7`9`",
                    "1042`1043`",
                    "11`12`",
                    "",
                    "",
                    "",
                    "",
                    "",
                    ""});
  }
  void TearDown() override {
    core::Login().Privileges.Edit([](core::TSessionPrivileges& p) { p = {}; });
    test::AppsSimTest::TearDown();
  }

  // Searches for the day picked, then puts the first row into the basket.
  void SearchAndInsert(const QDate& day) {
    TMarketHooks hooks;
    hooks.Today = [] { return QDate(2024, 3, 5); };
    hooks.Pictures = [](QLabel*, const core::home::TPictureAsk&) {};
    hooks.SignIn = [] { return true; };
    hooks.PurchaseType = [](const QDate&) { return TPurchaseChoice::Basket; };
    TMarket market(hooks);
    market.show();
    market.Ads().Stop();
    QDateEdit* edit = market.Form().EditMarketDay;
    edit->setDate(day);  // as the calendar picks it
    EXPECT_EQ(edit->text(), QLocale().toString(day, edit->displayFormat()));
    market.Form().EditSearch->setText("rice");
    market.ActionSearch();
    ASSERT_TRUE(WaitUntil([&] { return !market.Busy() && !market.PublicationRows().empty(); }));
    Dialogs().QueueSelectAction(false);
    market.PublicationRows()[0]->Products()[0]->Form().BuyProd->click();
    ASSERT_TRUE(WaitUntil([&] { return !RequestsOf(kPendingInsertCommand).empty(); }));
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
  }

  // Buys the basket's second row, whose day the platform gave.
  void BuyFromBasket() {
    core::Login().Privileges.Edit([](core::TSessionPrivileges& p) {
      p.Account.CanBuy = 1;
      p.User.CanBuy = 1;
    });
    TMarketBasketHooks hooks;
    hooks.Pictures = [](QLabel*, const core::home::TPictureAsk&) {};
    TMarketBasket basket(hooks);
    basket.show();
    basket.ActionLoad();
    ASSERT_TRUE(WaitUntil([&] { return !basket.Busy() && basket.Rows().size() == 2u; }));
    QTest::mouseClick(basket.Rows()[1]->Form().BPay, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return !RequestsOf(kProductPurchaseCommand).empty(); }));
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
  }
};

TEST_F(MarketLocalesTest, DaysTravelInThePlatformsFormOnEveryLocale) {
  for (const QLocale& locale : test::RoundTripLocales()) {
    SCOPED_TRACE(locale.name().toStdString());
    test::TPinnedRegional pinned(locale);
    Sim().ClearRequests();
    SearchAndInsert(QDate(2024, 3, 6));
    const auto searched = RequestsOf(kMarketProductsCommand);
    ASSERT_EQ(searched.size(), 1u);
    EXPECT_EQ(searched[0].slotList[1], "6/3/2024");
    const auto inserted = RequestsOf(kPendingInsertCommand);
    ASSERT_EQ(inserted.size(), 1u);
    EXPECT_EQ(inserted[0].slotList[3], "6/3/2024");
    test::ExpectNoLocaleDateTexts(searched[0].slotList);

    BuyFromBasket();
    const auto bought = RequestsOf(kProductPurchaseCommand);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].slotList[3], "19/12/2026");
  }
}

}  // namespace
}  // namespace zr::market
