// The gallery's and the albums window's slots and readers.
#include <gtest/gtest.h>

#include "social/relations/AlbumRequests.h"
#include "social/relations/GalleryRequests.h"

namespace zr::social::relations {
namespace {

// Makes a list of count null strings. QString compares a null string equal to an empty one, so a
// test can fill in just the slots it cares about and still check the rest as blank.
QStringList Empty(int count) {
  return QStringList(count);
}

// The five values land in slots 0, 1, 2, 4 and 10. Slot 3 is "0" although nothing in the ask
// supplies it, so it must stay a written zero and not a blank.
TEST(GalleryRequests, ListSlotsOfAnApplicationGallery) {
  const QStringList s = GalleryListSlots({1001, 4, 702, 991, -1});
  QStringList expected = Empty(22);
  expected[0] = "1001";
  expected[1] = "4";
  expected[2] = "702";
  expected[3] = "0";
  expected[4] = "991";
  expected[10] = "-1";
  // Comparing whole lists also pins the count of 22 slots and the blanks between the filled ones.
  EXPECT_EQ(s, expected);
  // 4294967302 is 2^32 + 6, so an id cut to 32 bits would go out as "6".
  EXPECT_EQ(GalleryListSlots({1001, 1, 4294967302LL, 0, 3})[2], "4294967302");
  EXPECT_EQ(GalleryListSlots({1001, 1, 72, 0, 3})[10], "3");
}

// Zero and negative types are refused, while 1, 3 and 4 open.
TEST(GalleryRequests, OnlyRealItemTypesOpen) {
  for (qint64 type : {0LL, -1LL}) EXPECT_FALSE(GalleryOpens(type)) << type;
  for (qint64 type : {1LL, 3LL, 4LL}) EXPECT_TRUE(GalleryOpens(type)) << type;
}

// A reply stores its rows as columns: each slot holds one field for the three rows, with a
// backtick after each value, the last one included. Row 0 is therefore the first value of every
// filled column: 5501, 4294967401, "Shop front", 4, 1001 and 991.
QStringList GalleryReply() {
  QStringList r = Empty(32);
  r[0] = "3";
  r[1] = "2";
  r[2] = "5501`5502`0`";
  r[3] = "4294967401`402`403`";
  // The line feed belongs to the second description. Only the backtick ends a value, so the reader
  // must not split or trim here.
  r[4] = "Shop front`Two\nlines`Frozen`";
  r[7] = "4`4`1`";
  r[8] = "1001`1001`5000000001`";
  // The middle value is not a number. This column tolerates that and gives 0 for the row, whereas
  // the same fault in slot 3 refuses the page.
  r[25] = "991`x`991`";
  return r;
}

TEST(GalleryRequests, ReaderKeepsWideIdsAndZeroesAnUnreadableApplication) {
  const auto page = ReadGalleryPage(core::Reply(GalleryReply()));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Pages, 2);
  ASSERT_EQ(page->Rows.size(), 3u);
  EXPECT_EQ(page->Rows[0].NEng, 5501);
  EXPECT_EQ(page->Rows[0].ImageID, 4294967401LL);
  EXPECT_EQ(page->Rows[0].Description, "Shop front");
  EXPECT_EQ(page->Rows[0].ImageType, 4);
  EXPECT_EQ(page->Rows[0].AppID, 991);
  EXPECT_EQ(page->Rows[1].Description, "Two\nlines");
  EXPECT_EQ(page->Rows[1].AppID, 0);
  // A zero in the first id column does not drop the row; its other fields are still read.
  EXPECT_EQ(page->Rows[2].NEng, 0);
  EXPECT_EQ(page->Rows[2].ItemID, 5000000001LL);
}

TEST(GalleryRequests, ReaderRefusesAnUnfinishedReply) {
  // Starts from a fresh good reply on each call, so a refusal can come from the one changed slot
  // and not from an earlier change.
  const auto spoil = [](int slot, const QString& text) {
    QStringList r = GalleryReply();
    r[slot] = text;
    return core::Reply(r);
  };
  EXPECT_FALSE(ReadGalleryPage(spoil(0, "x")));
  EXPECT_FALSE(ReadGalleryPage(spoil(1, "")));
  // One unreadable image id fails the page as a whole; the two good rows are not returned on their
  // own.
  EXPECT_FALSE(ReadGalleryPage(spoil(3, "401`x`403`")));
  // A column that runs out of values leaves a row unread.
  EXPECT_FALSE(ReadGalleryPage(spoil(8, "1001`1001`")));
  EXPECT_FALSE(ReadGalleryPage(core::Reply({"1"})));
  // A claim beyond what the columns hold costs nothing.
  const auto big = ReadGalleryPage(spoil(0, "2000000000"));
  // The claimed count still fits a 32-bit int, so it parses, and the rows then stop at the three
  // the columns hold.
  ASSERT_TRUE(big);
  EXPECT_EQ(big->Rows.size(), 3u);
  // A zero count needs no columns. The result is present but has no rows, which callers can tell
  // apart from the absent result of a refused reply.
  const auto none = ReadGalleryPage(core::Reply({"0", "0"}));
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->Rows.empty());
}

// The list ask puts its last field in slot 10, as the gallery does, but has 11 slots. The details
// ask has the same shape with the wide id in slot 0 and "0" instead of a blank in slot 1.
TEST(AlbumRequests, ListAndDetailsSlots) {
  EXPECT_EQ(AlbumsListSlots({1001, 2001, 2001, -1}),
            QStringList({"1001", "", "", "", "2001", "2001", "", "", "", "", "-1"}));
  EXPECT_EQ(AlbumsListSlots({1001, 2001, 2001, 3})[10], "3");
  EXPECT_EQ(AlbumDetailsSlots(4294967368LL, 2001, 2001),
            QStringList({"4294967368", "0", "", "", "2001", "2001", "", "", "", "", "-1"}));
}

// An id of 0 is sent as "0", and an empty title still takes its slot, so the list keeps five
// entries in both cases.
TEST(AlbumRequests, TitleSlots) {
  EXPECT_EQ(AlbumTitleSlots({1001, 0, 1, "Trip"}), QStringList({"1001", "0", "1", "Trip", ""}));
  EXPECT_EQ(AlbumTitleSlots({1001, 72, 1, ""}), QStringList({"1001", "72", "1", "", ""}));
}

TEST(AlbumRequests, ListReader) {
  QStringList r = Empty(8);
  r[0] = "2";
  r[1] = "5";
  r[2] = "71`4294967368`";
  r[3] = "0`9`";
  r[4] = "Profile`Shop`";
  r[5] = "1`0`";
  r[6] = "12`3`";
  const auto page = ReadAlbumsPage(core::Reply(r));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Pages, 5);
  ASSERT_EQ(page->Rows.size(), 2u);
  EXPECT_EQ(page->Rows[0].System, 1);
  EXPECT_EQ(page->Rows[0].NBImages, 12);
  EXPECT_EQ(page->Rows[1].NEng, 4294967368LL);
  EXPECT_EQ(page->Rows[1].ImageID, 9);
  EXPECT_EQ(page->Rows[1].Description, "Shop");
  // An unreadable picture count in the second row refuses the page, the good first row included.
  r[6] = "12`many`";
  EXPECT_FALSE(ReadAlbumsPage(core::Reply(r)));
  EXPECT_FALSE(ReadAlbumsPage(core::Reply({"2"})));
}

// Nine pictures are sent with ids from 4294967296 (2^32) upwards. The fifth and last one kept is
// 4294967296 + 4 = 4294967300.
TEST(AlbumRequests, PicturesReaderKeepsTheFirstFive) {
  QStringList r = Empty(8);
  r[0] = "9";
  QStringList images, items, types;
  for (int i = 0; i < 9; ++i) {
    images << QString::number(4294967296LL + i);
    items << "1001";
    types << "1";
  }
  // join puts backticks between values only, so the closing one is added by hand to match the
  // reply format.
  r[3] = images.join('`') + '`';
  r[5] = items.join('`') + '`';
  r[7] = types.join('`') + '`';
  const auto pictures = ReadAlbumPictures(core::Reply(r));
  ASSERT_TRUE(pictures);
  ASSERT_EQ(pictures->size(), 5u);
  EXPECT_EQ((*pictures)[4].ImageID, 4294967300LL);
  EXPECT_EQ((*pictures)[0].ItemID, 1001);
  EXPECT_EQ((*pictures)[0].ItemType, 1);
  r[7] = "x`";
  EXPECT_FALSE(ReadAlbumPictures(core::Reply(r)));
  // A lone zero count gives a present but empty list, unlike the unreadable type above, which
  // gives no list.
  const auto empty = ReadAlbumPictures(core::Reply({"0"}));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

// Slot 0 must be "OK" before slot 1 counts for anything: a title or id that comes with "NO" is
// dropped. For a saved album, an "OK" with a blank id is a failure too.
TEST(AlbumRequests, OkReplies) {
  EXPECT_EQ(ReadAlbumOk(core::Reply({"OK", "Shop front"})), QString("Shop front"));
  EXPECT_FALSE(ReadAlbumOk(core::Reply({"NO", "Shop front"})));
  EXPECT_EQ(ReadSavedAlbum(core::Reply({"OK", "74"})), 74);
  // 4294967370 is 2^32 + 74, so a 32-bit read would give the same 74 as the line before.
  EXPECT_EQ(ReadSavedAlbum(core::Reply({"OK", "4294967370"})), 4294967370LL);
  EXPECT_FALSE(ReadSavedAlbum(core::Reply({"OK", ""})));
  EXPECT_FALSE(ReadSavedAlbum(core::Reply({"NO", "74"})));
  EXPECT_FALSE(ReadSavedAlbum(core::Reply()));
}

}  // namespace
}  // namespace zr::social::relations
