// The publication viewer against the in-process simulator: openings of
// pictures and products, details and product navigation, the gallery pages
// and failures, the description block, Buy, the comment blocks and the ads
// column.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "apps/neighbours/IPhotoWindows.h"
#include "market/ads/windows/DataRepeaterAds.h"
#include "platform/settings/RegionalSettings.h"
#include "social/feed/viewer/windows/CommentDIV.h"
#include "social/feed/viewer/windows/FitPicture.h"
#include "social/feed/viewer/windows/ViewerCodes.h"
#include "social/feed/viewer/windows/ViewerIconImage.h"
#include "social/feed/viewer/windows/ZRComments.h"
#include "social/feed/windows/ActivityItemServices.h"
#include "social/feed/windows/CommentBlockStandIn.h"
#include "social/feed/windows/CommentThread.h"
#include "social/feed/windows/DataRepeaterSocialActitity.h"
#include "social/feed/windows/EmotionRow.h"
#include "social/page/neighbours/ActivityBlocks.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/neighbours/windows/PageNeighbourStandIns.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/social/feed/viewer/ViewerFixtures.h"
#include "ui_ActivityItem.h"
#include "ui_CommentBlock.h"
#include "ui_CommentDIV.h"
#include "ui_ZRComments.h"

namespace zr::social::feed::viewer {
namespace {

using zr::test::WaitUntil;

QStringList WithEmpty(QStringList head, int total) {
  while (head.size() < total) head.append(QString());
  return head;
}

// A gallery page of `tiles` pictures of `item` (account 1001 unless a
// product's); `pages` in slot 1.
QStringList GalleryReply(int tiles, int pages, int type = 1, const QString& item = "1001") {
  QStringList s(32);
  s[0] = QString::number(tiles);
  s[1] = QString::number(pages);
  for (int i = 0; i < tiles; ++i) {
    const QString n = QString::number(i + 1);
    s[2] += n + u'`';
    s[3] += QString::number(9100 + i) + u'`';
    s[4] += u'`';
    s[7] += QString::number(type) + u'`';
    s[8] += item + u'`';
    s[9] += QStringLiteral("0`");
    for (int k : {11, 12, 13, 22}) s[k] += QStringLiteral("5`");
    s[21] += type == 3 ? QStringLiteral("5010`") : QStringLiteral("1001`");
    s[14] += QStringLiteral("Ana`");
    s[20] += QStringLiteral("1`");
    s[23] += QStringLiteral("0`");
    s[24] += QStringLiteral("0`");
  }
  return s;
}

using test::ThreeProducts;

// The description dialog: what it was opened with, and its answer.
class TDescriptionDialog final : public apps::neighbours::IPhotoWindows {
 public:
  bool SavePhotos(core::TZRImageHeader&) override { return false; }
  void ShowGallery(qint64, qint64, qint64, qint64) override {}
  apps::neighbours::TZRImageDescription UpdatePhotDescription(
      const apps::neighbours::TZRImageDescription& description) override {
    opened.push_back(description);
    apps::neighbours::TZRImageDescription result = description;
    result.Saved = !answer.isEmpty();
    if (result.Saved) result.Description = answer;
    return result;
  }
  std::vector<apps::neighbours::TZRImageDescription> opened;
  QString answer;  // empty: cancelled
};

class ViewerWindowTest : public zr::test::AppsSimTest {
 protected:
  void SetUp() override {
    AppsSimTest::SetUp();
    core::Login().Identity.Edit([](core::TSessionIdentity& id) { id.UserIDRoot = 2001; });
    settings::FormatSettings fs = settings::FormatSettings::Invariant();
    fs.ThousandSeparator = ',';
    fs.DecimalSeparator = '.';
    core::Login().FormatSettings.Set(fs);
    apps::neighbours::SetPhotoWindows(photos);
    host.resize(1280, 900);
    overlay->setGeometry(host.rect());
    overlay->hide();
    host.show();
    TViewerHooks hooks;
    hooks.Pictures = [this](QLabel* label, const core::home::TPictureAsk& ask) {
      asks << QStringLiteral("%1 %2 %3 %4")
                  .arg(label->objectName())
                  .arg(ask.ItemID)
                  .arg(ask.ItemType)
                  .arg(ask.ImageID);
    };
    hooks.MarketOverlay = [] { return nullptr; };
    hooks.SocialOverlay = [this] { return overlay.data(); };
    hooks.ModalOpener = [this] { return modal.data(); };
    hooks.FreeArea = [this](const QWidget&) { return area; };
    hooks.PurchaseType = [this](const QDate&) { return purchase; };
    hooks.BuyProduct = [this](const TBuyTarget& t, const QDate& day) {
      bought.push_back({t, day});
      return true;
    };
    hooks.Today = [] { return QDate(2024, 2, 10); };
    viewer = std::make_unique<TZRComments>(std::move(hooks));
    Sim().SetReply("ZR_SOCIAL_ADS_LIST", {"0"});
    Sim().SetReply("PROD_COMMENT_LIST", {"0", "0"});
  }
  void TearDown() override {
    viewer.reset();
    social::page::SetActivityBlocks({});
    SetCommentBlocks({});
    apps::neighbours::SetPhotoWindows({});
    AppsSimTest::TearDown();
  }
  Ui::TZRComments& Ui() { return viewer->Form(); }
  void Open(const TViewerOpening& o) {
    Sim().ClearRequests();
    viewer->CommentZRProduct(o);
  }
  bool GalleryShown(int tiles) {
    return WaitUntil([&] {
      return int(viewer->IconImages().size()) == tiles && Ui().ImageLoadingGallery->isHidden();
    });
  }
  QStringList GallerySlots(std::size_t i) {
    const auto requests = RequestsOf("ACCOUNT_PROD_GALLERY_LIST");
    return i < requests.size() ? requests[i].slotList : QStringList();
  }

  social::page::TScopedPageNeighbours neighbours{social::page::PageNeighbourStandIns()};
  std::shared_ptr<TDescriptionDialog> photos = std::make_shared<TDescriptionDialog>();
  // The page window and its overlay.
  QWidget host;
  QPointer<QFrame> overlay = new QFrame(&host);
  // A modal window the viewer is opened from, and the screen's free area.
  QPointer<QWidget> modal;
  QRect area{0, 0, 1280, 800};
  QStringList asks;
  TPurchaseAnswer purchase;
  std::vector<std::pair<TBuyTarget, QDate>> bought;
  std::unique_ptr<TZRComments> viewer;
};

TEST_F(ViewerWindowTest, APictureOpensWithoutDetailsAndPagesThroughItsGallery) {
  Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", GalleryReply(11, 3));
  Open({1001, 701, 1001, 555, 701, 0, 1, {}, {}, 0});
  ASSERT_TRUE(GalleryShown(11));
  EXPECT_TRUE(Ui().LayoutForm->isVisible());
  EXPECT_TRUE(host.isAncestorOf(Ui().LayoutForm));
  EXPECT_FALSE(Ui().PanelPublisher->isVisible());
  EXPECT_FALSE(Ui().PanelImageHeader->isVisible());
  EXPECT_TRUE(RequestsOf("PUB_DETAILS_FULL").empty());
  EXPECT_EQ(
      GallerySlots(0),
      WithEmpty({"1001", "1", "701", "", "555", "1001", "1001", "2001", "", "11", "-1", "0"}, 22));
  EXPECT_EQ(viewer->Paging().IconDisplayIndex(), 0);
  // The picture's arrows walk the tiles, then the pages.
  for (int i = 0; i < 10; ++i) viewer->ActionRightExecute();
  EXPECT_EQ(viewer->Paging().IconDisplayIndex(), 10);
  viewer->ActionRightExecute();
  ASSERT_TRUE(GalleryShown(11));
  EXPECT_EQ(GallerySlots(1)[10], "2");
  EXPECT_EQ(viewer->Paging().IconDisplayIndex(), 0);
  viewer->ActionLeftExecute();
  ASSERT_TRUE(GalleryShown(11));
  EXPECT_EQ(GallerySlots(2)[10], "1");
  EXPECT_EQ(viewer->Paging().IconDisplayIndex(), 10);
  // Closing hides the overlay, not its window.
  Ui().BClosePreview->click();
  EXPECT_FALSE(overlay->isVisible());
  EXPECT_TRUE(host.isVisible());
  EXPECT_FALSE(viewer->TimerLoadAds.isActive());
}

// The feed's social block, laid out for the feed's width: counters at its
// right edge.
class TFeedWideBlock final : public social::page::IActivityBlock {
 public:
  explicit TFeedWideBlock(QObject* parent) : layer_(new QFrame(qobject_cast<QWidget*>(parent))) {
    layer_->resize(432, 120);
    counters_ = new QLabel(QStringLiteral("12 3 4 2"), layer_);
    counters_->setGeometry(380, 4, 50, 20);
  }
  void SetItem(const social::page::TActivityBlockItem&) override {}
  void ShowBlock() override {}
  void LoadComments() override {}
  void LoadSocialRecords(const core::TSocialRecords&) override {}
  QObject* BlockLayer() override { return layer_; }
  void PictureClick() override {}
  QObject* CommentAvatar() override { return nullptr; }
  QFrame* layer_;
  QLabel* counters_;
};

// The side column makes room for the social block: its counters are not cut
// at the column's right edge.
TEST_F(ViewerWindowTest, TheSocialBlockFitsTheSideColumn) {
  QPointer<QLabel> counters;
  social::page::SetActivityBlocks([&counters](QObject*, QObject* layer, bool, bool, bool) {
    auto block = std::make_unique<TFeedWideBlock>(layer);
    counters = block->counters_;
    return block;
  });
  Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", GalleryReply(2, 1));
  Open({1001, 701, 1001, 555, 701, 0, 1, {}, {}, 0});
  ASSERT_TRUE(GalleryShown(2));
  viewer->CommentZRProductOnly(701, 701, 1001, 555, 1, {}, {});
  ASSERT_TRUE(counters);
  QWidget* viewport = Ui().ScrollBoxDetail->viewport();
  const auto rightEdge = [&] {
    return counters->mapTo(viewport, QPoint(counters->width(), 0)).x();
  };
  EXPECT_TRUE(WaitUntil([&] { return counters->isVisible() && rightEdge() <= viewport->width(); }))
      << rightEdge() << " past " << viewport->width();
  social::page::SetActivityBlocks({});
}

// The side column scrolls over the whole social block as its comments make
// it taller, and no further once they are fewer.
TEST_F(ViewerWindowTest, TheSideColumnScrollsOverTheSocialBlockAsItGrows) {
  QPointer<QFrame> layer;
  social::page::SetActivityBlocks([&layer](QObject*, QObject* parent, bool, bool, bool) {
    auto block = std::make_unique<TFeedWideBlock>(parent);
    layer = block->layer_;
    return block;
  });
  Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", GalleryReply(2, 1));
  Open({1001, 701, 1001, 555, 701, 0, 1, {}, {}, 0});
  ASSERT_TRUE(GalleryShown(2));
  viewer->CommentZRProductOnly(701, 701, 1001, 555, 1, {}, {});
  ASSERT_TRUE(layer);
  QScrollArea& column = *Ui().ScrollBoxDetail;
  QScrollBar& bar = *column.verticalScrollBar();
  // The block's bottom lies in view once the column is scrolled to its end.
  const auto reachable = [&] {
    bar.setValue(bar.maximum());
    return layer->mapTo(column.viewport(), QPoint(0, layer->height())).y() <=
           column.viewport()->height();
  };
  for (const int height : {900, 1400, 160}) {
    // As three comments and a box to write in make it, the block sizes itself.
    layer->resize(layer->width(), height);
    EXPECT_TRUE(WaitUntil([&] { return layer->height() == height && reachable(); }))
        << height << ": " << layer->height() << " high, scroll range " << bar.maximum();
  }
  EXPECT_TRUE(WaitUntil([&] { return bar.maximum() < 160; })) << bar.maximum();
  social::page::SetActivityBlocks({});
}

// The social block is its picture's: opening another item shows none of it,
// also when that item's gallery has no tile to bring its own, and closing
// takes it away.
TEST_F(ViewerWindowTest, TheSocialBlockGoesWithItsItem) {
  std::vector<QPointer<QFrame>> layers;
  social::page::SetActivityBlocks([&layers](QObject*, QObject* parent, bool, bool, bool) {
    auto block = std::make_unique<TFeedWideBlock>(parent);
    layers.push_back(block->layer_);
    return block;
  });
  const auto blocksShown = [&] {
    return std::count_if(layers.begin(), layers.end(), [&](const QPointer<QFrame>& layer) {
      return layer && layer->isVisibleTo(Ui().LayoutForm);
    });
  };
  Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", GalleryReply(2, 1));
  Open({1001, 701, 1001, 555, 701, 0, 1, {}, {}, 0});
  ASSERT_TRUE(GalleryShown(2));
  ASSERT_EQ(blocksShown(), 1);
  // An album just made: its gallery answers no tile.
  Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", GalleryReply(0, 0));
  Open({1001, 702, 1001, 556, 702, 0, 1, {}, {}, 0});
  ASSERT_TRUE(GalleryShown(0));
  EXPECT_EQ(blocksShown(), 0);

  Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", GalleryReply(2, 1));
  Open({1001, 701, 1001, 555, 701, 0, 1, {}, {}, 0});
  ASSERT_TRUE(GalleryShown(2));
  ASSERT_EQ(blocksShown(), 1);
  Ui().BClosePreview->click();
  EXPECT_EQ(blocksShown(), 0);
  social::page::SetActivityBlocks({});
}

// The feed's own social block: the picture beside its comment box is the
// signed-in user's, and a comment written there takes it.
TEST_F(ViewerWindowTest, ANewCommentTakesTheSignedInUsersPicture) {
  core::Login().Identity.Edit([](core::TSessionIdentity& id) { id.UserProfileImageID = 7707; });
  QPixmap own(44, 44);
  own.fill(Qt::darkCyan);
  social::page::SetActivityBlocks(ActivityItemBlocks([&own] {
    TActivityItemServices s = SessionActivityServices(core::Login());
    s.Pictures = [&own](QLabel* label, const core::home::TPictureAsk& ask) {
      if (ask.ItemType == 2 && ask.ItemID == 2001 && ask.ImageID == 7707) label->setPixmap(own);
    };
    return s;
  }));
  SetCommentBlocks(CommentBlockStandIns(social::page::PageNeighbours().Emotions));
  Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", GalleryReply(2, 1));
  Open({1001, 701, 1001, 555, 701, 0, 1, {}, {}, 0});
  ASSERT_TRUE(GalleryShown(2));
  viewer->CommentZRProductOnly(701, 701, 1001, 555, 1, {}, {});
  auto* block = dynamic_cast<TDataRepeaterSocialActitity*>(viewer->SocialBlock());
  ASSERT_TRUE(block && block->Shown());
  ::Ui::ActivityItem& u = block->Controls();
  EXPECT_EQ(u.ImageConnectedUser->pixmap().toImage(), own.toImage());
  u.EditSocialComment->setPlainText(QStringLiteral("Fresh today"));
  QTest::keyClick(u.EditSocialComment, Qt::Key_Return);
  ASSERT_EQ(block->CommentThread()->DataRepeaterComment.size(), 1u);
  auto& comment =
      static_cast<TCommentBlockStandIn&>(*block->CommentThread()->DataRepeaterComment[0]);
  EXPECT_EQ(comment.Controls().ImageCommentUser->pixmap().toImage(), own.toImage());
}

// While its host's window is hidden the viewer shows in a window of its own,
// as wide as the screen's free area and inside it, also once the social
// block widened its side column; the host's window shown again shows itself,
// and the next opening with it showing goes back over it.
TEST_F(ViewerWindowTest, AHiddenHostLeavesTheViewerItsOwnWindowOnTheFreeArea) {
  social::page::SetActivityBlocks([](QObject*, QObject* parent, bool, bool, bool) {
    return std::make_unique<TFeedWideBlock>(parent);
  });
  Sim().SetReply("PUB_DETAILS_FULL", ThreeProducts());
  Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", GalleryReply(1, 1, 3, "502"));
  const TViewerOpening product{502, 77, 5010, 611, 701, 0, 3, {}, {}, 0};
  for (const QRect& a : {QRect(0, 0, 1280, 800), QRect(0, 0, 1024, 768)}) {
    const std::string name = std::to_string(a.width()) + "x" + std::to_string(a.height());
    area = a;
    host.hide();
    Open(product);
    ASSERT_TRUE(GalleryShown(1)) << name;
    viewer->CommentZRProductOnly(502, 77, 5010, 611, 3, {}, {});
    QApplication::processEvents();
    EXPECT_EQ(viewer->ParentLayoutForm(), viewer.get()) << name;
    EXPECT_TRUE(viewer->isVisible() && viewer->isAncestorOf(Ui().LayoutForm)) << name;
    EXPECT_TRUE(overlay->isHidden()) << name;
    EXPECT_TRUE(a.contains(viewer->frameGeometry()))
        << name << ": " << viewer->x() << "," << viewer->y() << " " << viewer->width() << "x"
        << viewer->height();
    EXPECT_EQ(viewer->width(), a.width()) << name;
    host.show();
    EXPECT_FALSE(overlay->isVisible()) << name;
    Ui().BClosePreview->click();
    EXPECT_FALSE(viewer->isVisible()) << name;
  }
  Open(product);
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_TRUE(overlay->isAncestorOf(Ui().LayoutForm));
  EXPECT_FALSE(viewer->isVisible());
  social::page::SetActivityBlocks({});
}

TEST_F(ViewerWindowTest, AProductShowsItsDetailsAndNavigatesWithWrap) {
  Sim().SetReply("PUB_DETAILS_FULL", ThreeProducts());
  Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", GalleryReply(1, 1, 3, "502"));
  Open({502, 77, 5010, 611, 701, 0, 3, {}, {}, 0});
  ASSERT_TRUE(WaitUntil([&] { return Ui().LabelProdCount->text() == "2 / 3"; }));
  ASSERT_TRUE(GalleryShown(1));
  EXPECT_EQ(RequestsOf("PUB_DETAILS_FULL")[0].slotList, (QStringList{"77", "502", ""}));
  EXPECT_EQ(Ui().LabelProdCost->text(), "1,234.5 XAF");
  EXPECT_EQ(Ui().LabelProdName->text(), "Rice");
  EXPECT_EQ(Ui().LabelPubValidity->text(), "Date :01/02/2024->28/02/2024. Time 08:00->18:00");
  EXPECT_TRUE(Ui().CheckBoxMon->isChecked());
  EXPECT_FALSE(Ui().CheckBoxTursDay->isChecked());
  Sim().ClearRequests();
  viewer->ActionRightExecute();
  EXPECT_EQ(Ui().LabelProdCount->text(), "3 / 3");
  EXPECT_EQ(Ui().LabelProdCost->text(), "900.0 XAF");
  ASSERT_TRUE(GalleryShown(1));
  ASSERT_FALSE(GallerySlots(0).isEmpty());
  EXPECT_EQ(GallerySlots(0)[0], "503");
  EXPECT_EQ(GallerySlots(0)[2], "88");
  EXPECT_EQ(GallerySlots(0)[4], "612");
  EXPECT_EQ(GallerySlots(0)[10], "-1");
  viewer->ActionRightExecute();
  EXPECT_EQ(Ui().LabelProdCount->text(), "1 / 3");
  ASSERT_TRUE(GalleryShown(1));
  viewer->ActionLeftExecute();
  EXPECT_EQ(Ui().LabelProdCount->text(), "3 / 3");
  EXPECT_EQ(Ui().LabelProdCost->text(), "900.0 XAF");
}

// "Other photos for this product" blinks beside ">>"; neither ">>" nor "<<"
// moves while it does.
TEST_F(ViewerWindowTest, TheArrowsStayPutWhileOtherPhotosBlinks) {
  Sim().SetReply("PUB_DETAILS_FULL", ThreeProducts());
  Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", GalleryReply(3, 1, 3, "502"));
  Open({502, 77, 5010, 611, 701, 0, 3, {}, {}, 0});
  ASSERT_TRUE(GalleryShown(3));
  QLabel* blink = Ui().LabelProdGalleryBlink;
  ASSERT_TRUE(Ui().PanelProdOtherPhotosIndicator->isVisible());
  ASSERT_TRUE(Ui().ImageIconsRight->isVisible());
  QWidget* window = Ui().ImageIconsRight->window();
  const auto places = [&] {
    QCoreApplication::processEvents();
    QStringList at;
    for (const QWidget* arrow : {Ui().ImageIconsLeft, Ui().ImageIconsRight}) {
      const QPoint p = arrow->mapTo(window, QPoint());
      at << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
    }
    return at.join(u' ').toStdString();
  };
  const auto before = places();
  // One blink per start, each looked at once laid out.
  QTimer& timer = viewer->TimerAlertProdGallery;
  QObject::connect(&timer, &QTimer::timeout, &timer, &QTimer::stop);
  timer.setInterval(1);
  for (const bool shown : {false, true, false}) {
    timer.start();
    ASSERT_TRUE(WaitUntil([&] { return blink->isVisible() == shown; }));
    EXPECT_EQ(places(), before) << shown;
  }
}

TEST_F(ViewerWindowTest, AnEarlierOpeningsRepliesAreDropped) {
  QStringList other = ThreeProducts();
  other[22] = "Salt`Sugar`Tea`";
  Sim().SetRules("PUB_DETAILS_FULL", {{{{0, "77"}}, ThreeProducts()}, {{{0, "99"}}, other}});
  Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", GalleryReply(1, 1, 3, "502"));
  Open({502, 77, 5010, 611, 701, 0, 3, {}, {}, 0});
  Open({502, 99, 5010, 611, 701, 0, 3, {}, {}, 0});
  ASSERT_TRUE(WaitUntil([&] { return Ui().LabelProdName->text() == "Sugar"; }));
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_EQ(Ui().LabelProdName->text(), "Sugar");
}

TEST_F(ViewerWindowTest, TheOwnProductsEmptyDescriptionOpensTheEditor) {
  Sim().SetReply("PUB_DETAILS_FULL", ThreeProducts("1001"));
  Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", GalleryReply(1, 1, 3, "502"));
  Open({502, 77, 5010, 611, 701, 0, 3, {}, {}, 0});
  ASSERT_TRUE(WaitUntil([&] { return viewer->ProdDescription().isVisible(); }));
  TCommentDIV& block = viewer->ProdDescription();
  EXPECT_EQ(block.Form().LabelComment->text(), "--Add product Description---");
  // Cancelled: nothing changes.
  QTest::mouseClick(block.Form().LabelComment, Qt::LeftButton);
  ASSERT_EQ(photos->opened.size(), 1u);
  EXPECT_TRUE(photos->opened[0].Description.isEmpty());
  EXPECT_EQ(photos->opened[0].ProdID, 502);
  EXPECT_EQ(block.Form().LabelComment->text(), "--Add product Description---");
  photos->answer = "Long grain";
  QTest::mouseClick(block.Form().LabelComment, Qt::LeftButton);
  ASSERT_EQ(photos->opened.size(), 2u);
  EXPECT_EQ(block.Form().LabelComment->text(), "Long grain");
  EXPECT_EQ(viewer->Details()->Product(kProdDescriptions, 1), "Long grain");
  // Another account's product with no description shows no block.
  Sim().SetReply("PUB_DETAILS_FULL", ThreeProducts("5010"));
  Open({502, 77, 5010, 611, 701, 0, 3, {}, {}, 0});
  ASSERT_TRUE(WaitUntil([&] { return viewer->Details().has_value(); }));
  EXPECT_FALSE(viewer->ProdDescription().isVisible());
}

// An unavailable publication opened after another shows only its message:
// no earlier seller, publication, market days or product line.
TEST_F(ViewerWindowTest, AnUnavailablePublicationKeepsNothingOfTheOneBefore) {
  Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", GalleryReply(1, 1, 3, "502"));
  Sim().SetReply("PUB_DETAILS_FULL", ThreeProducts());
  Open({502, 77, 5010, 611, 701, 0, 3, {}, {}, 0});
  ASSERT_TRUE(WaitUntil([&] { return Ui().LabelProdCount->text() == "2 / 3"; }));
  ASSERT_EQ(Ui().LabelAccountName->text(), "Mama Ngo Foods");
  QPixmap seller(8, 8);
  seller.fill(Qt::red);
  Ui().ImageAccount->setPixmap(seller);

  Sim().SetReply("PUB_DETAILS_FULL", ThreeProducts("5010", "0"));
  Open({503, 77, 5010, 612, 701, 0, 3, {}, {}, 0});
  ASSERT_TRUE(WaitUntil([&] { return Ui().PanelPubMessage->isVisible(); }));
  for (const QLabel* text : {Ui().LabelAccountName, Ui().LabelPubName, Ui().LabelPubValidity,
                             Ui().LabelProdCount, Ui().LabelProdName, Ui().LabelProdCost})
    EXPECT_TRUE(text->text().isEmpty()) << text->objectName().toStdString();
  EXPECT_TRUE(Ui().ImageAccount->pixmap().isNull());
  EXPECT_FALSE(Ui().PanelMarketDays->isVisible());

  Sim().SetReply("PUB_DETAILS_FULL", ThreeProducts());
  Open({502, 77, 5010, 611, 701, 0, 3, {}, {}, 0});
  ASSERT_TRUE(WaitUntil([&] { return Ui().LabelProdCount->text() == "2 / 3"; }));
  EXPECT_TRUE(Ui().PanelMarketDays->isVisible());
  EXPECT_FALSE(Ui().PanelPubMessage->isVisible());
}

TEST_F(ViewerWindowTest, BuyTakesOnlyAProductOfThisOpening) {
  auto& dialogs = Dialogs();
  Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", GalleryReply(1, 1, 3, "502"));
  Sim().SetReply("PUB_DETAILS_FULL", ThreeProducts("5010", "0"));
  Open({502, 77, 5010, 611, 701, 0, 3, {}, {}, 0});
  ASSERT_TRUE(WaitUntil([&] { return viewer->Details().has_value(); }));
  EXPECT_TRUE(Ui().PanelPubMessage->isVisible());
  Ui().BBuy->click();
  ASSERT_EQ(dialogs.CallsOf("ShowMessage").size(), 1u);
  EXPECT_EQ(dialogs.CallsOf("ShowMessage")[0].Texts,
            (QStringList{"Publication not available.", "Alert"}));
  Sim().SetReply("PUB_DETAILS_FULL", ThreeProducts());
  Open({502, 77, 5010, 611, 701, 0, 3, {}, {}, 0});
  ASSERT_TRUE(WaitUntil([&] { return Ui().LabelProdCount->text() == "2 / 3"; }));
  purchase = {TPurchaseKind::None, QDate(2024, 2, 12)};
  Ui().BBuy->click();
  EXPECT_TRUE(bought.empty());
  purchase = {TPurchaseKind::Direct, QDate(2024, 2, 12)};
  Ui().BBuy->click();
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0].first, (TBuyTarget{9002, 502, 88, 5010}));
  EXPECT_EQ(bought[0].second, QDate(2024, 2, 12));
  // A failed details load leaves nothing of the earlier publication to buy.
  Sim().SetFault(sim::Fault::Http500);
  Open({503, 77, 5010, 612, 701, 0, 3, {}, {}, 0});
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  ASSERT_TRUE(WaitUntil([&] { return !viewer->Details().has_value(); }));
  Ui().BBuy->click();
  EXPECT_EQ(bought.size(), 1u);
  EXPECT_EQ(dialogs.CallsOf("ShowMessage").size(), 2u);
  Sim().SetFault(sim::Fault::None);
}

TEST_F(ViewerWindowTest, AFailedGalleryRetriesTwiceThenOffersReload) {
  Sim().SetFault(sim::Fault::Http500);
  Open({1001, 701, 1001, 555, 701, 0, 1, {}, {}, 0});
  ASSERT_TRUE(WaitUntil([&] { return Ui().BReloadGalery->isVisible(); }));
  EXPECT_EQ(RequestsOf("ACCOUNT_PROD_GALLERY_LIST").size(), 3u);
  Sim().SetFault(sim::Fault::None);
  Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", GalleryReply(2, 1));
  Ui().BReloadGalery->click();
  ASSERT_TRUE(GalleryShown(2));
  EXPECT_FALSE(Ui().BReloadGalery->isVisible());
}

TEST_F(ViewerWindowTest, TaggedAndVideoTiles) {
  QStringList reply = GalleryReply(2, 1);
  reply[20] = "3`1`";
  reply[23] = "601,602`0`";
  reply[24] = "0`1`";
  Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", reply);
  Open({1001, 701, 1001, 555, 701, 0, 1, {}, {}, 0});
  ASSERT_TRUE(GalleryShown(2));
  auto* tags = dynamic_cast<QObject*>(viewer->ImagesTaggsUsers());
  ASSERT_TRUE(tags);
  EXPECT_EQ(tags->property("Header").toString(), "Only with");
  // The video tile shows the play symbol and plays over the empty picture.
  const gallery::TIconImage& video = *viewer->IconImages()[1];
  EXPECT_EQ(video.Image()->text(), Ui().ImageIconProto->text());
  viewer->IconClick(1);
  ASSERT_TRUE(viewer->VideoPlayer());
  EXPECT_EQ(Ui().ImageMain->property("FileName").toString(), "Empty.jpg");
  // The player stands in the middle of the picture, 640 by 480 where it fits.
  auto* layer = qobject_cast<QWidget*>(viewer->VideoPlayer()->Layer());
  ASSERT_TRUE(layer && layer->parentWidget());
  QWidget& stage = *layer->parentWidget();
  const QRect picture = Ui().ImageMain->rect();
  EXPECT_TRUE(WaitUntil([&] {
    return stage.isVisible() && stage.size() == QSize(640, 480).boundedTo(picture.size());
  })) << stage.width()
      << "x" << stage.height() << " in " << picture.width() << "x" << picture.height();
  EXPECT_LE((stage.geometry().center() - picture.center()).manhattanLength(), 2);
  EXPECT_FALSE(viewer->ImagesTaggsUsers());
  viewer->IconClick(0);
  EXPECT_FALSE(viewer->VideoPlayer());
  EXPECT_FALSE(stage.isVisible());
}

// Whether `point` of the viewer's content shows the red test picture.
bool ShowsPicture(const QImage& shot, const QPoint& point) {
  return shot.pixelColor(point) == QColor(Qt::red);
}

// The zoom enlarges the picture from its fitted size and never shrinks it
// below; whatever the zoom, the picture stays inside its panel and the arrows
// and the strip stay above it, shown and hit by the pointer.
TEST_F(ViewerWindowTest, TheZoomKeepsThePictureInItsPanelUnderTheArrowsAndTheStrip) {
  Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", GalleryReply(2, 1));
  Open({1001, 701, 1001, 555, 701, 0, 1, {}, {}, 0});
  ASSERT_TRUE(GalleryShown(2));
  TFitPicture* main = Ui().ImageMain;
  QSlider* zoom = Ui().TrackBarZoom;
  QPixmap picture(800, 600);
  picture.fill(Qt::red);
  main->setPixmap(picture);
  QApplication::processEvents();
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(Ui().PanelImage, &enter);
  const QSize fitted = main->DrawnSize();
  // Fitted: as wide or as tall as its place, to the pixel.
  ASSERT_TRUE(std::abs(fitted.width() - main->width()) <= 1 ||
              std::abs(fitted.height() - main->height()) <= 1);
  EXPECT_EQ(zoom->value(), zoom->minimum());
  struct TCase {
    const char* What;
    int Value;
    QSize Drawn;
  } cases[] = {
      {"lowest", zoom->minimum(), fitted},
      {"largest", zoom->maximum(), fitted * 4},
      {"between", 250, fitted * 2.5},
      {"back at its start", zoom->minimum(), fitted},
  };
  QWidget* content = Ui().LayoutForm;
  for (const TCase& c : cases) {
    zoom->setValue(c.Value);
    EXPECT_NEAR(main->DrawnSize().width(), c.Drawn.width(), 3) << c.What;
    EXPECT_NEAR(main->DrawnSize().height(), c.Drawn.height(), 3) << c.What;
    const QImage shot = content->grab().toImage();
    for (QPushButton* arrow : {Ui().ImageLeft, Ui().ImageRight}) {
      ASSERT_TRUE(arrow->isVisible()) << c.What;
      const QPoint centre = arrow->mapTo(content, arrow->rect().center());
      EXPECT_EQ(content->childAt(centre), arrow)
          << c.What << " " << arrow->objectName().toStdString();
      EXPECT_FALSE(ShowsPicture(shot, centre)) << c.What;
    }
    // The strip, the picture options and the panel's border show no picture.
    for (QWidget* around :
         {static_cast<QWidget*>(Ui().PanelFooter), static_cast<QWidget*>(Ui().PanelImageOptions)}) {
      const QPoint inside = around->mapTo(content, QPoint(around->width() / 3, 2));
      EXPECT_FALSE(ShowsPicture(shot, inside)) << c.What;
      EXPECT_NE(content->childAt(inside), main) << c.What;
    }
    const QRect panel(Ui().PanelImage->mapTo(content, QPoint()), Ui().PanelImage->size());
    EXPECT_FALSE(ShowsPicture(shot, panel.topLeft() - QPoint(0, 1))) << c.What;
    EXPECT_FALSE(ShowsPicture(shot, panel.bottomLeft() + QPoint(0, 1))) << c.What;
  }
}

// The picture options stay whole beside a product's "Other photos for this
// product": the zoom slider keeps a clear gap before "Rotate", however wide
// the page is that hosts the viewer.
TEST_F(ViewerWindowTest, TheZoomSliderStaysClearOfRotate) {
  Sim().SetReply("PUB_DETAILS_FULL", ThreeProducts());
  Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", GalleryReply(3, 1, 3, "502"));
  QSlider* zoom = Ui().TrackBarZoom;
  QLabel* rotate = Ui().Label2;
  QWidget* others = Ui().PanelProdOtherPhotosIndicator;
  QWidget* options = Ui().PanelImageOptions;
  for (const int width : {1024, 1280, 1366}) {
    host.resize(width, 700);
    overlay->setGeometry(host.rect());
    Open({502, 77, 5010, 611, 701, 0, 3, {}, {}, 0});
    ASSERT_TRUE(GalleryShown(3));
    ASSERT_TRUE(others->isVisible());
    // The handle at the slider's right end.
    zoom->setValue(zoom->maximum());
    QApplication::processEvents();
    EXPECT_LT(others->geometry().right(), options->x()) << width;
    const int textStart = rotate->x() + rotate->contentsRect().left();
    EXPECT_GE(textStart - zoom->geometry().right(), 12) << width;
    EXPECT_GE(rotate->contentsRect().width(),
              rotate->fontMetrics().horizontalAdvance(rotate->text()))
        << width;
    EXPECT_LE(options->geometry().right(), options->parentWidget()->width()) << width;
  }
}

// Every way the picture changes brings the zoom and the turn back to the
// fitted, unturned picture; a new opening also puts the arrows back where the
// viewer starts them, hidden until the pointer comes over the picture.
TEST_F(ViewerWindowTest, EachPictureChangeAndEachOpeningResetsTheZoom) {
  Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", GalleryReply(2, 1));
  const TViewerOpening opening{1001, 701, 1001, 555, 701, 0, 1, {}, {}, 0};
  struct TCase {
    const char* What;
    std::function<void()> Change;
  } cases[] = {
      {"next picture", [&] { viewer->ActionRightExecute(); }},
      {"tile click", [&] { viewer->IconClick(0); }},
      {"tile double click", [&] { viewer->IconDblClick(1); }},
      {"closed and opened again",
       [&] {
         // Closed by a click on its close control, which takes the pointer
         // off the picture.
         QTest::mouseClick(Ui().BClosePreview, Qt::LeftButton);
         Open(opening);
         ASSERT_TRUE(GalleryShown(2));
       }},
  };
  Open(opening);
  ASSERT_TRUE(GalleryShown(2));
  QPixmap picture(800, 600);
  picture.fill(Qt::red);
  for (const TCase& c : cases) {
    Ui().ImageMain->setPixmap(picture);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(Ui().PanelImage, &enter);
    Ui().TrackBarZoom->setValue(Ui().TrackBarZoom->maximum());
    Ui().ArcDialRotate->setValue(30);
    c.Change();
    EXPECT_EQ(Ui().TrackBarZoom->value(), TFitPicture::kZoomFitted) << c.What;
    EXPECT_EQ(Ui().ImageMain->Zoom(), TFitPicture::kZoomFitted) << c.What;
    EXPECT_EQ(Ui().ArcDialRotate->value(), 90) << c.What;
    EXPECT_EQ(Ui().ImageMain->Rotation(), 0.0) << c.What;
  }
  // Reopened: the arrows wait for the pointer, at the panel's two edges.
  EXPECT_TRUE(Ui().ImageLeft->isHidden());
  EXPECT_TRUE(Ui().ImageRight->isHidden());
  QApplication::processEvents();
  const int middle = Ui().PanelImage->height() / 2;
  EXPECT_LT(Ui().ImageLeft->geometry().right(), Ui().PanelImage->width() / 4);
  EXPECT_GT(Ui().ImageRight->geometry().left(), Ui().PanelImage->width() * 3 / 4);
  EXPECT_NEAR(Ui().ImageLeft->geometry().center().y(), middle, 3);
  EXPECT_NEAR(Ui().ImageRight->geometry().center().y(), middle, 3);
}

// Opened while a modal window is open, the viewer shows in its own window,
// modal above that window and fitted to the free area; its content keeps its
// controls on the screen.
TEST_F(ViewerWindowTest, FromAModalWindowItOpensInItsOwnFittedWindow) {
  const QRect areas[] = {{0, 0, 1280, 800}, {0, 0, 1366, 768}, {0, 0, 1280, 720}};
  for (const QRect& a : areas) {
    const std::string name = std::to_string(a.width()) + "x" + std::to_string(a.height());
    area = a;
    QDialog opener;
    opener.setWindowModality(Qt::ApplicationModal);
    opener.show();
    modal = &opener;
    // A full page of tiles is wider than these screens.
    Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", GalleryReply(11, 1));
    Open({1001, 701, 1001, 555, 701, 0, 1, {}, {}, 0});
    ASSERT_TRUE(GalleryShown(11)) << name;
    QApplication::processEvents();
    QPointer<QWidget> own = viewer->ParentLayoutForm();
    ASSERT_TRUE(own) << name;
    EXPECT_TRUE(own->isWindow() && own->isVisible() && own->isModal()) << name;
    EXPECT_EQ(own->parentWidget(), &opener) << name;
    EXPECT_TRUE(own->isAncestorOf(Ui().LayoutForm)) << name;
    EXPECT_TRUE(a.contains(own->frameGeometry()))
        << name << ": " << own->width() << "x" << own->height();
    // Not squeezed under what its content needs: every control is on it.
    EXPECT_TRUE(QRect(QPoint(), a.size()).contains(QRect(QPoint(), own->minimumSizeHint())))
        << name;
    for (QWidget* control :
         {static_cast<QWidget*>(Ui().BClosePreview), static_cast<QWidget*>(Ui().TrackBarZoom),
          static_cast<QWidget*>(Ui().PanelGallery)}) {
      const QRect at(control->mapTo(own, QPoint()), control->size());
      EXPECT_TRUE(own->rect().contains(at)) << name << " " << control->objectName().toStdString();
    }
    // Its close control ends the viewer and gives the content back.
    Ui().BClosePreview->click();
    EXPECT_FALSE(viewer->Shown()) << name;
    EXPECT_TRUE(WaitUntil([&] { return own.isNull(); })) << name;
    EXPECT_TRUE(opener.isVisible()) << name;
    EXPECT_EQ(Ui().LayoutForm->window(), viewer.get()) << name;
    modal = nullptr;
  }
}

// An undescribed picture of the user's own product shows its block with the
// blank between the two description texts.
TEST_F(ViewerWindowTest, AnUndescribedOwnProductPictureGetsABlankComment) {
  QStringList gallery = GalleryReply(1, 1, 3, "502");
  gallery[11] = "2001`";
  Sim().SetReply("PUB_DETAILS_FULL", ThreeProducts("1001"));
  Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", gallery);
  Open({502, 77, 5010, 611, 701, 0, 3, {}, {}, 0});
  ASSERT_TRUE(GalleryShown(1));
  EXPECT_TRUE(viewer->ImageDescription().isVisibleTo(Ui().LayoutForm));
  EXPECT_EQ(viewer->ImageDescription().Comment, " ");
}

TEST_F(ViewerWindowTest, TheAdsColumnLoadsWhileShownAndRotatesItsPictures) {
  Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", GalleryReply(1, 1));
  QStringList ads(20);
  ads[0] = "1";
  ads[2] = "51`";
  ads[3] = "1042`";
  ads[4] = "2042`";
  ads[5] = "Fresh`";
  ads[6] = "0`";
  ads[7] = "Mama`";
  ads[8] = "0,15,16`";
  ads[9] = "1042`";
  ads[10] = "11`";
  ads[11] = "14`";
  Sim().SetReply("ZR_SOCIAL_ADS_LIST", ads);
  Open({1001, 701, 1001, 555, 701, 0, 1, {}, {}, 0});
  EXPECT_EQ(viewer->TimerLoadAds.interval(), kFirstAdsDelay);
  EXPECT_TRUE(viewer->TimerLoadAds.isActive());
  viewer->TimerLoadAdsTimer();
  ASSERT_TRUE(WaitUntil([&] { return viewer->AdsRows().size() == 1u; }));
  EXPECT_EQ(RequestsOf("ZR_SOCIAL_ADS_LIST")[0].slotList,
            WithEmpty({"1001", "2001", "", "", "", "2"}, 11));
  EXPECT_EQ(viewer->TimerLoadAds.interval(), kNextAdsDelay);
  EXPECT_TRUE(viewer->TimerAdsPhotosRotate.isActive());
  QStringList shown;
  asks.clear();
  for (int tick = 0; tick < 4; ++tick) {
    viewer->ActionLoadAdsPhotosLeftExecute();
    shown << (asks.isEmpty() ? QStringLiteral("-") : asks.last().section(u' ', 3));
    asks.clear();
  }
  // The third tick meets the "0" entry: the row keeps the picture it shows.
  EXPECT_EQ(shown, (QStringList{"16", "15", "-", "16"}));
  // Hidden host: no load and no rotation.
  host.hide();
  Sim().ClearRequests();
  viewer->TimerLoadAdsTimer();
  viewer->ActionLoadAdsPhotosLeftExecute();
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_TRUE(RequestsOf("ZR_SOCIAL_ADS_LIST").empty());
  EXPECT_TRUE(asks.isEmpty());
}

TEST(ViewerCommentBlock, EmotionsCutAndHeight) {
  social::page::TScopedPageNeighbours neighbours{social::page::PageNeighbourStandIns()};
  TCommentDIV block;
  block.SetEmotionBoard(social::page::PageNeighbours().Emotions.get());
  block.resize(360, 55);
  block.show();
  // Name, text and date lines whole at the application font, with or without emotions.
  const auto linesFit = [&block] {
    QCoreApplication::processEvents();
    for (QLabel* line :
         {block.Form().LabelUserName, block.Form().LabelComment, block.Form().TextDateTime})
      EXPECT_GE(line->height(), line->fontMetrics().height()) << line->objectName().toStdString();
  };
  block.AddComment(QStringLiteral("Plain"));
  const int plain = block.height();
  EXPECT_GE(plain, block.TextHeight() + 35);
  linesFit();
  block.AddComment(QStringLiteral("-<:12 Nice"));
  EXPECT_EQ(block.Comment, " Nice");
  EXPECT_EQ(block.EmoImages().size(), 1u);
  EXPECT_GT(block.height(), plain);
  EXPECT_GE(block.Form().FlowLayoutEmotion->height(), social::feed::kEmotionPictureSize);
  linesFit();
  const QString exact(512, u'a');
  block.AddComment(exact);
  EXPECT_EQ(block.Form().LabelComment->text(), exact);
  EXPECT_TRUE(block.EmoImages().empty());
  const QString longer(513, u'b');
  block.AddComment(longer);
  EXPECT_EQ(block.Form().LabelComment->text(),
            QString(512, u'b') + QStringLiteral("\r\n\r\n...Show all."));
  block.show();
  QTest::mouseClick(block.Form().LabelComment, Qt::LeftButton);
  EXPECT_EQ(block.Form().LabelComment->text(), longer);
}

}  // namespace
}  // namespace zr::social::feed::viewer
