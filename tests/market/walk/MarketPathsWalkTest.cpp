// Every seller's window of the market as a user reaches it: from the
// signed-in home window's business entries, through the lists' rows and
// buttons, each window checked for a text of its demo data.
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
#include "wallet/neighbours/MarketWindow.h"
#include "wallet/windows/WalletWindows.h"

namespace zr::market {
namespace {

using test::ChooseThenClick;
using test::Click;
using test::TWalkStep;

// The market's search for `text`.
std::function<void(QWidget&)> Search(const char* text) {
  return [text](QWidget& market) {
    if (auto* box = market.findChild<QLineEdit*>(QStringLiteral("EditSearch")))
      box->setText(QString::fromLatin1(text));
    Click("BSearch")(market);
  };
}

// The market as a buyer reaches it: the purchases' "New", a search for rice.
std::vector<TWalkStep> ToMarket(std::function<void(QWidget&)> next) {
  return {{"zr::wallet::TPurshasesList", "4001", Click("BNew")},
          {"zr::market::TMarket", "", Search("rice")},
          {"zr::market::TMarket", "Bonaberi rice days", std::move(next)}};
}

const std::vector<test::THomePath>& MarketPaths() {
  static const std::vector<test::THomePath> paths = {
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
      {"market", "Text5", ToMarket({})},
      {"buy", "Text5",
       [] {
         std::vector<TWalkStep> path = ToMarket(Click("BuyProd"));
         path.push_back({"zr::market::TPurchaseType", "", Click("BDirectPurchase")});
         path.push_back({"zr::market::TBuyProduct", "Rice 25 kg", {}});
         return path;
       }()},
      {"basket", "Text5",
       [] {
         std::vector<TWalkStep> path = ToMarket(Click("ImageBasket"));
         path.push_back({"zr::market::TMarketBasket", "Palm oil", {}});
         return path;
       }()},
  };
  return paths;
}

class MarketPathsWalkTest : public test::HomeWalkTest {
 protected:
  void SetUp() override {
    HomeWalkTest::SetUp();
    // The deliveries open on today's sales: the model's days moved to today, as the demo has them.
    Sim().UseDemoModel(ZR_SIM_DEMO_DATA, QDateTime::currentDateTime());
    core::Login().Privileges.Edit([](core::TSessionPrivileges& p) {
      p.Account.CanCreateProduct = p.User.CanCreateProduct = 1;
      p.Account.CanPublishProduct = p.User.CanPublishProduct = 1;
    });
    core::Login().Identity.Edit([](core::TSessionIdentity& s) { s.zrdeliveryoperators = 1; });
    core::neighbours::TNeighbourWindows windows = core::neighbours::Neighbours();
    windows.Market = std::make_shared<entries::TMarketWindows>(windows.Market);
    windows.Wallet = std::make_shared<wallet::TWalletWindows>(windows.Wallet);
    scoped_ = std::make_unique<core::neighbours::TScopedNeighbours>(std::move(windows));
    // The buy window asks the session's socket connection first: the
    // simulator's port answers it.
    previousSocketPort_ = core::Login().GlobalSocketPort;
    core::Login().GlobalSocketPort = Sim().HostPort().section(':', -1).toInt();
    TMarketWindows::InstallBuyingWindows();
    wallet::neighbours::SetMarketWindow(std::make_shared<TMarketWindows>());
  }
  void TearDown() override {
    TMarketWindows::Market().close();
    wallet::neighbours::SetMarketWindow({});
    core::TerminalConnection().Disconnect();
    core::Login().GlobalSocketPort = previousSocketPort_;
    scoped_.reset();
    // The shared editors end before the application does.
    ReleasePublicationWindows();
    ReleaseCatalogueWindows();
    HomeWalkTest::TearDown();
  }

 private:
  std::unique_ptr<core::neighbours::TScopedNeighbours> scoped_;
  int previousSocketPort_ = 0;
};

TEST_F(MarketPathsWalkTest, EveryWindowOpensFromHomeWithItsDemoTexts) {
  OpenHome();
  WalkEveryPath(MarketPaths());
}

// A suggested seller's "Products": a market of its own, searching the name.
TEST_F(MarketPathsWalkTest, ASellersProductsOpenAMarketOfItsOwnOnTheName) {
  const QStringList reached =
      Walk([] { core::neighbours::Neighbours().Market->ShowMarketSearch(QStringLiteral("rice")); },
           {{"zr::market::TMarket", "Bonaberi rice days", {}}});
  EXPECT_EQ(reached, QStringList{"zr::market::TMarket"});
}

}  // namespace
}  // namespace zr::market
