// What an item's clicks ask of other windows, by the kind of its pictures.
#include <gtest/gtest.h>

#include "core/request/RequestResult.h"
#include "social/feed/ActivityActions.h"
#include "social/feed/ActivityColumns.h"
#include "social/feed/ActivityRequests.h"

namespace zr::social::feed {
namespace {

// Checks which identifiers a click on an activity item hands to the viewer, the actor lists, the
// share and sponsor dialogs and the fan requests, then the date bound and the reading of a reply
// row. Item builds the record most tests start from and gives its identifiers distinct values, so
// an answer taken from the wrong field shows at once. One picture keeps its own kind as
// ImageTypeActivity; any other number gives 4, the kind of a whole activity. The last two tests
// work on plain dates and on a hand-built reply instead.
TActivityRecord Item(int imageType, int pictures, int products) {
  TActivityRecord r;
  r.ImageType = imageType;
  r.ImageTypeActivity = pictures == 1 ? imageType : 4;
  r.NBImages = pictures;
  r.NBProds = products;
  r.ItemAccountID = 1001;
  r.ItemUserID = 2001;
  r.ItemProdID = 3001;
  r.ItemProdPubID = 4001;
  r.AlbumID = 701;
  r.ReferenceID = 7001;
  r.GroupID = 55;
  r.ImageID = 10;
  r.ImageID1 = 11;
  r.ImageID4 = 14;
  r.ProdID = 30;
  r.ProdID1 = 31;
  r.ProdID4 = 34;
  r.ProdsIDs = QStringLiteral("34,33,32,31,30");
  r.DisplayIndex = 3;
  r.Visibility = 1;
  return r;
}

// The kind picks the owner and the clicked index picks the picture. Kind 1 gives account 1001 and
// kind 2 gives user 2001, both with album 701. Kind 3 gives publication 4001 and the product of
// the clicked slot, so picture 4 gives product 34 and image 14. Without products it falls back to
// ItemProdID 3001 and an empty product list.
TEST(ActivityActions, TheViewerOpensThePictureOfItsOwner) {
  struct Case {
    int type, products, picture;
    qint64 itemID, pubID, imageID;
    const char* prods;
  } cases[] = {
      {1, 0, 0, 1001, 701, 10, ""},
      {2, 0, 1, 2001, 701, 11, ""},
      {3, 5, 4, 34, 4001, 14, "34,33,32,31,30"},  // the remainder opens the fifth
      {3, 0, 1, 3001, 4001, 11, ""},
  };
  for (const Case& c : cases) {
    const auto ask = ViewerAsk(Item(c.type, 5, c.products), c.picture);
    ASSERT_TRUE(ask) << c.type;
    EXPECT_EQ(ask->ItemID, c.itemID) << c.type;
    EXPECT_EQ(ask->ItemPubID, c.pubID) << c.type;
    EXPECT_EQ(ask->ImageID, c.imageID) << c.type;
    EXPECT_EQ(ask->PubProdsLoadReference, QString::fromLatin1(c.prods)) << c.type;
    EXPECT_EQ(ask->GroupID, 55);
    EXPECT_EQ(ask->ItemType, c.type);
  }
  // Kind 4 has no owner to open, and index 5 lies past the last picture slot, 4; both give no
  // request rather than a partly filled one.
  EXPECT_FALSE(ViewerAsk(Item(4, 5, 0), 0));
  EXPECT_FALSE(ViewerAsk(Item(1, 1, 0), 5));
}

// GroupID does not carry the record's group 55 here. It holds ReferenceID 7001 for three pictures
// and AlbumID 701 for one, and ItemType follows with 4 or the picture's own kind.
TEST(ActivityActions, ActorListsOfAnActivityNameItsReferenceOfAPictureItsAlbum) {
  const TActorsAsk several = ActorsAsk(Item(1, 3, 0), TActorsType::Commenters);
  EXPECT_EQ(several.GroupID, 7001);
  EXPECT_EQ(several.ItemType, 4);
  // The enumerator's number is pinned too, so reordering TActorsType breaks this line.
  EXPECT_EQ(int(several.ActorsType), 4);
  const TActorsAsk single = ActorsAsk(Item(2, 1, 0), TActorsType::Sponsors);
  EXPECT_EQ(single.GroupID, 701);
  EXPECT_EQ(single.ItemType, 2);
  EXPECT_TRUE(single.ProdImageSpecific);
}

TEST(ActivityActions, ShareAndSponsorTakeTheOwnerOfASinglePictureOrTheActivity) {
  // ShareType tells what ItemID means: 1 goes with a product's 3001, 2 with the activity's
  // reference 7001.
  const auto product = ShareAsk(Item(3, 1, 0));
  ASSERT_TRUE(product);
  EXPECT_EQ(product->ShareType, 1);
  EXPECT_EQ(product->ItemID, 3001);
  const auto activity = ShareAsk(Item(1, 3, 0));
  ASSERT_TRUE(activity);
  EXPECT_EQ(activity->ShareType, 2);
  EXPECT_EQ(activity->ItemID, 7001);
  EXPECT_FALSE(ShareAsk(Item(4, 1, 0)));  // no dialog call for another kind

  const auto user = SponsorAsk(Item(2, 1, 0));
  ASSERT_TRUE(user);
  EXPECT_EQ(user->ItemType, 2);
  EXPECT_EQ(user->ItemID, 2001);
  EXPECT_EQ(user->ImageID, 10);
  // With several pictures no single one is sponsored, so ImageID is 0 and the activity's reference
  // takes the place of the user.
  const auto several = SponsorAsk(Item(2, 4, 0));
  ASSERT_TRUE(several);
  EXPECT_EQ(several->ItemType, 4);
  EXPECT_EQ(several->ItemID, 7001);
  EXPECT_EQ(several->ImageID, 0);
  EXPECT_FALSE(SponsorAsk(Item(4, 1, 0)));
}

// ID is the item's DisplayIndex, 3, not a database identifier. A single picture is named by its
// image, owner and publication with ActivityID 0. Several pictures turn this round: image and
// owner are 0, and the reference 7001 fills both ActivityID and ItemProdPubID.
TEST(ActivityActions, AFanToggleNamesThePictureOrTheActivity) {
  const TFanUser user{2001, QStringLiteral("demo"), 1001, QStringLiteral("Demo Shop")};
  const core::TSocialRecords product = FanToggleRecord(Item(3, 1, 0), {}, user, 9);
  EXPECT_EQ(product.SocialAction, 1);
  EXPECT_EQ(product.AlertID, 1211);
  EXPECT_EQ(product.ID, 3);
  EXPECT_EQ(product.ImageType, 3);
  EXPECT_EQ(product.ItemImageID, 10);
  EXPECT_EQ(product.ActivityID, 0);
  EXPECT_TRUE(product.ProdImageSpecific);
  EXPECT_EQ(product.ItemID, 3001);
  EXPECT_EQ(product.ItemProdPubID, 4001);
  EXPECT_EQ(product.CommentID, 9);
  EXPECT_EQ(product.UserLogin, "demo");

  const core::TSocialRecords several = FanToggleRecord(Item(1, 3, 0), {}, user, 0);
  EXPECT_EQ(several.ImageType, 4);
  EXPECT_EQ(several.ItemImageID, 0);
  EXPECT_EQ(several.ZRImageID, 0);
  EXPECT_EQ(several.ItemProdPubID, 7001);
  EXPECT_EQ(several.ActivityID, 7001);
  EXPECT_EQ(several.ItemID, 0);
}

// A comment's fan request names the comment, the block and type 6 whatever
// the item's pictures; its lists and picture name the comment's own.
TEST(ActivityActions, ACommentsFanRequestListsAndPictureNameTheComment) {
  const TFanUser user{2001, QStringLiteral("demo"), 1001, QStringLiteral("Demo Shop")};
  const core::TSocialRecords product = CommentFanRecord(Item(3, 1, 0), {}, user, 6001, 2);
  EXPECT_EQ(product.AlertID, 1211);
  // ID is the block index passed last, 2, and not the item's DisplayIndex, 3.
  EXPECT_EQ(product.ID, 2);
  EXPECT_EQ(product.CommentID, 6001);
  EXPECT_EQ(product.ImageType, 6);
  EXPECT_EQ(product.ZRImageID, 10);
  EXPECT_EQ(product.ItemID, 3001);
  EXPECT_EQ(product.ItemProdPubID, 4001);
  EXPECT_EQ(product.ActivityID, 0);
  const core::TSocialRecords picture = CommentFanRecord(Item(1, 1, 0), {}, user, 6001, 2);
  // A picture of kind 1 puts its album where a product puts its publication, and leaves ItemID at
  // 0.
  EXPECT_EQ(picture.ItemProdPubID, 701);
  EXPECT_EQ(picture.ItemID, 0);
  EXPECT_FALSE(picture.ProdImageSpecific);
  // ImageType stays 6 even here, so ActivityID 7001 and the empty ItemImageID are what mark an
  // activity of several pictures.
  const core::TSocialRecords several = CommentFanRecord(Item(1, 3, 0), {}, user, 6001, 2);
  EXPECT_EQ(several.ImageType, 6);
  EXPECT_EQ(several.ActivityID, 7001);
  EXPECT_EQ(several.ItemProdPubID, 7001);
  EXPECT_EQ(several.ItemImageID, 0);

  const TActorsAsk fans = CommentActorsAsk(6001, TActorsType::Commenters);
  EXPECT_EQ(fans.ItemType, -1);
  EXPECT_EQ(fans.CommentID, 6001);
  EXPECT_EQ(fans.ActorsType, TActorsType::Commenters);
  EXPECT_TRUE(fans.ProdImageSpecific);
  // One sum covers the four identifiers: the comment alone must select the list, so none of them
  // may carry a value.
  EXPECT_EQ(fans.ImageID + fans.GroupID + fans.ProdID + fans.ProdPubID, 0);

  // The four arguments are account, album, picture and group. The account fills both ItemID and
  // ItemAccountID, and the album both ItemPubID and AlbumID.
  const TViewerAsk shown = CommentPictureAsk(1050, 705, 66, 55);
  EXPECT_EQ(shown.ItemType, 1);
  EXPECT_EQ(shown.ItemID, 1050);
  EXPECT_EQ(shown.ItemAccountID, 1050);
  EXPECT_EQ(shown.ItemPubID, 705);
  EXPECT_EQ(shown.AlbumID, 705);
  EXPECT_EQ(shown.ImageID, 66);
  EXPECT_EQ(shown.GroupID, 55);
  EXPECT_EQ(shown.FocusCommentID, 0);
}

// A past month is bounded by its own last day, with 29 for February of the leap year 2024. The
// running month stops at today, 15 March, and not at the 31st. Month 13 makes no date and falls
// back to today.
TEST(ActivityFeed, TheDateBoundIsTheMonthsLastDayOrToday) {
  const QDate today(2024, 3, 15);
  struct Case {
    int year, month;
    QDate bound;
  } cases[] = {
      {2024, 3, today},
      {2019, 1, QDate(2019, 1, 31)},
      {2024, 2, QDate(2024, 2, 29)},
      {2023, 11, QDate(2023, 11, 30)},
      {2024, 13, today},
  };
  for (const Case& c : cases) EXPECT_EQ(ActivitiesDateBound(c.year, c.month, today), c.bound);
}

TEST(ActivityFeed, ARowReadsItsColumnsAndAPagesEditorTakesTheLeftSide) {
  // Slot 0 holds the row count and the slots from 2 on hold one column each, with a backquote
  // after each row's cell. The default "0`0`" therefore gives both rows a readable zero.
  QStringList reply(61, QStringLiteral("0`0`"));
  reply[0] = QStringLiteral("2");
  reply[1].clear();
  // This is 2 to the power 53 plus 1, which a double cannot hold; a reading by way of floating
  // point would change it.
  reply[2] = QStringLiteral("9007199254740993`8002`");
  reply[3] = QStringLiteral("5005`5005`");
  reply[4] = QStringLiteral("6006`6006`");
  reply[6] = QStringLiteral("3`4`");
  reply[8] = QStringLiteral("1`0`");
  reply[25] = QStringLiteral("Awa Ndiaye`Awa Ndiaye`");
  // Slot 34 names an actor for the second row only, so slots 37 and 38 replace that row's name and
  // account while the first keeps "Awa Ndiaye".
  reply[34] = QStringLiteral("0`7007`");
  reply[37] = QStringLiteral("`Editor`");
  reply[38] = QStringLiteral("0`5010`");
  reply[49] = QStringLiteral("1,2,3`");  // one row short: the second reads empty
  // The second cell is no number, yet the row still counts as filled and its cost stays 0.
  reply[51] = QStringLiteral("20000.5`x`");
  const auto read = apps::neighbours::ReadActivityReply(core::Reply(reply));
  ASSERT_TRUE(read);
  ASSERT_EQ(read->Rows, 2);
  TActivityRecord first;
  ASSERT_TRUE(ReadActivityRow(read->Columns, 0, first).Filled);
  EXPECT_EQ(first.NEng, 9007199254740993);
  EXPECT_EQ(first.ActivityType, 3);
  EXPECT_EQ(first.NBImages, 1);
  EXPECT_EQ(first.AccountHolderNameLeft, "Awa Ndiaye");
  EXPECT_EQ(first.ProductOrderImages, "3,2,1");
  EXPECT_EQ(first.ProdCost, 20000.5);
  TActivityRecord second;
  ASSERT_TRUE(ReadActivityRow(read->Columns, 1, second).Filled);
  EXPECT_EQ(second.UserID, 7007);
  EXPECT_EQ(second.UserIDLeft, 7007);
  EXPECT_EQ(second.AccountID, 5010);
  EXPECT_EQ(second.AccountHolderNameLeft, "Editor");
  EXPECT_EQ(second.ProductOrderImages, "");
  EXPECT_EQ(second.ProdCost, 0);
  // A row the reply does not hold is not read.
  TActivityRecord absent;
  EXPECT_FALSE(ReadActivityRow(read->Columns, 5, absent).Filled);
  EXPECT_EQ(absent.NEng, 0);
}

}  // namespace
}  // namespace zr::social::feed
