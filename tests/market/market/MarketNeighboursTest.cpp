// What the market's rows and window do with their neighbours, offscreen
// against the simulator: the counters of each product, the fan change, the
// publication viewer and the fans list, the photo strip, and the panels the
// market shares with the social page.
#include <gtest/gtest.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QTest>

#include "core/windows/LentPanel.h"
#include "market/market/MarketRequests.h"
#include "market/market/windows/DataRepeaterProd.h"
#include "market/market/windows/DataRepeaterPub.h"
#include "market/market/windows/Market.h"
#include "market/market/windows/MarketAds.h"
#include "market/market/windows/MarketCounters.h"
#include "market/market/windows/MarketSelection.h"
#include "market/market/windows/OpenAdsLink.h"
#include "market/neighbours/windows/MarketStandIns.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/market/market/FixedMarketReply.h"
#include "tests/support/market/RecordingMarketNeighbours.h"
#include "ui_Market.h"
#include "ui_ProductRow.h"

namespace zr::market {
namespace {

using test::WaitUntil;

const QString kQuickInfos = QStringLiteral("GET_PROD_SOCIAL_QUICK_INFOS");
const QString kJoinFans = QStringLiteral("JOIN_FANS");

class MarketNeighboursTest : public test::AppsSimTest {
 protected:
  // The market reply and the counter rules must be in place before a test opens the window. The
  // sign-in hook reads signedIn at each call, so a test can sign the user out while the window is
  // open.
  void SetUp() override {
    test::AppsSimTest::SetUp();
    ASSERT_TRUE(UseFixedMarket(Sim()));
    hooks.Today = [] { return QDate(2024, 3, 5); };
    hooks.Pictures = [](QLabel*, const core::home::TPictureAsk&) {};
    hooks.SignIn = [this] { return signedIn; };
    // Fans 12 with the user among them and 3 comments for 3001; 5 and 0 for
    // 3002; 3003's answer lacks its counters.
    Sim().SetRules(kQuickInfos,
                   {sim::CommandRule{{{0, "3001"}}, {"12", "1", "3", "0", "4", "0", "2", "0"}},
                    sim::CommandRule{{{0, "3002"}}, {"5", "0", "0", "0", "0", "0", "0", "0"}},
                    sim::CommandRule{{}, {"7"}}});
  }
  // The order matters: the window goes first, then the worker jobs are waited for, then the
  // answers they queued for the main thread are delivered. Nothing is left running or pending when
  // the base fixture is taken down.
  void TearDown() override {
    market.reset();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    test::AppsSimTest::TearDown();
  }
  void Open() {
    market = std::make_unique<TMarket>(hooks);
    market->resize(1200, 900);
    market->show();
    // Stops the ads' own cycle, which these tests do not need.
    market->Ads().Stop();
    ASSERT_TRUE(WaitUntil([&] { return !market->Selection().Loading(); }));
  }
  void SearchShown() {
    market->Form().EditSearch->setText("rice");
    market->ActionSearch();
    ASSERT_TRUE(WaitUntil([&] { return !market->Busy() && !market->PublicationRows().empty(); }));
  }
  // Indexes follow the display: with the fixed reply, (0, 0) is product 3001, (0, 1) is 3002 and
  // (1, 0) is 3003. Neither index is checked, so the search must have finished first.
  TDataRepeaterProd& Row(int pub, int product) {
    return *market->PublicationRows()[pub]->Products()[product];
  }
  Ui::TDataRepeaterProd& RowUi(int pub, int product) { return Row(pub, product).Form(); }
  // A row shows "..." until its counters are in, so any other text means an answer was applied.
  bool CountersShown(int pub, int product) {
    return RowUi(pub, product).CommentsProd->text() != "...";
  }

  std::shared_ptr<neighbours::TRecordingMarketNeighbours> fake =
      std::make_shared<neighbours::TRecordingMarketNeighbours>();
  // Declared after fake, which it is built from, and therefore destroyed before it.
  neighbours::TScopedRecordingMarketNeighbours scoped{fake};
  TMarketHooks hooks;
  bool signedIn = true;
  std::unique_ptr<TMarket> market;
};

TEST_F(MarketNeighboursTest, EachRowShowsItsProductsCountersOnceAnswered) {
  Open();
  SearchShown();
  ASSERT_TRUE(WaitUntil([&] { return CountersShown(0, 0) && CountersShown(0, 1); }));
  EXPECT_EQ(RowUi(0, 0).CommentsProd->text(), "3");
  EXPECT_EQ(RowUi(0, 0).BFansCount->text(), "12");
  // The second counter is 1 for this product, so the user is already a fan and the button offers
  // to leave; for 3002 it is 0 and the button offers to join.
  EXPECT_EQ(RowUi(0, 0).FansProd->text(), "Exit Fans");
  EXPECT_EQ(RowUi(0, 1).BFansCount->text(), "5");
  EXPECT_EQ(RowUi(0, 1).FansProd->text(), "Join Fans");
  // An answer without counters (twice) shows nothing.
  QThreadPool::globalInstance()->waitForDone();
  // Waiting for the pool only ends the workers; their answers are applied on the main thread, so
  // events must run before the row can be said to have stayed unchanged.
  QCoreApplication::processEvents();
  EXPECT_EQ(RowUi(1, 0).CommentsProd->text(), "...");

  const auto sent = RequestsOf(kQuickInfos);
  // At least three and not exactly three, because 3003 is asked for again after its incomplete
  // answer.
  ASSERT_GE(sent.size(), 3u);
  // The rows load on worker threads, so the requests may arrive in any order and 3001's is looked
  // up by its product instead of by position.
  const auto first =
      std::find_if(sent.begin(), sent.end(), [](const auto& r) { return r.slotList[0] == "3001"; });
  ASSERT_NE(first, sent.end());
  // Item, picture, user, counters load, publication, product picture.
  EXPECT_EQ(first->slotList.mid(0, 6), (QStringList{"3001", "8101", "2001", "5", "7", "3"}));
}

TEST_F(MarketNeighboursTest, AnAnswerForAnOlderDisplayIsDropped) {
  Open();
  SearchShown();
  ASSERT_TRUE(WaitUntil([&] { return CountersShown(0, 0); }));
  // The answer can only be handled on the main thread, after this.
  market->Counters().Load(Row(0, 0));
  // Starts a new display while the load above is still under way, which makes its answer outdated.
  market->Counters().NewDisplay();
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  // The answer did come, with 12 fans, but it belongs to the display before; the row keeps its
  // placeholder.
  EXPECT_EQ(RowUi(0, 0).BFansCount->text(), "...");
}

TEST_F(MarketNeighboursTest, TheFanChangeIsSentThenTheCountersReload) {
  Open();
  SearchShown();
  ASSERT_TRUE(WaitUntil([&] { return CountersShown(0, 1); }));
  QThreadPool::globalInstance()->waitForDone();  // 3003's second try
  // Taken once the pool is idle, so that one more request can only be the reload.
  const size_t loads = RequestsOf(kQuickInfos).size();
  QTest::mouseClick(RowUi(0, 1).FansProd, Qt::LeftButton);
  // The button gives up its text on the click itself, before any answer.
  EXPECT_EQ(RowUi(0, 1).FansProd->text(), "...");
  // The reload follows the fan change, so once it is seen the JOIN_FANS request has been sent as
  // well.
  ASSERT_TRUE(WaitUntil([&] { return RequestsOf(kQuickInfos).size() == loads + 1; }));
  const auto joined = RequestsOf(kJoinFans);
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_EQ(joined[0].slotList[0], "3002");  // the product
  EXPECT_EQ(joined[0].slotList[3], "1042");  // its seller
  EXPECT_EQ(joined[0].slotList[5], "demo");  // the user
  EXPECT_EQ(RequestsOf(kQuickInfos).back().slotList[3], "5");
  ASSERT_TRUE(WaitUntil([&] { return CountersShown(0, 1); }));
  // The simulator goes on answering 5. A count raised locally by the join would show 6, so this
  // proves that the reload has the last word.
  EXPECT_EQ(RowUi(0, 1).BFansCount->text(), "5");  // the platform's count, not the local guess

  signedIn = false;
  QTest::mouseClick(RowUi(0, 1).FansProd, Qt::LeftButton);
  // Gives a request sent by mistake the time to arrive before the count is checked.
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_EQ(RequestsOf(kJoinFans).size(), 1u);
}

TEST_F(MarketNeighboursTest, CommentsOpenTheViewerAndReloadOnlyWhenValidated) {
  Open();
  SearchShown();
  ASSERT_TRUE(WaitUntil([&] { return CountersShown(0, 0); }));
  QThreadPool::globalInstance()->waitForDone();
  const size_t loads = RequestsOf(kQuickInfos).size();
  QTest::mouseClick(RowUi(0, 0).CommentsProd, Qt::LeftButton);
  ASSERT_EQ(fake->calls.size(), 1);
  // Product, publication, seller, picture, album, group, product type.
  EXPECT_EQ(fake->calls[0], "CommentZRProduct 3001 7 1042 8101 0 0 3");
  // Nothing can be waited for when no reload is expected, so workers and events are drained before
  // counting.
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_EQ(RequestsOf(kQuickInfos).size(), loads);

  // From here the viewer reports a validated comment, which makes the row reload its counters.
  fake->validated = true;
  QTest::mouseClick(RowUi(0, 0).ProdName, Qt::LeftButton);  // the designation opens it too
  ASSERT_TRUE(WaitUntil([&] { return RequestsOf(kQuickInfos).size() == loads + 1; }));
  // Slot 3 differs by what caused the load: 3 after a comment, 5 on display and after a fan
  // change.
  EXPECT_EQ(RequestsOf(kQuickInfos).back().slotList[3], "3");

  QTest::mouseClick(RowUi(0, 0).BFansCount, Qt::LeftButton);
  // The list is asked for by publication 7, product 3001 and picture 8101, the same ones the
  // viewer got.
  EXPECT_EQ(fake->calls.back(), "SocialActorsList 7 3001 0 0 8101 3 1 0");

  signedIn = false;
  // Cleared so that the check below sees only calls made while signed out.
  fake->calls.clear();
  QTest::mouseClick(RowUi(0, 0).CommentsProd, Qt::LeftButton);
  QTest::mouseClick(RowUi(0, 0).BFansCount, Qt::LeftButton);
  EXPECT_TRUE(fake->calls.isEmpty());
}

TEST_F(MarketNeighboursTest, AProductLinkOpensTheRegisteredViewer) {
  ads::TAdsLinkTarget target;
  target.Kind = ads::TAdsLinkTarget::TKind::Product;
  target.AccountID = 1042;
  target.ItemID = 3001;
  target.ItemPubID = 7;
  target.ImageID = 8101;
  target.AlbumID = 7;
  // The target's fields reach the viewer as product, publication, seller, picture and album; the
  // album is 7 here, where a row's own click passes 0.
  OpenProductInViewer(target);
  EXPECT_EQ(fake->calls, QStringList{"CommentZRProduct 3001 7 1042 8101 7 0 3"});
}

TEST_F(MarketNeighboursTest, FurtherPhotosGetAStripUnderTheirRow) {
  // This test needs strips that build a real panel, so it registers them itself and clears them at
  // its end.
  neighbours::SetPictureStrips(neighbours::ImagesTagsStandIns());
  QStringList reply(33);
  reply[0] = "2";
  reply[1] = "1`2`10`";
  reply[2] = "4001`4002`";
  reply[3] = "7`7`";
  reply[4] = "3001`3002`";
  reply[21] = "1042`1042`";
  // Within a product, commas separate the photos; the backtick ends the product. Only one entry
  // stands here for two products, so 3001 gets 8201 and 8202 and 3002 gets none, hence no strip
  // under the second row.
  reply[31] = "8201,8202`";
  // Replaces the fixed market answer for this test, and has to come before the search.
  Sim().SetReply(QString::fromLatin1(kMarketProductsCommand), reply);
  Open();
  SearchShown();
  ASSERT_TRUE(Row(0, 0).PhotoStrip());
  auto* panel = qobject_cast<QWidget*>(Row(0, 0).PhotoStrip()->PanelZRTags());
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->height(), 72);
  EXPECT_TRUE(Row(0, 0).isAncestorOf(panel));
  auto* comment = panel->findChild<QLabel*>("TextZRTagsComment");
  ASSERT_TRUE(comment);
  EXPECT_EQ(comment->text(), "More photos");
  EXPECT_FALSE(Row(0, 1).PhotoStrip());
  neighbours::SetPictureStrips({});
}

TEST_F(MarketNeighboursTest, ThePanelsComeInOnShowAndGoBackToAVisibleSocialPage) {
  fake->fill = "#123456";
  Open();
  QWidget* basket = market->BasketPanel();
  EXPECT_EQ(fake->notificationPanel->parentWidget(), market->NotificationHost());
  EXPECT_EQ(basket->parentWidget(), market->Form().PanelBasketSupport);
  EXPECT_EQ(market->palette().color(QPalette::Window), QColor("#123456"));

  // The social page is not showing: the basket stays, the notifications go home.
  QFrame home;
  // The layout is owned by the frame passed to it and needs no delete.
  new QHBoxLayout(&home);
  core::windows::SetPanelHome(fake->notificationPanel, &home);
  market->close();
  // Lets what the close has queued run before the parents are compared.
  QCoreApplication::processEvents();
  EXPECT_EQ(basket->parentWidget(), market->Form().PanelBasketSupport);
  EXPECT_EQ(fake->notificationPanel->parentWidget(), &home);

  // The page took the basket meanwhile; the market takes it back on show.
  fake->basketHost.layout()->addWidget(basket);
  // addWidget has moved the basket into the page's host. The market must fetch it at each show,
  // not just the first.
  market->show();
  EXPECT_EQ(basket->parentWidget(), market->Form().PanelBasketSupport);

  // The shown social page had lent the notifications to the market.
  QFrame page;
  new QHBoxLayout(&page);
  page.show();
  // Hidden first, so that the show below is a real one and runs the panel exchange again.
  market->hide();
  // Lent before the market is shown, so the page is now where the panel has to return to, in place
  // of the earlier home.
  core::windows::LendPanel(fake->notificationPanel, &page);
  market->show();
  // Set before the close, which decides by it where the basket goes: to the page's host now,
  // whereas it stayed with the market while this was false.
  fake->socialPageVisible = true;
  market->close();
  EXPECT_EQ(basket->parentWidget(), &fake->basketHost);
  EXPECT_EQ(fake->notificationPanel->parentWidget(), &page);
  // isHidden looks at the panel's own state, so the check holds even if the host around it is not
  // on screen.
  EXPECT_FALSE(basket->isHidden());
}

}  // namespace
}  // namespace zr::market
