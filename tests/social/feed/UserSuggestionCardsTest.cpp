// The suggested-users strip's batches, card request, card reader and
// relation button table.
#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include "social/feed/UserSuggestionCards.h"

namespace zr::social::feed {
namespace {

TEST(UserSuggestionCards, IdentifiersAndBatches) {
  EXPECT_TRUE(SuggestionIDs("").isEmpty());
  // A lone "0" stands for no suggestions, so it must not become a batch of one card.
  EXPECT_TRUE(SuggestionIDs("0").isEmpty());
  EXPECT_EQ(SuggestionIDs("2101,2102").size(), 2);
  // Seven identifiers: 3, then the remaining 4; nothing after.
  EXPECT_EQ(SuggestionBatchEnd(0, 7), 3);
  // The end depends on where the batch starts: the first stops at 3, later ones run four further
  // (3 to 7, 7 to 11), and the total caps each. Starting at the total gives the total back, which
  // means nothing is left.
  EXPECT_EQ(SuggestionBatchEnd(3, 7), 7);
  EXPECT_EQ(SuggestionBatchEnd(7, 7), 7);
  EXPECT_EQ(SuggestionBatchEnd(3, 20), 7);
  EXPECT_EQ(SuggestionBatchEnd(7, 20), 11);
  EXPECT_EQ(SuggestionBatchEnd(0, 2), 2);
  // A call that stopped on a bad identifier at 1 goes on to 3.
  EXPECT_EQ(SuggestionBatchEnd(1, 7), 3);
}

TEST(UserSuggestionCards, CardIdsByType) {
  // 4294967401 is 2^32 + 105, so an identifier squeezed through 32 bits would come out as 105.
  EXPECT_EQ(CardIds(2, "4294967401")->UserID, 4294967401LL);
  // Type 2 fills the user identifier and type 1 the account identifier; the other stays 0. Text
  // that is not a number gives no value at all, not a pair of zeros.
  EXPECT_EQ(CardIds(2, "2101")->AccountID, 0);
  EXPECT_EQ(CardIds(1, "1101")->AccountID, 1101);
  EXPECT_EQ(CardIds(1, "1101")->UserID, 0);
  EXPECT_FALSE(CardIds(2, "abc"));
  EXPECT_FALSE(CardIds(2, ""));
}

TEST(UserSuggestionCards, RequestSlots) {
  // Starts as twelve empty strings, so the comparison also fixes the length and the emptiness of
  // slots 5 to 11.
  QStringList expected(12);
  expected[0] = "0";
  expected[1] = "2101";
  expected[2] = "1";
  expected[3] = "1001";
  expected[4] = "2001";
  EXPECT_EQ(CardInfosSlots({0, 2101}, {1001, 2001, 1}), expected);
}

// The text depends on viewer, page and relation, the action on viewer and page alone. Hence a
// person already related to a person has an empty text while the action remains Invite: callers
// must go by the text to know whether there is a button to show.
TEST(UserSuggestionCards, RelationButtonTable) {
  struct Case {
    int viewer, page, relation;
    const char* text;
    TRelationAction action;
  };
  const Case cases[] = {
      {0, 0, 0, "Invite", TRelationAction::Invite},
      {0, 0, 1, "", TRelationAction::Invite},
      {0, 1, 0, "Subscribe", TRelationAction::Subscribe},
      {0, 2, 1, "Unsubscribe", TRelationAction::Subscribe},
      {1, 0, 0, "View", TRelationAction::None},
      {1, 0, 3, "", TRelationAction::None},
      {1, 1, 0, "Subscribe", TRelationAction::Subscribe},
      {2, 1, 1, "Unsubscribe", TRelationAction::Subscribe},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RelationButtonText(c.viewer, c.page, c.relation), QString(c.text))
        << c.viewer << c.page << c.relation;
    EXPECT_EQ(RelationAction(c.viewer, c.page), c.action) << c.viewer << c.page;
  }
  EXPECT_EQ(SubscriptionText(true), "Unsubscribe");
  EXPECT_EQ(SubscriptionText(false), "Subscribe");
}

QStringList CardReply() {
  QStringList r(30);
  r[0] = "Awa";
  r[1] = "Senegal";
  r[2] = "Dakar";
  // The numeric slots get a readable "0" first, because an unreadable number can fail the card.
  // Slots 6 and 7 are overwritten just below, so this loop has to come before them.
  for (int slot : {3, 6, 7, 8, 18, 19, 20}) r[slot] = "0";
  r[6] = "1101";
  r[7] = "4294967401";
  // Day, month, year. With 14 in first place a month-first reading cannot produce a date, which is
  // what the locale test relies on.
  r[15] = "14/3/1990";
  r[21] = "2101";
  r[22] = "2";
  r[23] = "Online";
  r[24] = "1";
  r[25] = "1";
  r[26] = "1";
  r[27] = "10.0.0.5:5060";
  r[28] = "1.2.3.4:5060";
  r[29] = "1/2/2020";
  return r;
}

bool Read(const QStringList& reply, core::home::TZRSocialPageInfos& infos) {
  return core::home::ReadCardPageInfos(core::Reply(reply), settings::FormatSettings::Invariant(),
                                       infos);
}

TEST(UserSuggestionCards, ReaderTakesTheCardOrder) {
  core::home::TZRSocialPageInfos infos;
  ASSERT_TRUE(Read(CardReply(), infos));
  EXPECT_TRUE(infos.Loaded);
  EXPECT_EQ(infos.HolderName, "Awa");
  EXPECT_EQ(infos.ZRUserHeader.AccountID, 1101);
  // The account comes from slot 6, the user from slot 21 and the profile picture from slot 7; the
  // three values differ so that a swap shows.
  EXPECT_EQ(infos.ZRUserHeader.UserID, 2101);
  EXPECT_EQ(infos.ZRUserHeader.UserProfileImageID, 4294967401LL);
  EXPECT_EQ(infos.ZRUserHeader.UserGender, 2);
  EXPECT_EQ(infos.Relation, 1);
  EXPECT_EQ(infos.ZRUserHeader.SIPPublicEndPoint, "1.2.3.4:5060");
  EXPECT_EQ(infos.DateRegistered, "1/2/2020");
}

TEST(UserSuggestionCards, ReaderGuardsOnlyTheOnlineGroup) {
  // Slot 24 unreadable: the group stops, but the registration date (read
  // before it) and slot 21 (after it) still count.
  QStringList r = CardReply();
  r[24] = "x";
  core::home::TZRSocialPageInfos infos;
  // A marker no reply holds: if 9 survives, the reader left the field alone instead of resetting
  // it.
  infos.Relation = 9;
  ASSERT_TRUE(Read(r, infos));
  EXPECT_EQ(infos.Relation, 9);
  EXPECT_EQ(infos.DateRegistered, "1/2/2020");
  EXPECT_EQ(infos.ZRUserHeader.UserGender, 2);
  // Gender unreadable: 1.
  r = CardReply();
  r[22] = "?";
  // The same infos still hold gender 2 from the read above, so getting 1 proves the fallback is
  // written and not merely left over.
  ASSERT_TRUE(Read(r, infos));
  EXPECT_EQ(infos.ZRUserHeader.UserGender, 1);
  // Outside the group a bad identifier or a short reply fails the card.
  for (int slot : {6, 21}) {
    r = CardReply();
    r[slot] = "x";
    core::home::TZRSocialPageInfos failed;
    EXPECT_FALSE(Read(r, failed)) << slot;
    EXPECT_FALSE(failed.Loaded);
  }
  core::home::TZRSocialPageInfos shortReply;
  // Cuts off slot 29 alone, the registration date: 29 slots are one too few, even though the
  // identifiers are all present.
  EXPECT_FALSE(Read(CardReply().mid(0, 29), shortReply));
}

TEST(UserSuggestionCards, BirthDateReadsTheSameOnEveryLocale) {
  for (const char* name : {"C", "en_US", "fr_FR"}) {
    const settings::FormatSettings regional = settings::FormatSettings::FromLocale(QLocale(name));
    core::home::TZRSocialPageInfos infos;
    ASSERT_TRUE(core::home::ReadCardPageInfos(core::Reply(CardReply()), regional, infos)) << name;
    // The regional format only shapes the output. The reply's 14/3/1990 must be read as 14 March
    // under each locale, then written in that locale's short form.
    EXPECT_EQ(infos.DateOfBirth, QDate(1990, 3, 14).toString(regional.ShortDateFormat)) << name;
  }
}

}  // namespace
}  // namespace zr::social::feed
