// The viewer as a user reaches it from the signed-in home window: the social
// entry, the page's "Market", a search for "oil" and a click on a product's
// picture open the publication over the market, on each weekday the day's
// first product found; Escape hides it. With the
// program's feed: a price tag opens its publication, the social block's
// counters come back while no page was made (also the market preview's), and
// the comment box stays in view as comments are added. A picture uploaded
// from the page shows wherever the account's pictures show; one shared
// heads the own feed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "apps/neighbours/IPhotoWindows.h"
#include "apps/neighbours/windows/PhotoStandIns.h"
#include "core/images/ImageService.h"
#include "core/notices/SessionNotices.h"
#include "core/threads/SessionThreads.h"
#include "market/market/windows/DataRepeaterProd.h"
#include "market/market/windows/Market.h"
#include "market/market/windows/MarketEntryWindows.h"
#include "market/market/windows/MarketPreview.h"
#include "market/neighbours/PublicationViewer.h"
#include "market/neighbours/SharedPanels.h"
#include "social/feed/dialogs/windows/SocialShare.h"
#include "social/feed/viewer/windows/ViewerIconImage.h"
#include "social/feed/viewer/windows/ViewerRegistration.h"
#include "social/feed/viewer/windows/ZRComments.h"
#include "social/feed/windows/ActivityFeed.h"
#include "social/feed/windows/ActivityItemServices.h"
#include "social/feed/windows/CommentThread.h"
#include "social/feed/windows/DataRepeaterComment.h"
#include "social/feed/windows/DataRepeaterSocialActitity.h"
#include "social/feed/windows/FeedRows.h"
#include "social/page/panels/windows/DataRepeaterPhoto.h"
#include "social/page/panels/windows/SidePanels.h"
#include "social/page/windows/AccountSocialForm.h"
#include "social/page/windows/MarketPanels.h"
#include "social/page/windows/SharedMarketPage.h"
#include "social/page/windows/SocialWindows.h"
#include "social/relations/upload/windows/AccountPhotoGalleryMultiUpload.h"
#include "social/relations/windows/AccountPhotos.h"
#include "social/relations/windows/AccountPhotosGroupImages.h"
#include "social/relations/windows/IconImage.h"
#include "social/relations/windows/PhotoWindows.h"
#include "tests/core/home/HomeWindowsFixture.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/market/DemoMarketDay.h"
#include "tests/support/social/page/RecordingPageNeighbours.h"
#include "tools/platform-sim/CommandRules.h"
#include "tools/platform-sim/PicturesRoute.h"
#include "tools/platform-sim/UploadStore.h"
#include "tools/platform-sim/UploadsRoute.h"
#include "ui_ActivityItem.h"
#include "ui_GroupImageTile.h"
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
    context.Pictures = [this](QLabel* label, const core::home::TPictureAsk& ask) {
      if (loadPictures) loadPictures(label, ask);
    };
    context.Market = [] { return &page::SharedMarketPage(); };
    socialWindows = std::make_shared<page::TSocialWindows>(context);
    core::neighbours::TNeighbourWindows windows = core::neighbours::Neighbours();
    windows.Social = socialWindows;
    scoped = std::make_unique<core::neighbours::TScopedNeighbours>(windows);
    market::neighbours::SetSharedPanels(page::MarketPanels(socialWindows));
    market::neighbours::SetPublicationViewer(MarketViewer());
  }
  void TearDown() override {
    TZRComments& viewer = PublicationViewerWindow();
    viewer.BCloseClick();
    page::SetActivityBlocks({});
    SetCommentBlocks({});
    // The page borrowed the viewer's content and the market's basket; both
    // outlive it, so they go back before it is freed.
    viewer.Form().LayoutForm->setParent(&viewer);
    market::TMarket& market = market::TMarketWindows::Market();
    if (QWidget* basket = market.BasketPanel()) basket->setParent(&market);
    market.close();
    market::neighbours::SetPublicationViewer({});
    market::neighbours::SetSharedPanels({});
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    scoped.reset();
    socialWindows.reset();
    HomeWindowsTest::TearDown();
  }

  // The feed, its items' blocks and the viewer as the program sets them.
  std::unique_ptr<page::TScopedPageNeighbours> UseFeed() {
    // The shared viewer keeps what it borrows of the first neighbours it met.
    page::TPageNeighbours services = page::PageNeighbours();
    services.Feed = std::make_shared<TActivityFeed>(CreatedSocialPage);
    services.Rows = std::make_shared<TFeedRows>(services.Rows);
    services.Viewer = PageViewer();
    page::SetActivityBlocks(
        ActivityItemBlocks([] { return SessionActivityServices(core::Login()); }));
    SetCommentBlocks(DataRepeaterComments(services.Emotions));
    return std::make_unique<page::TScopedPageNeighbours>(services);
  }

  page::TAccountSocialForm& OpenOwnPage() {
    this->page->ActionSocial();
    page::TAccountSocialForm& socialPage = socialWindows->AccountSocialForm();
    EXPECT_TRUE(WaitFor([&] { return socialPage.isVisible() && socialPage.UserID == 2001; }));
    return socialPage;
  }

  // The viewer's social block made after `earlier` (the shared viewer keeps
  // those of earlier openings), once its counters and comment box show.
  static TDataRepeaterSocialActitity* NewBlock(const TZRComments& viewer,
                                               const page::IActivityBlock* earlier) {
    page::IActivityBlock* last = viewer.SocialBlock();
    auto* block = last != earlier ? dynamic_cast<TDataRepeaterSocialActitity*>(last) : nullptr;
    return block && block->Shown() && !block->Layer()->isHidden() ? block : nullptr;
  }

  // The own page's photo "Shop front" opened in the viewer: its social block
  // once shown, none when it does not come.
  static TDataRepeaterSocialActitity* OpenShopFront() {
    page::TViewerOpening photo;
    photo.ItemID = photo.ItemAccountID = 1001;
    photo.ItemPubID = photo.AlbumID = 71;
    photo.ImageID = 9101;
    photo.ItemType = 1;
    TZRComments& viewer = PublicationViewerWindow();
    const page::IActivityBlock* earlier = viewer.SocialBlock();
    page::PageNeighbours().Viewer->CommentZRProduct(photo);
    TDataRepeaterSocialActitity* block = nullptr;
    WaitFor([&] { return (block = NewBlock(viewer, earlier)) != nullptr; });
    return block;
  }

  static void SearchOil(market::TMarket& market) {
    market.show();
    market.Form().EditSearch->setText("oil");
    market.Form().BSearch->click();
    ASSERT_TRUE(WaitFor([&] { return !market.Busy() && !market.ProductRows().empty(); }));
  }

  // A block whose counters come as 7 fans, 2 comments, 1 share, 3 sponsors:
  // they show, and again as the platform counts them after joining its fans,
  // with no social page made meanwhile.
  void CountersComeBackAfterJoiningFans(TDataRepeaterSocialActitity& block) {
    Ui::ActivityItem& u = block.Controls();
    const auto counters = [&u] {
      return QStringList{u.TextFansCount->text(), u.TextCommentCount->text(),
                         u.TextShareCount->text(), u.TextSponsorCount->text(),
                         u.TextFanText->text()};
    };
    EXPECT_TRUE(WaitFor([&] {
      return counters() == QStringList({"7", "2", "1", "3", "Join Fans"});
    })) << counters().join(' ').toStdString();
    Sim().SetReply("GET_PROD_SOCIAL_QUICK_INFOS", {"8", "1", "2", "0", "1", "0", "3", "0"});
    QTest::mouseClick(u.TextFanText, Qt::LeftButton);
    EXPECT_TRUE(WaitFor([&] {
      return counters() == QStringList({"8", "2", "1", "3", "Exit Fans"});
    })) << counters().join(' ').toStdString();
    EXPECT_EQ(RequestsOf("JOIN_FANS").size(), 1u);
    EXPECT_FALSE(socialWindows->SocialPageCreated());
  }

  std::shared_ptr<page::TSocialWindows> socialWindows;
  std::unique_ptr<core::neighbours::TScopedNeighbours> scoped;
};

// The viewer over the market on each weekday: the day's markets, their first
// product found.
class ViewerWalkDayTest : public ViewerWalkTest, public ::testing::WithParamInterface<int> {
 protected:
  ViewerWalkDayTest() { moment = core::home::SeedWeekday(GetParam()); }
  void SetUp() override {
    ViewerWalkTest::SetUp();
    test::PutSharedMarketOnToday();
  }
};

// The own page's "published yours: Fresh palm oil": its price tag opens the
// product with its publication, not an unavailable one.
TEST_F(ViewerWalkTest, APriceTagOpensTheProductsPublication) {
  const auto feed = UseFeed();
  page::TAccountSocialForm& socialPage = OpenOwnPage();
  TDataRepeaterSocialActitity* palmOil = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    for (const auto& entry : socialPage.Session().DataRepeaterActivities) {
      auto* item = entry ? dynamic_cast<TDataRepeaterSocialActitity*>(entry->Component()) : nullptr;
      if (item && item->Plan() && item->Record.ReferenceID == 8012) palmOil = item;
    }
    return palmOil && palmOil->Controls().TextActivityProdCost->isVisible();
  }));
  EXPECT_EQ(palmOil->Controls().TextActivityProdCost->text(), "6,500.0 XAF");
  Sim().ClearRequests();
  QTest::mouseClick(palmOil->Controls().TextActivityProdCost, Qt::LeftButton);

  TZRComments& viewer = PublicationViewerWindow();
  ASSERT_TRUE(WaitFor([&] { return !RequestsOf("PUB_DETAILS_FULL").empty(); }));
  EXPECT_EQ(RequestsOf("PUB_DETAILS_FULL")[0].slotList, QStringList({"501", "601", "601"}));
  ASSERT_TRUE(WaitFor([&] { return viewer.Form().LabelProdName->text() == "Palm oil 5 L"; }));
  EXPECT_TRUE(viewer.Form().PanelPubMessage->isHidden());
}

// Opened over the market before any social page was made, the picture's
// social block shows its counters, and again after joining its fans.
TEST_F(ViewerWalkTest, TheSocialBlocksCountersComeBackWithoutASocialPage) {
  const auto feed = UseFeed();
  Sim().SetReply("GET_PROD_SOCIAL_QUICK_INFOS", {"7", "0", "2", "0", "1", "0", "3", "0"});
  market::TMarket& market = market::TMarketWindows::Market();
  ASSERT_NO_FATAL_FAILURE(SearchOil(market));
  TZRComments& viewer = PublicationViewerWindow();
  const page::IActivityBlock* earlier = viewer.SocialBlock();
  QTest::mouseClick(market.ProductRows()[0]->Form().ProdImage, Qt::LeftButton);
  TDataRepeaterSocialActitity* block = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (block = NewBlock(viewer, earlier)) != nullptr; }));
  CountersComeBackAfterJoiningFans(*block);
}

// The market's product preview, rested on before any social page was made:
// its social block shows the counters, and again after joining its fans.
TEST_F(ViewerWalkTest, ThePreviewsSocialBlockCountersComeBackAfterJoiningFans) {
  const auto feed = UseFeed();
  Sim().SetReply("GET_PROD_SOCIAL_QUICK_INFOS", {"7", "0", "2", "0", "1", "0", "3", "0"});
  market::TMarket& market = market::TMarketWindows::Market();
  ASSERT_NO_FATAL_FAILURE(SearchOil(market));
  market::TMarketPreview& preview = market.Preview();
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(market.ProductRows()[0]->Form().ProdImage, &enter);
  ASSERT_TRUE(QMetaObject::invokeMethod(&preview.TimerActivityPreview(), "timeout"));
  TDataRepeaterSocialActitity* block = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    block = dynamic_cast<TDataRepeaterSocialActitity*>(preview.ActivityBlock());
    return block && block->Shown();
  }));
  CountersComeBackAfterJoiningFans(*block);
}

// Each comment sent by Enter grows the block above the comment box; the side
// column scrolls on with it, so the box stays in view.
TEST_F(ViewerWalkTest, TheCommentBoxStaysInViewAsCommentsAreAdded) {
  const auto feed = UseFeed();
  // The page as it stands on a 1280 x 800 screen: the side column has room
  // for the block and little more.
  OpenOwnPage().resize(1280, 800 - 42);
  TZRComments& viewer = PublicationViewerWindow();
  TDataRepeaterSocialActitity* block = OpenShopFront();
  ASSERT_NE(block, nullptr);
  QPlainTextEdit* editor = block->Controls().EditSocialComment;
  QWidget* column = viewer.Form().ScrollBoxDetail->viewport();
  const auto inView = [&] {
    const QRect box(editor->mapTo(column, QPoint(0, 0)), editor->size());
    return column->rect().contains(box);
  };
  ASSERT_TRUE(WaitFor(inView));
  for (int i = 1; i <= 3; ++i) {
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("Fresh today, comment %1").arg(i));
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return RequestsOf("ZR_INSERT_COMMENT").size() == std::size_t(i); }))
        << i;
    EXPECT_TRUE(inView()) << i;
  }
}

// A product opens with its details column at the top: the comments that
// arrive after the column was scrolled up do not push its card out of sight.
TEST_P(ViewerWalkDayTest, TheViewersDetailsStayAtTheTopAfterTheCommentsArrive) {
  const auto feed = UseFeed();
  market::TMarket& market = market::TMarketWindows::Market();
  ASSERT_NO_FATAL_FAILURE(SearchOil(market));
  // A 720-line laptop screen: the column has room for the card and part of the
  // rest, whatever comments the day's product has.
  market.resize(1280, 720 - 42);
  TZRComments& viewer = PublicationViewerWindow();
  const page::IActivityBlock* earlier = viewer.SocialBlock();
  QTest::mouseClick(market.ProductRows()[0]->Form().ProdImage, Qt::LeftButton);
  TDataRepeaterSocialActitity* block = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (block = NewBlock(viewer, earlier)) != nullptr; }));
  // As many as the demo has for the product, once its answer was shown.
  ASSERT_TRUE(WaitFor([&] { return !RequestsOf("PROD_COMMENT_LIST").empty(); }));
  const QStringList thread =
      Sim().Ask({}, "PROD_COMMENT_LIST", RequestsOf("PROD_COMMENT_LIST")[0].slotList).value();
  Settle();
  ASSERT_TRUE(WaitFor([&] {
    return block->CommentThread()->DataRepeaterComment.size() == thread.value(0).toUInt();
  }));
  QCoreApplication::processEvents();
  const QScrollBar* column = viewer.Form().ScrollBoxDetail->verticalScrollBar();
  ASSERT_GT(column->maximum(), 0);
  EXPECT_EQ(column->value(), 0);
}

// The own page's photo tile opens the picture over the page, the
// notification callout giving way to it.
TEST_F(ViewerWalkTest, APhotoTileOfThePageOpensThePictureOverThePage) {
  auto centre = std::make_shared<page::TRecordingPageNeighbours>();
  page::TPageNeighbours services = page::RecordingServices(centre);
  services.Feed = page::PageNeighbours().Feed;
  services.Viewer = PageViewer();
  page::TScopedPageNeighbours scopedPage(services);
  // The own page's photos panel: two pictures of album 701.
  auto table = sim::LoadCommandTable(ZR_SIM_DEMO_DATA);
  ASSERT_TRUE(table);
  sim::CommandRule photos;
  photos.match = {{2, QStringLiteral("1001")}};
  photos.reply = QStringList{"2",          "",         "1`2`", "9101`9102`", "Shop front`Counter`",
                             "1001`1001`", "701`701`", "``",   "``",         "0`0`",
                             "``",         "2"};
  auto& albums = (*table)[QStringLiteral("ACCOUNT_IMAGE_ALBUMS_DETAILS")];
  albums.insert(albums.begin(), photos);
  Sim().SetCommands(*table);
  Sim().UseDemoModel(ZR_SIM_DEMO_DATA);
  this->page->ActionSocial();
  page::TAccountSocialForm& socialPage = socialWindows->AccountSocialForm();
  ASSERT_TRUE(WaitFor([&] { return socialPage.isVisible() && socialPage.UserID == 2001; }));
  socialPage.ActionLoadPhotos();
  std::vector<page::panels::TDataRepeaterPhoto*> tiles;
  ASSERT_TRUE(WaitFor([&] {
    tiles.clear();
    for (QFrame* row : socialPage.Panels().Controls(page::panels::TTilePanel::Photos).Rows)
      for (auto* t : row->findChildren<page::panels::TDataRepeaterPhoto*>())
        if (t->Photo()) tiles.push_back(t);
    return !tiles.empty();
  }));
  const page::panels::TPhotoTile tile = tiles[0]->Tile();
  centre->calloutVisible = true;
  QTest::mouseClick(tiles[0]->Photo(), Qt::LeftButton);

  TZRComments& viewer = PublicationViewerWindow();
  ASSERT_TRUE(WaitFor([&] { return !viewer.IconImages().empty(); }));
  EXPECT_TRUE(socialPage.LayoutForm()->isVisible());
  EXPECT_TRUE(socialPage.LayoutForm()->isAncestorOf(viewer.Form().LayoutForm));
  EXPECT_FALSE(centre->calloutVisible);
  // A picture: no publication details, its gallery from the tile's album.
  EXPECT_TRUE(RequestsOf("PUB_DETAILS_FULL").empty());
  EXPECT_TRUE(viewer.Form().PanelPublisher->isHidden());
  const auto gallery = RequestsOf("ACCOUNT_PROD_GALLERY_LIST");
  ASSERT_FALSE(gallery.empty());
  EXPECT_EQ(gallery[0].slotList[0], QString::number(tile.AccountID));
  EXPECT_EQ(gallery[0].slotList[4], QString::number(tile.ImageID));
  viewer.BCloseClick();
  EXPECT_FALSE(socialPage.LayoutForm()->isVisible());
}

TEST_P(ViewerWalkDayTest, AProductFoundInTheMarketOpensOverTheMarket) {
  const std::vector<test::TMarketRow> found = test::DemoMarket(Sim(), "oil", moment.date());
  ASSERT_FALSE(found.empty());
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

  // The product's place among its publication's items, as the demo has them.
  ASSERT_TRUE(WaitFor([&] { return !RequestsOf("PUB_DETAILS_FULL").empty(); }));
  const QStringList asked = RequestsOf("PUB_DETAILS_FULL")[0].slotList;
  EXPECT_EQ(asked.value(1), found[0].ProductID);
  const QStringList items = Sim()
                                .Ask({}, "PUB_DETAILS_FULL", asked)
                                .value_or(QStringList())
                                .value(21)
                                .split(u'`', Qt::SkipEmptyParts);
  const QString place =
      QStringLiteral("%1 / %2").arg(items.indexOf(found[0].ProductID) + 1).arg(items.size());
  TZRComments& viewer = PublicationViewerWindow();
  ASSERT_TRUE(WaitFor([&] { return viewer.Form().LabelProdCount->text() == place; }))
      << viewer.Form().LabelProdCount->text().toStdString() << " for " << place.toStdString();
  EXPECT_TRUE(market.LayoutForm()->isVisible());
  EXPECT_TRUE(market.LayoutForm()->isAncestorOf(viewer.Form().LayoutForm));
  EXPECT_EQ(viewer.Form().LabelProdName->text(), found[0].ProductName);
  ASSERT_TRUE(WaitFor([&] { return !viewer.IconImages().empty(); }));
  QTest::keyClick(&market, Qt::Key_Escape);
  EXPECT_FALSE(market.LayoutForm()->isVisible());
}

// A product opened as a notification row opens it, from the home window
// while the page is closed, shows in the viewer's own window on the screen;
// the page opened again shows itself, also when it was closed with the
// viewer over it.
TEST_F(ViewerWalkTest, WithThePageClosedTheViewerHasItsOwnWindowAndThePageReopensOnItself) {
  page::TPageNeighbours services = page::PageNeighbours();
  services.Viewer = PageViewer();
  page::TScopedPageNeighbours scopedPage(services);
  page::TAccountSocialForm& socialPage = socialWindows->AccountSocialForm();
  const auto openPage = [&] {
    this->page->ActionSocial();
    return WaitFor([&] { return socialPage.isVisible() && socialPage.UserID == 2001; });
  };
  page::TViewerOpening palmOil;
  palmOil.ItemID = 3001;
  palmOil.ItemPubID = 7;  // the publication that sells it
  palmOil.ItemAccountID = 1042;
  palmOil.ImageID = 99;
  palmOil.ItemType = 3;
  TZRComments& viewer = PublicationViewerWindow();
  QWidget* content = viewer.Form().LayoutForm;
  for (const bool overThePage : {false, true}) {
    const char* when = overThePage ? "closed over the page" : "opened after the page closed";
    ASSERT_TRUE(openPage()) << when;
    if (overThePage) {
      services.Viewer->CommentZRProduct(palmOil);
      ASSERT_TRUE(socialPage.LayoutForm()->isVisible()) << when;
    }
    Child<QPushButton>(&socialPage, "BClose")->click();
    ASSERT_FALSE(socialPage.isVisible()) << when;
    if (!overThePage) {
      services.Viewer->CommentZRProduct(palmOil);
      ASSERT_TRUE(WaitFor([&] { return viewer.Form().LabelProdName->text() == "Palm oil 5 L"; }))
          << when;
      EXPECT_EQ(viewer.ParentLayoutForm(), &viewer) << when;
      EXPECT_TRUE(viewer.isVisible() && content->isVisible()) << when;
      EXPECT_TRUE(socialPage.LayoutForm()->isHidden()) << when;
      EXPECT_TRUE(viewer.screen()->availableGeometry().contains(viewer.frameGeometry())) << when;
    }
    ASSERT_TRUE(openPage()) << when;
    EXPECT_TRUE(socialPage.LayoutForm()->isHidden()) << when;
    EXPECT_FALSE(content->isVisible()) << when;
    EXPECT_FALSE(viewer.Shown()) << when;
  }
}

// The album images window is modal and blocks the page's overlay: a picture
// clicked there opens in the viewer's own window, modal above the album, with
// the keyboard; Escape and the close control each end it and give the album
// back its place.
TEST_F(ViewerWalkTest, APictureOfTheModalAlbumOpensInItsOwnWindowAboveIt) {
  page::TPageNeighbours services = page::PageNeighbours();
  services.Viewer = PageViewer();
  page::TScopedPageNeighbours scopedPage(services);
  this->page->ActionSocial();
  page::TAccountSocialForm& socialPage = socialWindows->AccountSocialForm();
  ASSERT_TRUE(WaitFor([&] { return socialPage.isVisible() && socialPage.UserID == 2001; }));
  relations::TAlbumImagesOpeners openers;
  openers.Pictures = [](QLabel*, const core::home::TPictureAsk&) {};
  openers.LoadCounts = [](core::TSocialRecords, QObject*, core::TSocialRecordsDone) {};
  relations::TAccountPhotosGroupImages album(openers);
  album.setWindowModality(Qt::ApplicationModal);
  ASSERT_TRUE(album.Prepare(1001, 2001, 71));
  album.show();
  ASSERT_TRUE(WaitFor([&] { return !album.Busy() && !album.IconImage().empty(); }));

  TZRComments& viewer = PublicationViewerWindow();
  const std::pair<const char*, std::function<void(QWidget&)>> closings[] = {
      {"Escape", [](QWidget& own) { QTest::keyClick(&own, Qt::Key_Escape); }},
      {"close control", [&](QWidget&) { viewer.Form().BClosePreview->click(); }},
  };
  for (const auto& [how, close] : closings) {
    QTest::mouseClick(album.IconImage()[0]->Form().Image, Qt::LeftButton);
    QPointer<QWidget> own = viewer.ParentLayoutForm();
    ASSERT_TRUE(own) << how;
    EXPECT_NE(own, socialPage.LayoutForm()) << how;
    EXPECT_FALSE(socialPage.LayoutForm()->isVisible()) << how;
    EXPECT_TRUE(own->isWindow() && own->isVisible() && own->isModal()) << how;
    EXPECT_EQ(own->parentWidget(), &album) << how;
    EXPECT_EQ(QApplication::activeModalWidget(), own) << how;
    EXPECT_TRUE(own->isAncestorOf(viewer.Form().LayoutForm)) << how;
    EXPECT_TRUE(own->screen()->availableGeometry().contains(own->frameGeometry())) << how;
    ASSERT_TRUE(WaitFor([&] { return !viewer.IconImages().empty(); })) << how;
    close(*own);
    EXPECT_FALSE(viewer.Shown()) << how;
    EXPECT_TRUE(WaitFor([&] { return own.isNull(); })) << how;
    EXPECT_TRUE(album.isVisible()) << how;
    EXPECT_EQ(QApplication::activeModalWidget(), &album) << how;
    EXPECT_EQ(viewer.Form().LayoutForm->window(), &viewer) << how;
  }
  album.close();
}

// Answers the share dialog the next modal run opens with the user's words.
void ShareWithWords(const QString& words, bool& answered) {
  auto* dialog = qobject_cast<dialogs::TSocialShare*>(QApplication::activeModalWidget());
  if (!dialog) {
    QTimer::singleShot(20, [words, &answered] { ShareWithWords(words, answered); });
    return;
  }
  dialog->findChild<QPlainTextEdit*>("MemoComment")->setPlainText(words);
  dialog->findChild<QAbstractButton*>("BShare")->click();
  answered = true;
}

// A photo shared from the viewer, with the user's words, heads the own
// page's feed once the page reloads it: the share of the photo, the words
// and the photo's caption in its sentence, the photo itself below.
TEST_F(ViewerWalkTest, APhotoSharedFromTheViewerHeadsTheOwnFeed) {
  const auto feed = UseFeed();
  page::TAccountSocialForm& socialPage = OpenOwnPage();
  TDataRepeaterSocialActitity* block = OpenShopFront();
  ASSERT_NE(block, nullptr);
  ASSERT_TRUE(WaitFor([&] { return block->Controls().TextShare->isVisible(); }));
  bool answered = false;
  QTimer::singleShot(0, [&answered] { ShareWithWords("Come and see", answered); });
  QTest::mouseClick(block->Controls().TextShare, Qt::LeftButton);
  ASSERT_TRUE(answered);
  ASSERT_EQ(RequestsOf("DO_SOCIAL_SHARE_ITEM").size(), 1u);
  PublicationViewerWindow().BCloseClick();

  socialPage.ActionLoadActivitiesList();
  TDataRepeaterSocialActitity* top = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    const auto& items = socialPage.Session().DataRepeaterActivities;
    top = nullptr;
    for (const auto& entry : items) {
      auto* item = entry ? dynamic_cast<TDataRepeaterSocialActitity*>(entry->Component()) : nullptr;
      if (!item || !item->Plan() || item->Layer()->isHidden()) return false;
      if (!top || item->Layer()->y() < top->Layer()->y()) top = item;
    }
    return top != nullptr;
  }));
  EXPECT_NE(top->Record.Shared, 0);
  const QString sentence = top->Controls().TextActitityText->text();
  EXPECT_TRUE(sentence.startsWith("shared a photo of yours : Come and see"))
      << qPrintable(sentence);
  EXPECT_TRUE(sentence.endsWith("Shop front")) << qPrintable(sentence);
  EXPECT_EQ(top->Record.ImagesIDs, "9101");
  EXPECT_TRUE(top->Controls().ImageDisplay->isVisible());
}

// True when the label's picture is in `colour` at its middle: an upload's own
// colour, as the image host served it back.
bool InColour(const QLabel* label, QColor colour) {
  const QPixmap pixmap = label ? label->pixmap() : QPixmap();
  if (pixmap.isNull()) return false;
  const QColor middle = pixmap.toImage().pixelColor(pixmap.width() / 2, pixmap.height() / 2);
  return std::abs(middle.red() - colour.red()) + std::abs(middle.green() - colour.green()) +
             std::abs(middle.blue() - colour.blue()) <
         60;
}

// The same for a picture the user sees in `root` (itself or a label inside).
bool ShowsColour(const QWidget* root, QColor colour) {
  QList<const QLabel*> labels = root->findChildren<const QLabel*>();
  if (const auto* label = qobject_cast<const QLabel*>(root)) labels << label;
  return std::any_of(labels.begin(), labels.end(), [colour](const QLabel* label) {
    return label->isVisible() && InColour(label, colour);
  });
}

// Runs the picture uploader the next modal run opens: names the new album
// (when it asks one), waits for the picture to arrive and completes.
void CompleteTheUploader(const QString& album, bool& completed) {
  auto* uploader = qobject_cast<relations::upload::TAccountPhotoGalleryMultiUpload*>(
      QApplication::activeModalWidget());
  if (!uploader) {
    QTimer::singleShot(20, [album, &completed] { CompleteTheUploader(album, completed); });
    return;
  }
  if (auto* name = uploader->findChild<QLineEdit*>("MemoAlbumName"); name && name->isVisible())
    name->setText(album);
  completed = test::WaitUntil([uploader] { return uploader->CounterText() == "1 / 1"; }, 60000);
  uploader->findChild<QAbstractButton*>("BSave")->click();
}

QString Picture(const QTemporaryDir& dir, const char* name, QColor colour) {
  QImage picture(400, 300, QImage::Format_RGB32);
  picture.fill(colour);
  const QString path = dir.filePath(QString::fromLatin1(name));
  EXPECT_TRUE(picture.save(path, "JPG"));
  return path;
}

// A picture the user uploads into a new album from the own page's composer
// is kept by the platform: the feed item, the album list, the page's photos
// panel and the viewer's strip then show it as the image host serves it. A
// logo uploaded as the account settings do shows in the home.
TEST_F(ViewerWalkTest, AnUploadedPictureShowsWhereverTheAccountsPicturesShow) {
  QTemporaryDir dir;
  const auto store = sim::UploadStore::Open(dir.filePath("uploads"));
  ASSERT_TRUE(store);
  Sim().SetUploadStore(store);
  ASSERT_TRUE(sim::RegisterUploads(Sim(), ZR_SIM_DEMO_DATA));
  ASSERT_TRUE(sim::RegisterPictures(Sim(), ZR_SIM_DEMO_DATA));
  core::Login().SetActiveHostImages(Sim().HostPort());
  // The picture downloads and their completion, as the program runs them.
  core::TSessionThreads threads;
  threads.Start();
  core::TSessionNoticeTargets targets;
  targets.ImageCompletion = [](int index) { core::ImageService().ActionMessageImage(index); };
  core::TSessionNotices notices(core::Login(), targets);
  loadPictures = core::home::ImageServicePictures();
  apps::neighbours::SetPhotoWindows(std::make_shared<relations::TPhotoWindows>(
      std::make_shared<apps::neighbours::TPhotoStandIns>()));
  const auto feed = UseFeed();
  page::TAccountSocialForm& socialPage = OpenOwnPage();
  const QColor beach = Qt::magenta;

  Dialogs().QueueOpenFileNames({Picture(dir, "beach.jpg", beach)});
  bool uploaded = false;
  QTimer::singleShot(0, [&uploaded] { CompleteTheUploader("Kribi beach", uploaded); });
  QTest::mouseClick(socialPage.findChild<QLabel*>("TextPostPublishAddPhotos"), Qt::LeftButton);
  socialPage.findChild<QAbstractButton*>("BCreateAlbum")->click();
  ASSERT_TRUE(uploaded);

  EXPECT_TRUE(WaitFor([&] {
    for (const auto& entry : socialPage.Session().DataRepeaterActivities) {
      auto* item = entry ? dynamic_cast<TDataRepeaterSocialActitity*>(entry->Component()) : nullptr;
      if (item && item->Layer() && ShowsColour(item->Layer(), beach)) return true;
    }
    return false;
  })) << "the feed item";

  socialPage.ActionLoadPhotos();
  page::panels::TDataRepeaterPhoto* tile = nullptr;
  EXPECT_TRUE(WaitFor([&] {
    for (QFrame* row : socialPage.Panels().Controls(page::panels::TTilePanel::Photos).Rows)
      for (auto* t : row->findChildren<page::panels::TDataRepeaterPhoto*>())
        if (t->Photo() && ShowsColour(t->Photo(), beach)) tile = t;
    return tile != nullptr;
  })) << "the page's photos panel";
  if (tile) {
    QTest::mouseClick(tile->Photo(), Qt::LeftButton);
    TZRComments& viewer = PublicationViewerWindow();
    EXPECT_TRUE(WaitFor([&] {
      for (const auto& icon : viewer.IconImages())
        if (icon->Image() && ShowsColour(icon->Image(), beach)) return true;
      return false;
    })) << "the viewer's strip";
    viewer.BCloseClick();
  }

  relations::TAccountPhotos albums;
  albums.show();
  albums.LoadForm(1001, 2001);
  EXPECT_TRUE(WaitFor([&] {
    for (relations::TIconGroup* album : albums.IconGroup())
      if (album->Album.Description == "Kribi beach" && ShowsColour(album, beach)) return true;
    return false;
  })) << "the album in the albums list";
  albums.close();

  // A new logo, as the account settings save it; the home shows it.
  const QColor logo = Qt::green;
  core::TZRImageHeader header(core::Login());
  *header.FilesList << Picture(dir, "logo.jpg", logo);
  header.ItemID = 1001;
  header.ItemType = 1;
  header.AlbumID = core::Login().Identity.Get().ProfilesAlbumID;
  header.SetAsProfile = true;
  bool logoUploaded = false;
  QTimer::singleShot(0, [&logoUploaded] { CompleteTheUploader({}, logoUploaded); });
  EXPECT_TRUE(apps::neighbours::PhotoWindows()->SavePhotos(header));
  EXPECT_TRUE(logoUploaded);
  home->InitDev();
  EXPECT_TRUE(WaitFor([&] { return InColour(Child<QLabel>(home.get(), "ImageAccount"), logo); }))
      << "the home's logo";
  apps::neighbours::SetPhotoWindows({});
}

INSTANTIATE_TEST_SUITE_P(EveryWeekday, ViewerWalkDayTest, ::testing::Range(1, 8),
                         core::home::WeekdayName);

}  // namespace
}  // namespace zr::social::feed::viewer
