// The album images page: slots, reader and what a picture's click opens.
#include <gtest/gtest.h>

#include "social/relations/AlbumImagesRequests.h"

namespace zr::social::relations {
namespace {

// The 71 goes to slot 0, the two 2001 values to slots 4 and 5, and -1 to slot 10. Slot 1 carries a
// fixed "0" and the rest stay empty. Both middle values are equal here, so this list does not tell
// which of them comes first.
TEST(AlbumImagesRequests, Slots) {
  EXPECT_EQ(AlbumImagesSlots({71, 2001, 2001, -1}),
            QStringList({"71", "0", "", "", "2001", "2001", "", "", "", "", "-1"}));
  // This identifier needs more than 32 bits, so passing it through an int on the way to the slot
  // would change the text.
  EXPECT_EQ(AlbumImagesSlots({9000000000071LL, 2005, 2001, 2})[0], "9000000000071");
}

TEST(AlbumImagesRequests, ReaderKeepsWideIdsAndStopsAtNoNumber) {
  QStringList reply(12);
  reply[0] = "3";
  reply[1] = "3";
  // A backquote ends a cell rather than standing between two, so three values carry three
  // backquotes.
  reply[2] = "9000000000001`2`3`";
  reply[3] = "9501`9502`9503`";
  reply[4] = "Stand`Rice`Oil`";
  reply[5] = "1001`3101`1001`";
  reply[7] = "1`3`1`";
  // The first and third cells are empty and read as 0, which is why row 0 has ProdPubID 0 while
  // row 1 has 4001.
  reply[8] = "`4001``";
  auto page = ReadAlbumImages(core::Reply(reply));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Pages, 3);
  ASSERT_EQ(page->Images.size(), 3u);
  EXPECT_EQ(page->Images[0].NEng, 9000000000001LL);
  EXPECT_EQ(page->Images[0].ProdPubID, 0);
  EXPECT_EQ(page->Images[1].ImageType, kProductPicture);
  EXPECT_EQ(page->Images[1].ProdPubID, 4001);
  EXPECT_EQ(page->Images[2].Description, "Oil");
  reply[3] = "9501`x`9503`";
  // The bad cell belongs to row 1, so row 0 alone survives: reading stops there and does not skip
  // ahead to row 2, whose cells are good.
  EXPECT_EQ(ReadAlbumImages(core::Reply(reply))->Images.size(), 1u);
  // Claiming more rows than the columns carry costs nothing.
  reply[0] = "100000";
  reply[3] = "9501`9502`9503`";
  EXPECT_EQ(ReadAlbumImages(core::Reply(reply))->Images.size(), 3u);
  // An empty page count is one page of the rows there; no number is no reply.
  reply[1] = "";
  ASSERT_TRUE(ReadAlbumImages(core::Reply(reply)));
  EXPECT_EQ(ReadAlbumImages(core::Reply(reply))->Pages, 1);
  EXPECT_EQ(ReadAlbumImages(core::Reply(reply))->Images.size(), 3u);
  reply[1] = "x";
  EXPECT_FALSE(ReadAlbumImages(core::Reply(reply)));
  // The row count in slot 0 must be a number as well, even beside a good page count.
  EXPECT_FALSE(ReadAlbumImages(core::Reply({"x", "1"})));
}

TEST(AlbumImagesRequests, OpeningByPictureType) {
  TAlbumImageRecord image;
  image.ItemID = 3101;
  image.ImageID = 9502;
  image.ProdPubID = 4001;
  const struct {
    int type;
    bool opens;
    qint64 publication;
  } cases[] = {{1, true, 71}, {2, true, 71}, {3, true, 4001}, {4, false, 0}, {0, false, 0}};
  // Types 1 and 2 open under the album's identifier 71, type 3 under the picture's own ProdPubID
  // 4001, and types 4 and 0 open nothing.
  for (const auto& c : cases) {
    image.ImageType = c.type;
    const auto opening = ImageOpening(image, 1001, 71);
    ASSERT_EQ(bool(opening), c.opens) << c.type;
    if (!opening) continue;
    EXPECT_EQ(opening->ItemPubID, c.publication) << c.type;
    EXPECT_EQ(opening->ItemType, c.type);
    EXPECT_EQ(opening->ItemAccountID, 1001);
    EXPECT_EQ(opening->AlbumID, 71);
    EXPECT_EQ(opening->ImageID, 9502);
    EXPECT_EQ(opening->ItemID, 3101);
  }
}

}  // namespace
}  // namespace zr::social::relations
