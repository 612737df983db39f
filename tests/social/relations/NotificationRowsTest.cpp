// The notification rows without widgets: the four list readers, the header
// table, the sale and chat bodies, the picture and actor choice, the routing
// of clicks and previews, and the two repositioning walks.
#include <gtest/gtest.h>

#include <QLocale>

#include "core/records/DateIdentifiers.h"
#include "social/relations/notifications/NotificationColumns.h"
#include "social/relations/notifications/NotificationLook.h"
#include "social/relations/notifications/NotificationRouting.h"
#include "social/relations/notifications/NotificationWalks.h"

namespace zr::social::relations {
namespace {

// A one-row list reply from {slot, value} pairs.
TListReply OneRow(int firstSlot, int lastSlot,
                  std::initializer_list<std::pair<int, QString>> cells) {
  TListReply list;
  list.Rows = 1;
  list.FirstSlot = firstSlot;
  // Every column gets a single empty cell, so a reader finds all its slots and the test names just
  // those it cares about.
  list.Columns.assign(std::size_t(lastSlot - firstSlot + 1), QStringList{QString()});
  // Cells are named by reply slot but stored from firstSlot on: with firstSlot 2, slot 5 goes to
  // index 3. A slot outside firstSlot to lastSlot would index past the columns.
  for (const auto& [slot, value] : cells) list.Columns[std::size_t(slot - firstSlot)][0] = value;
  return list;
}

TEST(NotificationColumns, ReadsEveryListByItsColumns) {
  const TListReply social = OneRow(2, 39,
                                   {{2, "1001"},
                                    {4, "9000000000"},
                                    {5, "3"},
                                    {14, "1/2/2026 10:00:00"},
                                    {15, "Hi"},
                                    {16, "0"},
                                    {24, "77"},
                                    {26, "2"},
                                    {30, "1"},
                                    {35, "4400"}});
  // Many number columns are left empty here and the row is still read, so an empty cell is no
  // failure, unlike the unreadable ones in the next test.
  const auto n = ReadNotificationRow(social, 0);
  ASSERT_TRUE(n);
  EXPECT_EQ(n->AccountID, 1001);
  EXPECT_EQ(n->ItemID, 9000000000LL);  // 64-bit identifiers
  EXPECT_EQ(n->AlertType, 3);
  EXPECT_EQ(n->IDDateTime, 77);
  EXPECT_EQ(n->Relevance, 2);
  EXPECT_EQ(n->AlertPreview, 1);
  EXPECT_EQ(n->ActorUserID, 4400);
  // The reply's flag runs the other way: "0" reads as not seen here, and the sale below, which
  // carries "1", reads as seen.
  EXPECT_TRUE(n->NotSeen);
  // The list has one row, so index 1 is refused instead of reading past the columns.
  EXPECT_FALSE(ReadNotificationRow(social, 1));  // past the rows

  const auto sale = ReadSaleRow(OneRow(2, 14,
                                       {{2, "55"},
                                        {3, "1,000"},
                                        {5, "0"},
                                        {8, "1201"},
                                        {9, "2"},
                                        {11, "Tea"},
                                        {13, "Sat"},
                                        {14, "1"}}),
                                0);
  ASSERT_TRUE(sale);
  EXPECT_EQ(sale->ProdID, 55);
  // The value stays text, with its thousands comma, because it is displayed and not calculated
  // with.
  EXPECT_EQ(sale->ImagesIDs, "1,000");  // the total line kept there
  EXPECT_EQ(sale->UserAccountID, 1201);
  EXPECT_FALSE(sale->NotSeen);

  // Chat and invitation columns start at slot 1, notification and sale columns at slot 2, so the
  // first slot given here has to fit the reader.
  const auto chat = ReadChatRow(OneRow(1, 14, {{1, "9"}, {2, "2101"}, {6, "Hi"}, {8, "3"}}), 0);
  ASSERT_TRUE(chat);
  EXPECT_EQ(chat->NEng, 9);
  EXPECT_EQ(chat->UserID, 2101);

  // A group request reads its group; a relation request does not.
  const auto group = ReadInvitationRow(
      OneRow(1, 20, {{1, "41"}, {2, "2201"}, {7, "1201"}, {18, "2"}, {19, "81"}}), 0);
  // Slot 18 is the kind of request. With "2" the group is read from slot 19.
  ASSERT_TRUE(group);
  EXPECT_EQ(group->ContactID, 41);
  EXPECT_EQ(group->GroupID, 81);
  const auto relation =
      ReadInvitationRow(OneRow(1, 20, {{1, "41"}, {18, "1"}, {19, "not a number"}}), 0);
  // With kind "1" the text in slot 19 is not even parsed. Parsing it first and choosing afterwards
  // would lose a good relation request.
  ASSERT_TRUE(relation);
  EXPECT_EQ(relation->GroupID, 0);
}

TEST(NotificationColumns, AValueThatIsNoNumberFailsTheRow) {
  EXPECT_FALSE(ReadNotificationRow(OneRow(2, 39, {{5, "x"}}), 0));
  // Twenty nines exceed the largest 64-bit value, 9223372036854775807. The row fails rather than
  // carrying a wrapped or cut identifier.
  EXPECT_FALSE(ReadNotificationRow(OneRow(2, 39, {{24, "99999999999999999999"}}), 0));
  // Identifiers are whole numbers, so "1.5" is refused and not rounded.
  EXPECT_FALSE(ReadSaleRow(OneRow(2, 14, {{8, "1.5"}}), 0));
  EXPECT_FALSE(ReadChatRow(OneRow(1, 14, {{4, "abc"}}), 0));
  EXPECT_FALSE(ReadInvitationRow(OneRow(1, 20, {{10, "?"}}), 0));
}

TEST(NotificationLook, HeaderAndHeaderStyleByAlertType) {
  struct Case {
    int alertType;
    qint64 commentID;
    int mediaType;
    qint64 mediaTypeID;
    const char* header;
    const char* style;
  };
  // Two alert types depend on more than their number. Type 1 is "Approve" with a comment and "Fan"
  // without one. Type 2 is "Wave" when MediaType is 2 and MediaTypeID is set; with either missing
  // it is a plain "Comment", as the two rows after it show. Type 4 is the one with a style of its
  // own.
  const Case cases[] = {
      {1, 5, 0, 0, "Approve", "ZRPanelStyle22"},      {1, 0, 0, 0, "Fan", "ZRPanelStyle22"},
      {2, 0, 2, 7, "Wave", "ZRPanelStyle22"},         {2, 0, 2, 0, "Comment", "ZRPanelStyle22"},
      {2, 0, 1, 7, "Comment", "ZRPanelStyle22"},      {3, 0, 0, 0, "Share", "ZRPanelStyle22"},
      {4, 0, 0, 0, "Sponsor", "ZRPanelStyle16"},      {5, 0, 0, 0, "Photo", "ZRPanelStyle22"},
      {6, 0, 0, 0, "Subcription", "ZRPanelStyle22"},  {7, 0, 0, 0, "Post", "ZRPanelStyle22"},
      {8, 0, 0, 0, "Group access", "ZRPanelStyle22"}, {9, 0, 0, 0, "Relation", "ZRPanelStyle22"},
      {10, 0, 0, 0, "Join group", "ZRPanelStyle22"},  {11, 0, 0, 0, "Comment", "ZRPanelStyle22"},
  };
  for (const Case& c : cases) {
    TNotificationFields f;
    f.AlertType = c.alertType;
    f.CommentID = c.commentID;
    f.MediaType = c.mediaType;
    f.MediaTypeID = c.mediaTypeID;
    const THeaderLook look = NotificationHeader(f);
    EXPECT_EQ(look.Header, c.header) << c.alertType;
    EXPECT_EQ(look.Style, c.style) << c.alertType;
  }
}

TEST(NotificationLook, SaleAndChatBodies) {
  TNotificationFields sale;
  sale.ProdName = "Tea";
  sale.Quantity = "2";
  sale.TotalCost = "1,000";
  sale.MarketDay = "Sat";
  sale.UserLogin = "ama";
  sale.UserAccountName = "Ama Shop";
  // Lines are joined with "\r\n" and none follows the last one. Quantity and total are put in as
  // the texts that came, so "1,000" keeps its comma.
  EXPECT_EQ(SaleBody(sale), "Product : Tea\r\nQty : 2\r\nTotal Cost : 1,000\r\nMarket day : Sat");
  EXPECT_EQ(SaleHeader(sale), "ama (Ama Shop)");
  TNotificationFields chat;
  chat.Subject = "Hi";
  chat.Posts = "3";
  EXPECT_EQ(ChatBody(chat), "<<Hi>>\r\n3 post(s)");
}

TEST(NotificationLook, PictureAndActorAreTheLastIdentifiers) {
  // The last identifier becomes the row's picture and the others follow from the end backwards:
  // 11,12,13 shows 13 and leaves 12,11.
  const auto photos = PictureChoice(3, "11,12,13", 0);
  ASSERT_TRUE(photos);
  EXPECT_EQ(photos->ImageID, 13);
  EXPECT_EQ(photos->OtherPhotos.join(','), "12,11");
  const auto single = PictureChoice(1, "42", 0);
  ASSERT_TRUE(single);
  EXPECT_EQ(single->ImageID, 42);
  EXPECT_TRUE(single->OtherPhotos.isEmpty());
  // No identifiers keep the row's picture.
  EXPECT_EQ(PictureChoice(0, "", 5)->ImageID, 5);
  // One unreadable identifier refuses the whole choice; it does not fall back to 11.
  EXPECT_FALSE(PictureChoice(2, "11,x", 0));

  const auto actors = ActorChoice(3, "5,6,7");
  ASSERT_TRUE(actors);
  EXPECT_EQ(actors->ActorID, 7);
  EXPECT_EQ(actors->OtherActors.join(','), "6,5");
  // One actor is read whole and never makes an "Other actors" strip.
  const auto one = ActorChoice(1, "9");
  ASSERT_TRUE(one);
  EXPECT_EQ(one->ActorID, 9);
  EXPECT_TRUE(one->OtherActors.isEmpty());
  // With a count of 1 the text is taken as a single number, and "5,6" is none. The list is not
  // split to rescue one of the two.
  EXPECT_FALSE(ActorChoice(1, "5,6"));
  // No actors is a failure, whereas no pictures above simply keeps the picture the row already
  // has.
  EXPECT_FALSE(ActorChoice(0, ""));
}

TEST(NotificationLook, DatesReadThePlatformsFormOnAnyLocale) {
  const QDateTime moment(QDate(2024, 12, 1), QTime(9, 30));
  for (const char* name : {"C", "en_US", "fr_FR"}) {
    const auto fs = settings::FormatSettings::FromLocale(QLocale(QString::fromLatin1(name)));
    // The text has the day first, so "1/12/2024" is 1 December. Reading it with the user's own
    // settings would make it 12 January under en_US. The locale may shape the written result but
    // not the reading.
    EXPECT_EQ(NotificationDateText(QStringLiteral("1/12/2024 9:30:00"), fs),
              core::DateTimeToText(moment, fs))
        << name;
    // A missing date stays an empty text and does not turn into some default moment.
    EXPECT_EQ(NotificationDateText(QString(), fs), QString()) << name;
  }
}

TEST(NotificationLook, DateLineBoxAndSeenStyle) {
  EXPECT_EQ(NotificationDateLine("D", 3), "D Mob App");
  // A source without a name still leaves the space after the date.
  EXPECT_EQ(NotificationDateLine("D", 0), "D ");
  // Numbers outside the known sources give no line at all, above the range as well as below it.
  EXPECT_FALSE(NotificationDateLine("D", 6));
  EXPECT_FALSE(NotificationDateLine("D", -1));

  struct Case {
    int preview, relevance, alertType;
    TNotificationBox box;
  };
  // The order of the questions matters. A preview goes to Handed whatever else it holds. Then
  // relevance below 2 means Circle, even for alert type 4, which is why that type appears twice.
  // Only from relevance 2 on does type 4 lead to Sponsor and the rest to Social.
  const Case cases[] = {{1, 2, 3, TNotificationBox::Handed},
                        {0, 1, 4, TNotificationBox::Circle},
                        {0, 0, 3, TNotificationBox::Circle},
                        {0, 2, 4, TNotificationBox::Sponsor},
                        {0, 3, 3, TNotificationBox::Social}};
  for (const Case& c : cases) {
    TNotificationFields f;
    f.AlertPreview = c.preview;
    f.Relevance = c.relevance;
    f.AlertType = c.alertType;
    EXPECT_EQ(NotificationBoxOf(f), c.box);
  }
  EXPECT_EQ(NotificationSeenStyle(true), "ZRPanelStyle11");
  EXPECT_EQ(ListSeenStyle(true), "ZRPanelStyle9");
  EXPECT_EQ(ListSeenStyle(false), "ZRPanelStyle2");
}

// A row whose click opens the picture viewer: no publication, one picture, picture type 1. The
// routing tests copy it and change a field or two to reach the other destinations.
TNotificationFields ViewerRow() {
  TNotificationFields f;
  f.AlertType = 2;
  f.ActivityID = 0;
  f.ImageType = 1;
  f.NBImages = 1;
  f.ItemAccountID = 1101;
  f.AlbumID = 71;
  f.ImageID = 9;
  f.ItemID = 6001;
  f.GroupActionReference = "R";
  f.Location = 2;
  return f;
}

TEST(NotificationRouting, AClickOpensTheViewerSocialPageMarketOrMembers) {
  TOpenRoute viewer = NotificationRoute(ViewerRow(), TFlow::Notifications, 1001);
  EXPECT_EQ(viewer.Kind, TOpenKind::Viewer);
  // The row came with Location 2, so the route sets its own value for a viewer opening and does
  // not pass the row's on.
  EXPECT_EQ(viewer.Location, 1);
  EXPECT_TRUE(viewer.HideCallout);
  // The whole opening is compared at once, so a value that slips into a neighbouring field shows
  // up, for instance album 71 in place of account 1101.
  const page::TViewerOpening expected{1101, 71, 1101, 9, 71, 0, 1, "R", "", 6001};
  EXPECT_EQ(viewer.Viewer, expected);

  TNotificationFields pub;
  pub.AlertType = 3;
  pub.ActivityID = 8001;
  pub.ImageType = 4;
  pub.NBImages = 3;
  pub.GroupID = 81;
  pub.ImageID = 13;
  // A publication with three pictures opens as a page. The account is the viewer's own 1001,
  // passed as the last argument.
  const TOpenRoute page = NotificationRoute(pub, TFlow::Notifications, 1001);
  EXPECT_EQ(page.Kind, TOpenKind::SocialPage);
  EXPECT_TRUE(page.CloseSocialLayout);
  EXPECT_EQ(page.Location, 2);
  EXPECT_EQ(page.Page.AccountID, 1001);
  EXPECT_EQ(page.Page.UserID, 0);
  EXPECT_EQ(page.Page.ActivityID, 8001);
  EXPECT_EQ(page.Page.InGroupID, 0);
  // The row's group arrives as PrevGroupID while InGroupID stays 0, so the page does not open
  // inside group 81.
  EXPECT_EQ(page.Page.PrevGroupID, 81);
  EXPECT_EQ(page.Page.FocusCommentID, 0);
  EXPECT_FALSE(page.Page.PreviewOnly);
  EXPECT_EQ(page.Page.PreviewImageIDOnly, 0);

  // One picture turns a publication into a viewer opening for good.
  pub.NBImages = 1;
  pub.ImageType = 2;
  pub.ItemUserID = 2300;
  const TOpenRoute one = NotificationRoute(pub, TFlow::Sponsors, 1001);
  EXPECT_EQ(one.Kind, TOpenKind::Viewer);
  EXPECT_EQ(one.Location, 1);
  // For this picture of type 2 the viewer's ItemID is filled from ItemUserID, whereas the first
  // row above delivered its own ItemID, 6001.
  EXPECT_EQ(one.Viewer.ItemID, 2300);

  TNotificationFields product = ViewerRow();
  // Picture type 3 is a product picture, so the same row now leads to the market with its
  // publication and product list instead of the viewer.
  product.ImageType = 3;
  product.ProdPubID = 31;
  product.ProdsIDs = "5,6";
  const TOpenRoute market = NotificationRoute(product, TFlow::Notifications, 1001);
  EXPECT_EQ(market.Kind, TOpenKind::Market);
  EXPECT_EQ(market.MarketPubID, 31);
  EXPECT_EQ(market.MarketProds, "5,6");

  TNotificationFields members = pub;
  // This copy of the publication would open the viewer, as just shown. Location 3 is looked at
  // before that and leads to the group's members, and here it is passed on unchanged.
  members.Location = 3;
  const TOpenRoute group = NotificationRoute(members, TFlow::Notifications, 1001);
  EXPECT_EQ(group.Kind, TOpenKind::GroupMembers);
  EXPECT_EQ(group.GroupID, 81);
  EXPECT_EQ(group.Location, 3);

  TNotificationFields chat;
  chat.UserID = 2101;
  EXPECT_EQ(NotificationRoute(chat, TFlow::Chats, 1001).Kind, TOpenKind::Chat);
  EXPECT_EQ(NotificationRoute(chat, TFlow::Chats, 1001).ChatUserID, 2101);
  // The flow, not the row's content, makes it a chat: the same fields in the sales flow open
  // nothing.
  EXPECT_EQ(NotificationRoute(chat, TFlow::Sales, 1001).Kind, TOpenKind::None);
  TNotificationFields other = ViewerRow();
  // A picture type without a destination gives None, so a click on such a row does nothing.
  other.ImageType = 9;
  EXPECT_EQ(NotificationRoute(other, TFlow::Notifications, 1001).Kind, TOpenKind::None);
}

TEST(NotificationRouting, APreviewBuildsCommentsOrRendersThePublication) {
  TNotificationFields circle = ViewerRow();
  circle.Location = 1;
  const TOpenRoute comments = PreviewRoute(circle, 1001);
  EXPECT_EQ(comments.Kind, TOpenKind::CommentsPreview);
  // The comment to focus is taken from ItemID, 6001, since this row has no CommentID.
  EXPECT_EQ(comments.Viewer.FocusCommentID, 6001);
  // This row has no publication, and its reference is the item's account, 1101.
  EXPECT_EQ(PreviewReferenceID(circle), 1101);

  // With a publication set, the preview renders the page instead of building comments.
  circle.ActivityID = 8001;
  circle.AlertType = 4;
  circle.CommentID = 12;
  const TOpenRoute page = PreviewRoute(circle, 1001);
  EXPECT_EQ(page.Kind, TOpenKind::SocialPage);
  EXPECT_TRUE(page.Page.PreviewOnly);
  EXPECT_EQ(page.Page.FocusCommentID, 0);  // sponsoring previews focus nothing
  // With a single picture the preview is limited to that picture, 9. The click on three pictures
  // above passed 0, which means no limit.
  EXPECT_EQ(page.Page.PreviewImageIDOnly, 9);
  EXPECT_EQ(page.Location, 1);  // read, not rewritten
}

// Lets a test write its rows as a braced list and still use auto. A row holds relevance,
// identifier, visibility, top and the box it lies in, and the identifier tells which row is newer.
std::vector<TWalkRow> Rows(std::initializer_list<TWalkRow> rows) {
  return rows;
}

TEST(NotificationWalks, ANewerRowMovesAboveTheOlderRowsAboveIt) {
  const int box = 0, other = 0;
  const void* a = &box;
  const void* b = &other;
  // Entry 3 (newest) lies at the bottom; entries 0 and 1 are older and
  // above it, entry 2 is newer.
  auto rows = Rows(
      {{2, 10, true, 0, a}, {2, 20, true, 100, a}, {2, 90, true, 200, a}, {2, 50, true, 300, a}});
  // Row 50 is newer than 10 and 20 but not than 90. Row 90 lies directly above it and does not
  // stop the search, which goes on to the topmost older row, entry 0. The new top is that row's
  // top less 12, so 0 becomes -12 and the moved row sorts before it.
  const auto moved = SocialNotificationWalk(rows, 3, true);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->Top, -12);
  EXPECT_EQ(moved->Above, 0);
  // Another box, hidden rows and circle rows do not count.
  rows[0].Parent = b;
  rows[1].Visible = false;
  // Entry 0 now lies in another box and entry 1 is hidden. What remains is entry 2, which is
  // newer, so there is nothing to move above.
  EXPECT_FALSE(SocialNotificationWalk(rows, 3, true));
  // The circle walk looks at relevance below 2 and any box.
  auto circle =
      Rows({{0, 10, true, 0, a}, {1, 5, true, 40, b}, {2, 1, true, 20, a}, {0, 30, true, 80, a}});
  // Entry 1 lies in box b and still takes part, and entry 2 is passed over for its relevance of 2.
  // Of the older rows 10 and 5, the one at top 0 is the highest, so it is the target.
  const auto up = SocialNotificationWalk(circle, 3, false);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->Above, 0);
  EXPECT_EQ(up->Top, -12);
  // The first row has nothing above it and stays where it is.
  EXPECT_FALSE(SocialNotificationWalk(circle, 0, false));
}

TEST(NotificationWalks, AChatWalksOnlyTheRowsOfEarlierDisplays) {
  const auto rows =
      Rows({{0, 5, true, 0}, {0, 6, true, 100}, {0, 9, true, 200}, {0, 7, true, 300}});
  // The last argument limits the walk to the first two rows, with identifiers 5 and 6. Both are
  // older than 7, and the upper one at top 0 gives -12. Row 9 is outside that limit.
  const auto moved = MessengerWalk(rows, 3, 2);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->Top, -12);
  EXPECT_EQ(moved->Above, 0);
  // With no rows from earlier displays there is nothing to compare with, so the chat keeps its
  // place even though older rows stand above it.
  EXPECT_FALSE(MessengerWalk(rows, 3, 0));
}

}  // namespace
}  // namespace zr::social::relations
