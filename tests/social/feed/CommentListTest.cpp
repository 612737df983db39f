// The comment page's slots, its reader and the texts the thread writes.
#include <gtest/gtest.h>

#include "core/records/DateIdentifiers.h"
#include "social/feed/CommentListRequests.h"
#include "social/feed/CommentRows.h"
#include "social/feed/ItemActionRequests.h"

namespace zr::social::feed {
namespace {

// Pads the list with empty slots up to the given total, so a case writes out just its leading
// slots. A head longer than the total comes back unchanged, and the comparison then fails on size.
QStringList WithEmpty(QStringList head, int total) {
  while (head.size() < total) head.append(QString());
  return head;
}

// Base arguments for the slot tests: an item of three pictures with no comments shown yet. Account
// 1001 is both the item's account and the asking one. Cases change single fields of a copy.
TCommentListArgs ThreePictures() {
  TCommentListArgs a;
  a.ReferenceID = 7001;
  a.ItemAccountID = 1001;
  a.NBImages = 3;
  a.ImageType = 4;
  a.UserID = 2001;
  a.UserIDRoot = 2001;
  a.AccountID = 1001;
  return a;
}

TEST(CommentList, SlotsOfAFirstAndALaterPage) {
  TCommentListArgs a = ThreePictures();
  // With several pictures, slot 0 is "1", slot 2 is "-1" in place of a picture number, and slot 3
  // takes ReferenceID.
  EXPECT_EQ(CommentListSlots(a), WithEmpty({"1", "0", "-1", "7001", "1001", "4", "", "3", "2001",
                                            "0", "0", "2001", "1001"},
                                           22));
  a.NBComments = 2;
  a.Shown = {31, 28};
  // A later page sends how many comments are shown in slot 1 and their numbers in slot 6. Each
  // number is closed by a backquote, the last one too.
  const QStringList later = CommentListSlots(a);
  EXPECT_EQ(later[1], QStringLiteral("2"));
  EXPECT_EQ(later[6], QStringLiteral("31`28`"));
}

TEST(CommentList, ASingleProductPictureAsksByItsProduct) {
  TCommentListArgs a = ThreePictures();
  a.NBImages = 1;
  a.ImageType = 3;
  a.ImageID = 55;
  a.ItemProdID = 3001;
  a.ItemProdPubID = 4001;
  // For one picture of type 3, slot 0 becomes the product 3001, slot 2 the picture 55, and slot 3
  // the ItemProdPubID 4001 where ReferenceID stood.
  const QStringList slotList = CommentListSlots(a);
  EXPECT_EQ(slotList.mid(0, 6), (QStringList{"3001", "0", "55", "4001", "1001", "3"}));
  // The product fields are still set here, yet slots 0 and 3 return to "1" and 7001: the image
  // type makes the choice, not whether the product fields are filled.
  a.ImageType = 1;
  EXPECT_EQ(CommentListSlots(a).mid(0, 6), (QStringList{"1", "0", "55", "7001", "1001", "1"}));
}

// Builds a 36-slot reply with the row count in slot 0 and the total in slot 1. Column indexes must
// lie from 2 to 35, since 0 or 1 would overwrite the counts.
QStringList ReplyOf(const QString& rows, const QString& total,
                    const std::vector<std::pair<int, QString>>& columns) {
  QStringList reply(36);
  reply[0] = rows;
  reply[1] = total;
  for (const auto& [k, text] : columns) reply[k] = text;
  return reply;
}

TEST(CommentList, ReadsRowsAndStopsAtANumberThatIsNone) {
  // Each column holds one cell per row, closed by a backquote, so row 1 is the second piece of
  // every column: number 28, text "second", amount 2500.
  const TCommentPage page = ReadCommentPage(core::Reply(ReplyOf("3", "5",
                                                                {{2, "2101`2102`2103`"},
                                                                 {9, "31`28`x`"},
                                                                 {10, "first`second`third`"},
                                                                 {23, "2`F`1`"},
                                                                 {25, "0`9`0`"},
                                                                 {26, "`2500`0`"},
                                                                 {31, "1`2`1`"}})));
  EXPECT_EQ(page.Rows, 3);
  EXPECT_EQ(page.Total, 5);
  const auto first = ReadCommentRow(page, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->NEng, 31);
  EXPECT_EQ(first->Comment, QStringLiteral("first"));
  EXPECT_EQ(first->UserGender, 2);
  const auto second = ReadCommentRow(page, 1);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->UserGender, 1);  // not a number
  EXPECT_EQ(second->SponsorAmount, 2500);
  // A bad comment number refuses this row alone: the page still counts 3 rows, and rows 0 and 1
  // read.
  EXPECT_FALSE(ReadCommentRow(page, 2));  // "x" as the comment's number
  // A row count that is no number gives zero rows, even with a total of 5.
  EXPECT_EQ(ReadCommentPage(core::Reply(ReplyOf("many", "5", {}))).Rows, 0);
}

TEST(CommentList, HiddenSponsorAmountsShowToTheOwnerAndTheSponsorOnly) {
  // The invariant settings keep "2,500.0" the same whatever the machine's locale.
  const auto fs = settings::FormatSettings::Invariant();
  const struct {
    qint64 Viewer;
    const char* Shown;
  } cases[] = {{1001, "2,500.0 XAF"}, {1050, "2,500.0 XAF"}, {1099, "Undisclosed"}};
  for (const auto& c : cases) {
    // The viewer is compared with both 1001 and 1050, and a match with either shows the amount.
    // 1099 matches neither and gets the replacement text.
    const int hidden = SponsorHiddenFor(1, 1001, 1050, c.Viewer);
    EXPECT_EQ(SponsorAmountText(2500, QStringLiteral("XAF"), hidden, fs),
              QString::fromUtf8(c.Shown))
        << c.Viewer;
  }
}

TEST(CommentList, LongTextsAreCutAndLineBreaksGo) {
  // Breaks are removed with nothing put in their place, so "a" and "b" join.
  EXPECT_EQ(CommentWithoutBreaks(QStringLiteral("a\r\nb\r\n")), QStringLiteral("ab"));
  // The limit itself still fits: a text of exactly kCommentTextCut characters stays whole, and one
  // more character is cut off and replaced by the marker.
  const QString exact(kCommentTextCut, u'x');
  EXPECT_EQ(CommentShown(exact), exact);
  EXPECT_EQ(CommentShown(exact + u'y'), exact + QStringLiteral("\r\n\r\n...Show all."));
  EXPECT_EQ(ShowMoreCount(2, 5), QStringLiteral("2/5"));
  // No count is given once all five comments are shown.
  EXPECT_FALSE(ShowMoreCount(5, 5));
}

TEST(CommentList, DateLineReadsThePlatformsFormOnAnyLocale) {
  const QDateTime moment(QDate(2024, 3, 15), QTime(10, 0));
  // The input is day first on all three locales, en_US included, where a month-first reading would
  // fail on 15. The locale decides just how the date is written out.
  for (const char* name : {"C", "en_US", "fr_FR"}) {
    const auto fs = settings::FormatSettings::FromLocale(QLocale(QString::fromLatin1(name)));
    EXPECT_EQ(CommentDateLine(QStringLiteral("15/3/2024 10:00:00"), 1, fs),
              core::DateTimeToText(moment, fs) + QStringLiteral("  PC App"))
        << name;
  }
}

TEST(ItemActions, SlotsOfAcceptAndJoin) {
  EXPECT_EQ(AcceptPhotoSuggestionSlots(7010), WithEmpty({"7010"}, 7));
  EXPECT_EQ(GroupMemberAddSlots(81, 2001, 1001), WithEmpty({"81", "2001", "1001", "0", "0"}, 11));
}

}  // namespace
}  // namespace zr::social::feed
