// The product preview offscreen against the simulator: the hover delay, the
// gallery request and the arrows.
#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QTest>

#include "market/market/GalleryRequests.h"
#include "market/market/windows/DataRepeaterProd.h"
#include "market/market/windows/DataRepeaterPub.h"
#include "market/market/windows/Market.h"
#include "market/market/windows/MarketAds.h"
#include "market/market/windows/MarketPreview.h"
#include "tests/apps/AppsSimFixture.h"
#include "ui_Market.h"
#include "ui_ProductRow.h"

namespace zr::market {
namespace {

using test::WaitUntil;

class MarketPreviewTest : public test::AppsSimTest {
 protected:
  void SetUp() override {
    test::AppsSimTest::SetUp();
    hooks.Today = [] { return QDate(2024, 3, 5); };
    hooks.Pictures = [this](QLabel* label, const core::home::TPictureAsk& ask) {
      if (label == market->Preview().ImagePreview()) large.push_back(ask.ImageID);
    };
    hooks.SignIn = [] { return true; };
    market = std::make_unique<TMarket>(hooks);
    market->resize(1200, 900);
    market->show();
    market->Ads().Stop();
    market->Form().EditSearch->setText("rice");
    market->ActionSearch();
    ASSERT_TRUE(WaitUntil([&] { return !market->Busy() && !market->PublicationRows().empty(); }));
  }
  void TearDown() override {
    market.reset();
    test::AppsSimTest::TearDown();
  }
  TDataRepeaterProd& FirstRow() { return *market->PublicationRows()[0]->Products()[0]; }
  void Hover(QObject* target, QEvent::Type type) {
    QEvent event(type);
    QCoreApplication::sendEvent(target, &event);
  }
  std::vector<sim::RecordedRequest> Sent() {
    return RequestsOf(QString::fromLatin1(kGalleryCommand));
  }

  TMarketHooks hooks;
  std::vector<qint64> large;
  std::unique_ptr<TMarket> market;
};

TEST_F(MarketPreviewTest, RestingOnAPictureAsksForTheGalleryLeavingEarlyAsksNothing) {
  TMarketPreview& preview = market->Preview();
  QLabel* picture = FirstRow().Form().ProdImage;
  Hover(picture, QEvent::Enter);
  EXPECT_TRUE(preview.TimerActivityPreview().isActive());
  EXPECT_EQ(preview.TimerActivityPreview().interval(), 1000);
  Hover(picture, QEvent::Leave);
  EXPECT_FALSE(preview.TimerActivityPreview().isActive());
  QTest::qWait(50);
  EXPECT_TRUE(Sent().empty());

  Hover(picture, QEvent::Enter);
  ASSERT_TRUE(QMetaObject::invokeMethod(&preview.TimerActivityPreview(), "timeout"));
  ASSERT_TRUE(WaitUntil([&] { return !preview.Loading(); }));
  ASSERT_EQ(Sent().size(), 1u);
  // Row 3001 of publication 7, picture 8101, seller 1042.
  EXPECT_EQ(Sent()[0].slotList,
            (QStringList{"3001", "3", "7", "", "8101", "1042", "1001", "2000", "", "8", "-1",
                         "0",    "",  "",  "", "",     "",     "",     "",     "", "",  ""}));
  EXPECT_TRUE(preview.isVisible());
  EXPECT_EQ(preview.IconImages().size(), 8u);  // the demo's first block
}

TEST_F(MarketPreviewTest, ArrowsStepThroughTheIconsOfOneBlock) {
  Sim().SetReply(QString::fromLatin1(kGalleryCommand),
                 {"3", "1", "1`2`3`", "99`100`101`", "```", "```", "```", "3`3`3`",
                  "3001`3001`3001`", "0`0`0`"});
  TMarketPreview& preview = market->Preview();
  Hover(FirstRow().Form().ProdName, QEvent::Enter);
  ASSERT_TRUE(QMetaObject::invokeMethod(&preview.TimerActivityPreview(), "timeout"));
  ASSERT_TRUE(WaitUntil([&] { return !preview.Loading() && !preview.IconImages().empty(); }));
  ASSERT_EQ(preview.IconImages().size(), 3u);
  EXPECT_EQ(preview.IconDisplayIndex(), 0);
  EXPECT_EQ(preview.ImageID(), 99);
  preview.ActionPreviewRight();
  EXPECT_EQ(preview.ImageID(), 100);
  preview.ActionPreviewRight();
  EXPECT_EQ(preview.ImageID(), 101);
  preview.ActionPreviewRight();  // one block only: nothing
  EXPECT_EQ(preview.IconDisplayIndex(), 2);
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(large.back(), 101);
  preview.ActionPreviewLeft();
  EXPECT_EQ(preview.ImageID(), 100);
  QTest::mouseClick(preview.IconImages()[0].Image, Qt::LeftButton);
  EXPECT_EQ(preview.ImageID(), 99);

  // A new search forgets the rows: an old row's rest opens nothing.
  Hover(FirstRow().Form().ProdImage, QEvent::Enter);
  market->ActionSearch();
  ASSERT_TRUE(WaitUntil([&] { return !market->Busy(); }));
  EXPECT_FALSE(preview.TimerActivityPreview().isActive());
  EXPECT_FALSE(preview.isVisible());
}

}  // namespace
}  // namespace zr::market
