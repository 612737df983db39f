// The product preview offscreen against the simulator: the hover delays, the
// gallery request, the arrows across blocks, the advance downloads and the
// activity block.
#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QTest>

#include "core/images/SocialRecords.h"
#include "core/login/Login.h"
#include "market/market/ProductGalleryRequests.h"
#include "market/market/windows/DataRepeaterProd.h"
#include "market/market/windows/DataRepeaterPub.h"
#include "market/market/windows/Market.h"
#include "market/market/windows/MarketAds.h"
#include "market/market/windows/MarketPreview.h"
#include "market/neighbours/ActivityBlocks.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/market/market/FixedMarketReply.h"
#include "ui_Market.h"
#include "ui_ProductRow.h"

namespace zr::market {
namespace {

using test::WaitUntil;

// What the preview did with its activity blocks.
struct TBlockLog {
  // Each factory call adds to made and each destructor to freed, so made - freed is the number of
  // blocks alive at that moment.
  int made = 0;
  int freed = 0;
  std::vector<bool> flags;  // ShowComments, DisplayImage, ShowCommentsOnly of the last
  neighbours::TActivityBlockItem item;
  bool shown = false;
  bool comments = false;
  // Both pointers are borrowed from the latest block. Its destructor does not clear them, so
  // follow them only while that block lives; the picture hook merely compares the avatar's
  // address.
  QWidget* layer = nullptr;
  QLabel* avatar = nullptr;
  core::TSocialRecords record;
  int pictureClicks = 0;
  // What the viewer's own loop does meanwhile, and blocks freed during it.
  std::function<void()> duringClick;
  // Set only while a click is being handled, which lets the destructor tell a block freed in the
  // middle of a click from one freed afterwards.
  bool inClick = false;
  int freedInClick = 0;
};

// Stands in for the real activity block and writes each call into the fixture's log. It holds the
// log by reference, so the log has to outlive every block.
class TRecordingBlock final : public neighbours::IActivityBlock {
 public:
  // The layer is built first because the avatar is its child. A parent that is not a widget casts
  // to null, which leaves the layer a window of its own.
  TRecordingBlock(TBlockLog& log, QObject* parent)
      : log_(log), layer_(new QWidget), avatar_(new QLabel(layer_)) {
    layer_->setParent(qobject_cast<QWidget*>(parent));
    log_.layer = layer_;
    log_.avatar = avatar_;
  }
  // The block owns its layer, and the avatar goes with it as a child. The block must die before
  // the parent widget: Qt deletes child widgets with their parent, and the layer would then be
  // deleted twice.
  ~TRecordingBlock() override {
    ++log_.freed;
    if (log_.inClick) ++log_.freedInClick;
    delete layer_;
  }
  void SetItem(const neighbours::TActivityBlockItem& item) override { log_.item = item; }
  // Runs the test's callback inside the click, as a viewer with its own event loop would. The log
  // is reached through this block again after the callback returns, so the block has to survive
  // whatever the callback does.
  void PictureClick() override {
    ++log_.pictureClicks;
    log_.inClick = true;
    if (log_.duringClick) log_.duringClick();
    log_.inClick = false;
  }
  QObject* CommentAvatar() override { return avatar_; }
  void ShowBlock() override { log_.shown = true; }
  void LoadComments() override { log_.comments = true; }
  void LoadSocialRecords(const core::TSocialRecords& record) override { log_.record = record; }
  QObject* BlockLayer() override { return layer_; }

 private:
  TBlockLog& log_;
  QWidget* layer_;
  QLabel* avatar_;
};

// Opens the market with a finished search for "rice", so each test starts with product rows on
// screen. The hooks and the block factory record what the preview asks for instead of loading
// pictures.
class MarketPreviewTest : public test::AppsSimTest {
 protected:
  // The hooks have to be filled in before the window is made from them. A failed ASSERT leaves
  // SetUp at once and the test body is skipped, but TearDown still runs, so it must cope with a
  // window that was never made.
  void SetUp() override {
    test::AppsSimTest::SetUp();
    hooks.Today = [] { return QDate(2024, 3, 5); };
    // Sorts the asks by the label they are for: the large picture, the block's avatar or the label
    // used for downloads ahead. It goes through market, so no picture may be asked for before
    // make_unique has returned, nor while reset is destroying the window.
    hooks.Pictures = [this](QLabel* label, const core::home::TPictureAsk& ask) {
      if (label == market->Preview().ImagePreview()) large.push_back(ask.ImageID);
      if (label == blocks.avatar) avatars.push_back(ask);
      // These expectations run inside the hook, so every test that opens a gallery also checks
      // that asks for this label only download, with thumb number 4.
      if (label == market->Preview().ImageTemp()) {
        EXPECT_TRUE(ask.DownLoadOnly);
        EXPECT_EQ(ask.ThumbNumber, 4);
        ahead.push_back(ask.ImageID);
      }
    };
    // The factory is registered outside the window and captures the fixture, so TearDown has to
    // replace it before the fixture goes.
    neighbours::SetActivityBlocks(
        [this](QObject*, QObject* layer, bool comments, bool image, bool commentsOnly) {
          ++blocks.made;
          blocks.flags = {comments, image, commentsOnly};
          return std::make_unique<TRecordingBlock>(blocks, layer);
        });
    hooks.SignIn = [] { return true; };
    ASSERT_TRUE(UseFixedMarket(Sim()));
    market = std::make_unique<TMarket>(hooks);
    market->resize(1200, 900);
    market->show();
    market->Ads().Stop();
    market->Form().EditSearch->setText("rice");
    market->ActionSearch();
    // Busy alone could be false for an empty result too. The rows are required as well, because
    // FirstRow indexes them without a check.
    ASSERT_TRUE(WaitUntil([&] { return !market->Busy() && !market->PublicationRows().empty(); }));
  }
  // The window goes first, while the log its blocks write to and the simulator are still there.
  // Only then is the factory cleared and the base torn down. Resetting a null market does nothing.
  void TearDown() override {
    market.reset();
    neighbours::SetActivityBlocks({});
    test::AppsSimTest::TearDown();
  }
  // Needs at least one publication with one product. Fetch the row again after a new search or
  // result instead of keeping the reference.
  TDataRepeaterProd& FirstRow() { return *market->PublicationRows()[0]->Products()[0]; }
  // Needs two products in the first publication, so it must not be used after OneProductResult has
  // been displayed.
  TDataRepeaterProd& SecondRow() { return *market->PublicationRows()[0]->Products()[1]; }
  // Rests on the row until its gallery is shown.
  void RestOn(TDataRepeaterProd& row) {
    TMarketPreview& preview = market->Preview();
    const size_t before = Sent().size();
    Hover(row.Form().ProdImage, QEvent::Enter);
    ASSERT_TRUE(QMetaObject::invokeMethod(&preview.TimerActivityPreview(), "timeout"));
    ASSERT_TRUE(WaitUntil([&] { return !preview.Loading() && Sent().size() > before; }));
  }
  // For arrows that leave the block and must wait for another one; within a block the tests call
  // the arrow directly. It waits for icons, so it would time out on an empty gallery.
  void Step(void (TMarketPreview::*arrow)()) {
    TMarketPreview& preview = market->Preview();
    (preview.*arrow)();
    ASSERT_TRUE(WaitUntil([&] { return !preview.Loading() && !preview.IconImages().empty(); }));
  }
  // sendEvent delivers at once and does not take ownership, so the event can live on the stack and
  // its effect can be checked on the next line. The real mouse pointer plays no part.
  void Hover(QObject* target, QEvent::Type type) {
    QEvent event(type);
    QCoreApplication::sendEvent(target, &event);
  }
  // Counts gallery requests only, so searches and adverts do not disturb the numbers the tests
  // compare.
  std::vector<sim::RecordedRequest> Sent() {
    return RequestsOf(QString::fromLatin1(kGalleryCommand));
  }

  TMarketHooks hooks;
  std::vector<qint64> large;
  std::vector<qint64> ahead;
  std::vector<core::home::TPictureAsk> avatars;
  TBlockLog blocks;
  // Declared last and so destroyed first, before the log, the vectors and the hooks that the
  // window's callbacks write to.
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
  // The wait is far shorter than the 1000 ms delay, so it catches only a request sent at once.
  // That nothing follows later rests on the timer having been found stopped above.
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

  // On a hidden window neither rest acts.
  market->hide();
  // Events sent by hand reach the widgets of a hidden window as well, so the refusal has to come
  // from the preview itself.
  Hover(SecondRow().Form().ProdImage, QEvent::Enter);
  ASSERT_TRUE(QMetaObject::invokeMethod(&preview.TimerActivityPreview(), "timeout"));
  Hover(preview.IconImages()[3].Image, QEvent::Enter);
  ASSERT_TRUE(QMetaObject::invokeMethod(&preview.TimerActivityPreview1(), "timeout"));
  QTest::qWait(50);
  EXPECT_EQ(Sent().size(), 1u);
  // The rest was on icon 3, so an index still at 0 shows that it was ignored.
  EXPECT_EQ(preview.IconDisplayIndex(), 0);
}

TEST_F(MarketPreviewTest, ArrowsStepThroughTheIconsOfOneBlock) {
  // One block of three icons. A column holds one value per icon, each closed by a back-quote: the
  // fourth slot gives pictures 99, 100 and 101, and three back-quotes alone give three empty
  // values.
  Sim().SetReply(QString::fromLatin1(kGalleryCommand),
                 {"3", "1", "1`2`3`", "99`100`101`", "```", "```", "```", "3`3`3`",
                  "3001`3001`3001`", "0`0`0`"});
  TMarketPreview& preview = market->Preview();
  // Resting on the product's name opens the gallery just as resting on its picture does.
  Hover(FirstRow().Form().ProdName, QEvent::Enter);
  ASSERT_TRUE(QMetaObject::invokeMethod(&preview.TimerActivityPreview(), "timeout"));
  ASSERT_TRUE(WaitUntil([&] { return !preview.Loading() && !preview.IconImages().empty(); }));
  ASSERT_EQ(preview.IconImages().size(), 3u);
  EXPECT_EQ(preview.IconDisplayIndex(), 0);
  EXPECT_EQ(preview.ImageID(), 99);
  EXPECT_EQ(ahead, (std::vector<qint64>{100, 101}));  // the others' large pictures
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
  // A click shows the icon at once, without the delay a rest needs.
  QTest::mouseClick(preview.IconImages()[0].Image, Qt::LeftButton);
  EXPECT_EQ(preview.ImageID(), 99);

  // A new search forgets the rows: an old row's rest opens nothing.
  Hover(FirstRow().Form().ProdImage, QEvent::Enter);
  market->ActionSearch();
  ASSERT_TRUE(WaitUntil([&] { return !market->Busy(); }));
  EXPECT_FALSE(preview.TimerActivityPreview().isActive());
  EXPECT_FALSE(preview.isVisible());
}

TEST_F(MarketPreviewTest, TheArrowsCrossBlocksAndComeBackOnTheLastIcon) {
  TMarketPreview& preview = market->Preview();
  RestOn(FirstRow());  // product 3001: 8 icons, 2 blocks
  ASSERT_EQ(preview.IconImages().size(), 8u);
  // Index 0 holds picture 99 and indexes 1 to 7 hold 9301 to 9307, so seven steps end on the
  // block's last icon.
  for (int i = 0; i < 7; ++i) preview.ActionPreviewRight();
  EXPECT_EQ(preview.ImageID(), 9307);
  // The eighth step leaves the block: block 2 is asked for and shown from its first icon, 9308,
  // which leaves 9309 as the only one to download ahead.
  Step(&TMarketPreview::ActionPreviewRight);
  EXPECT_EQ(Sent().back().slotList[10], "2");
  EXPECT_EQ(preview.BlockIcons(), 2);
  EXPECT_EQ(preview.IconImages().size(), 2u);
  EXPECT_EQ(preview.ImageID(), 9308);
  EXPECT_EQ(ahead.back(), 9309);
  // Going left from the first icon asks for block 1 again and lands on its last icon, index 7, so
  // the user goes on from where the block was left.
  Step(&TMarketPreview::ActionPreviewLeft);
  EXPECT_EQ(Sent().back().slotList[10], "1");
  EXPECT_EQ(preview.IconDisplayIndex(), 7);
  EXPECT_EQ(preview.ImageID(), 9307);
  // The icon shown is not downloaded again ahead.
  EXPECT_EQ(std::count(ahead.end() - 6, ahead.end(), 9307), 0);

  // Another product starts a new gallery on its first icon.
  RestOn(SecondRow());
  EXPECT_EQ(Sent().back().slotList[0], "3002");
  EXPECT_EQ(Sent().back().slotList[10], "-1");
}

TEST_F(MarketPreviewTest, RestingOnAnIconShowsItOnceAndLeavingEarlyShowsNothing) {
  TMarketPreview& preview = market->Preview();
  RestOn(FirstRow());
  QLabel* third = preview.IconImages()[2].Image;
  Hover(third, QEvent::Enter);
  EXPECT_TRUE(preview.TimerActivityPreview1().isActive());
  Hover(third, QEvent::Leave);
  EXPECT_FALSE(preview.TimerActivityPreview1().isActive());
  EXPECT_EQ(preview.IconDisplayIndex(), 0);

  Hover(third, QEvent::Enter);
  ASSERT_TRUE(QMetaObject::invokeMethod(&preview.TimerActivityPreview1(), "timeout"));
  EXPECT_EQ(preview.IconDisplayIndex(), 2);
  EXPECT_EQ(preview.ImageID(), 9302);
  // The arrow moves on; resting on the same icon again does not pull it back.
  preview.ActionPreviewRight();
  Hover(third, QEvent::Enter);
  // Icon 2 was rested on and the arrow went on to 3. A preview that compared the rest with the
  // icon now shown, instead of the one last rested on, would jump back to 2.
  ASSERT_TRUE(QMetaObject::invokeMethod(&preview.TimerActivityPreview1(), "timeout"));
  EXPECT_EQ(preview.IconDisplayIndex(), 3);
}

TEST_F(MarketPreviewTest, ThePreviewShowsTheActivityBlockOfThePictureShown) {
  RestOn(FirstRow());
  // The row's own picture first, then the gallery's first icon (picture 99).
  EXPECT_EQ(blocks.made, 2);
  EXPECT_EQ(blocks.freed, 1);
  // In the factory's order: comments on, the block's own image off, comments only on.
  EXPECT_EQ(blocks.flags, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(blocks.item.ReferenceID, 3001);
  EXPECT_EQ(blocks.item.ItemAccountID, 1042);
  EXPECT_EQ(blocks.item.ItemProdPubID, 7);
  EXPECT_EQ(blocks.item.ItemProdID, 3001);
  EXPECT_EQ(blocks.item.ImageID, 99);
  EXPECT_EQ(blocks.item.ImageType, 3);
  EXPECT_TRUE(blocks.shown);
  EXPECT_TRUE(blocks.comments);
  ASSERT_NE(blocks.layer, nullptr);
  // The recording block sets no geometry itself, so the top of 500 and the height of 70 come from
  // the preview.
  EXPECT_EQ(blocks.layer->geometry().top(), 500);
  EXPECT_EQ(blocks.layer->height(), 70);
  // The counters of picture 99 of product 3001 in publication 7.
  const core::TSocialRecords& r = blocks.record;
  EXPECT_EQ(r.ItemID, 3001);
  EXPECT_EQ(r.ItemProdPubID, 7);
  EXPECT_EQ(r.ItemAccountID, 1042);
  EXPECT_EQ(r.ItemImageID, 99);
  EXPECT_EQ(r.ZRImageID, 99);
  EXPECT_EQ(r.UserID, 2000);
  EXPECT_TRUE(r.ProdImageSpecific);
  EXPECT_EQ(r.SocialType, 5);

  // The next picture gets its own block; the same one again keeps it.
  market->Preview().ActionPreviewRight();
  EXPECT_EQ(blocks.made, 3);
  EXPECT_EQ(blocks.record.ItemImageID, 9301);
  market->Preview().IconClick(1);
  EXPECT_EQ(blocks.made, 3);
  RestOn(SecondRow());
  EXPECT_EQ(blocks.item.ReferenceID, 3002);
  // However many pictures were passed on the way, each new block replaces the one before it and a
  // single one is left.
  EXPECT_EQ(blocks.made - blocks.freed, 1);
}

// One publication of seller 1042 holding one product.
TMarketResult OneProductResult(qint64 ProdID, qint64 ProfileImageID, qint64 AlbumID = 0) {
  TMarketProduct product;
  product.PubID = 7;
  product.ProdID = ProdID;
  product.SellerAccountID = 1042;
  product.ProfileImageID = ProfileImageID;
  product.AlbumID = AlbumID;
  TMarketPublication pub;
  pub.PubID = 7;
  pub.AccountID = 1042;
  pub.Products.push_back(product);
  TMarketResult result;
  result.Publications.push_back(pub);
  return result;
}

TEST_F(MarketPreviewTest, TheBlockShowsTheUserAndTheLargePictureOpensWhatTheBlockOpens) {
  // Hands the window a result directly, without a search, so the test chooses the row's picture.
  // With 99 the row and the gallery's first icon agree and one block serves both; with the demo's
  // 8101 there were two.
  market->DisPlayPublishes2(OneProductResult(3001, 99, 55));
  ASSERT_TRUE(WaitUntil([&] { return !market->Busy(); }));
  RestOn(FirstRow());
  EXPECT_EQ(blocks.made, 1);  // the row's picture is the gallery's first
  EXPECT_EQ(blocks.item.AlbumID, 55);
  EXPECT_EQ(blocks.item.ImageID, 99);
  const core::TSessionIdentity id = core::Login().Identity.Get();
  // The hook knows the avatar by the pointer the recording block logged, so an ask is counted only
  // if it comes after the block was made.
  ASSERT_EQ(avatars.size(), 1u);
  EXPECT_EQ(avatars[0].ItemID, id.UserIDRoot);
  EXPECT_EQ(avatars[0].ItemType, 2);
  EXPECT_EQ(avatars[0].ThumbNumber, 1);
  EXPECT_EQ(avatars[0].ImageID, id.UserProfileImageID);
  EXPECT_TRUE(avatars[0].DisplayLoading);

  TMarketPreview& preview = market->Preview();
  EXPECT_EQ(preview.ImagePreview()->cursor().shape(), Qt::PointingHandCursor);
  // The viewer may let the user step to the next picture before it returns:
  // the clicked block outlives its click, then goes.
  blocks.duringClick = [&] { preview.ActionPreviewRight(); };
  // The click reaches the block, whose callback steps on to 9301 and so makes a second block while
  // the first is still inside its click. Freeing the first one there would pull it from under its
  // own call. It goes after the click, leaving two made and one freed.
  QTest::mouseClick(preview.ImagePreview(), Qt::LeftButton);
  EXPECT_EQ(blocks.pictureClicks, 1);
  EXPECT_EQ(blocks.freedInClick, 0);
  EXPECT_EQ(blocks.made - blocks.freed, 1);
  EXPECT_EQ(blocks.item.ImageID, 9301);
  EXPECT_FALSE(preview.isVisible());
}

// A product without a gallery still fills the large picture: its own
// picture, or the placeholder its missing picture ends in.
TEST_F(MarketPreviewTest, AProductWithoutAGalleryShowsItsOwnPicture) {
  // A product with a picture of its own, then one with none, which reaches the hook as picture 0.
  for (const qint64 picture : {qint64(9608), qint64(0)}) {
    market->DisPlayPublishes2(OneProductResult(3999, picture));  // the demo holds no pictures of it
    ASSERT_TRUE(WaitUntil([&] { return !market->Busy(); }));
    // Drops the asks of the search and of the previous round, so that back() can only be this
    // product's.
    large.clear();
    // RestOn fits here because it waits for the request and not for icons, which never come.
    RestOn(FirstRow());
    EXPECT_TRUE(market->Preview().IconImages().empty()) << picture;
    ASSERT_FALSE(large.empty()) << picture;
    EXPECT_EQ(large.back(), picture);
  }
}

// Needs no simulator, because the window is never shown or searched. The values all differ, so an
// option wired to the wrong timer would be noticed: 11 reaches both preview timers, 22 the loading
// of adverts and 44 their rotation.
TEST(MarketTimers, TheWindowsOptionsSetEveryInterval) {
  TMarketHooks hooks;
  hooks.Pictures = [](QLabel*, const core::home::TPictureAsk&) {};
  hooks.Timers = {11, 22, 33, 44};
  TMarket market(hooks);
  EXPECT_EQ(market.Preview().TimerActivityPreview().interval(), 11);
  EXPECT_EQ(market.Preview().TimerActivityPreview1().interval(), 11);
  EXPECT_EQ(market.Ads().TimerLoadAds().interval(), 22);
  EXPECT_EQ(market.Ads().TimerAdsPhotosRotate().interval(), 44);
}

}  // namespace
}  // namespace zr::market
