// The actors list's slots, its page reader, the rows read from it and the
// relation strip of a row.
#include <gtest/gtest.h>

#include "social/feed/actors/ActorRow.h"
#include "social/feed/actors/ActorsRequests.h"
#include "social/feed/actors/RelationShip.h"

namespace zr::social::actors {
namespace {

TEST(ActorsList, FreshQueryAndPageSlots) {
  TActorsQuery q;
  q.GroupID = 7001;
  q.ImageID = 13;
  q.ItemType = 4;
  q.ActorsType = 1;
  q.ProdImageSpecific = true;
  // A fresh query asks with block "-1" in slot 10 and an empty search in slot 6. Slot 7 carries
  // ProdImageSpecific as "1" or "0".
  EXPECT_EQ(ActorsListSlots(q),
            (QStringList{"7001", "13", "4", "0", "0", "1", "", "1", "0", "", "-1"}));
  q.Block = 2;
  q.Search = QStringLiteral("Awa");
  q.ProdImageSpecific = false;
  const QStringList page = ActorsListSlots(q);
  EXPECT_EQ(page[10], QStringLiteral("2"));
  EXPECT_EQ(page[6], QStringLiteral("Awa"));
  EXPECT_EQ(page[7], QStringLiteral("0"));
}

TEST(ActorsList, OnlyTheFourListsLoad) {
  // The lists are numbered 1 to 4. The check has to refuse 0 as well as numbers above 4, since 0
  // is what an unset type would hold.
  for (unsigned type : {0u, 5u, 99u}) EXPECT_FALSE(IsActorsType(type)) << type;
  for (unsigned type : {1u, 2u, 3u, 4u}) EXPECT_TRUE(IsActorsType(type)) << type;
}

// Two sponsors: 6006 (account 5005, hidden amount, item of 1001) and 6007
// (account 5006, public amount, item of 5005).
QStringList SponsorsReply(const QString& rows = QStringLiteral("2")) {
  // Slots 0 and 1 are the row and page counts; from slot 2 on each slot is a column, with a
  // backtick closing each row's cell. Row 0 is thus the first cell of every column. The row count
  // is a parameter so that a test can claim more rows than the columns hold.
  QStringList r(32);
  r[0] = rows;
  r[1] = QStringLiteral("3");
  r[2] = QStringLiteral("6006`6007`");
  r[3] = QStringLiteral("Awa Ndiaye`Kofi Mensah`");
  r[4] = QStringLiteral("11`12`");
  r[5] = QStringLiteral("21`22`");
  r[6] = QStringLiteral("2500`100`");
  r[7] = QStringLiteral("5005`5006`");
  r[8] = QStringLiteral("15/03/2024 09:50:00`15/03/2024 10:00:00`");
  r[9] = QStringLiteral("31`32`");
  r[10] = QStringLiteral("Go team`Well done`");
  r[11] = QStringLiteral("XAF`EUR`");
  r[12] = QStringLiteral("1`0`");
  r[13] = QStringLiteral("3001`0`");
  r[14] = QStringLiteral("3`4`");
  r[15] = QStringLiteral("55`0`");
  r[16] = QStringLiteral("1001`5005`");
  r[17] = QStringLiteral("1`2`");
  r[18] = QStringLiteral("1`0`");
  r[19] = QStringLiteral("Online`Away`");
  r[20] = QStringLiteral("2`0`");
  r[21] = QStringLiteral("2101,2102`");
  r[22] = QStringLiteral("9101`0`");
  r[23] = QStringLiteral("701`0`");
  r[24] = QStringLiteral("0`0`");
  return r;
}

TEST(ActorsList, ReadsASponsorsPage) {
  const auto page = ReadActorsPage(core::Reply(SponsorsReply()));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Rows, 2);
  EXPECT_EQ(page->Pages, 3);
  // Reading a page only checks its counts; the cells are parsed row by row here. The list type is
  // passed because it decides which column becomes the action line.
  const auto first = ReadActorRow(*page, 0, unsigned(TActorsType::Sponsors));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->UserID, 6006);
  EXPECT_EQ(first->UserAccountID, 5005);
  EXPECT_EQ(first->AccountHolderName, QStringLiteral("Awa Ndiaye"));
  EXPECT_EQ(first->ActionText, QStringLiteral("Go team"));
  EXPECT_EQ(SponsorAmountText(*first), QStringLiteral("2500 XAF"));
  EXPECT_TRUE(first->AmountHidden);
  EXPECT_EQ(first->ItemImageType, 3);
  EXPECT_EQ(first->ItemImageOwner, 3001);
  EXPECT_EQ(first->ItemImageID, 55);
  EXPECT_EQ(first->UsersIDsTagged, (QStringList{"2101", "2102"}));
  EXPECT_EQ(first->CommentImageID, 9101);
  EXPECT_EQ(first->CommentImageAlbumID, 701);
  EXPECT_EQ(first->MessengerOnlineStatus, 2);
  // The same reply is read as a fans list: the action line now comes from slot 19, "Away", and not
  // from the sponsor's words in slot 10, "Well done".
  const auto second = ReadActorRow(*page, 1, unsigned(TActorsType::Fans));
  ASSERT_TRUE(second);
  // Outside the sponsors list the action line is the online text.
  EXPECT_EQ(second->ActionText, QStringLiteral("Away"));
  // This row's item cells are 0, 4 and 0 in slots 13 to 15, against 3001, 3 and 55 in the first
  // row, and yield the no-picture marker.
  EXPECT_EQ(second->ItemImageType, kNoItemPicture);
  EXPECT_EQ(second->CommentImageID, 0);
  // With two rows, index 2 is one past the end and gives no row.
  EXPECT_FALSE(ReadActorRow(*page, 2, 1));
}

TEST(ActorsList, HiddenAmountsShowToTheOwnerAndTheSponsorOnly) {
  TActorRow row;
  row.UserAccountID = 5006;
  row.ItemAccountID = 5005;
  row.AmountHidden = true;
  const struct {
    qint64 viewer;
    bool hidden;
    bool shown;
  } cases[] = {{1001, true, false}, {5005, true, true}, {5006, true, true}, {1001, false, true}};
  for (const auto& c : cases) {
    row.AmountHidden = c.hidden;
    EXPECT_EQ(SponsorAmountShown(row, c.viewer), c.shown) << c.viewer << ' ' << c.hidden;
  }
  // The total goes by the item's account, so 5005 is offered it and an outsider is not, whatever
  // the hidden flag says.
  EXPECT_FALSE(SponsorTotalOffered(row, 1001));
  EXPECT_TRUE(SponsorTotalOffered(row, 5005));
}

TEST(ActorsList, UnreadableRepliesAndCells) {
  // A row count that is no number leaves the list empty.
  EXPECT_FALSE(ReadActorsPage(core::Reply(QStringList{"x", "1"})));
  EXPECT_FALSE(ReadActorsPage(core::Reply()));
  // A reply claiming more rows than its columns hold reads only those.
  const auto bloated = ReadActorsPage(core::Reply(SponsorsReply(QStringLiteral("900000"))));
  ASSERT_TRUE(bloated);
  // The count is cut down to the cells really there, 2 and not 900000, so a wrong count cannot
  // make the window build rows without data.
  EXPECT_EQ(bloated->Rows, 2);
  // A numeric cell that does not read stops the display at that row.
  QStringList broken = SponsorsReply();
  // Only the second cell of the account column is spoilt. The page and row 0 still read; row 1
  // gives nothing.
  broken[7] = QStringLiteral("5005`abc`");
  const auto page = ReadActorsPage(core::Reply(broken));
  ASSERT_TRUE(page);
  EXPECT_TRUE(ReadActorRow(*page, 0, 1));
  EXPECT_FALSE(ReadActorRow(*page, 1, 1));
}

TEST(RelationShip, SlotsAndReply) {
  // The viewer's identifier goes to slot 0 and its account type to slot 4, while the person looked
  // up fills slots 1 and 5.
  EXPECT_EQ(RelationShipSlots({2001, 1, 6006, 5005}),
            (QStringList{"2001", "6006", "0", "4", "1", "5005", ""}));
  QStringList reply(13);
  reply[0] = QStringLiteral("0");
  reply[1] = QStringLiteral("6");
  reply[2] = QStringLiteral("6");
  reply[3] = QStringLiteral("1`2`3`4`5`6`");
  reply[4] = QStringLiteral("11`12`13`14`15`16`");
  reply[5] = QStringLiteral("21`22`23`24`25`26`");
  reply[6] = QStringLiteral("31`32`33`34`35`36`");
  reply[11] = QStringLiteral("1");
  const auto r = ReadRelationShip(core::Reply(reply));
  ASSERT_TRUE(r);
  // The reply holds six relations but only kCommonPictures are kept. Index 3 is the fourth cell of
  // each column: user 4 from slot 3 and account 24 from slot 5.
  ASSERT_EQ(r->Common.size(), std::size_t(kCommonPictures));
  EXPECT_EQ(r->Common[3].UserID, 4);
  EXPECT_EQ(r->Common[3].AccountID, 24);
  EXPECT_EQ(r->ActorAccountType, 1);
  // Slot 0 must be "0" for the reply to count; any other data in it is ignored when it says "1".
  reply[0] = QStringLiteral("1");
  EXPECT_FALSE(ReadRelationShip(core::Reply(reply)));
}

TEST(RelationShip, StripByBothAccountTypes) {
  const struct {
    int viewer;
    int actor;
    bool textChanged;
    QString text;
    bool inviteChanged;
    TInviteKind kind;
  } cases[] = {
      {0, 0, true, "Relation(s) in Common: 6", true, TInviteKind::Invite},
      {0, 1, true, "Your relations who subscribed: 6", true, TInviteKind::Subscribe},
      {1, 1, true, "", true, TInviteKind::Subscribe},
      {1, 0, false, "", false, TInviteKind::Invite},
  };
  for (const auto& c : cases) {
    TRelationShip r;
    r.CommonTotal = 6;
    r.CommonCount = 2;
    r.ActorAccountType = c.actor;
    const TRelationStrip s = RelationStrip(r, c.viewer);
    EXPECT_TRUE(s.StripShown);
    EXPECT_EQ(s.TextChanged, c.textChanged) << c.viewer << c.actor;
    EXPECT_EQ(s.TextShown, !c.text.isEmpty()) << c.viewer << c.actor;
    EXPECT_EQ(s.Text, c.text);
    EXPECT_EQ(s.InviteChanged, c.inviteChanged) << c.viewer << c.actor;
    // The kind means something only when the button changes, so it is not compared otherwise.
    if (c.inviteChanged) {
      EXPECT_EQ(s.Invite, c.kind);
    }
  }
}

}  // namespace
}  // namespace zr::social::actors
