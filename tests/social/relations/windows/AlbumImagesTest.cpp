// The album images window offscreen against the simulator's album 71: the
// page request, the tiles' places, their counts reports and a picture's
// opening in the viewer.
#include <QApplication>
#include <QTest>

#include "core/windows/FormButtons.h"
#include "social/relations/TileGrid.h"
#include "social/relations/windows/AccountPhotosGroupImages.h"
#include "social/relations/windows/IconImage.h"
#include "tests/core/home/HomeWindowsFixture.h"
#include "ui_AccountPhotosGroupImages.h"
#include "ui_GroupImageTile.h"

namespace zr::social::relations {
namespace {

using album_images::TIconImage;

// Tests the album window with its outside calls replaced: viewer openings are recorded and
// answered with viewerResult, picture loads do nothing, and each request for counts is kept here
// with its callback. A test can therefore choose when a report arrives and what it holds. Prepare
// and the pager start a page load through the simulator; Loaded waits for its end, after which the
// tiles and the sent requests can be read. Slot 10 of a page request carries the page, with -1 for
// an album just opened.
struct TCountsAsk {
  core::TSocialRecords Record;
  core::TSocialRecordsDone Done;
};

class AlbumImagesTest : public core::home::HomeWindowsTest {
 protected:
  void SetUp() override {
    HomeWindowsTest::SetUp();
    SignInDemo(0);
    TAlbumImagesOpeners openers;
    // Both members are read at the time of the click, so a test can change viewerResult between
    // two clicks.
    openers.Viewer = [this](const page::TViewerOpening& opening) {
      openings.push_back(opening);
      return viewerResult;
    };
    openers.Pictures = [](QLabel*, const core::home::TPictureAsk&) {};
    openers.LoadCounts = [this](core::TSocialRecords record, QObject*,
                                core::TSocialRecordsDone done) {
      counts.push_back({std::move(record), std::move(done)});
    };
    window = std::make_unique<TAccountPhotosGroupImages>(openers);
    window->show();
  }
  void TearDown() override {
    // Outstanding work is run while the window still exists; the window then goes before the base
    // fixture it depends on.
    Settle();
    window.reset();
    HomeWindowsTest::TearDown();
  }
  // Busy ends with the reply; Settle then runs what is still queued. Tiles read before this may
  // belong to the earlier page.
  void Loaded() {
    ASSERT_TRUE(WaitFor([this] { return !window->Busy(); }));
    Settle();
  }
  // The at() call throws for an index past the page's tiles rather than reading beyond them.
  TIconImage& Tile(int i) { return *window->IconImage().at(size_t(i)); }
  QString Fans(int i) { return Tile(i).Form().LabelFansCount->text(); }
  QString Talk(int i) { return Tile(i).Form().LabelTalkCount->text(); }

  std::unique_ptr<TAccountPhotosGroupImages> window;
  std::vector<page::TViewerOpening> openings;
  // Grows with every display and is not emptied: after a first page of twelve and its reload,
  // entries 0 to 11 are the old asks and 12 to 23 the new ones.
  std::vector<TCountsAsk> counts;
  bool viewerResult = false;
};

TEST_F(AlbumImagesTest, FirstPageBuildsTwelveTilesFiveToARow) {
  ASSERT_TRUE(window->Prepare(1001, 2001, 71));
  Loaded();
  const auto sent = RequestsOf("ACCOUNT_IMAGE_ALBUMS_DETAILS");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].slotList,
            QStringList({"71", "0", "", "", "2001", "2001", "", "", "", "", "-1"}));
  ASSERT_EQ(window->IconImage().size(), 12u);
  const QRect proto = window->Form().PanelGroupProto->geometry();
  // Places are counted from the prototype panel with a one pixel margin, so the first tile is one
  // pixel in and one down.
  EXPECT_EQ(Tile(0).pos(), proto.topLeft() + QPoint(1, 1));
  // Tile 5 opens the second row: one pixel of margin plus one row step of the height and a pixel
  // gives height + 2 below the prototype's top, with x back at the left.
  EXPECT_EQ(Tile(5).pos(), QPoint(proto.x() + 1, proto.y() + 2 + proto.height()));
  // With five to a row, 10 / 5 and 11 / 5 are both row 2, while tile 9 is the last of row 1.
  EXPECT_EQ(Tile(11).pos().y(), Tile(10).pos().y());
  EXPECT_GT(Tile(10).pos().y(), Tile(9).pos().y());
  EXPECT_TRUE(window->Form().ListBoxBlocks->isVisible());
  // No call for an album or account of 0.
  EXPECT_FALSE(window->Prepare(1001, 2001, 0));
  EXPECT_FALSE(window->Prepare(0, 2001, 71));
  // Still the single request of the first Prepare, so the two refused calls sent nothing.
  EXPECT_EQ(RequestsOf("ACCOUNT_IMAGE_ALBUMS_DETAILS").size(), 1u);
}

TEST_F(AlbumImagesTest, CountsShowOnlyForTheDisplayThatAskedThem) {
  window->Prepare(1001, 2001, 71);
  Loaded();
  ASSERT_EQ(counts.size(), 12u);
  // Placeholders that stay until a report is accepted; the later checks for " " rely on them.
  EXPECT_EQ(Fans(0), " ");
  EXPECT_EQ(Talk(0), "...");
  // A product picture's counts belong to its publication.
  EXPECT_EQ(counts[9].Record.ItemProdPubID, 7001);
  EXPECT_EQ(counts[9].Record.ImageType, 3);
  // A picture that is no product uses the album's number in this field.
  EXPECT_EQ(counts[0].Record.ItemProdPubID, 71);
  EXPECT_EQ(counts[0].Record.ID, Tile(0).NEng());

  // Starts from the asked record, so its identifying fields match the tile and only the counts
  // differ.
  core::TSocialRecords report = counts[1].Record;
  report.FansCount = 12;
  report.CommentsCount = 3;
  report.SharesCount = 4;
  report.SponsorsCount = 2;
  report.YouAreFan = 1;
  counts[1].Done(report, true);
  EXPECT_EQ(Fans(1), "12");
  EXPECT_EQ(Talk(1), "3");
  EXPECT_EQ(Tile(1).Form().TextShareCount->text(), "4");
  EXPECT_EQ(Tile(1).Form().TextSponsorCount->text(), "2");
  // The picture's name runs opposite to the flag: YouAreFan 1 shows the NO picture and 0 shows the
  // YES one.
  EXPECT_EQ(Tile(1).Form().ImageFansCount->property("FanPicture").toString(), "ImageFanProtoNO");
  report.YouAreFan = 0;
  counts[1].Done(report, true);
  EXPECT_EQ(Tile(1).Form().ImageFansCount->property("FanPicture").toString(), "ImageFanProtoYES");

  // A report of the earlier display matches a tile's identifier but not its list.
  const core::TSocialRecords old = counts[2].Record;
  // Builds the same page again, so the new tiles have the same identifiers as the old and only the
  // list tells them apart.
  window->LoadPhotos();
  Loaded();
  core::TSocialRecords stale = old;
  stale.FansCount = 99;
  // Handed straight to the window, which has to reject it by itself; 99 must not reach the new
  // tile 2.
  window->SocialRecordsDone(stale, true);
  EXPECT_EQ(Fans(2), " ");
  // An unfinished report changes nothing either.
  core::TSocialRecords fresh = counts.back().Record;
  // The last ask belongs to tile 11 of the current display, so only the false passed to Done can
  // keep the 7 from showing.
  fresh.FansCount = 7;
  counts.back().Done(fresh, false);
  EXPECT_EQ(Fans(11), " ");
}

TEST_F(AlbumImagesTest, PictureClickOpensTheViewerAndATrueResultReloadsThePage) {
  window->Prepare(1001, 2001, 71);
  Loaded();
  core::windows::TFormButtons* pager = window->Form().ListBoxBlocks;
  pager->SetPageIndex(2);
  // Emitted by hand in place of a user's press; the window reacts to the signal by loading the
  // page the pager now stands on.
  emit pager->clicked();
  EXPECT_EQ(pager->DisplayText(), "2 / 2 Pages. Loading...");
  Loaded();
  EXPECT_EQ(RequestsOf("ACCOUNT_IMAGE_ALBUMS_DETAILS").back().slotList[10], "2");
  ASSERT_EQ(window->IconImage().size(), 11u);

  // The first picture of the page is of the shop's own product: the viewer
  // gets its publication.
  QTest::mouseClick(Tile(0).Form().Image, Qt::LeftButton);
  ASSERT_EQ(openings.size(), 1u);
  EXPECT_EQ(openings[0].ItemID, 601);
  EXPECT_EQ(openings[0].ItemPubID, 7001);
  EXPECT_EQ(openings[0].ItemType, 3);
  EXPECT_EQ(openings[0].ItemAccountID, 1001);
  EXPECT_EQ(openings[0].AlbumID, 71);
  EXPECT_EQ(openings[0].ImageID, 97120);
  // Only the first page and page 2 were asked for: a viewer that returns false causes no reload.
  EXPECT_EQ(RequestsOf("ACCOUNT_IMAGE_ALBUMS_DETAILS").size(), 2u);

  viewerResult = true;
  // This picture is not a product's, so the viewer gets the album's number as the publication,
  // with type 1.
  QTest::mouseClick(Tile(4).Form().Image, Qt::LeftButton);
  EXPECT_EQ(openings.back().ItemPubID, 71);
  EXPECT_EQ(openings.back().ItemType, 1);
  Loaded();
  const auto sent = RequestsOf("ACCOUNT_IMAGE_ALBUMS_DETAILS");
  ASSERT_EQ(sent.size(), 3u);
  // The reload asks for the page on show, 2, and not for -1, which would take the user back to the
  // start.
  EXPECT_EQ(sent.back().slotList[10], "2");
  EXPECT_EQ(pager->PageIndex(), 2);
}

// The keyboard reads the pictures as laid out, after the header's "X" and
// before the pager, and Enter or Space on one opens it as a click does.
TEST_F(AlbumImagesTest, TabReadsThePicturesBeforeThePagerAndEnterOpensOne) {
  window->Prepare(1001, 2001, 71);
  Loaded();
  // Key focus needs an active window; without one focusWidget() can be null and the key presses
  // below would have no target.
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->Form().CornerButton3->setFocus();
  for (int i = 0; i < 12; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Tile(i).Form().Image) << "picture " << i;
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  // The pager is made of child widgets, so the focus lands on one inside it and not on the pager
  // itself.
  EXPECT_TRUE(window->Form().ListBoxBlocks->isAncestorOf(QApplication::focusWidget()));

  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
    Tile(9).Form().Image->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Tile(9).Form().Image, key);
  }
  ASSERT_EQ(openings.size(), 2u);
  EXPECT_EQ(openings[0].ItemID, 601);
}

// Album 71 has two pages; the next album opened shows its own count, or
// none when its reply is refused.
TEST_F(AlbumImagesTest, AnotherAlbumStartsAtItsFirstPageWithItsOwnCount) {
  core::windows::TFormButtons* pager = window->Form().ListBoxBlocks;
  // Leaves the pager on page 2 with a two page text, so anything carried over to the next album
  // would show. The ASSERT inside ends only this lambda.
  const auto openPageTwoOf71 = [&] {
    window->Prepare(1001, 2001, 71);
    Loaded();
    pager->SetPageIndex(2);
    emit pager->clicked();
    Loaded();
    ASSERT_EQ(pager->DisplayText(), "2 / 2 Pages.");
  };
  // Lists in a reply end each item with a backquote, so "9601`9602`" gives two pictures. The
  // second case leaves slot 1, the page count, empty.
  const struct {
    const char* name;
    QStringList reply;  // empty: the demo's "Shop front"
    size_t tiles;
  } cases[] = {
      {"demo shop front", {}, 3},
      {"empty page count", {"2", "", "1`2`", "9601`9602`", "a`b`", "1001`1001`", "", "1`1`"}, 2},
      {"refused reply", {"x", "1"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    openPageTwoOf71();
    if (!c.reply.isEmpty()) Sim().SetReply("ACCOUNT_IMAGE_ALBUMS_DETAILS", c.reply);
    window->Prepare(1001, 2001, 72);
    Loaded();
    // The page reached in album 71 must not be asked of album 72.
    EXPECT_EQ(RequestsOf("ACCOUNT_IMAGE_ALBUMS_DETAILS").back().slotList[10], "-1");
    EXPECT_EQ(window->IconImage().size(), c.tiles);
    EXPECT_FALSE(pager->isVisible());
    EXPECT_FALSE(pager->DisplayText().contains("2 Pages"));
    EXPECT_EQ(pager->PageIndex(), 1);
    // A reply that was set would also answer the next round's opening of album 71, so the demo
    // table and model are loaded again.
    Sim().SetCommands(*sim::LoadCommandTable(ZR_SIM_DEMO_DATA));
    Sim().UseDemoModel(ZR_SIM_DEMO_DATA);
  }
}

TEST_F(AlbumImagesTest, PictureOfAnotherTypeOpensNothing) {
  // Slots left empty stand for values the reply does not give; slot 7 holds the picture's type,
  // here 4.
  QStringList reply(12);
  reply[0] = "1";
  reply[1] = "1";
  reply[2] = "7101`";
  reply[3] = "9101`";
  reply[5] = "1001`";
  reply[7] = "4`";
  Sim().SetReply("ACCOUNT_IMAGE_ALBUMS_DETAILS", reply);
  // A true result would normally reload the page, which makes the missing reload below meaningful.
  viewerResult = true;
  window->Prepare(1001, 2001, 71);
  Loaded();
  ASSERT_EQ(window->IconImage().size(), 1u);
  EXPECT_FALSE(window->Form().ListBoxBlocks->isVisible());
  QTest::mouseClick(Tile(0).Form().Image, Qt::LeftButton);
  ASSERT_EQ(openings.size(), 1u);
  // The opener is still called, but with 0 in place of type 4, and its true result is not followed
  // by a new request.
  EXPECT_EQ(openings[0].ItemType, 0);
  Settle();
  EXPECT_EQ(RequestsOf("ACCOUNT_IMAGE_ALBUMS_DETAILS").size(), 1u);
}

}  // namespace
}  // namespace zr::social::relations
