// The flags, user record and users list slots and readers, without windows.
#include <gtest/gtest.h>

#include <QLocale>

#include "core/request/CommandTable.h"
#include "wallet/users/UserRequests.h"

namespace zr::wallet {
namespace {

// Checks the conversions between slot lists and records: builders turn values into request slots,
// and readers turn a reply into a result or into nothing. UserReply fills most slots with their
// own number, so a value like "46" tells which slot it was read from. Some fields sit at other
// positions in the request than in the reply, so the save tests check positions one by one. This
// list repeats the flag positions by hand, apart from the table under test, and must stay in
// ascending order.
const std::vector<int> kFlagSlots = {18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32,
                                     33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 50, 51, 52};

QStringList Reply(int size, const QString& fill = {}) {
  return QStringList(size, fill);
}

// A complete user reply: every slot up to 56 filled with its own number.
QStringList UserReply() {
  QStringList r;
  for (int i = 0; i <= 56; ++i) r << QString::number(i);
  // Slots 19 and 20 are both 1 as numbers, but just the exact text "1" counts as set, so the
  // second flag must read as off.
  r[19] = "1";
  r[20] = "01";
  r[48] = "";
  r[53] = "9000000000";  // beyond 32 bits
  r[54] = "2";
  r[55] = "3";
  r[56] = "+237";
  return r;
}

TEST(PrivilegeAlertSlotsTest, TheTableHoldsEachFlagSlotOnce) {
  std::vector<int> found;
  for (const auto& row : kPrivilegeAlertSlots) found.push_back(row.Slot);
  // The table has its own row order, so the slots are sorted before comparing. A slot listed twice
  // or left out makes the two lists differ.
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, kFlagSlots);
  EXPECT_EQ(kPrivilegeAlertSlots[kFirstAlertRow].Slot, 32);
}

TEST(PrivilegeAlertSlotsTest, OnlyExactlyOneSetsAFlag) {
  // Size 53 makes 52 the last index, which is also the highest flag slot.
  QStringList r = Reply(53);
  const char* texts[] = {"1", "true", " 1", "01", "", "1 "};
  const bool set[] = {true, false, false, false, false, false};
  // The six texts go into the first six flag slots, 18 to 23. FlagRow later turns each slot into
  // its row in the flags.
  for (int i = 0; i < 6; ++i) r[kFlagSlots[size_t(i)]] = texts[i];
  const auto flags = ReadFlags(core::Reply(r));
  ASSERT_TRUE(flags);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ((*flags)[size_t(FlagRow(kFlagSlots[size_t(i)]))], set[i]) << texts[i];

  r.removeLast();  // no slot 52: no flags at all
  EXPECT_FALSE(ReadFlags(core::Reply(r)));
}

TEST(UserRequestsTest, TheAccountFlagsSaveSendsSixtySlots) {
  EXPECT_EQ(PrivAlertInfosSlots(1001), (QStringList{"1001", "", "", ""}));
  TFlagValues flags{};
  flags[size_t(FlagRow(27))] = true;
  const QStringList s = PrivAndAlertsUpdateSlots(1001, "Demo Shop", flags);
  ASSERT_EQ(s.size(), 60);
  EXPECT_EQ(s[0], "1001");
  EXPECT_EQ(s[1], "Demo Shop");
  for (int i = 2; i < 60; ++i) {
    const bool flag = std::find(kFlagSlots.begin(), kFlagSlots.end(), i) != kFlagSlots.end();
    // A flag that is off is sent as "0", while a slot that holds no flag stays empty: s[28] is "0"
    // and s[31] is "".
    EXPECT_EQ(s[i], !flag ? "" : i == 27 ? "1" : "0") << i;
  }
}

TEST(UserRequestsTest, AUserRecordReadsWholeOrNotAtAll) {
  const auto user = ReadAccountUser(core::Reply(UserReply()));
  ASSERT_TRUE(user);
  EXPECT_EQ(user->CardSN, "1");
  EXPECT_EQ(user->FingerPrint[4], "6");
  EXPECT_EQ(user->Login, "46");
  EXPECT_TRUE(user->Flags[size_t(FlagRow(19))]);
  EXPECT_FALSE(user->Flags[size_t(FlagRow(20))]);
  EXPECT_EQ(user->ProfileImageID, 9000000000LL);
  EXPECT_EQ(user->Gender, 2);
  EXPECT_EQ(user->Marital, 3);
  EXPECT_EQ(user->TelCode, "+237");
  EXPECT_EQ(user->Certified, "");

  QStringList noTelCode = UserReply();
  // Takes away slot 56, the calling code, which a reply may leave out and still be read.
  noTelCode.removeLast();
  EXPECT_TRUE(ReadAccountUser(core::Reply(noTelCode)));
  // These three are read as numbers, and one that is not a number rejects the whole record.
  for (int slot : {53, 54, 55}) {
    QStringList r = UserReply();
    r[slot] = "x";
    EXPECT_FALSE(ReadAccountUser(core::Reply(r))) << slot;
  }
  // Keeps slots 0 to 54, so slot 55 is gone and the record is refused, unlike the cut of slot 56
  // above.
  QStringList cut = UserReply().mid(0, 55);
  EXPECT_FALSE(ReadAccountUser(core::Reply(cut)));
  EXPECT_FALSE(ReadAccountUser(core::RequestError{}));
}

TEST(UserRequestsTest, ASaveSendsTheRecordAndTheRequestOnlySlots) {
  TUserUpdate update{"2002", *ReadAccountUser(core::Reply(UserReply())), 1001, 1};
  // Differs from the "+237" of the reply, so slot 57 proves that the edited record is sent.
  update.User.TelCode = "+225";
  const QStringList s = UserUpdateSlots(update);
  ASSERT_EQ(s.size(), 65);
  EXPECT_EQ(s[0], "2002");
  for (int i = 1; i <= 17; ++i) EXPECT_EQ(s[i], QString::number(i)) << i;
  EXPECT_EQ(s[19], "1");
  EXPECT_EQ(s[20], "0");
  EXPECT_EQ(s[31], "31");
  EXPECT_EQ(s[45], "45");
  EXPECT_EQ(s[46], "46");
  EXPECT_EQ(s[47], "0");
  EXPECT_EQ(s[48], "1001");
  // The request places these one slot lower than the reply: 54 goes to 53 and 55 to 54. The
  // calling code moves the other way, from 56 to 57.
  EXPECT_EQ(s[53], "2");
  EXPECT_EQ(s[54], "3");
  EXPECT_EQ(s[55], "1");
  EXPECT_EQ(s[56], "1001");
  EXPECT_EQ(s[57], "+225");
  for (int i : {44, 49, 58, 59, 60, 61, 62, 63, 64}) EXPECT_EQ(s[i], "") << i;
}

// Dates travel as the picker gave them: no locale reshapes them.
TEST(UserRequestsTest, DatesGoBackAsTheyCameUnderAnyLocale) {
  QStringList r = UserReply();
  // "4/11/1996" can be read day first or month first and "30/9/2028" cannot, so a locale that
  // parsed and rewrote them would show up.
  r[9] = "4/11/1996";
  r[14] = "30/9/2028";
  r[31] = "31/12/2027";
  for (const char* name : {"C", "en_US", "fr_FR"}) {
    QLocale::setDefault(QLocale(name));
    const QStringList s = UserUpdateSlots({"2002", *ReadAccountUser(core::Reply(r)), 1001, 1});
    EXPECT_EQ(s[9], "4/11/1996") << name;
    EXPECT_EQ(s[14], "30/9/2028") << name;
    EXPECT_EQ(s[31], "31/12/2027") << name;
  }
  // The default locale belongs to the whole process, so it is set back to C for the tests that
  // follow.
  QLocale::setDefault(QLocale::c());
}

TEST(UserRequestsTest, UsersListNewUserAndDelete) {
  EXPECT_EQ(UsersListSlots(1001, 1), (QStringList{"1001", "1", "", ""}));
  // The first slot is the number of users, and each later slot is a column whose values end with a
  // backtick.
  const auto rows = ReadUsersList(
      core::Reply({"2", "demo`awa`", "Mballa`Ndiaye`", "Jean`Awa`", "d1`d2`", "2001`2002`"}));
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[1].Login, "awa");
  EXPECT_EQ((*rows)[1].UserID, "2002");
  // No users is a valid empty list and not a failed read, so the result can be dereferenced.
  EXPECT_EQ(ReadUsersList(core::Reply({"0", "", "", "", "", ""}))->size(), 0u);

  // The blanks around the login are sent as typed.
  EXPECT_EQ(NewUserSlots(" kofi ", "pw", 1001), (QStringList{" kofi ", "pw", "1001", "", ""}));
  const auto created = ReadNewUser(core::Reply({"OK", "Created", "2003"}));
  ASSERT_TRUE(created);
  EXPECT_TRUE(created->Ok);
  EXPECT_EQ(created->UserID, 2003);
  // An "OK" without a user number is not accepted as a created user.
  EXPECT_FALSE(ReadNewUser(core::Reply({"OK", "Created", ""})));

  EXPECT_EQ(DeleteUserSlots("2003", "kofi", "Demo Shop", 1001),
            (QStringList{"2003", "kofi", "Demo Shop", "1001", ""}));
}

// Templates, card serials and passwords never reach a log or a disk cache.
TEST(UserRequestsTest, CommandsCarryingSecretsAreDeclaredSo) {
  struct Row {
    const char* Name;
    bool Changes, SecretRequest, SecretReply;
  } rows[] = {
      {kPrivAlertInfosCommand, false, false, false},
      {kPrivAndAlertsUpdateCommand, true, false, false},
      {kUserInfosCommand, false, false, true},
      {kUserUpdateCommand, true, true, false},
      {kUsersListCommand, false, false, false},
      {kNewUserCommand, true, true, false},
      {kDeleteUserCommand, true, false, false},
  };
  for (const Row& r : rows) {
    const core::TCommandRow* row = core::FindCommand(r.Name);
    // Stops the test for an unknown command, since the row is dereferenced below.
    ASSERT_TRUE(row) << r.Name;
    EXPECT_EQ(row->Effect == core::CommandEffect::Changes, r.Changes) << r.Name;
    EXPECT_EQ(row->SecretInRequest, r.SecretRequest) << r.Name;
    EXPECT_EQ(row->SecretInReply, r.SecretReply) << r.Name;
    // Keeping in the cache depends on the two secret flags and not on Changes: the account flags
    // update changes data, yet it is expected to be allowed.
    EXPECT_EQ(core::CacheMayKeep(r.Name), !r.SecretRequest && !r.SecretReply) << r.Name;
  }
}

}  // namespace
}  // namespace zr::wallet
