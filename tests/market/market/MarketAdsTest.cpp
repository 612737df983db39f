// The market's "Sponsored" column offscreen against the simulator's demo
// ads: the load cycle, the rotation on screen, and what a click opens.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <algorithm>

#include "market/ads/SocialAdsRequests.h"
#include "market/ads/windows/DataRepeaterAds.h"
#include "market/market/MarketRequests.h"
#include "market/market/windows/Market.h"
#include "market/market/windows/MarketAds.h"
#include "market/market/windows/OpenAdsLink.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/market/RecordingPublicationViewer.h"
#include "ui_DataRepeaterAds.h"
#include "ui_Market.h"

namespace zr::market {
namespace {

using test::WaitUntil;

void Fire(QTimer& timer) {
  ASSERT_TRUE(QMetaObject::invokeMethod(&timer, "timeout"));
}

class MarketAdsTest : public test::AppsSimTest {
 protected:
  void SetUp() override {
    test::AppsSimTest::SetUp();
    hooks.Today = [] { return QDate(2024, 3, 5); };
    hooks.Pictures = [this](QLabel* label, const core::home::TPictureAsk& ask) {
      pictures.push_back({label, ask.ItemID, ask.ItemType, ask.ImageID});
    };
    hooks.SignIn = [this] { return signIn; };
    SetAdsLinkHooks({[this](const QUrl& url) {
      urls.push_back(url);
      return true;
    }});
    neighbours::SetPublicationViewer(viewer);
    market = std::make_unique<TMarket>(hooks);
    market->resize(1200, 900);
    market->show();
  }
  void TearDown() override {
    market.reset();
    SetAdsLinkHooks({});
    neighbours::SetPublicationViewer({});
    test::AppsSimTest::TearDown();
  }
  TMarketAds& Ads() { return market->Ads(); }
  std::vector<sim::RecordedRequest> AdsSent() {
    return RequestsOf(QString::fromLatin1(ads::kSocialAdsCommand));
  }
  void Load() {
    const size_t before = AdsSent().size();
    Fire(Ads().TimerLoadAds());
    ASSERT_TRUE(WaitUntil([&] { return !Ads().Loading(); }));
    ASSERT_EQ(AdsSent().size(), before + 1);
  }
  void Click(ads::TDataRepeaterAds& row) {
    QTest::mouseClick(row.Form().TextDescription, Qt::LeftButton);
  }

  struct Picture {
    QLabel* label;
    qint64 item;
    int type;
    qint64 image;
  };
  TMarketHooks hooks;
  bool signIn = true;
  std::vector<Picture> pictures;
  std::vector<QUrl> urls;
  std::shared_ptr<neighbours::TRecordingPublicationViewer> viewer =
      std::make_shared<neighbours::TRecordingPublicationViewer>();
  std::unique_ptr<TMarket> market;
};

TEST_F(MarketAdsTest, TheColumnLoadsAfterTheShowThenEveryFiftySecondsWithTheAdsShown) {
  EXPECT_TRUE(Ads().TimerLoadAds().isActive());
  EXPECT_EQ(Ads().TimerLoadAds().interval(), 2000);
  EXPECT_TRUE(AdsSent().empty());
  Load();
  EXPECT_EQ(AdsSent()[0].slotList,
            (QStringList{"1001", "2000", "", "", "", "4", "", "", "", "", ""}));
  ASSERT_EQ(Ads().Rows().size(), 3u);
  EXPECT_EQ(Ads().Rows()[1]->Form().TextAccountName->text(), "Bonaberi Traders");
  EXPECT_EQ(Ads().TimerLoadAds().interval(), 50000);
  EXPECT_TRUE(Ads().TimerLoadAds().isActive());
  EXPECT_TRUE(Ads().TimerAdsPhotosRotate().isActive());
  EXPECT_EQ(Ads().TimerAdsPhotosRotate().interval(), 10000);

  // The demo platform has no more ads: the rows stay and the list starts over.
  Load();
  EXPECT_EQ(AdsSent()[1].slotList[4], "41,42,43");
  EXPECT_EQ(Ads().Rows().size(), 3u);
  Load();
  EXPECT_EQ(AdsSent()[2].slotList[4], "");

  // A failed load keeps the cycle going.
  Sim().SetReply(QString::fromLatin1(ads::kSocialAdsCommand), {});
  market->hide();
  Fire(Ads().TimerLoadAds());  // nothing on a hidden window
  EXPECT_EQ(AdsSent().size(), 3u);
}

TEST_F(MarketAdsTest, PicturesTurnOnTheRowsTheyBelongTo) {
  Load();
  // The third ad (a product, one picture) got its picture once, the first
  // ad (two pictures, reversed) three times over its two.
  QLabel* first = Ads().Rows()[0]->Photo();
  QLabel* third = Ads().Rows()[2]->Photo();
  std::vector<qint64> firstImages;
  for (const Picture& p : pictures)
    if (p.label == first) firstImages.push_back(p.image);
  EXPECT_EQ(firstImages, (std::vector<qint64>{9202, 9201, 9202}));
  // Other rows of the market (the strip) load pictures too; the last one
  // asked for an ad row went to the third ad.
  const auto last = std::find_if(pictures.rbegin(), pictures.rend(), [&](const Picture& p) {
    for (const auto& row : Ads().Rows())
      if (p.label == row->Photo()) return true;
    return false;
  });
  ASSERT_NE(last, pictures.rend());
  EXPECT_EQ(last->label, third);
  EXPECT_EQ(last->item, 3003);
  EXPECT_EQ(last->type, 3);

  pictures.clear();
  Fire(Ads().TimerAdsPhotosRotate());
  ASSERT_EQ(pictures.size(), 3u);
  EXPECT_EQ(pictures[0].image, 9201);
  EXPECT_EQ(pictures[1].image, 9203);  // after its "0"
  pictures.clear();
  Fire(Ads().TimerAdsPhotosRotate());
  EXPECT_EQ(pictures.size(), 3u);
  pictures.clear();
  market->hide();
  Fire(Ads().TimerAdsPhotosRotate());
  EXPECT_TRUE(pictures.empty());
}

TEST_F(MarketAdsTest, AClickOpensWhatTheAdLinksTo) {
  Load();
  Click(*Ads().Rows()[1]);  // type 1: a market search on the advertiser
  EXPECT_EQ(market->Form().EditSearch->text(), "Bonaberi Traders");
  ASSERT_TRUE(WaitUntil([&] { return !market->Busy(); }));
  ASSERT_EQ(RequestsOf(QString::fromLatin1(kMarketProductsCommand)).size(), 1u);

  signIn = false;
  Click(*Ads().Rows()[2]);  // type 3 signed out: nothing
  EXPECT_TRUE(viewer->opened.empty());
  signIn = true;
  Click(*Ads().Rows()[2]);
  // The demo ad links product 3003 of publication 9, album 5, on its picture 9205.
  ASSERT_EQ(viewer->opened.size(), 1u);
  const neighbours::TViewerItem& item = viewer->opened[0];
  EXPECT_EQ(item.ItemID, 3003);
  EXPECT_EQ(item.ItemPubID, 9);
  EXPECT_EQ(item.ItemAccountID, 1043);
  EXPECT_EQ(item.ImageID, 9205);
  EXPECT_EQ(item.AlbumID, 5);
  EXPECT_EQ(item.ItemType, 3);

  signIn = false;
  Click(*Ads().Rows()[0]);  // type 0 signed out, sign-in cancelled
  EXPECT_TRUE(market->isVisible());
}

}  // namespace
}  // namespace zr::market
