// The transfer, balance, withdrawal and recharge slots, checks and readers,
// without windows.
#include <gtest/gtest.h>

#include "core/request/CommandTable.h"
#include "tests/wallet/ExpectSlots.h"
#include "wallet/common/NoDefaultCode.h"
#include "wallet/money/BalanceRequests.h"
#include "wallet/money/MoneySlots.h"
#include "wallet/money/RechargeRequests.h"
#include "wallet/money/TransferRequests.h"
#include "wallet/money/WithdrawRequests.h"

namespace zr::wallet {
namespace {

// Checks the money operations as data: builders turn a session and an input struct into a
// slotList, checks return the reason to stop, and readers turn the columns of a reply into rows.
// Session and privileges are built by hand and passed in, so these tests do not depend on the
// shared login. The tables of checks start from one good input and change a copy of it, so a
// result can be traced to what that case changed.
core::TSessionIdentity DemoSession() {
  core::TSessionIdentity s;
  s.AccountID = 1001;
  s.AccountName = "Demo Shop";
  s.UserID = 2001;
  s.UserLogin = "demo";
  return s;
}

// Sets the account half and the user half alike, because a privilege is granted only when both are
// non-zero; 0 or 1 here switches the whole pair.
core::TSessionPrivileges Privileges(int transfer, int withdraw) {
  core::TSessionPrivileges p;
  p.Account.CanTransfer = p.User.CanTransfer = transfer;
  p.Account.CanWithDraw = p.User.CanWithDraw = withdraw;
  return p;
}

using test::ExpectSlots;

TEST(MoneyRequests, TheTransferCarriesTheSessionTheReceiverAndTheCreditType) {
  // The currency is given as the whole list item, and slot 5 must carry only its code, XAF. Sender
  // and user come from the session, in slots 0 to 2 and 8; the receiver's name and ID go to slots
  // 3 and 7.
  const TTransfer t{"Ali Shop", 1042, "2500", "XAF - CFA franc", "", "12345", "3"};
  ExpectSlots(TransferSlots(DemoSession(), t), 32,
              {{0, "1001"},
               {1, "Demo Shop"},
               {2, "demo"},
               {3, "Ali Shop"},
               {4, "2500"},
               {5, "XAF"},
               {7, "1042"},
               {8, "2001"},
               {9, "1"},
               {10, "0"},
               {11, "0"},
               {14, "0"},
               {24, "12345"},
               {26, "0"},
               {27, "3"}});
  // No receiver picked: the platform decides.
  const QStringList none = TransferSlots(DemoSession(), {"", 0, "1", "XAF", "", "1", ""});
  EXPECT_EQ(none[3], "");
  // The missing receiver still travels as "0" and not as an empty slot, while the name beside it
  // is empty.
  EXPECT_EQ(none[7], "0");
}

TEST(MoneyRequests, TransferChecksStopInTheWindowsOrder) {
  const TTransfer good{"Ali Shop", 1042, "2500", "XAF", "", "12345", "3"};
  // Changes a copy, so good stays as it is for the cases that follow.
  const auto with = [&](auto change) {
    TTransfer t = good;
    change(t);
    return t;
  };
  // The cases with two faults fix the order: without both pairs and with amount 0 the transfer
  // privilege is named, and without the withdraw pair and a currency the currency is named. So the
  // transfer pair comes first, then the inputs, then the withdraw pair.
  const struct {
    const char* name;
    core::TSessionPrivileges privileges;
    // An empty code and the code "0" are not the same: the first goes on, the second stops without
    // a message. The amount is not read as a number here, so "-2,5" passes as typed.
    TTransfer transfer;
    TTransferStop stop;
  } cases[] = {
      {"all set", Privileges(1, 1), good, TTransferStop::None},
      {"no transfer pair first", Privileges(0, 0), with([](TTransfer& t) { t.Amount = "0"; }),
       TTransferStop::NoTransferPrivilege},
      {"empty amount", Privileges(1, 1), with([](TTransfer& t) { t.Amount.clear(); }),
       TTransferStop::Silent},
      {"amount 0", Privileges(1, 1), with([](TTransfer& t) { t.Amount = "0"; }),
       TTransferStop::Silent},
      {"code 0", Privileges(1, 1), with([](TTransfer& t) { t.Code = "0"; }), TTransferStop::Silent},
      {"empty code goes", Privileges(1, 1), with([](TTransfer& t) { t.Code.clear(); }),
       TTransferStop::None},
      {"no currency", Privileges(1, 1), with([](TTransfer& t) { t.CurrencyItem.clear(); }),
       TTransferStop::NoCurrency},
      {"withdraw pair after the inputs", Privileges(1, 0),
       with([](TTransfer& t) { t.CurrencyItem.clear(); }), TTransferStop::NoCurrency},
      {"withdraw pair missing", Privileges(1, 0), good, TTransferStop::NoWithdrawPrivilege},
      {"amount as typed", Privileges(1, 1), with([](TTransfer& t) { t.Amount = "-2,5"; }),
       TTransferStop::None},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckTransfer(c.privileges, c.transfer), c.stop) << c.name;
}

// Wraps the slots in the result type the readers take, which can hold an error in place of a
// reply.
core::RequestResult ReplyOf(QStringList slotList) {
  return core::Reply(std::move(slotList));
}

TEST(MoneyRequests, BalancesReadAsNumbersAndEndWithTheFirstThatIsNone) {
  EXPECT_EQ(BalanceSlots(1001, "XAF"), (QStringList{"1001", "XAF", "", "", ""}));
  // The count says four and the third balance does not read: the result is the two good rows and
  // the unreadable one, and the readable 40 after it is left out.
  const auto rows = ReadBalances(ReplyOf({"4", "XAF`EUR`USD`XAF`", "125000`85.50`x`40`",
                                          "Principal`Principal`Calls`Calls`", "71`72`71`71`"}));
  ASSERT_TRUE(rows);
  // The unreadable row comes too, so the window shows that it came; none after it.
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_EQ((*rows)[0].Currency, "XAF");
  EXPECT_EQ((*rows)[0].Balance, 125000);
  EXPECT_EQ((*rows)[1].Balance, 85.5);
  EXPECT_EQ((*rows)[2].Currency, "USD");
  // The balance is absent and not 0, so that an account that really holds nothing can be told from
  // a value that did not read.
  EXPECT_FALSE((*rows)[2].Balance);
  EXPECT_EQ((*rows)[1].CreditType, "Principal");
  EXPECT_EQ((*rows)[1].Operator, "72");

  // No rows is a valid answer and gives an empty list; only a failed request, as checked below,
  // gives no list.
  const auto empty = ReadBalances(ReplyOf({"0", "", "", "", ""}));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  EXPECT_FALSE(ReadBalances(core::RequestResult(core::RequestError{})));
  // Credit types and operators may be missing; the balance still shows.
  const auto bare = ReadBalances(ReplyOf({"1", "XAF`", "125000`", "", ""}));
  ASSERT_TRUE(bare);
  ASSERT_EQ(bare->size(), 1u);
  EXPECT_EQ((*bare)[0].CreditType, "");
  // A count beyond the columns reads the rows they hold, never past their end.
  const auto overlong = ReadBalances(ReplyOf({"9", "XAF`", "1`", "P`", "71`"}));
  ASSERT_TRUE(overlong);
  EXPECT_EQ(overlong->size(), 1u);
}

TEST(MoneyRequests, AccountUsersAreReadAsParallelColumns) {
  EXPECT_EQ(AccountUsersSlots(1042), (QStringList{"1042", "1", "", "", "", "", ""}));
  const auto users =
      ReadAccountUsers(ReplyOf({"2", "ali`sara`", "Ali`Nde`", "Musa`Sara`", "", "3001`3002`"}));
  ASSERT_TRUE(users);
  ASSERT_EQ(users->size(), 2u);
  EXPECT_EQ((*users)[1].UserID, 3002);
  // The item joins one row across three columns: login ali from slot 1, Ali from slot 2 and Musa
  // from slot 3. The user IDs stand in slot 5.
  EXPECT_EQ(AccountUserItem((*users)[0]), "[ali] Ali Musa");
}

TEST(MoneyRequests, TheCashWithdrawalSignsWithTheChosenUser) {
  TCashWithdraw w{1042, "Ali Shop", {"ali", "Ali", "Musa", 3001}, "1500", "XAF", ""};
  // The sides are the other way round than in a transfer: slots 0 to 2 name the account 1042 and
  // its chosen user, and the session's own account goes to slots 3 and 7. The chosen user's ID is
  // in slot 8, the session's user in slots 12 and 13.
  ExpectSlots(CashWithdrawSlots(DemoSession(), w), 15,
              {{0, "1042"},
               {1, "Ali Shop"},
               {2, "ali"},
               {3, "Demo Shop"},
               {4, "1500"},
               {5, "XAF"},
               {7, "1001"},
               {8, "3001"},
               {9, "0"},
               {10, "0"},
               {11, "1"},
               {12, "demo"},
               {13, "2001"}});
}

TEST(MoneyRequests, TheOperatorWithdrawalNamesTheOperatorTwice) {
  const TOperatorWithdraw w{"ZR Wallet", "71", "XAF", "1500", "12345678", "12345"};
  // The operator stands where a transfer has its receiver, name in slot 3 and ID in slot 7, and
  // the ID is repeated in slot 26. The code goes to slot 24 and the phone to slot 25; slot 6 gets
  // three stars, which come from the builder and not from the input.
  ExpectSlots(OperatorWithdrawSlots(DemoSession(), w), 32,
              {{0, "1001"},
               {1, "Demo Shop"},
               {2, "demo"},
               {3, "ZR Wallet"},
               {4, "1500"},
               {5, "XAF"},
               {6, "***"},
               {7, "71"},
               {8, "2001"},
               {9, "0"},
               {10, "0"},
               {11, "1"},
               {12, "demo"},
               {13, "2001"},
               {14, "0"},
               {24, "12345"},
               {25, "12345678"},
               {26, "71"}});
  // The question shows the amount as text already formatted for the user, while slot 4 above
  // carries it as typed, 1500.
  EXPECT_EQ(OperatorWithdrawQuestion("1,500.0", "12345678"),
            "Do you confirm the withdrawal of [1,500.0] to phone number [12345678]?");
}

TEST(MoneyRequests, OperatorWithdrawalChecksStopInTheWindowsOrder) {
  const TOperatorWithdraw good{"ZR Wallet", "71", "XAF", "1500", "12345678", "12345"};
  const auto with = [&](auto change) {
    TOperatorWithdraw w = good;
    change(w);
    return w;
  };
  using S = TOperatorWithdrawStop;
  // The limits sit between neighbouring cases: a phone of 7 digits is refused and one of 8 passes,
  // a code of 4 characters is refused and one of 5 passes. The first case has no transfer
  // privilege and still goes through, so this check asks for the withdraw pair alone.
  const struct {
    const char* name;
    core::TSessionPrivileges privileges;
    TOperatorWithdraw w;
    S stop;
  } cases[] = {
      {"all set", Privileges(0, 1), good, S::None},
      {"amount 0", Privileges(1, 1), with([](auto& w) { w.Amount = "0"; }), S::Silent},
      {"code 0", Privileges(1, 1), with([](auto& w) { w.Code = "0"; }), S::Silent},
      {"no phone", Privileges(1, 1), with([](auto& w) { w.Phone.clear(); }), S::Silent},
      {"no operator", Privileges(1, 1), with([](auto& w) { w.OperatorID.clear(); }), S::Silent},
      {"7-digit phone", Privileges(1, 1), with([](auto& w) { w.Phone = "1234567"; }), S::BadPhone},
      {"4-digit code", Privileges(1, 1), with([](auto& w) { w.Code = "1234"; }), S::BadCode},
      {"letters pass the length check", Privileges(1, 1), with([](auto& w) { w.Code = "abcde"; }),
       S::None},
      {"privileges after the inputs", Privileges(1, 0), good, S::NoPrivilege},
      {"amount no number", Privileges(1, 1), with([](auto& w) { w.Amount = "lots"; }),
       S::BadAmount},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckOperatorWithdraw(c.privileges, c.w), c.stop) << c.name;
}

TEST(MoneyRequests, RechargesJoinCallingCodeAndPhoneAndMarkTheCodeRoad) {
  // Calling code and phone are joined without a separator: 237 and 99001122 become 23799001122 in
  // slot 3.
  const TRechargePlace r{1001, "5000", "237", "99001122", "XAF", "71", "3"};
  ExpectSlots(
      RechargePlaceSlots(DemoSession(), r), 15,
      {{0, "1001"}, {1, "2001"}, {2, "5000"}, {3, "23799001122"}, {4, "XAF"}, {5, "71"}, {6, "3"}});
  // The input holds only account, name and code, so the "3" in slot 8 is set by the builder.
  ExpectSlots(RechargeCodeSlots(DemoSession(), {1001, "Demo Shop", "7788"}), 15,
              {{0, "1001"}, {1, "Demo Shop"}, {2, "2001"}, {3, "demo"}, {4, "7788"}, {8, "3"}});
}

TEST(MoneyRequests, ThePhoneStartsWithTheAlertNumbersLastEightCharacters) {
  // Of the twelve characters the first four are dropped, which leaves 99001122; text of eight
  // characters or fewer must come back whole, as the next two lines check for short and empty
  // text.
  EXPECT_EQ(AlertPhoneTail("237699001122"), "99001122");
  EXPECT_EQ(AlertPhoneTail("12345"), "12345");
  EXPECT_EQ(AlertPhoneTail(""), "");
}

TEST(MoneyRequests, CommandsCarryingCodesOrPasswordsAreSecret) {
  // These commands must stay out of the cache, which would otherwise keep a code or password after
  // its use. A new command that carries one belongs in this list.
  for (const char* command :
       {"USER_CHANGE_PASSWORD", "ZR_CHECK_CODE_ACCESS", "ACCOUNT_TRANSFER_FINAL",
        "ACCOUNT_TRANSFER_NEW", "ACCOUNT_RECHARGE_ZR"})
    EXPECT_FALSE(core::CacheMayKeep(QString::fromLatin1(command))) << command;
  for (const char* command : {"ACCOUNT_BALANCE", "ACCOUNT_USERS_LIST"})
    EXPECT_TRUE(core::CacheMayKeep(QString::fromLatin1(command))) << command;
}

TEST(MoneyRequests, TheNoCodeQuestionFollowsTheMessageAfterTwoLineBreaks) {
  // The mark is compared with its exact case; in small letters it is no mark.
  EXPECT_TRUE(IsNoDefaultCode("NO-DEFAULT-CODE"));
  EXPECT_FALSE(IsNoDefaultCode("no-default-code"));
  EXPECT_EQ(NoDefaultCodeQuestion("No code yet."), "No code yet.\r\n\r\nYES to update code now...");
}

}  // namespace
}  // namespace zr::wallet
