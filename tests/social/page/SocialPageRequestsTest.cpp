// The loaders' slots, the reading of their replies into the session store
// and the reports they make; the strict reading of the page infos.
#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include "core/home/SocialPageInfos.h"
#include "social/page/SocialPageRequests.h"
#include "social/page/ZRSession.h"

namespace zr::social::page {
namespace {

// The identifiers differ from one another, so a loader that sends one in place of another fails
// the slot comparison. UserID 2001 and UserIDRoot 2000 are the pair most easily mixed up:
// Relationship sends the first in its slot 0, Photos the second in its slot 5.
TLoadArgs DemoArgs() {
  TLoadArgs args;
  args.PageAccountID = 5005;
  args.PageUserID = 6006;
  args.INGroupID = 81;
  args.AccountID = 1001;
  args.UserID = 2001;
  args.UserIDRoot = 2000;
  args.AccountType = 1;
  args.AdsDownloaded = QStringLiteral("7,8");
  return args;
}

// Builds a list of exactly count slots, where those not named stay null strings. QString compares
// null and empty as equal, so an unnamed slot only states that nothing is sent there. Each slot
// number must be below count, since the index does not grow the list.
QStringList Slots(int count, std::initializer_list<std::pair<int, QString>> values) {
  QStringList list(count);
  for (const auto& [slot, text] : values) list[slot] = text;
  return list;
}

// The comparison covers the length of the list as well as its texts, so trailing empty slots are
// part of what each command expects. Subscriptions and Subscribers share one command and differ in
// slot 6, "1" against "2", and in length, 22 against 11.
TEST(SocialPageRequests, EachLoaderSendsItsSlots) {
  const TLoadArgs args = DemoArgs();
  const struct {
    TLoader loader;
    const char* command;
    QStringList slotList;
  } cases[] = {
      {TLoader::PageInfos, "GET_SOCIAL_PAGE_INFOS",
       Slots(12, {{0, "5005"}, {1, "6006"}, {2, "1"}, {3, "1001"}, {4, "2001"}})},
      {TLoader::Relationship, "GET_RELATIONS_SHIP",
       Slots(12, {{0, "2001"}, {1, "6006"}, {2, "0"}, {3, "5"}, {4, "1"}, {5, "5005"}})},
      {TLoader::Relations, "GET_RELATIONS_CONTACTS_LIST",
       Slots(15, {{0, "6006"}, {1, "1"}, {2, "0"}, {3, "0"}})},
      {TLoader::Photos, "ACCOUNT_IMAGE_ALBUMS_DETAILS",
       Slots(12, {{0, "0"}, {1, "1"}, {2, "5005"}, {4, "6006"}, {5, "2000"}, {10, "-1"}})},
      {TLoader::Subscriptions, "ACCOUNT_SUBSCRIPTIONS_LIST",
       Slots(22,
             {{0, "6006"}, {1, "5005"}, {2, "2000"}, {3, "1001"}, {4, "1"}, {6, "1"}, {10, "-1"}})},
      {TLoader::Subscribers, "ACCOUNT_SUBSCRIPTIONS_LIST",
       Slots(11,
             {{0, "6006"}, {1, "5005"}, {2, "2000"}, {3, "1001"}, {4, "1"}, {6, "2"}, {10, "-1"}})},
      {TLoader::Products, "ACCOUNT_PUBLISHED_PRODUCTS_SIMPLE",
       Slots(11, {{0, "5005"}, {1, "8"}, {10, "-1"}})},
      {TLoader::Groups, "ACCOUNT_GROUP_LIST",
       Slots(11, {{0, "5005"}, {1, "6006"}, {2, "2000"}, {9, "*"}, {10, "-1"}})},
      {TLoader::GroupMembers, "ACCOUNT_GROUP_MEMBERS_LIST_HEADER",
       Slots(7, {{0, "81"}, {1, "2000"}})},
      {TLoader::GroupMemberJoin, "ACCOUNT_GROUP_MEMBER_ADD",
       Slots(11, {{0, "81"}, {1, "2000"}, {2, "1001"}, {3, "0"}, {4, "0"}})},
      {TLoader::Ads, "ZR_SOCIAL_ADS_LIST",
       Slots(11, {{0, "1001"}, {1, "2000"}, {4, "7,8"}, {5, "3"}})},
  };
  // The label printed on a mismatch is the command, which both subscription rows share; slot 6 of
  // the printed list tells them apart.
  for (const auto& c : cases) {
    const TLoaderRow& row = LoaderRow(c.loader);
    EXPECT_STREQ(row.Command, c.command);
    EXPECT_EQ(LoaderSlots(row, args), c.slotList) << c.command;
  }
}

TEST(SocialPageRequests, IdentifiersStaySixtyFourBit) {
  TLoadArgs args = DemoArgs();
  // This is 2^53 + 1, the first whole number a double cannot hold. An identifier passed through a
  // double on its way to the text would come out as 9007199254740992.
  args.PageUserID = 9007199254740993;
  EXPECT_EQ(LoaderSlots(LoaderRow(TLoader::Relations), args)[0], "9007199254740993");
}

// A photos reply of two rows: count in slot 0, columns 2 to 10, total in 11.
QStringList PhotosReply() {
  // A backtick closes each value instead of separating two, so this text holds two values, a and
  // b, and no empty third one. It matches the count of 2 in slot 0.
  QStringList reply(12, QStringLiteral("a`b`"));
  reply[0] = QStringLiteral("2");
  reply[11] = QStringLiteral("9");
  return reply;
}

// Checks both halves of a load: ReadLoaderReply turns the slots into a result, and ApplyLoadResult
// moves that result into the session. The count 2 and the total 9 differ, so exchanged counters
// would show.
TEST(SocialPageRequests, AReplyFillsListKWithColumnKAndTheCounters) {
  const TLoaderRow& row = LoaderRow(TLoader::Photos);
  TLoadResult result = ReadLoaderReply(row, core::Reply(PhotosReply()));
  ASSERT_TRUE(result.Done);
  TZRSession session;
  // Slot 1 of the reply is filled too, but it lies outside the row's columns. The value put here
  // beforehand shows that applying a result leaves such a list alone.
  session.FieldsPhotos[1] = QStringList{"kept"};
  ApplyLoadResult(session, row, std::move(result));
  EXPECT_EQ(session.PhotosCount, 2);
  EXPECT_EQ(session.PhotosTotal, 9);
  EXPECT_EQ(session.FieldsPhotos[1], QStringList{"kept"});
  for (int k = 2; k <= 10; ++k) EXPECT_EQ(session.FieldsPhotos[k], (QStringList{"a", "b"}));
  EXPECT_EQ(ReportOf(row, result, true).VarInt1, kCodePhotos);
}

// A load is done only when its counters and columns can all be read. The report of a failed one
// carries the shared kCodeFailure, so VarStr1 has to name the loader, "3" for the photos.
TEST(SocialPageRequests, UnreadableRepliesFailTheLoad) {
  const TLoaderRow& row = LoaderRow(TLoader::Photos);
  QStringList notANumber = PhotosReply();
  notANumber[0] = QStringLiteral("two");
  QStringList badTotal = PhotosReply();
  badTotal[11] = QString();
  // In turn: a count that is no number, an empty total, a reply cut after slot 7 that lacks
  // columns 8 to 10 and the total, and a reply with no slots.
  const QStringList cases[] = {notANumber, badTotal, PhotosReply().mid(0, 8), {}};
  for (const QStringList& reply : cases) {
    const TLoadResult result = ReadLoaderReply(row, core::Reply(reply));
    EXPECT_FALSE(result.Done) << reply.join('|').toStdString();
    const TPageMessage report = ReportOf(row, result, true);
    EXPECT_EQ(report.VarInt1, kCodeFailure);
    EXPECT_EQ(report.VarInt2, kResultFailure);
    EXPECT_EQ(report.VarStr1, "3");
  }
}

TEST(SocialPageRequests, ACountBeyondTheColumnsIsBoundedByThem) {
  QStringList reply = PhotosReply();
  // The server's count is a claim, not a size to allocate. Each column holds two values here, so
  // the load still succeeds, but sizing the lists by the count would ask for two billion strings
  // apiece.
  reply[0] = QStringLiteral("2000000000");
  const TLoadResult result = ReadLoaderReply(LoaderRow(TLoader::Photos), core::Reply(reply));
  ASSERT_TRUE(result.Done);
  for (const QStringList& column : result.Columns) EXPECT_LE(column.size(), 2);
}

// The filler is seven empty values, one for each relation counted in slot 2, and slot 3 lists
// seven identifiers to match. The total in slot 1 is larger, 12, so that it cannot pass for the
// count.
QStringList RelationshipReply(const QString& status, const QString& kind) {
  QStringList reply(13, QStringLiteral("```````"));
  reply[0] = status;
  reply[1] = QStringLiteral("12");
  reply[2] = QStringLiteral("7");
  reply[3] = QStringLiteral("2101`2102`2103`2104`2105`2106`2107`");
  reply[11] = kind;
  return reply;
}

TEST(SocialPageRequests, TheRelationshipIsNegativeUnlessItsStatusIsZero) {
  const TLoaderRow& row = LoaderRow(TLoader::Relationship);
  TLoadResult done = ReadLoaderReply(row, core::Reply(RelationshipReply("0", "2")));
  ASSERT_TRUE(done.Done);
  // The report is taken before ApplyLoadResult because that call takes the result over, and
  // VarStr1 comes from the reply's slot 11.
  const TPageMessage success = ReportOf(row, done, true);
  EXPECT_EQ(success.VarInt1, kCodeRelationship);
  EXPECT_EQ(success.VarInt2, kResultSuccess);
  EXPECT_EQ(success.VarStr1, "2");
  TZRSession session;
  ApplyLoadResult(session, row, std::move(done));
  EXPECT_EQ(session.CommonTotal, 12);
  EXPECT_EQ(session.CommonCount, 7);
  EXPECT_EQ(session.FieldsInvite[3].value(6), "2107");
  // Slot 11 holds a single "2" with no closing backtick, a text for the whole reply. It is
  // repeated for each of the seven counted relations, so list 11 can be indexed by row like the
  // others.
  EXPECT_EQ(session.FieldsInvite[11], QStringList(7, "2"));

  // A status of "1" is an answer, not an error: the code stays kCodeRelationship, only the result
  // turns negative, and the kind is still passed on.
  const TPageMessage refused =
      ReportOf(row, ReadLoaderReply(row, core::Reply(RelationshipReply("1", "0"))), true);
  EXPECT_EQ(refused.VarInt1, kCodeRelationship);
  EXPECT_EQ(refused.VarInt2, kResultNegative);
  EXPECT_EQ(refused.VarStr1, "0");
  // No reply at all (offline) is negative too, never a failure.
  const TPageMessage offline = ReportOf(row, TLoadResult{}, false);
  EXPECT_EQ(offline.VarInt1, kCodeRelationship);
  EXPECT_EQ(offline.VarInt2, kResultNegative);
}

TEST(SocialPageRequests, SuccessAndFailureReportsOfTheSpecialRows) {
  const TLoaderRow& products = LoaderRow(TLoader::Products);
  TLoadResult result;
  result.Done = true;
  EXPECT_EQ(ReportOf(products, result, true).VarInt2, 0);
  // A default TLoadResult is not done. The page infos put their loader code in both strings of the
  // failure report.
  const TPageMessage infosFailed = ReportOf(LoaderRow(TLoader::PageInfos), TLoadResult{}, false);
  EXPECT_EQ(infosFailed.VarStr1, "13");
  EXPECT_EQ(infosFailed.VarStr2, "13");
  // The join's two slots reach the report as they came, so a word such as "OK" in slot 0 does not
  // fail the load as it would in a count.
  const TLoadResult joined =
      ReadLoaderReply(LoaderRow(TLoader::GroupMemberJoin), core::Reply({"OK", "2"}));
  const TPageMessage join = ReportOf(LoaderRow(TLoader::GroupMemberJoin), joined, true);
  EXPECT_EQ(join.VarInt1, kCodeJoinAnswered);
  EXPECT_EQ(join.VarStr1, "OK");
  EXPECT_EQ(join.VarStr2, "2");
}

// The smallest reply that the strict reading accepts in full; the tests below spoil or cut one
// slot at a time. The slots not set here stay empty and do not stop it.
QStringList PageInfosReply() {
  QStringList reply(30);
  reply[0] = QStringLiteral("Awa Ndiaye");
  reply[3] = QStringLiteral("11");
  reply[6] = QStringLiteral("5005");
  reply[7] = QStringLiteral("12");
  reply[8] = QStringLiteral("0");
  reply[15] = QStringLiteral("02/11/1988");
  for (int slot : {18, 19, 20}) reply[slot] = QStringLiteral("0");
  reply[21] = QStringLiteral("6006");
  reply[22] = QStringLiteral("2");
  return reply;
}

TEST(StrictPageInfos, TheWindowsIdentifiersComeFromSlotsSixAndTwentyOne) {
  core::home::TZRSocialPageInfos infos;
  const auto page = core::home::ReadPageInfosStrict(core::Reply(PageInfosReply()),
                                                    settings::FormatSettings::Invariant(), infos);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->AccountID, 5005);
  EXPECT_EQ(page->UserID, 6006);
  EXPECT_EQ(infos.ZRUserHeader.UserID, 6006);
  EXPECT_EQ(infos.ZRUserHeader.UserGender, 2);
  EXPECT_TRUE(infos.Loaded);
}

TEST(StrictPageInfos, SlotsOutsideTheMessengerBlockMustBeThere) {
  QStringList noUser = PageInfosReply();
  noUser[21] = QString();
  QStringList badPicture = PageInfosReply();
  badPicture[7] = QStringLiteral("x");
  // Cutting to 21 slots keeps 0 to 20 and so loses slot 21, the user identifier.
  const QStringList cases[] = {noUser, badPicture, PageInfosReply().mid(0, 21)};
  for (const QStringList& reply : cases) {
    core::home::TZRSocialPageInfos infos;
    EXPECT_FALSE(core::home::ReadPageInfosStrict(core::Reply(reply),
                                                 settings::FormatSettings::Invariant(), infos));
    EXPECT_FALSE(infos.Loaded);
  }
  // The name read before the failing slot stays.
  core::home::TZRSocialPageInfos infos;
  // The result is ignored because only the side effect matters. Fields are written as they are
  // read, slot 0 before the bad slot 7, so a filled name does not prove a complete reading; the
  // returned value and Loaded do.
  core::home::ReadPageInfosStrict(core::Reply(badPicture), settings::FormatSettings::Invariant(),
                                  infos);
  EXPECT_EQ(infos.HolderName, "Awa Ndiaye");
}

TEST(StrictPageInfos, AMissingMessengerBlockStillLoadsAndKeepsItsFormerValues) {
  core::home::TZRSocialPageInfos infos;
  infos.MessengerOnlineText = QStringLiteral("Busy today");
  // These 22 slots end with the user identifier, the last one required. The gender of slot 22 is
  // gone, so it comes out as 1 and not as the full reply's 2.
  const auto page = core::home::ReadPageInfosStrict(core::Reply(PageInfosReply().mid(0, 22)),
                                                    settings::FormatSettings::Invariant(), infos);
  ASSERT_TRUE(page);
  EXPECT_EQ(infos.ZRUserHeader.UserGender, 1);
  EXPECT_EQ(infos.MessengerOnlineText, "Busy today");
}

TEST(StrictPageInfos, TheAccountTypeKeepsTheLowBitsOfASixtyFourBitText) {
  QStringList reply = PageInfosReply();
  // This is 2^32 + 1, whose low 32 bits are 1. A strict 32-bit reading would reject the text, and
  // the whole page with it.
  reply[8] = QStringLiteral("4294967297");
  core::home::TZRSocialPageInfos infos;
  ASSERT_TRUE(core::home::ReadPageInfosStrict(core::Reply(reply),
                                              settings::FormatSettings::Invariant(), infos));
  EXPECT_EQ(infos.AccountType, 1);
}

// The text 02/11/1988 is valid in either order, so a reading by the en_US locale would quietly
// give 11 February. It must be 2 November everywhere; the regional settings only shape the text
// that is stored.
TEST(StrictPageInfos, TheBirthDateIsReadInThePlatformsFormOnEveryLocale) {
  for (const char* name : {"C", "en_US", "fr_FR"}) {
    const settings::FormatSettings regional = settings::FormatSettings::FromLocale(QLocale(name));
    core::home::TZRSocialPageInfos infos;
    ASSERT_TRUE(core::home::ReadPageInfosStrict(core::Reply(PageInfosReply()), regional, infos));
    EXPECT_EQ(infos.DateOfBirth, QDate(1988, 11, 2).toString(regional.ShortDateFormat)) << name;
  }
}

}  // namespace
}  // namespace zr::social::page
