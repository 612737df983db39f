// The home family's requests without a window: slots of every command, the
// tiles read from a list reply, page information and its "About" values,
// and what a sign-in reply does to the session.
#include <gtest/gtest.h>

#include <QSettings>

#include "core/home/AppletList.h"
#include "core/home/SessionRequests.h"
#include "core/home/SocialPageInfos.h"
#include "core/login/Login.h"
#include "core/signin/SignOut.h"
#include "platform/settings/Settings.h"
#include "tests/core/FakeSecretStore.h"
#include "tests/support/TempDataDir.h"

namespace zr::core::home {
namespace {

// Builds a list of empty slots and fills in the given positions, so a comparison also proves that
// every slot not named is empty. Each index must be below count, because the list does not grow on
// assignment.
QStringList Slots(int count, std::initializer_list<std::pair<int, QString>> filled) {
  QStringList slotList;
  for (int i = 0; i < count; ++i) slotList << QString();
  for (const auto& [index, text] : filled) slotList[index] = text;
  return slotList;
}

TEST(AppletList, SlotsCarryAccountRowsAndBlock) {
  EXPECT_EQ(AppletListSlots(1001, 0), Slots(22, {{0, "1001"}, {3, "0"}, {11, "999"}, {12, "0"}}));
  // A negative block number is passed on as it is, not raised to zero.
  EXPECT_EQ(AppletListSlots(1001, -1).value(12), "-1");
}

TEST(AppletList, TilesFromColumnsWith64BitIdentifiers) {
  // Each slot holds one column, with a backquote after every value, and tile i takes the i-th
  // value of each column. The second identifier is 2^33 + 1, which would shrink to 1 if it were
  // cut to 32 bits.
  QStringList reply = Slots(22, {{0, "3"},
                                 {1, "901`8589934593`903`"},
                                 {2, "Shop`Survey`Votes`"},
                                 {5, "*801#`*802#`*803#`"},
                                 {9, "9101``0`"},
                                 {19, "2"}});
  const auto list = ReadAppletList(Reply(reply));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->NBCount, 3);
  EXPECT_EQ(list->NBBlock, 2);
  const auto tiles = AppletTiles(*list);
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_EQ(tiles[1].NEng, 8589934593LL);
  EXPECT_EQ(tiles[1].Name, "Survey");
  EXPECT_EQ(tiles[2].TerminalLink, "*803#");
  // Icon "" and "0" keep the default picture.
  EXPECT_EQ(tiles[0].IconID, 9101);
  EXPECT_EQ(tiles[1].IconID, 0);
  EXPECT_EQ(tiles[2].IconID, 0);
}

TEST(AppletList, UnreadableOrOversizedCounts) {
  // A count that is no number, or a reply without slots, gives no list at all, unlike a count that
  // is merely out of range.
  EXPECT_FALSE(ReadAppletList(Reply(QStringList{"x"})));
  EXPECT_FALSE(ReadAppletList(Reply()));
  // Out-of-range counts are clamped instead: two billion becomes the block limit, although the
  // column holds a single value, and -5 becomes 0. Code that loops over NBCount relies on this.
  const auto huge = ReadAppletList(Reply(QStringList{"2000000000", "1`"}));
  ASSERT_TRUE(huge);
  EXPECT_EQ(huge->NBCount, kAppletRowsPerBlock);
  EXPECT_EQ(ReadAppletList(Reply(QStringList{"-5"}))->NBCount, 0);
}

TEST(AppletList, FlowFactorAndSearch) {
  EXPECT_DOUBLE_EQ(FlowHeightFactor(0), 1.0);
  // The value for 4 agrees with 1 + 4/3, so the fraction must not be lost to integer division.
  EXPECT_NEAR(FlowHeightFactor(4), 2.3333333, 1e-6);
  // A search matches anywhere in the name and ignores case, also outside ASCII, as the last case
  // shows.
  struct Case {
    const char* name;
    const char* search;
    bool match;
  } cases[] = {{"Shop payments", "PAY", true},
               {"Shop payments", "ments", true},
               {"Shop payments", "shop", true},
               {"Shop payments", "survey", false},
               {"Ça va", "ÇA", true}};
  for (const Case& c : cases)
    EXPECT_EQ(AppletNameMatches(QString::fromUtf8(c.name), QString::fromUtf8(c.search)), c.match)
        << c.name << " / " << c.search;
}

TEST(PageInfos, SlotsAndMapping) {
  EXPECT_EQ(PageInfosSlots({1001, 2001, 1, {1001, 2001}}),
            Slots(12, {{0, "1001"}, {1, "2001"}, {2, "1"}, {3, "1001"}, {4, "2001"}}));
  QStringList reply = Slots(30, {{0, "Demo Shop"},
                                 {1, "Cameroon"},
                                 {2, "Douala"},
                                 {3, "77"},
                                 {6, "1001"},
                                 {7, "88"},
                                 {8, "1"},
                                 {15, "14/03/2019"},
                                 {22, "2"},
                                 {24, "x"},
                                 {29, "late"}});
  TZRSocialPageInfos infos;
  // Planted before the read, so the check below can tell a value left alone from one that was
  // reset.
  infos.Relation = 5;
  settings::FormatSettings regional;
  // Differs from the reply's day/month/year order on purpose, so that 14/03/2019 has to be
  // converted to 2019-03-14.
  regional.ShortDateFormat = "yyyy-MM-dd";
  ReadPageInfos(Reply(reply), 2001, regional, infos);
  // Loaded is set even though the reading stops at slot 24.
  EXPECT_TRUE(infos.Loaded);
  EXPECT_EQ(infos.ZRUserHeader.AccountHolderName, "Demo Shop");
  EXPECT_EQ(infos.ZRUserHeader.AccountProfileImageID, 77);
  EXPECT_EQ(infos.ZRUserHeader.UserProfileImageID, 88);
  // The reply is read for user 2001, and this identifier comes from the call's argument; no slot
  // of the reply holds it.
  EXPECT_EQ(infos.ZRUserHeader.UserID, 2001);
  EXPECT_EQ(infos.DateOfBirth, "2019-03-14");
  EXPECT_EQ(infos.ZRUserHeader.UserGender, 2);
  // Slot 24 is no number: it and the slots after it keep their values.
  EXPECT_EQ(infos.Relation, 5);
  EXPECT_EQ(infos.DateRegistered, "");

  TZRSocialPageInfos noGender;
  // An unreadable gender falls back to 1 and does not keep the earlier 7, unlike Relation above.
  noGender.ZRUserHeader.UserGender = 7;
  ReadPageInfos(Reply(Slots(30, {{22, "?"}})), 1, regional, noGender);
  EXPECT_EQ(noGender.ZRUserHeader.UserGender, 1);
}

TEST(PageInfos, AboutValuesForPersonalAndBusinessAccounts) {
  TZRSocialPageInfos infos;
  infos.CountryName = "Cameroon";
  infos.City = "Douala";
  infos.AddressLine1 = "12 Rue";
  infos.AddressLine2 = "Akwa";
  infos.Telephone1 = "+237 1";
  infos.DateOfBirth = "14/03/2019";
  infos.BusinessSector = "Retail";
  // A personal account shows only day and month of the birth date, leaving out the year, and hides
  // the business sector although one is set.
  infos.AccountType = 0;
  TAboutValues personal = AboutValues(infos, 1001, 2001);
  EXPECT_EQ(personal.Location, "Cameroon -> Douala");
  EXPECT_EQ(personal.Address, "12 Rue / Akwa");
  EXPECT_EQ(personal.Telephone, "+237 1");
  EXPECT_EQ(personal.BirthLabel, "Birth");
  EXPECT_EQ(personal.Birth, "14/03");
  EXPECT_FALSE(personal.BusinessSectorVisible);
  EXPECT_EQ(personal.AccountID, "1001");
  // Only the account type changes, so every difference below comes from it: the same date is now
  // shown in full as the creation date.
  infos.AccountType = 2;
  TAboutValues business = AboutValues(infos, 1001, 2001);
  EXPECT_EQ(business.BirthLabel, "Created");
  EXPECT_EQ(business.Birth, "14/03/2019");
  EXPECT_TRUE(business.BusinessSectorVisible);
  EXPECT_EQ(business.BusinessSector, "Retail");
}

TEST(SessionRequests, SlotsOfEveryForm) {
  EXPECT_EQ(LogoutSlots({2001, 1001, 55001, 4242}),
            Slots(12, {{0, "2001"}, {3, "1001"}, {4, "55001"}, {5, "4242"}}));
  // The saved text is filled in here although the flag is off, to prove that it stays out of the
  // slots. Slot 6 is then "0", and a linked user of 0 leaves slot 9 empty.
  TPasswordSignIn plain{"demo", "pw", false, "saved", 0};
  EXPECT_EQ(PasswordSignInSlots(plain),
            Slots(22, {{0, "demo"}, {1, "pw"}, {3, "33"}, {4, "1"}, {5, "0"}, {6, "0"}}));
  // With the flag on, slot 6 turns to "1" and the saved text travels in slot 7; the linked user
  // goes to slot 9.
  TPasswordSignIn saved{"demo", "pw", true, "saved", 7};
  EXPECT_EQ(PasswordSignInSlots(saved), Slots(22, {{0, "demo"},
                                                   {1, "pw"},
                                                   {3, "33"},
                                                   {4, "1"},
                                                   {5, "0"},
                                                   {6, "1"},
                                                   {7, "saved"},
                                                   {9, "7"}}));
  // A linked user past 32 bits keeps its whole identifier.
  TPasswordSignIn linked{"demo", "pw", false, "", 4294967397LL};
  // This is 2^32 + 101, which a 32-bit conversion would turn into user 101.
  EXPECT_EQ(PasswordSignInSlots(linked).value(9), "4294967397");
  EXPECT_EQ(AuthenticationSlots("u", "p", true),
            Slots(12, {{0, "u"}, {1, "p"}, {3, "33"}, {4, "1"}, {5, "0"}, {8, "1"}}));
  // When the flag is off, slot 8 is left empty and not set to "0".
  EXPECT_EQ(AuthenticationSlots("u", "p", false).value(8), "");
  EXPECT_EQ(DocumentsReceiverSlots(1001), Slots(12, {{0, "1001"}, {1, "0"}}));
}

TEST(SessionRequests, AuthenticationAndDocumentsReplies) {
  // The fourth slot has 300 characters, of which TypeResult keeps 255. The first identifier is
  // again too large for 32 bits.
  const auto result = AuthenticationResult(Reply({"OK", "8589934593", "2001", QString(300, 'x')}));
  EXPECT_TRUE(result.ResultBoolean);
  EXPECT_EQ(result.ResultInteger, 8589934593LL);
  EXPECT_EQ(result.ResultInteger1, 2001);
  EXPECT_EQ(result.TypeResult.size(), 255);
  const auto receiver = ReadDocumentsReceiver(Reply({"OK", "msg", "2101", "Awa"}));
  EXPECT_TRUE(receiver.Ok);
  EXPECT_EQ(receiver.ContactUserID, 2101);
  EXPECT_EQ(receiver.ContactName, "Awa");
  // A refusal may consist of one slot, so the missing identifier and name must not be needed to
  // read it.
  EXPECT_FALSE(ReadDocumentsReceiver(Reply({"NO"})).Ok);
}

// Login() is one session shared by the tests, so the fixture initialises it before each one and
// signs it out afterwards.
class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fake store has to be in place before Initialise, so that any secret used from then on
    // goes through it.
    Login().SetSecretStore(secrets);
    Login().Initialise();
  }
  void TearDown() override {
    // Signing out comes first, while the fake store is still attached; only then is the store
    // taken away.
    Login().SetNoUserConnected();
    Login().SetSecretStore({});
  }
  test::TempDataDir dataDir;
  std::shared_ptr<test::FakeSecretStore> secrets = std::make_shared<test::FakeSecretStore>();
};

TEST_F(SessionTest, UserLoginOutcomes) {
  TLogin& session = Login();
  // A marker text: both the missing answer and the first refusal must leave it untouched.
  QString message = "before";
  EXPECT_EQ(ApplyUserLogin(session, RequestResult(RequestError{}), "u", "p", message),
            TSignInOutcome::NoAnswer);
  // Leaves an old account in the identity, so the refusal below can be seen to clear it.
  session.Identity.Edit([](TSessionIdentity& id) { id.AccountID = 9; });
  // The refusal text is the password itself, "p", as when a server echoes its input; keeping it
  // would put the password into a message.
  EXPECT_EQ(ApplyUserLogin(session, Reply({"NO", "p"}), "u", "p", message),
            TSignInOutcome::Refused);
  EXPECT_EQ(message, "before") << "a refusal text equal to the password is not kept";
  EXPECT_EQ(session.Identity.Get().AccountID, 0);
  // The cleared state is not zero throughout: these two fields go back to -1.
  EXPECT_EQ(session.Identity.Get().RootUser, -1);
  EXPECT_EQ(session.Identity.Get().AccountBusinessSector, -1);
  EXPECT_EQ(ApplyUserLogin(session, Reply({"NO", "Invalid"}), "u", "p", message),
            TSignInOutcome::Refused);
  EXPECT_EQ(message, "Invalid");
  // A non-numeric slot 2 stops the reading after the account name.
  EXPECT_EQ(
      ApplyUserLogin(session, Reply({"OK", "Demo Shop", "abc", "2001"}), "demo", "pw", message),
      TSignInOutcome::SignedIn);
  EXPECT_TRUE(session.UserConnected);
  EXPECT_EQ(session.Identity.Get().AccountName, "Demo Shop");
  EXPECT_EQ(session.Identity.Get().UserLogin, "demo");
  // The 2001 in slot 3 is never reached, yet the sign-in stands, because "OK" in slot 0 decides
  // the outcome.
  EXPECT_EQ(session.Identity.Get().UserID, 0);
}

TEST_F(SessionTest, SignOutLeavesANewerSessionAlone) {
  TLogin& session = Login();
  session.UserConnected = true;
  session.Identity.Edit([](TSessionIdentity& id) { id.AccountID = 1001; });
  session.SaveQRSession({"code", "sid", "12"});
  // The ticket belongs to the session as it is now. CompleteSignOut compares it with the session's
  // present state, so a sign-out that finishes late cannot end a session begun in between.
  const signin::TSignOutTicket stale = signin::BeginSignOut(session, true);
  ++session.SignInCount;  // the linked account signed in meanwhile
  // A stale ticket must change nothing: the user stays connected and the saved QR session is kept.
  EXPECT_FALSE(signin::CompleteSignOut(session, stale));
  EXPECT_TRUE(session.UserConnected);
  EXPECT_FALSE(session.SavedQRSession().QRCode.isEmpty());

  session.AutoLoginEnabled = 0;
  // Stored first so that its removal can be observed: with automatic sign-in off, the sign-out
  // must not leave the password behind.
  session.SaveAutoLoginPwd("secret");
  // A ticket taken now matches the current sign-in count, so this sign-out goes through.
  EXPECT_TRUE(signin::CompleteSignOut(session, signin::BeginSignOut(session, true)));
  EXPECT_FALSE(session.UserConnected);
  EXPECT_TRUE(session.JustDisconnected);
  EXPECT_TRUE(session.SavedQRSession().QRCode.isEmpty());
  EXPECT_TRUE(session.AutoLoginPwd().isEmpty());
  EXPECT_EQ(session.Identity.Get().AccountID, 1001) << "release-only keeps the session's data";
  // The flag is read under its key in the ini file and not from the session object, because it has
  // to be kept among the settings.
  EXPECT_EQ(QSettings(settings::Settings::instance().ConfigFilePath(), QSettings::IniFormat)
                .value("Parameters/LastUserDisconnected")
                .toInt(),
            1);
  // With false, the sign-out also clears the identity, so the account goes from 1001 to 0.
  EXPECT_TRUE(signin::CompleteSignOut(session, signin::BeginSignOut(session, false)));
  EXPECT_EQ(session.Identity.Get().AccountID, 0);
}

}  // namespace
}  // namespace zr::core::home
