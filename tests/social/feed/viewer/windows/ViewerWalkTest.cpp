// The viewer as a user reaches it from the signed-in home window: the social
// entry, the page's "Market", a search for "oil" and a click on a product's
// picture open the publication over the market; Escape hides it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "market/market/windows/DataRepeaterProd.h"
#include "market/market/windows/Market.h"
#include "market/market/windows/MarketWindows.h"
#include "market/neighbours/PublicationViewer.h"
#include "market/neighbours/SharedPanels.h"
#include "social/feed/viewer/windows/ViewerRegistration.h"
#include "social/feed/viewer/windows/ZRComments.h"
#include "social/page/windows/MarketPanels.h"
#include "social/page/windows/SharedMarketPage.h"
#include "social/page/windows/SocialWindows.h"
#include "tests/core/home/HomeWindowsFixture.h"
#include "ui_Market.h"
#include "ui_ProductRow.h"
#include "ui_ZRComments.h"

namespace zr::social::feed::viewer {
namespace {

class ViewerWalkTest : public core::home::HomeWindowsTest {
 protected:
  void SetUp() override {
    HomeWindowsTest::SetUp();
    OpenHome();
    page::TSocialPageContext context;
    context.ConnectedUserPage = [this] { return this->page.get(); };
    context.Home = [this] { return home.get(); };
    context.Pictures = [](QLabel*, const core::home::TPictureAsk&) {};
    context.Market = [] { return &page::SharedMarketPage(); };
    socialWindows = std::make_shared<page::TSocialWindows>(context);
    core::neighbours::TNeighbourWindows windows = core::neighbours::Neighbours();
    windows.Social = socialWindows;
    scoped = std::make_unique<core::neighbours::TScopedNeighbours>(windows);
    market::neighbours::SetSharedPanels(page::MarketPanels(socialWindows));
    market::neighbours::SetPublicationViewer(MarketViewer());
  }
  void TearDown() override {
    PublicationViewerWindow().BCloseClick();
    market::TMarketWindows::Market().close();
    market::neighbours::SetPublicationViewer({});
    market::neighbours::SetSharedPanels({});
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    scoped.reset();
    socialWindows.reset();
    HomeWindowsTest::TearDown();
  }

  std::shared_ptr<page::TSocialWindows> socialWindows;
  std::unique_ptr<core::neighbours::TScopedNeighbours> scoped;
};

TEST_F(ViewerWalkTest, AProductFoundInTheMarketOpensOverTheMarket) {
  this->page->ActionSocial();
  page::TAccountSocialForm& socialPage = socialWindows->AccountSocialForm();
  ASSERT_TRUE(WaitFor([&] { return socialPage.isVisible() && socialPage.UserID == 2001; }));
  Child<QPushButton>(&socialPage, "BMarket")->click();
  market::TMarket& market = market::TMarketWindows::Market();
  ASSERT_TRUE(WaitFor([&] { return market.isVisible(); }));
  market.Form().EditSearch->setText("oil");
  market.Form().BSearch->click();
  ASSERT_TRUE(WaitFor([&] { return !market.Busy() && !market.ProductRows().empty(); }));
  market::TDataRepeaterProd& row = *market.ProductRows()[0];
  QTest::mouseClick(row.Form().ProdImage, Qt::LeftButton);

  TZRComments& viewer = PublicationViewerWindow();
  ASSERT_TRUE(WaitFor([&] { return viewer.Form().LabelProdCount->text() == "1 / 3"; }));
  EXPECT_TRUE(market.LayoutForm()->isVisible());
  EXPECT_TRUE(market.LayoutForm()->isAncestorOf(viewer.Form().LayoutForm));
  EXPECT_EQ(viewer.Form().LabelProdName->text(), "Palm oil 5 L");
  EXPECT_EQ(RequestsOf("PUB_DETAILS_FULL")[0].slotList[1], "3001");
  ASSERT_TRUE(WaitFor([&] { return !viewer.IconImages().empty(); }));
  QTest::keyClick(&market, Qt::Key_Escape);
  EXPECT_FALSE(market.LayoutForm()->isVisible());
}

}  // namespace
}  // namespace zr::social::feed::viewer
