// The link card and the picture strip offscreen: what a click opens, the
// picture load's ending, and the strip's panels two at a time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include "platform/shell/Shell.h"
#include "social/feed/windows/DataRepeaterHorizontalImages.h"
#include "social/feed/windows/DataRepeaterUrlPublish.h"
#include "social/feed/windows/DataRepeaterVideoPlayer.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/core/neighbours/RecordingNeighbours.h"
#include "ui_UrlPublishRow.h"
#include "ui_VideoPlayerRow.h"

namespace zr::social::feed {
namespace {

// Checks the link card, the picture strip and the video player on bare widgets, without the
// simulator or a feed page. Clicks on a card end in a recording shell or in recording neighbours,
// so a test can compare what would have been opened or dialled. The strip gets callbacks that note
// each picture or video it asks for, and its panels appear only as BuildList is called. The player
// tests make real players on owners of given sizes and measure the resulting geometry.
struct TRecordingShell final : shell::IShell {
  // Shared, so that the fixture can still read the list after the shell itself has been moved into
  // SetShell.
  std::shared_ptr<QList<QUrl>> opened = std::make_shared<QList<QUrl>>();
  bool OpenUrl(const QUrl& Url) override {
    opened->append(Url);
    return true;
  }
  bool StartProgram(const QString&, const QStringList&, const QString&) override { return false; }
};

class LinkCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto shell = std::make_unique<TRecordingShell>();
    // Taken before the move below, after which the local pointer is empty.
    opened_ = shell->opened;
    shell::SetShell(std::move(shell));
  }
  // Takes the recorder out again so that it isn't left in place for the next test.
  void TearDown() override { shell::SetShell(nullptr); }

  // The card is built on layer_ and filled at once. The test body owns it, so it is destroyed
  // before the fixture's layer_.
  std::unique_ptr<TDataRepeaterUrlPublish> Card(const QString& link, const QString& ussd,
                                                const QString& image = QString()) {
    auto card = std::make_unique<TDataRepeaterUrlPublish>(&layer_, link, image, "Title",
                                                          page::TDivAlign::Bottom, ussd);
    card->BuildLinkInfos();
    return card;
  }
  QLabel* Indicator(TDataRepeaterUrlPublish& card) {
    return card.Controls().AniIndicatorlUrlPublishImage;
  }

  QWidget layer_;
  std::shared_ptr<QList<QUrl>> opened_;
  std::shared_ptr<core::neighbours::TRecordingNeighbours> apps_ =
      std::make_shared<core::neighbours::TRecordingNeighbours>();
  // Members are initialised in the order they are declared, so this has to stay below apps_, which
  // it installs.
  core::neighbours::TScopedNeighbours neighbours_{
      core::neighbours::TRecordingNeighbours::Install(apps_)};
};

TEST_F(LinkCardTest, UssdCardDialsItsCodeAndFetchesNothing) {
  // Both a link and a code are given, and the code wins: "123" is dialled as *123# and the shell
  // is asked to open nothing.
  auto card = Card("http://shop.example/page", "123", "http://127.0.0.1:9/never.png");
  EXPECT_EQ(card->Controls().TextUrlPublishPreviewHeader->text(), "Title");
  EXPECT_EQ(card->Controls().TextUrlPublishPreviewHeaderLink->text(), "http://shop.example/page");
  ASSERT_TRUE(test::WaitUntil([&] { return Indicator(*card)->isHidden(); }));
  QTest::mouseClick(card->Controls().TextUrlPublishPreviewHeader, Qt::LeftButton);
  EXPECT_EQ(apps_->Calls, QStringList{"TPhoneUSSD modal EditStartCode=*123#"});
  EXPECT_TRUE(opened_->isEmpty());
}

TEST_F(LinkCardTest, WebLinksOpenOnlyAsWebAddresses) {
  struct Case {
    const char* link;
    const char* opened;  // empty: nothing
  };
  for (const Case c :
       {Case{"www.example.com/a", "http://www.example.com/a"},
        Case{"https://shop.example/x?y=1", "https://shop.example/x?y=1"},
        Case{"file:///etc/passwd", ""}, Case{"javascript:alert(1)", ""}, Case{"", ""}}) {
    // The cases share one list, so each starts by clearing what the last one opened.
    opened_->clear();
    auto card = Card(QString::fromUtf8(c.link), QString());
    QTest::mouseClick(card->Controls().ImageUrlPublishPreview, Qt::LeftButton);
    const QList<QUrl> want =
        *c.opened ? QList<QUrl>{QUrl(QString::fromUtf8(c.opened))} : QList<QUrl>();
    EXPECT_EQ(*opened_, want) << c.link;
  }
  EXPECT_TRUE(apps_->Calls.isEmpty());
}

TEST_F(LinkCardTest, IndicatorStopsWhenThePictureFails) {
  // Three ways to end without a picture: a loopback address that doesn't deliver, a scheme that
  // isn't a web one, and no address. The indicator must stop in each, or the card would seem to
  // load forever.
  for (const char* image : {"http://127.0.0.1:9/missing.png", "file:///etc/hosts", ""}) {
    auto card = Card("http://shop.example/page", QString(), QString::fromUtf8(image));
    EXPECT_TRUE(test::WaitUntil([&] { return Indicator(*card)->isHidden(); })) << image;
    EXPECT_TRUE(card->Controls().ImageUrlPublishPreview->pixmap().isNull()) << image;
  }
}

// Collects what a strip asks for. The callbacks hold a reference to it, so it has to be declared
// before the strip and outlive it.
struct TAsked {
  std::vector<core::home::TPictureAsk> Pictures;
  std::vector<core::TZRImageHeader> Videos;
};

// Makes a strip for item 1001 of type 1, with thumb number 4 and panels 390 wide. Media 0 sends
// the identifiers to the picture callback, 1 to the video callback.
std::unique_ptr<TDataRepeaterHorizontalImages> Strip(QWidget& parent, TAsked& asked,
                                                     const QString& ids, bool inverted,
                                                     int media = 0) {
  return std::make_unique<TDataRepeaterHorizontalImages>(
      &parent, "1001", 1, 4, ids, page::TDivAlign::Client, 390, media, "ref", inverted,
      [&asked](QLabel*, const core::home::TPictureAsk& ask) { asked.Pictures.push_back(ask); },
      [&asked](const core::TZRImageHeader& header, QObject*) {
        core::TZRImageHeader copy;
        copy.Assign(header);
        asked.Videos.push_back(std::move(copy));
        // No player is made, so the strip also has to build its panels when it gets an empty
        // pointer.
        return std::unique_ptr<page::IDataRepeaterVideoPlayer>();
      });
}

QStringList Badges(const TDataRepeaterHorizontalImages& strip) {
  QStringList texts;
  for (const QLabel* text : strip.TextsCount) texts.append(text->text());
  return texts;
}

TEST(HorizontalImages, PanelsComeTwoAtATimeWithTheirBadges) {
  QWidget parent;
  parent.resize(800, 432);
  TAsked asked;
  auto strip = Strip(parent, asked, "11,12,13,14,15", false);
  // Five identifiers take three calls, 2 + 2 + 1; the fourth finds nothing left and must add no
  // panel.
  for (int expected : {2, 4, 5, 5}) {
    strip->BuildList();
    EXPECT_EQ(int(strip->Panels.size()), expected);
  }
  EXPECT_EQ(Badges(*strip), (QStringList{"1", "2", "3", "4", "5"}));
  ASSERT_EQ(asked.Pictures.size(), 5u);
  EXPECT_EQ(asked.Pictures[4].ImageID, 15);
  EXPECT_EQ(asked.Pictures[4].ItemID, 1001);
  EXPECT_EQ(asked.Pictures[4].ItemType, 1);
  EXPECT_EQ(asked.Pictures[4].ThumbNumber, 4);
  EXPECT_EQ(strip->Panels[0]->width(), 390);
}

TEST(HorizontalImages, InvertedListShowsLastFirst) {
  QWidget parent;
  TAsked asked;
  auto strip = Strip(parent, asked, "5,6,7", true);
  // Three identifiers need two calls, two panels and then one.
  strip->BuildList();
  strip->BuildList();
  EXPECT_EQ(strip->ImagesIDs, "7,6,5");
  ASSERT_EQ(asked.Pictures.size(), 3u);
  EXPECT_EQ(asked.Pictures[0].ImageID, 7);
  EXPECT_EQ(asked.Pictures[2].ImageID, 5);
  // The badges number the places shown, not the original order: identifier 7 comes first and gets
  // badge 1.
  EXPECT_EQ(Badges(*strip), (QStringList{"1", "2", "3"}));
}

TEST(HorizontalImages, NothingForNoIdentifiersAndABadOneStopsTheCall) {
  QWidget parent;
  TAsked asked;
  for (const char* ids : {"", "0"}) {
    auto strip = Strip(parent, asked, QString::fromUtf8(ids), false);
    strip->BuildList();
    EXPECT_TRUE(strip->Panels.empty()) << ids;
  }
  // The first call shows 8 and stops at x. The second starts at x again and gets no further, so
  // DisplayIndex stays at 1 and 9 is never shown.
  auto strip = Strip(parent, asked, "8,x,9", false);
  strip->BuildList();
  strip->BuildList();
  EXPECT_EQ(strip->DisplayIndex, 1);
  EXPECT_EQ(Badges(*strip), QStringList{"1"});
}

TEST(HorizontalImages, VideosGoThroughThePlayerItem) {
  QWidget parent;
  TAsked asked;
  auto strip = Strip(parent, asked, "31,32", false, 1);
  strip->BuildList();
  EXPECT_TRUE(asked.Pictures.empty());
  ASSERT_EQ(asked.Videos.size(), 2u);
  EXPECT_EQ(asked.Videos[1].ImageID, 32);
  EXPECT_EQ(asked.Videos[1].ItemID, 1001);
  EXPECT_EQ(asked.Videos[1].MediaType, 1);
}

// Each video's player fills its panel, its layer tagged with the video as a
// picture is.
TEST(HorizontalImages, AVideoPlayersLayerCarriesTheVideosIdentifier) {
  QWidget parent;
  parent.resize(800, 432);
  QTemporaryDir cache;
  // Built without the Strip helper, whose callback returns no player; here real players are needed
  // for their layers.
  auto strip = std::make_unique<TDataRepeaterHorizontalImages>(
      &parent, "1001", 1, 4, "31,32", page::TDivAlign::Client, 390, 1, "ref", false,
      [](QLabel*, const core::home::TPictureAsk&) {},
      [&cache](const core::TZRImageHeader& header, QObject* owner) {
        return std::unique_ptr<page::IDataRepeaterVideoPlayer>(
            std::make_unique<TDataRepeaterVideoPlayer>(header, owner, "http://127.0.0.1:9",
                                                       cache.path()));
      });
  strip->BuildList();
  ASSERT_EQ(strip->Videos.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    QWidget* layer = nullptr;
    // A panel has other children too, so the player's layer is recognised as the direct child that
    // contains the track bar.
    for (QWidget* child :
         strip->Panels[i]->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (child->findChild<QWidget*>(QStringLiteral("TrackBarVideoPlayer"))) layer = child;
    ASSERT_TRUE(layer) << i;
    EXPECT_EQ(layer->property("tag").toLongLong(), 31 + qint64(i));
  }
}

// The player covers its owner's client area whatever size the owner takes
// after the player was made, so its controls are never cut.
TEST(VideoPlayer, TheLayerFollowsItsOwnersSize) {
  QWidget owner;
  owner.resize(100, 30);
  // Qt delivers a resize event at once only to a visible widget; on a hidden one it is put off
  // until the widget is shown, and the check after the resize would come too early.
  owner.show();
  QTemporaryDir cache;
  core::TZRImageHeader header;
  header.MediaType = 1;
  TDataRepeaterVideoPlayer player(header, &owner, "http://127.0.0.1:9", cache.path());
  auto* layer = qobject_cast<QWidget*>(player.Layer());
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->geometry(), owner.rect());
  owner.resize(640, 360);
  EXPECT_EQ(layer->geometry(), QRect(0, 0, 640, 360));
}

// At a strip's, a feed's and the viewer's sizes the footer's controls stand
// side by side, none over another and each caption whole, and the first
// play picture stands in the middle of the view.
TEST(VideoPlayer, TheControlsShareTheFooterWholeAndThePlayPictureIsCentred) {
  QTemporaryDir cache;
  for (const QSize size : {QSize(390, 432), QSize(432, 380), QSize(640, 480)}) {
    const std::string name = std::to_string(size.width()) + "x" + std::to_string(size.height());
    QWidget owner;
    owner.resize(size);
    owner.show();
    TDataRepeaterVideoPlayer player(core::TZRImageHeader(), &owner, "http://127.0.0.1:9",
                                    cache.path());
    Ui::VideoPlayerRow& u = player.Controls();
    // Lets pending layout and show events run, so that the geometries read below are final.
    QApplication::processEvents();
    // Listed from left to right, since the loop compares each control with the one before it.
    const QList<QWidget*> controls = {
        u.ImageVideoPlay,  u.ImageVideoPause,     u.ImageVideoStop,     u.TrackBarVideoPlayer,
        u.ImageVideoMute,  u.TrackBarVideoVolume, u.ArcDialVideoRotate, u.SwitchRepeatVideo,
        u.TextRepeatVideo, u.ImageVideoZoom};
    // rect() is in the footer's own coordinates, the same ones its children's geometry() uses, so
    // the two can be compared directly.
    const QRect footer = u.PanelVideoPlayerFooter->rect();
    for (int i = 0; i < controls.size(); ++i) {
      const QWidget* c = controls[i];
      EXPECT_TRUE(footer.contains(c->geometry())) << name << " " << c->objectName().toStdString();
      if (i > 0) {
        EXPECT_LE(controls[i - 1]->geometry().right(), c->x())
            << name << " " << c->objectName().toStdString();
      }
    }
    // The label must be at least as wide as its text in its own font, or the caption would be cut.
    EXPECT_GE(u.TextRepeatVideo->width(),
              u.TextRepeatVideo->fontMetrics().horizontalAdvance(u.TextRepeatVideo->text()))
        << name;
    const QRect view = u.PanelVideoPlayerView->geometry();
    EXPECT_EQ(view.width(), size.width()) << name;
    // QRect::bottom() is y + height - 1, hence the + 1: a view 300 high from 0 has its bottom at
    // 299 and the footer begins at 300. View and footer thus fill the height without a gap.
    EXPECT_EQ(view.bottom() + 1, u.PanelVideoPlayerFooter->y()) << name;
    EXPECT_EQ(u.PanelVideoPlayerFooter->geometry().bottom() + 1, size.height()) << name;
    const QPoint play = u.ImageVideoInitialPlay->geometry().center();
    // center() rounds to whole pixels, so odd and even sizes may differ by one.
    EXPECT_NEAR(play.x(), u.PanelVideoPlayerView->rect().center().x(), 1) << name;
    EXPECT_NEAR(play.y(), u.PanelVideoPlayerView->rect().center().y(), 1) << name;
  }
}

TEST(HorizontalImages, MinusOneWidthKeepsThePanelsDesign) {
  QWidget parent;
  TAsked asked;
  auto strip = std::make_unique<TDataRepeaterHorizontalImages>(
      &parent, "1001", 1, 4, "1", page::TDivAlign::Client, -1, 0, "", false,
      [](QLabel*, const core::home::TPictureAsk&) {}, TVideoPlayers());
  // BuildList isn't called, so the constructor alone must have replaced -1 with a usable width,
  // and the empty player callback is not needed.
  EXPECT_GT(strip->ImageWidth, 0);
}

}  // namespace
}  // namespace zr::social::feed
