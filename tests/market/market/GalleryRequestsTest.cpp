// The preview gallery's slots and reader.
#include <gtest/gtest.h>

#include "market/market/ProductGalleryRequests.h"

namespace zr::market {
namespace {

// The six numbers land in slots 0, 2, 4, 5, 6 and 7 of the request; kNewGallery is the block and
// goes out as -1 in slot 10.
const TGalleryAsk kAsk{3001, 7, 99, 1042, 1001, 2000, kNewGallery};

// Turns icons, given row by row, into the reply's columns: value c of each icon is appended to
// slot 2 + c with a closing backtick. Two icons of types 3 and 1 give "3`1`" in slot 7.
core::Reply GalleryReply(const QString& count, const QString& blocks,
                         const std::vector<QStringList>& icons) {
  QStringList s(32);
  s[0] = count;
  s[1] = blocks;
  for (const QStringList& icon : icons)
    for (int c = 0; c < icon.size(); ++c) s[2 + c] += icon[c] + QLatin1Char('`');
  return core::Reply(s);
}

// Columns 2 to 23.
QStringList Icon(const QString& image, const QString& type, const QString& group = "0") {
  // The 22 values fill slots 2 to 23, so their order is the column order; moving one shifts those
  // after it.
  return {"1",          image,      "Front",    "",      "5/3/2024 9:15:00",
          type,         "3001",     group,      "Cooks", "2042",
          "11",         "12",       "Mama",     "2043",  "13",
          "14",         "Club",     "4/3/2024", "1",     "1042",
          "5000000001", "2042,2043"};
}

TEST(GalleryRequests, SlotsAskForABlockOfEightIcons) {
  EXPECT_EQ(GallerySlots(kAsk),
            (QStringList{"3001", "3", "7", "", "99", "1042", "1001", "2000", "", "8", "-1",
                         "0",    "",  "",  "", "",   "",     "",     "",     "", "",  ""}));
  // A further block changes slot 10 to its own number.
  TGalleryAsk second = kAsk;
  second.Block = 2;
  EXPECT_EQ(GallerySlots(second)[10], "2");
}

TEST(GalleryRequests, IconsReadByColumnWithGroupsOnlyForGroupPictures) {
  const auto block =
      ReadGallery(GalleryReply("2", "2", {Icon("99", "3"), Icon("5000000002", "1", "4")}), kAsk);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->Blocks, 2);
  ASSERT_EQ(block->Icons.size(), 2u);
  const TGalleryIcon& first = block->Icons[0];
  EXPECT_EQ(first.ImageID, 99);
  EXPECT_EQ(first.ImageType, 3);
  EXPECT_EQ(first.ItemPubID, 7);
  EXPECT_EQ(first.GroupName, "");  // group 0
  // This number and the second icon's ImageID do not fit in 32 bits, so the reader must keep them
  // as 64-bit values.
  EXPECT_EQ(first.AlbumID, 5000000001);
  EXPECT_EQ(first.UsersIDs, "2042,2043");
  EXPECT_EQ(first.DateTime, "5/3/2024 9:15:00");
  EXPECT_EQ(block->Icons[1].ImageID, 5000000002);
  // Both icons carry "Cooks" in their column; it is kept here because this icon's group is 4,
  // while group 0 drops it.
  EXPECT_EQ(block->Icons[1].GroupName, "Cooks");
  EXPECT_EQ(block->Icons[1].GroupProfileImageIDAccount, 14);

  // Asked for a further block, the reader leaves Blocks unset although the reply says 9.
  TGalleryAsk next = kAsk;
  next.Block = 2;
  EXPECT_FALSE(ReadGallery(GalleryReply("1", "9", {Icon("99", "3")}), next)->Blocks);
}

// A bad number ends only its own icon: fields read before it stay, later ones keep their zero, and
// the next icon is read in full.
TEST(GalleryRequests, AnIconStopsReadingAtItsFirstBadNumber) {
  const auto block = ReadGallery(GalleryReply("2", "1", {Icon("99", "x"), Icon("98", "3")}), kAsk);
  ASSERT_EQ(block->Icons.size(), 2u);
  EXPECT_EQ(block->Icons[0].ImageID, 99);
  EXPECT_EQ(block->Icons[0].ItemID, 0);  // after the bad type
  EXPECT_EQ(block->Icons[1].ItemID, 3001);
  // A count beyond the columns reads the icons they hold; no number reads none.
  EXPECT_EQ(ReadGallery(GalleryReply("3", "1", {Icon("99", "3")}), kAsk)->Icons.size(), 1u);
  // A negative or unreadable count gives a block without icons, not a failed read, even though the
  // columns hold one.
  for (const QString count : {"-2", "x"})
    EXPECT_TRUE(ReadGallery(GalleryReply(count, "1", {Icon("99", "3")}), kAsk)->Icons.empty());
}

}  // namespace
}  // namespace zr::market
