// Registration and account information without windows: the time-zone list,
// the order of the save checks and the slots each save sends.
#include <gtest/gtest.h>

#include "tests/support/core/PinnedRegional.h"
#include "tests/wallet/ExpectSlots.h"
#include "wallet/account/AccountRequests.h"

namespace zr::wallet {
namespace {

using test::ExpectSlots;

// Checks the plain functions that turn account fields into request slots, judge them before a save
// and read the replies, with no window or simulator involved. This helper builds a business
// account that passes the save checks. The tests start from it and change what they are about, so
// an expected result depends on a few visible lines. Changing a value here therefore shifts the
// expected slots of several tests.
TAccountBasics MboaFoods() {
  TAccountBasics a;
  a.Name = "Mboa Foods";
  a.Country = "Cameroon";
  a.CountryCode = "CM";
  a.City = "Douala";
  a.Currency = "XAF";
  // Day and month differ, so a swapped order would show: 1 February must go out as "1/2/2020".
  a.Birth = QDate(2020, 2, 1);
  a.Kind = TAccountKind::Business;
  a.Sector = "Food and drinks";
  a.SectorID = "3";
  a.TimeZone = "UTC";
  a.Login = "mboa";
  // The two must match for the account to pass; one case below changes the retyped one's case
  // alone.
  a.Password = a.PasswordRetype = "p1";
  a.Sms = "699001122";
  a.EMail = "a@mboa.cm";
  a.TelCode = "237";
  return a;
}

TEST(AccountTimeZones, FortySevenHalfHoursAroundUtc) {
  const QStringList& items = TimeZoneItems();
  // 23 half-hour steps on each side, 00:30 to 11:30, plus UTC itself make 47. The list runs from
  // east to west with UTC at index 23.
  ASSERT_EQ(items.size(), 47);
  EXPECT_EQ(items.front(), "UTC+11:30");
  EXPECT_EQ(items.back(), "UTC-11:30");
  EXPECT_EQ(items.mid(22, 3), (QStringList{"UTC+00:30", "UTC", "UTC-00:30"}));
  EXPECT_TRUE(items.contains("UTC+05:30") && items.contains("UTC-03:00"));

  const struct {
    const char *item, *offset;
  } sent[] = {{"UTC", "0"}, {"UTC+01:00", "+01:00"}, {"UTC-05:30", "-05:30"}};
  // UTC is sent as "0", not as "+00:00".
  for (const auto& c : sent) EXPECT_EQ(TimeZoneOffset(c.item), c.offset) << c.item;

  const struct {
    const char *offset, *item;
  } located[] = {
      {"+01:00", "UTC+01:00"}, {"-03:30", "UTC-03:30"}, {"+00:00", "UTC"}, {"0", "UTC"}, {"", ""},
      {"+13:00", ""},          {"+01:15", ""}};
  // The way back accepts both spellings of zero. An offset outside the list (+13:00) or between
  // its steps (+01:15) gives an empty item instead of the nearest one.
  for (const auto& c : located) EXPECT_EQ(TimeZoneItemOf(c.offset), c.item) << c.offset;
}

TEST(AccountRegistration, SendsThirtyTwoSlotsWithTheDateInThePlatformsFormOnEveryLocale) {
  for (const QLocale& locale : zr::test::RoundTripLocales()) {
    // The date text must not follow the regional settings, so the same slots are expected under
    // each locale.
    zr::test::TPinnedRegional pinned(locale);
    // ExpectSlots also demands that unlisted slots are empty, such as slot 3, since the account
    // has no region. Slot 16 is the offset of "UTC".
    ExpectSlots(RegistrationSlots(MboaFoods()), 32,
                {{0, "Mboa Foods"},
                 {1, "Cameroon"},
                 {2, "CM"},
                 {4, "Douala"},
                 {5, "XAF"},
                 {6, "1/2/2020"},
                 {7, "738986"},
                 {8, "a@mboa.cm"},
                 {10, "1"},
                 {11, "Food and drinks"},
                 {12, "3"},
                 {13, "mboa"},
                 {14, "p1"},
                 {15, "699001122"},
                 {16, "0"},
                 {17, "0"},
                 {18, "237"}});
  }
}

TEST(AccountRegistration, APersonalAccountSendsNoBusinessSlots) {
  TAccountBasics a = MboaFoods();
  // Sector and time zone stay filled in the account, so the empty slots below come from the kind
  // and not from missing values.
  a.Kind = TAccountKind::Personal;
  a.Gender = 2;
  a.Region = "Littoral";
  // The currency may carry its name; just the code in front of it is sent, here "XAF".
  a.Currency = "XAF - Franc CFA";
  const QStringList s = RegistrationSlots(a);
  EXPECT_EQ(s[10], "0");
  EXPECT_TRUE(s[11].isEmpty() && s[12].isEmpty() && s[16].isEmpty());
  EXPECT_EQ(s[3], "Littoral");
  EXPECT_EQ(s[5], "XAF");
  EXPECT_EQ(s[17], "2");
}

TEST(AccountSave, ChecksRunInOrderAndStopAtTheFirstFailure) {
  // Typed as an optional so it can stand beside std::nullopt, which marks a case that may be
  // saved.
  const auto missing = std::optional<QString>("Field value missing...");
  struct Case {
    const char* name;
    std::function<void(TAccountBasics&, TSaveTarget&)> change;
    std::optional<QString> message;
  } cases[] = {
      {"valid", [](auto&, auto&) {}, std::nullopt},
      {"certified own account before anything",
       [](TAccountBasics& a, TSaveTarget& t) {
         // Breaks the name as well, to show that the certified check comes before the one for
         // missing fields.
         a.Name.clear();
         t = {1001, 0, true};
       },
       "This Account is certified. Basic informations can not be updated"},
      {"no city", [](TAccountBasics& a, auto&) { a.City.clear(); }, missing},
      {"no date", [](TAccountBasics& a, auto&) { a.Birth = QDate(); }, missing},
      {"banking", [](TAccountBasics& a, auto&) { a.Kind = TAccountKind::Banking; },
       "Contact Zandorel for banking account creation..."},
      {"update without user skips the rest",
       [](TAccountBasics& a, TSaveTarget& t) {
         // An empty login and a four-letter name would both be refused at registration. They pass
         // here because the target has an account ID but no user.
         a.Login.clear();
         a.Name = "Mboa";
         t.AccountID = 1001;
       },
       std::nullopt},
      {"no telephone", [](TAccountBasics& a, auto&) { a.Sms.clear(); }, missing},
      {"business without sector", [](TAccountBasics& a, auto&) { a.Sector.clear(); }, missing},
      {"business without time zone", [](TAccountBasics& a, auto&) { a.TimeZone.clear(); }, missing},
      {"personal needs neither",
       [](TAccountBasics& a, auto&) {
         // Without the change of kind, the empty sector and time zone would each be refused, as
         // the two cases above show.
         a.Kind = TAccountKind::Personal;
         a.Sector.clear();
         a.TimeZone.clear();
       },
       std::nullopt},
      {"retype differs by case", [](TAccountBasics& a, auto&) { a.PasswordRetype = "P1"; },
       "Password entered are different..."},
      {"bad e-mail", [](TAccountBasics& a, auto&) { a.EMail = "a@"; }, "Invalid email address..."},
      {"five characters", [](TAccountBasics& a, auto&) { a.Name = "Mboas"; },
       "Account name must contain at least 6 characters"},
      {"six characters", [](TAccountBasics& a, auto&) { a.Name = "Mboas1"; }, std::nullopt},
  };
  for (const Case& c : cases) {
    // Fresh copies for each case, so that one change can't leak into the next.
    TAccountBasics a = MboaFoods();
    TSaveTarget target;
    c.change(a, target);
    const auto problem = SaveProblem(a, target);
    EXPECT_EQ(problem ? std::optional(problem->Message) : std::nullopt, c.message) << c.name;
    if (problem) {
      // The certified refusal is titled as a server response although it is decided here, without
      // a request.
      EXPECT_EQ(problem->Title, target.CertifiedOwnAccount ? "Server response" : "Alert") << c.name;
    }
  }
}

TEST(AccountUpdate, SendsTheUserOnlyWhenShownAndNeverTheTelephone) {
  const TAccountBasics a = MboaFoods();
  const QStringList withUser = UpdateBasicsSlots(a, 1001, 1, 2001, true);
  // Index 3 of this part is slot 16. The login is in slot 20, while slots 13 to 15, which hold
  // login, password and telephone at registration, stay empty.
  ExpectSlots(withUser.mid(13), 19,
              {{3, "0"},
               {4, "1001"},
               {5, "1"},
               {6, "2001"},
               {7, "mboa"},
               {8, "p1"},
               {9, "0"},
               {10, "a@mboa.cm"}});
  // The first 13 slots are laid out as in a registration; the two requests differ from slot 13 on.
  EXPECT_EQ(withUser.mid(0, 13), RegistrationSlots(a).mid(0, 13));
  const QStringList alone = UpdateBasicsSlots(a, 1001, 1, 2001, false);
  // From slot 17 on just the account ID and the 1 remain: without the user, even the given 2001 is
  // left out.
  ExpectSlots(alone.mid(17), 15, {{0, "1001"}, {1, "1"}});
}

TEST(AccountAdditional, SavesTwentyFiveSlotsAndReadsSevenFields) {
  const TAccountAdditional fields{"e@x.cm", "BP 1", "L1", "L2", "T1", "T2", "DEMOSHOPLONG"};
  // "DEMOSHOPLONG" has 12 characters and is cut to 11 before it is sent.
  ExpectSlots(UpdateAdditionalSlots(fields, 1001), 25,
              {{0, "e@x.cm"},
               {1, "BP 1"},
               {2, "L1"},
               {3, "L2"},
               {4, "T1"},
               {5, "T2"},
               {6, "DEMOSHOPLON"},
               {17, "1001"}});
  const auto read = ReadAccountAdditional(core::Reply({"e@x.cm", "BP 1"}));
  ASSERT_TRUE(read);
  EXPECT_EQ((*read)[1], "BP 1");
  // A reply with two texts still gives a readable seventh field, which is empty.
  EXPECT_TRUE((*read)[6].isEmpty());
  // A reply with nothing in it is told apart from one with empty fields.
  EXPECT_FALSE(ReadAccountAdditional(core::Reply()));
}

TEST(AccountReplies, RegistrationNamesTheNewAccountAndLookUpsSplitNames) {
  const TAccountSaveReply reply =
      ReadAccountSaveReply(core::Reply({"OK", "Welcome", "5000000001", "x", "", "", "1"}));
  EXPECT_TRUE(reply.Ok);
  // Too large for 32 bits, so the ID has to be held in 64.
  EXPECT_EQ(reply.NewID, 5000000001);
  // Text that is not a number gives 0, not a failed reply.
  EXPECT_EQ(reply.NewID1, 0);
  EXPECT_EQ(reply.Type, "1");
  EXPECT_FALSE(ReadAccountSaveReply(core::Reply()).Answered);

  // The first text is the row count, and a backquote ends each name, so the last one adds no empty
  // entry.
  EXPECT_EQ(ReadPlaceNames(core::Reply({"2", "Littoral`Centre`"})),
            (QStringList{"Littoral", "Centre"}));
  // A row count beyond the names keeps only what came.
  EXPECT_EQ(ReadPlaceNames(core::Reply({"9", "Douala`"})), QStringList{"Douala"});
  // An unreadable count yields no names, even though one was sent.
  EXPECT_TRUE(ReadPlaceNames(core::Reply({"x", "Douala`"})).isEmpty());
}

}  // namespace
}  // namespace zr::wallet
