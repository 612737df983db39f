// Every seller's window of the market as a user reaches it: from the
// signed-in home window's business entries, through the lists' rows and
// buttons, each window checked for a text of its demo data, on each weekday:
// the market's paths search what the demo's market sells that day.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "core/neighbours/Neighbours.h"
#include "core/threads/TerminalConnection.h"
#include "market/catalogue/windows/CatalogueWindows.h"
#include "market/market/windows/Market.h"
#include "market/market/windows/MarketEntryWindows.h"
#include "market/publications/windows/PublicationWindows.h"
#include "market/windows/MarketWindows.h"
#include "tests/support/apps/HomeWalkFixture.h"
#include "tests/support/market/DemoMarketDay.h"
#include "wallet/neighbours/MarketWindow.h"
#include "wallet/windows/WalletWindows.h"

namespace zr::market {
namespace {

using test::ChooseThenClick;
using test::Click;
using test::TWalkStep;

// The market's search for `text`.
std::function<void(QWidget&)> Search(const QString& text) {
  // The text is captured by value, since the returned step runs later, when the argument that
  // `text` refers to may be gone.
  return [text](QWidget& market) {
    // Without an "EditSearch" box nothing is typed, yet the button below is still clicked.
    if (auto* box = market.findChild<QLineEdit*>(QStringLiteral("EditSearch"))) box->setText(text);
    Click("BSearch")(market);
  };
}

// The market as a buyer reaches it: the purchases' "New", a search for the
// day's first item, its publication first.
std::vector<TWalkStep> ToMarket(const test::TMarketRow& first, std::function<void(QWidget&)> next) {
  // The market stands twice in the path because one window is met in two states: first as it
  // opens, where no text is named and the search is started, then with its results, where the
  // first item's publication must show. `next` acts on that second state; an empty one ends the
  // path at the market.
  return {{"zr::wallet::TPurshasesList", "4001", Click("BNew")},
          {"zr::market::TMarket", "", Search(first.ProductName)},
          {"zr::market::TMarket", first.PubName, std::move(next)}};
}

// Each path holds its name, the home entry that starts it and the steps that follow. A step names
// the window's class, a text of its demo data and the action that leads to the next window; the
// last step has an empty action. The catalogue, ad and delivery texts are fixed, while the
// market's texts come from `first`, because what is on sale changes with the weekday.
std::vector<test::THomePath> MarketPaths(const test::TMarketRow& first) {
  return {
      {"sales", "TextSales", {{"zr::market::TProductsSales", "SN-0001", {}}}},
      {"sales' publications",
       "TextSales",
       {{"zr::market::TProductsSales", "SN-0001", Click("BMonitor")},
        {"zr::market::TProductPublishList", "Saturday market", {}}}},
      {"sales' alerts",
       "TextSales",
       {{"zr::market::TProductsSales", "SN-0001", Click("BSMSSettings")},
        {"zr::apps::alerts::TSMSSettings", "On new sale", {}}}},
      {"products", "TextProducts", {{"zr::market::TProductsLit", "Palm oil 5 L", {}}}},
      {"product",
       "TextProducts",
       {{"zr::market::TProductsLit", "Palm oil 5 L", ChooseThenClick(0, "BOpen")},
        {"zr::market::TNewProduct", "Palm oil 5 L", {}}}},
      {"new product",
       "TextProducts",
       {{"zr::market::TProductsLit", "Palm oil 5 L", Click("BNew")},
        {"zr::market::TNewProduct", "Product Form", {}}}},
      {"serial numbers",
       "TextProducts",
       {{"zr::market::TProductsLit", "Palm oil 5 L", ChooseThenClick(0, "BSerialNumbers")},
        {"zr::market::TProductSNList", "SN-0001", {}}}},
      {"product's serial numbers",
       "TextProducts",
       {{"zr::market::TProductsLit", "Palm oil 5 L", ChooseThenClick(0, "BOpen")},
        {"zr::market::TNewProduct", "Palm oil 5 L", Click("BSerialNumbers")},
        {"zr::market::TProductSNList", "SN-0001", {}}}},
      {"publications",
       "TextPublishedProducts",
       {{"zr::market::TProductPublishList", "Saturday market", {}}}},
      {"publication",
       "TextPublishedProducts",
       {{"zr::market::TProductPublishList", "Saturday market", Click("ModifyPub")},
        {"zr::market::TProductPublishNew", "Saturday market", {}}}},
      {"new publication",
       "TextPublishedProducts",
       {{"zr::market::TProductPublishList", "Saturday market", Click("BNew")},
        {"zr::market::TProductPublishNew", "Products Publication", {}}}},
      {"ads", "TextAds", {{"zr::market::ads::TAccountAdvitisingsList", "Silver", {}}}},
      {"ad",
       "TextAds",
       {{"zr::market::ads::TAccountAdvitisingsList", "Silver", ChooseThenClick(0, "BOpen")},
        {"zr::market::ads::TAccountAdvitisingsNew", "Fresh fish every morning", {}}}},
      {"new ad",
       "TextAds",
       {{"zr::market::ads::TAccountAdvitisingsList", "Silver", Click("BCreate")},
        {"zr::market::ads::TAccountAdvitisingsNew", "Demo Shop", {}}}},
      {"deliveries", "TextDeliveries", {{"zr::market::TZRDeliveries", "Palm oil 5 L", {}}}},
      {"delivery",
       "TextDeliveries",
       {{"zr::market::TZRDeliveries", "Palm oil 5 L", ChooseThenClick(0, "BOpen")},
        {"zr::market::TZRDeliveryForm", "Palm oil 5 L", {}}}},
      {"delivery prices",
       "TextDeliveries",
       {{"zr::market::TZRDeliveries", "Palm oil 5 L", Click("BPrices")},
        {"zr::market::TZRDeliveriesPrices", "XAF", {}}}},
      {"market", "Text5", ToMarket(first, {})},
      {"buy", "Text5",
       [&first] {
         // The lambda is called on the spot: a path longer than ToMarket's has to be built up
         // before it can stand in the list. ToMarket's last action becomes the click on "BuyProd",
         // so the steps added here start with the window which that click opens.
         std::vector<TWalkStep> path = ToMarket(first, Click("BuyProd"));
         path.push_back({"zr::market::TPurchaseType", "", Click("BDirectPurchase")});
         path.push_back({"zr::market::TBuyProduct", first.ProductName, {}});
         return path;
       }()},
      {"basket", "Text5",
       [&first] {
         // As for "buy", only the action on the found publication differs, and the basket's window
         // follows it directly.
         std::vector<TWalkStep> path = ToMarket(first, Click("ImageBasket"));
         path.push_back({"zr::market::TMarketBasket", "Palm oil", {}});
         return path;
       }()},
  };
}

// Walks the paths once for each weekday, the test parameter, with 1 to 7 as its values. SetUp puts
// the real market and wallet windows in place of the neighbours the home window would otherwise
// call, and TearDown takes back that shared state, so one weekday's run leaves nothing for the
// next.
class MarketPathsWalkTest : public test::HomeWalkTest, public ::testing::WithParamInterface<int> {
 protected:
  // The moment is set in the constructor, so it already holds when SetUp runs and reads
  // `moment.date()` to ask for the day's market.
  MarketPathsWalkTest() { moment = core::home::SeedWeekday(GetParam()); }
  void SetUp() override {
    HomeWalkTest::SetUp();
    // This has to follow the base SetUp, as it asks the simulator, and uses the same date as the
    // windows, so that the expected rows and the shown ones agree.
    const std::vector<test::TMarketRow> day = test::DemoMarket(Sim(), {}, moment.date());
    // `front()` on an empty list is undefined, so a day without items ends SetUp here.
    ASSERT_FALSE(day.empty());
    first = day.front();
    // The paths open the product and publication editors, so the rights are given to both the
    // account and the user.
    core::Login().Privileges.Edit([](core::TSessionPrivileges& p) {
      p.Account.CanCreateProduct = p.User.CanCreateProduct = 1;
      p.Account.CanPublishProduct = p.User.CanPublishProduct = 1;
    });
    core::Login().Identity.Edit([](core::TSessionIdentity& s) { s.zrdeliveryoperators = 1; });
    // A copy of the current neighbours is changed and then installed as a whole. The new market
    // and wallet entries are each built around the entry they replace, which is read before it is
    // overwritten.
    core::neighbours::TNeighbourWindows windows = core::neighbours::Neighbours();
    windows.Market = std::make_shared<entries::TMarketWindows>(windows.Market);
    windows.Wallet = std::make_shared<wallet::TWalletWindows>(windows.Wallet);
    scoped_ = std::make_unique<core::neighbours::TScopedNeighbours>(std::move(windows));
    // The buy window asks the session's socket connection first: the
    // simulator's port answers it.
    previousSocketPort_ = core::Login().GlobalSocketPort;
    // The port is the part after the last colon: "host:8080" gives 8080.
    core::Login().GlobalSocketPort = Sim().HostPort().section(':', -1).toInt();
    TMarketWindows::InstallBuyingWindows();
    wallet::neighbours::SetMarketWindow(std::make_shared<TMarketWindows>());
    test::PutSharedMarketOnToday();
  }
  void TearDown() override {
    // The market window is shared by the tests, so it is closed first, while the neighbours it was
    // opened with are still installed.
    TMarketWindows::Market().close();
    wallet::neighbours::SetMarketWindow({});
    // The connection goes before the port does, so that a later test does not go on with one made
    // to this test's simulator.
    core::TerminalConnection().Disconnect();
    core::Login().GlobalSocketPort = previousSocketPort_;
    scoped_.reset();
    // The shared editors end before the application does.
    ReleasePublicationWindows();
    ReleaseCatalogueWindows();
    HomeWalkTest::TearDown();
  }

  // The day's first item on sale.
  test::TMarketRow first;

 private:
  std::unique_ptr<core::neighbours::TScopedNeighbours> scoped_;
  // The session's port from before the test, kept because the session outlives the fixture.
  int previousSocketPort_ = 0;
};

TEST_P(MarketPathsWalkTest, EveryWindowOpensFromHomeWithItsDemoTexts) {
  OpenHome();
  WalkEveryPath(MarketPaths(first));
}

// A suggested seller's "Products": a market of its own, searching the name.
TEST_P(MarketPathsWalkTest, ASellersProductsOpenAMarketOfItsOwnOnTheName) {
  // No home window is involved: the walk starts from the neighbours' own call, the one other parts
  // of the program use. The name is handed over with the call, so the very first step can already
  // expect the publication, without a search step before it.
  const QStringList reached =
      Walk([this] { core::neighbours::Neighbours().Market->ShowMarketSearch(first.ProductName); },
           {{"zr::market::TMarket", first.PubName, {}}});
  // The list must hold the market alone, so another window met on the way fails the test.
  EXPECT_EQ(reached, QStringList{"zr::market::TMarket"});
}

// The end of the range is left out, so 1 to 8 gives the seven days 1 to 7.
INSTANTIATE_TEST_SUITE_P(EveryWeekday, MarketPathsWalkTest, ::testing::Range(1, 8),
                         core::home::WeekdayName);

}  // namespace
}  // namespace zr::market
