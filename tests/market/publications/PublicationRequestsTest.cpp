// The publication record on the wire: the field table against the save's
// layout, the new-then-update pair, the dates in the platform's form under
// three locales, and the tag lists staying aligned.
#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <map>
#include <set>

#include "market/publications/PublicationRequests.h"
#include "market/publications/PublicationTags.h"
#include "tests/wallet/ExpectSlots.h"

namespace zr::market {
namespace {

using wallet::test::ExpectSlots;

// The user ID and the root user ID differ on purpose: the activity test expects 2000 in its slot
// 1, so sending UserID (2001) there would fail it.
core::TSessionIdentity PublicationSession() {
  core::TSessionIdentity s;
  s.AccountID = 1001;
  s.AccountName = "Demo Shop";
  s.UserID = 2001;
  s.UserIDRoot = 2000;
  s.UserLogin = "demo";
  s.ProfilesAlbumIDProducts = 702;
  return s;
}

// A new publication as the window resets it, named, with only the fourth
// day on.
TPublicationRecord SaturdayMarket(const QString& start, const QString& stop) {
  // Descriptions and tag lists are left unset here, so a test that needs them fills them in
  // afterwards, as the update test does.
  TPublicationRecord r;
  r[kPubName] = "Saturday market";
  r[kPubStartDate] = start;
  r[kPubStopDate] = stop;
  r[kPubStartHour] = "0";
  r[kPubStopHour] = "23";
  r[kPubStartMinute] = "0";
  r[kPubStopMinute] = "59";
  // The loop relies on the weekday fields being consecutive from Monday to Sunday. It has to run
  // before the Thursday line, or it would switch that day off again.
  for (int d = kPubMonday; d <= kPubSunday; ++d) r[d] = "0";
  r[kPubThursday] = "1";
  r[kPubDisabled] = "0";
  r[kPubHideCost] = "0";
  r[kPubMaxBookingDays] = "7";
  r[kPubMinBookingDays] = "0";
  r[kPubForceAmount] = "0";
  r[kPubMinMarketDayGap] = "0";
  return r;
}

TEST(PublicationSlots, EveryFieldHasItsOwnReplyAndSaveSlot) {
  // An insert into a set reports false for a value already present, so two fields sharing a reply
  // slot or a save slot fail on the second one.
  std::set<int> replies, saves;
  int field = 0;
  for (const TPublicationSlot& slot : TPublicationSlots()) {
    // Row n of the table must describe field n. A row out of order, doubled or left out in the
    // middle breaks the count here, and one missing at the end fails the total after the loop.
    EXPECT_EQ(slot.Field, field++);
    EXPECT_TRUE(replies.insert(slot.ReplySlot).second) << slot.ReplySlot;
    EXPECT_TRUE(saves.insert(slot.SaveSlot).second) << slot.SaveSlot;
    // Slots 0 and 1 stay out of the table's reach: a new publication puts the account ID and name
    // there, and an update puts the publication ID in slot 1.
    EXPECT_GE(slot.SaveSlot, 2);
    EXPECT_LE(slot.SaveSlot, 30);
  }
  EXPECT_EQ(field, kPublicationFieldCount);
  // The set is ordered, so its last element is the highest reply slot. 28 fits the 29-slot reply
  // that the details test builds.
  EXPECT_EQ(*replies.rbegin(), 28);
}

TEST(PublicationRequests, ANewPublicationSendsPlatformDatesUnderEveryLocale) {
  struct Case {
    const char* name;
    QLocale locale;
  };
  const Case cases[] = {
      {"C", QLocale::c()},
      {"en_US", QLocale(QLocale::English, QLocale::UnitedStates)},
      {"fr_FR", QLocale(QLocale::French, QLocale::France)},
  };
  for (const Case& c : cases) {
    // Comparing with a std::string compares the characters; two plain char pointers would compare
    // addresses.
    settings::FormatSettings fs = c.name == std::string("C")
                                      ? settings::FormatSettings::Invariant()
                                      : settings::FormatSettings::FromLocale(c.locale);
    // The date text is written with the same settings that later read it, as a date box would show
    // it. Both days, 15 and 13, are above 12, so a reader that swaps day and month cannot get a
    // valid date by luck.
    const QString start = QDate(2024, 3, 15).toString(fs.ShortDateFormat);
    const QString stop = QDate(2035, 3, 13).toString(fs.ShortDateFormat);
    const auto slotList =
        NewPublicationSlots(PublicationSession(), SaturdayMarket(start, stop), fs);
    ASSERT_TRUE(slotList) << c.name;
    // The expected dates are the same for each locale: day, month, year with no leading zero, so
    // March is 3. Slots 9 to 15 hold Monday to Sunday, which puts the only "1", Thursday, at 9 + 3
    // = 12.
    ExpectSlots(*slotList, 32, {{0, "1001"},      {1, "Demo Shop"}, {2, "Saturday market"},
                                {3, "15/3/2024"}, {4, "13/3/2035"}, {5, "0"},
                                {6, "23"},        {7, "0"},         {8, "59"},
                                {9, "0"},         {10, "0"},        {11, "0"},
                                {12, "1"},        {13, "0"},        {14, "0"},
                                {15, "0"},        {17, "0"},        {26, "0"},
                                {27, "7"},        {28, "0"},        {29, "0"},
                                {30, "0"}});
  }
}

TEST(PublicationRequests, ADateBoxThatHoldsNoDateSendsNothing) {
  const auto fs = settings::FormatSettings::Invariant();
  // 31/02/2024 has the right shape but is no calendar day, so matching the pattern is not enough.
  // This case spoils the start date and the next one the stop date; either is enough to give up
  // the whole request.
  EXPECT_FALSE(
      NewPublicationSlots(PublicationSession(), SaturdayMarket("31/02/2024", "13/03/2035"), fs));
  EXPECT_FALSE(NewPublicationSlots(PublicationSession(), SaturdayMarket("15/03/2024", "soon"), fs));
}

TEST(PublicationRequests, TheUpdateCarriesTheDatesAsShownAndPadsMissingCosts) {
  TPublicationRecord r = SaturdayMarket("15/03/2024", "13/03/2035");
  r[kPubDescription] = "Fresh";
  r[kPubTagNames1] = "VIP,Std";
  r[kPubTagCosts1] = "5";
  r[kPubTagNames2] = "A";
  // The update takes no format settings, unlike the new publication, so it has nothing to convert
  // the dates with and 15/03/2024 keeps its zero.
  const QStringList s = UpdatePublicationSlots(PublicationSession(), 9001, r);
  ASSERT_EQ(s.size(), 32);
  EXPECT_EQ(s[1], "9001");
  EXPECT_EQ(s[3], "15/03/2024");
  EXPECT_EQ(s[4], "13/03/2035");
  EXPECT_EQ(s[16], "Fresh");
  EXPECT_EQ(s[19], "VIP,Std");
  // Two names came with one cost, so a "0" is added for the second. Without it the two lists would
  // have different lengths and a tag would lose its cost.
  EXPECT_EQ(s[22], "5,0");
  EXPECT_EQ(s[23], "A");
  // One name with no cost at all is padded the same way, from an empty text to "0".
  EXPECT_EQ(s[25], "0");
  EXPECT_EQ(s[31], "");
}

TEST(PublicationRequests, TheDetailsReplyFillsTheRecordByItsOwnSlots) {
  QStringList reply;
  // Each slot holds its own number, r0 to r28, so a value found in the record tells which reply
  // slot it was read from.
  for (int i = 0; i < 29; ++i) reply.append(QString("r%1").arg(i));
  const auto record = ReadPublicationInfos(core::RequestResult(core::Reply(reply)));
  ASSERT_TRUE(record);
  EXPECT_EQ((*record)[kPubDescription], "r7");
  EXPECT_EQ((*record)[kPubMonday], "r8");
  EXPECT_EQ((*record)[kPubMinMarketDayGap], "r28");
  // Sent back unchanged, the description goes to 16 and the weekdays to 9-15.
  const QStringList s = UpdatePublicationSlots(PublicationSession(), 501, *record);
  // Reply and save use different positions: the description moves from 7 to 16, Monday from 8 to 9
  // and Sunday from 14 to 15. Reusing reply positions for the save would shift the weekdays by
  // one.
  EXPECT_EQ(s[16], "r7");
  EXPECT_EQ(s[9], "r8");
  EXPECT_EQ(s[15], "r14");
  EXPECT_FALSE(ReadPublicationInfos(core::RequestError{core::RequestFailure::Transport, {}, 0}));
}

TEST(PublicationRequests, TheActivityNamesThePublicationRootUserAndAlbum) {
  ExpectSlots(PublishActivitySlots(PublicationSession(), 9001), 5,
              {{0, "9001"}, {1, "2000"}, {2, "1001"}, {3, "702"}});
}

TEST(PublicationTags, CostsMustBeIntegersAndNamesLoseTheirCommas) {
  TPublicationTags tags;
  QString cost = "abc";
  // The cost is a variable because AddTag can rewrite it, as the empty cost below shows. Position
  // -1 appends the tag.
  EXPECT_FALSE(AddTag(tags, "VIP", "09:45", cost, -1));
  EXPECT_TRUE(tags.Names.isEmpty());
  cost = "";
  EXPECT_TRUE(AddTag(tags, "VIP", "09:45", cost, -1));
  EXPECT_EQ(cost, "0");
  cost = "1500";
  // Names are joined with commas when written, so a comma left in "St,d" would read back as two
  // names against one cost. It is dropped, which gives "Std".
  EXPECT_TRUE(AddTag(tags, "St,d", "09:45", cost, -1));
  cost = "1";
  EXPECT_FALSE(AddTag(tags, "", "09:45", cost, -1));

  TPublicationRecord r;
  WriteTags(r, 1, tags);
  EXPECT_EQ(r[kPubTagNames1], "VIP,Std");
  EXPECT_EQ(r[kPubTagCosts1], "0,1500");
  EXPECT_EQ(r[kPubTagExpiries1], "09:45,09:45");
  EXPECT_EQ(r[kPubTagNames2], "");

  cost = "7";
  // Position 0 replaces the first tag, so the names become Gold, Std.
  EXPECT_TRUE(AddTag(tags, "Gold", "10:00", cost, 0));
  // Removing position 1 drops Std from the three lists together. Position 5 is past the end and
  // changes nothing.
  RemoveTag(tags, 1);
  RemoveTag(tags, 5);
  EXPECT_EQ(tags.Names, QStringList{"Gold"});
  EXPECT_EQ(tags.Costs, QStringList{"7"});
  EXPECT_EQ(tags.Expiries, QStringList{"10:00"});
}

TEST(PublicationTags, AnEmptySlotLoadsAsAnEmptyList) {
  // A plain split of an empty text gives one empty entry, which would load as a tag with no name.
  EXPECT_TRUE(SplitTagList("").isEmpty());
  EXPECT_EQ(SplitTagList("0"), QStringList{"0"});
  // The extra parentheses keep the comma inside the braces from being taken as a separator of the
  // macro's arguments.
  EXPECT_EQ(SplitTagList("VIP,Std"), (QStringList{"VIP", "Std"}));
}

}  // namespace
}  // namespace zr::market
