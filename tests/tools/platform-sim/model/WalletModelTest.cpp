// The wallet's commands over the demo model: money lists and balances that
// follow every operation, the input checks that refuse and change nothing,
// users and their secrets.
#include "tests/tools/platform-sim/model/ModelChecks.h"

namespace zr::test::model::wallet {
namespace {

// Slots of a request: `count` empty ones with the given ones set.
QStringList Slots(int count, const std::vector<std::pair<int, QString>>& set) {
  // The count must exceed the highest slot set, because the slots are written by direct index. A
  // slot given twice keeps the later text.
  QStringList s(count);
  for (const auto& [slot, text] : set) s[slot] = text;
  return s;
}

QStringList TransfersAsk(const QString& account, const QString& page, const QString& user = {}) {
  // Slot 6 filters by the user's login, and left empty it keeps everyone's transfers. Slot 10 is
  // the page: "-1" gets the first one, as opening the list does, and "3" the third.
  return Slots(
      22,
      {{0, account}, {1, QStringLiteral("XAF")}, {5, QStringLiteral("1")}, {6, user}, {10, page}});
}

QStringList BalanceAsk(const QString& account) {
  return Slots(5, {{0, account}});
}

// Demo Shop's root user pays `amount` of `bill` from the bill's details.
QStringList BillPaymentAsk(const QString& bill, const QString& amount) {
  // Slot 5, the code, is left empty; the case of a wrong code fills it in.
  return Slots(
      30, {{0, "1001"}, {1, bill}, {2, amount}, {3, "demo"}, {4, "2001"}, {6, "71"}, {7, "XAF"}});
}

// Awa's details saved with a new login, surname and birthday.
QStringList UserUpdateAsk(const QString& login = QStringLiteral("awa.ns")) {
  // Slot 0 is the user changed, slot 46 the login and slot 48 the account the user must belong to.
  // The refused cases below change one of these, or the e-mail in slot 11, and leave the rest
  // valid.
  return Slots(65, {{0, "2002"},
                    {7, "Awa"},
                    {8, "Ndiaye-Sow"},
                    {9, "4/11/1997"},
                    {11, "awa@demo-shop.cm"},
                    {20, "1"},
                    {46, login},
                    {48, "1001"},
                    {53, "2"}});
}

// A transfer of `amount` from Demo Shop by its root user to `receiver`.
QStringList TransferAsk(const QString& amount, const QString& receiver,
                        const QString& code = QStringLiteral("95273")) {
  // Slots 2 and 3 carry a login and a name that match no stored user on purpose: the payer is the
  // user of slot 8, and the paging test checks that the list shows that user's own login. Slot 24
  // is the financial code and slot 27 the credit type, each of which a refused case replaces.
  return Slots(32, {{0, QStringLiteral("1001")},
                    {1, QStringLiteral("Demo Shop")},
                    {2, QStringLiteral("typed-login")},
                    {3, QStringLiteral("typed name")},
                    {4, amount},
                    {5, QStringLiteral("XAF")},
                    {7, receiver},
                    {8, QStringLiteral("2001")},
                    {24, code},
                    {27, QStringLiteral("3")}});
}

// The amount of `currency` a balance reply shows.
QString BalanceOf(const QStringList& reply, const QString& currency) {
  // Slots 1 and 2 are parallel lists, currencies and amounts, so the position found in one picks
  // the cell of the other. A currency that is not listed gives an empty string, which differs from
  // a balance of "0".
  const qsizetype row = Cells(reply.value(1)).indexOf(currency);
  return row < 0 ? QString() : Cells(reply.value(2)).value(row);
}

TEST(WalletModel, EveryIdIsRead) {
  // An entry holds a command, its request with "{id}" in the slot that carries the id, two ids,
  // and a slot with its value. The ids are accounts except for ACCOUNT_USER_INFOS, where they are
  // users. The closing value is "0" in slot 0 save for ACCOUNT_PRIVILEGES_AND_ALERT, which has
  // "NO".
  CheckIdsRead({
      {QStringLiteral("ACCOUNT_BALANCE"),
       BalanceAsk(QStringLiteral("{id}")),
       QStringLiteral("1001"),
       QStringLiteral("1042"),
       {0, QStringLiteral("0")}},
      {QStringLiteral("ACCOUNT_TRANSFERS_LIST"),
       TransfersAsk(QStringLiteral("{id}"), "-1"),
       QStringLiteral("1001"),
       QStringLiteral("5010"),
       {0, QStringLiteral("0")}},
      {QStringLiteral("ACCOUNT_RECHARGES"),
       Slots(32, {{0, QStringLiteral("{id}")}, {10, "-1"}}),
       QStringLiteral("1001"),
       QStringLiteral("1104"),
       {0, QStringLiteral("0")}},
      {QStringLiteral("ACCOUNT_WITHDRAW"),
       Slots(22, {{0, QStringLiteral("{id}")}, {10, "-1"}}),
       QStringLiteral("1001"),
       QStringLiteral("1042"),
       {0, QStringLiteral("0")}},
      {QStringLiteral("ACCOUNT_USERS_LIST"),
       Slots(4, {{0, "{id}"}, {1, "0"}}),
       "1001",
       "1042",
       {0, "0"}},
      {QStringLiteral("ZR_ACCOUNT_USERS"), Slots(2, {{0, "{id}"}}), "1001", "1042", {0, "0"}},
      {QStringLiteral("ACCOUNT_USER_INFOS"), Slots(4, {{0, "{id}"}}), "2001", "2002", {0, "0"}},
      {QStringLiteral("ACCOUNT_PRIV_ALERT_INFOS"),
       Slots(4, {{0, "{id}"}}),
       "1001",
       "1042",
       {0, "0"}},
      {QStringLiteral("ACCOUNT_PRIVILEGES_AND_ALERT"),
       Slots(2, {{0, "{id}"}}),
       "1001",
       "1042",
       {0, "NO"}},
  });
}

TEST(WalletModel, WritesAreReadBack) {
  // Holds just the command's name; the page is chosen by the "-1" in the request.
  const QString transfersPage1 = QStringLiteral("ACCOUNT_TRANSFERS_LIST");
  // An entry is a write, the reply it must get, and the reads that must then show it, each with a
  // slot and a pattern. The caret ties a pattern to the first row and the backtick closes the
  // cell, so "^500`" does not match 5000. The balances all start from 125000: a transfer of 500
  // leaves 124500, the recharge code's 5000 makes 130000, and a withdrawal of 1200 leaves 123800.
  // No entry counts on the money another one moved.
  CheckWritesReadBack({
      {QStringLiteral("transfer"),
       QStringLiteral("ACCOUNT_TRANSFER_FINAL"),
       TransferAsk(QStringLiteral("500"), QStringLiteral("1104")),
       {0, QStringLiteral("OK")},
       {{transfersPage1, TransfersAsk(QStringLiteral("1001"), "-1"), 2, QStringLiteral("^500`")},
        {QStringLiteral("ACCOUNT_BALANCE"), BalanceAsk(QStringLiteral("1001")), 2,
         QStringLiteral("^124500`")},
        {QStringLiteral("ACCOUNT_RECHARGES"), Slots(32, {{0, QStringLiteral("1104")}, {10, "-1"}}),
         2, QStringLiteral("^500`")}}},
      {QStringLiteral("recharge by code"),
       QStringLiteral("ACCOUNT_RECHARGE_ZR"),
       Slots(15, {{0, QStringLiteral("1001")},
                  {2, QStringLiteral("2001")},
                  {4, QStringLiteral("95273")},
                  {8, QStringLiteral("3")}}),
       {0, QStringLiteral("OK")},
       {{QStringLiteral("ACCOUNT_RECHARGES"), Slots(32, {{0, QStringLiteral("1001")}, {10, "-1"}}),
         12, QStringLiteral("^Recharge code`")},
        {QStringLiteral("ACCOUNT_BALANCE"), BalanceAsk(QStringLiteral("1001")), 2,
         QStringLiteral("^130000`")}}},
      {QStringLiteral("withdrawal to mobile money"),
       QStringLiteral("ACCOUNT_TRANSFER_NEW"),
       Slots(32, {{0, QStringLiteral("1001")},
                  {4, QStringLiteral("1200")},
                  {5, QStringLiteral("XAF")},
                  {7, QStringLiteral("72")},
                  {8, QStringLiteral("2001")},
                  {11, QStringLiteral("1")},
                  {24, QStringLiteral("95273")},
                  {25, QStringLiteral("677000111")}}),
       {0, QStringLiteral("OK")},
       {{QStringLiteral("ACCOUNT_WITHDRAW"), Slots(22, {{0, QStringLiteral("1001")}, {10, "-1"}}),
         6, QStringLiteral("^677000111`")},
        {QStringLiteral("ACCOUNT_BALANCE"), BalanceAsk(QStringLiteral("1001")), 2,
         QStringLiteral("^123800`")}}},
      {"user update",
       "ACCOUNT_USER_UPDATE",
       UserUpdateAsk(),
       {0, "OK"},
       {{"ACCOUNT_USERS_LIST", Slots(4, {{0, "1001"}}), 2, "^Mballa`Ndiaye-Sow`$"},
        {"ACCOUNT_USERS_LIST", Slots(4, {{0, "1001"}}), 1, "^demo`awa.ns`$"},
        {"ACCOUNT_USER_INFOS", Slots(4, {{0, "2002"}}), 9, "^4/11/1997$"},
        {"ZR_ACCOUNT_USERS", Slots(2, {{0, "1001"}}), 1, "awa.ns"}}},
      {"new user",
       "ACCOUNT_NEW_USER",
       Slots(5, {{0, "kofi"}, {1, "secret-1"}, {2, "1001"}}),
       {0, "OK"},
       {{"ACCOUNT_USERS_LIST", Slots(4, {{0, "1001"}}), 1, "^demo`awa`kofi`$"}}},
      {"user deleted",
       "ACCOUNT_DELETE_USER",
       Slots(5, {{0, "2002"}, {3, "1001"}}),
       {0, "OK"},
       {{"ACCOUNT_USERS_LIST", Slots(4, {{0, "1001"}}), 0, "^1$"}}},
      {"bill deleted",
       "ACCOUNT_DELETE_BILL",
       Slots(5, {{0, "20"}}),
       {0, "OK"},
       {{"ACCOUNT_BILLS_LIST", Slots(15, {{0, "1001"}, {12, "-1"}}), 15, "^1$"},
        {"ACCOUNT_BILL_INFOS", Slots(12, {{0, "20"}}), 0, "^NO$"}}},
      {"operator added",
       "ACCOUNT_ADD_FINANCIALS_OPERATORS",
       Slots(7, {{0, "1042"}, {2, "72"}}),
       {0, "OK"},
       {{"ACCOUNT_LOAD_OPERATORS_IDENTIFIERS", Slots(11, {{0, "1042"}, {10, "-1"}}), 2,
         "^Mobile Money`$"}}},
      {"identifier saved",
       "ACCOUNT_SAVE_FINANCIALS_OPERATORS_IDENTIFIER",
       Slots(7, {{0, "78"}, {1, "699-02"}, {2, "0"}}),
       {0, "OK"},
       {{"ACCOUNT_LOAD_OPERATORS_IDENTIFIERS", Slots(11, {{0, "1001"}, {10, "-1"}}), 3,
         "^CM-55`699-02`$"},
        {"ACCOUNT_LOAD_OPERATORS_IDENTIFIERS", Slots(11, {{0, "1001"}, {10, "-1"}}), 4, "^0`0`$"}}},
      {"identifier removed",
       "ACCOUNT_REMOVE_FINANCIALS_OPERATORS_IDENTIFIER",
       Slots(7, {{0, "77"}}),
       {0, "OK"},
       {{"ACCOUNT_LOAD_OPERATORS_IDENTIFIERS", Slots(11, {{0, "1001"}, {10, "-1"}}), 0, "^1$"}}},
      {"account privileges",
       "ACCOUNT_PRIV_AND_ALERTS_UPDATE",
       Slots(60, {{0, "1001"}, {29, "1"}}),
       {0, "OK"},
       {{"ACCOUNT_PRIV_ALERT_INFOS", Slots(4, {{0, "1001"}}), 29, "^1$"},
        {"ACCOUNT_PRIVILEGES_AND_ALERT", Slots(2, {{0, "1001"}}), 20, "^1$"}}},
  });
}

// A new transfer goes on top of page 1 and the page keeps its size; the user
// shown is the one who made it, whatever the request named.
TEST(WalletModel, NewTransferIsPagedWithItsStoredUser) {
  DemoPlatform demo;
  // The first page as it stands before the transfer; its rows are needed later to show that they
  // moved down by one.
  const QStringList before =
      demo.Ask(QStringLiteral("ACCOUNT_TRANSFERS_LIST"), TransfersAsk(QStringLiteral("1001"), "-1"))
          .reply;
  ASSERT_EQ(before.value(0), QStringLiteral("3"));
  ASSERT_EQ(demo.Ask(QStringLiteral("ACCOUNT_TRANSFER_FINAL"),
                     TransferAsk(QStringLiteral("250"), QStringLiteral("1104")))
                .reply.value(0),
            QStringLiteral("OK"));
  const QStringList after =
      demo.Ask(QStringLiteral("ACCOUNT_TRANSFERS_LIST"), TransfersAsk(QStringLiteral("1001"), "-1"))
          .reply;
  // Still three rows although there is one transfer more, so the oldest row of the page has moved
  // to the next.
  EXPECT_EQ(after.value(0), QStringLiteral("3"));
  EXPECT_EQ(Cells(after.value(1)).value(0), QStringLiteral("Fatou Diop"));
  // The request named "typed-login" in slot 2, but the list shows the login stored for user 2001.
  EXPECT_EQ(Cells(after.value(4)).value(0), QStringLiteral("demo"));
  // Compares the amounts: the second and third rows are now what the first and second were. The
  // new transfer of 250 is thus on top and nothing else changed place.
  EXPECT_EQ(Cells(after.value(2)).mid(1), Cells(before.value(2)).mid(0, 2));
  EXPECT_EQ(after.value(10).toInt(), 3);  // 8 transfers, 3 a page
  const QStringList last =
      demo.Ask(QStringLiteral("ACCOUNT_TRANSFERS_LIST"), TransfersAsk(QStringLiteral("1001"), "3"))
          .reply;
  // With 3 rows a page, the third page holds transfers 7 and 8. The second cell is therefore the
  // last of the whole list, still there after the new one came in.
  EXPECT_EQ(Cells(last.value(2)).value(1), QStringLiteral("125000.5"));
  // The user filter keeps one user's transfers.
  EXPECT_EQ(demo.Ask(QStringLiteral("ACCOUNT_TRANSFERS_LIST"),
                     TransfersAsk(QStringLiteral("1001"), "-1", QStringLiteral("awa")))
                .reply.value(0),
            QStringLiteral("0"));
}

// Each refused money input answers "NO" (or the code's own status) and
// leaves the balances and the lists as they were.
TEST(WalletModel, RefusedMoneyChangesNothing) {
  struct Case {
    const char* name;
    QString command;
    QStringList slotList;
    // The expected slot 0. It is "NO" except for the default code, which has a status of its own.
    QString status;
  };
  // Most cases spoil one slot of a request that would otherwise pass, so the refusal can be put
  // down to that slot. The account holds 125000, which makes 125001 the smallest whole amount over
  // it, and 200000 is over it for the withdrawal, the sponsoring and the direct payment alike.
  // Bills are named by number when paid but by a short id when deleted.
  const std::vector<Case> cases{
      {"amount 0", QStringLiteral("ACCOUNT_TRANSFER_FINAL"), TransferAsk("0", "1104"), "NO"},
      {"negative amount", QStringLiteral("ACCOUNT_TRANSFER_FINAL"), TransferAsk("-500", "1104"),
       "NO"},
      {"no number", QStringLiteral("ACCOUNT_TRANSFER_FINAL"), TransferAsk("abc", "1104"), "NO"},
      {"more than held", QStringLiteral("ACCOUNT_TRANSFER_FINAL"), TransferAsk("125001", "1104"),
       "NO"},
      {"unknown receiver", QStringLiteral("ACCOUNT_TRANSFER_FINAL"), TransferAsk("500", "999999"),
       "NO"},
      {"to itself", QStringLiteral("ACCOUNT_TRANSFER_FINAL"), TransferAsk("500", "1001"), "NO"},
      {"no receiver", QStringLiteral("ACCOUNT_TRANSFER_FINAL"), TransferAsk("500", "0"), "NO"},
      {"wrong code", QStringLiteral("ACCOUNT_TRANSFER_FINAL"), TransferAsk("500", "1104", "11111"),
       "NO"},
      {"default code", QStringLiteral("ACCOUNT_TRANSFER_FINAL"),
       TransferAsk("500", "1104", "00000"), "NO-DEFAULT-CODE"},
      {"unknown credit type", QStringLiteral("ACCOUNT_TRANSFER_FINAL"),
       [] {
         // Starts from a valid transfer and changes the credit type alone, so neither the amount,
         // the receiver nor the code can be the cause of the refusal.
         QStringList s = TransferAsk("500", "1104");
         s[27] = "999";
         return s;
       }(),
       "NO"},
      {"sponsoring with a wrong code", "ACCOUNT_TRANSFER_SPONSORING_FINAL",
       SponsoringAsk({{24, "11111"}}), "NO"},
      {"sponsoring with no code", "ACCOUNT_TRANSFER_SPONSORING_FINAL", SponsoringAsk({{24, ""}}),
       "NO"},
      {"sponsoring with the default code", "ACCOUNT_TRANSFER_SPONSORING_FINAL",
       SponsoringAsk({{24, "00000"}}), "NO-DEFAULT-CODE"},
      {"sponsoring through no operator", "ACCOUNT_TRANSFER_SPONSORING_FINAL",
       SponsoringAsk({{26, "999"}}), "NO"},
      {"sponsoring from no credit type", "ACCOUNT_TRANSFER_SPONSORING_FINAL",
       SponsoringAsk({{28, "999"}}), "NO"},
      {"sponsoring over the balance", "ACCOUNT_TRANSFER_SPONSORING_FINAL",
       SponsoringAsk({{4, "200000"}}), "NO"},
      {"withdrawal over the balance", QStringLiteral("ACCOUNT_TRANSFER_NEW"),
       Slots(32, {{0, "1001"},
                  {4, "200000"},
                  {5, "XAF"},
                  {7, "71"},
                  {8, "2001"},
                  {11, "1"},
                  {24, "95273"}}),
       "NO"},
      {"withdrawal wrong code", QStringLiteral("ACCOUNT_TRANSFER_NEW"),
       Slots(
           32,
           {{0, "1001"}, {4, "100"}, {5, "XAF"}, {7, "71"}, {8, "2001"}, {11, "1"}, {24, "12345"}}),
       "NO"},
      {"cash signed by another account's user", QStringLiteral("ACCOUNT_TRANSFER_NEW"),
       Slots(15, {{0, "1001"}, {4, "100"}, {5, "XAF"}, {7, "1042"}, {8, "3001"}, {11, "1"}}), "NO"},
      {"unknown recharge code", QStringLiteral("ACCOUNT_RECHARGE_ZR"),
       Slots(15, {{0, "1001"}, {2, "2001"}, {4, "12345"}, {8, "3"}}), "NO"},
      {"phone recharge of nothing", QStringLiteral("ACCOUNT_RECHARGE_ZR"),
       Slots(22, {{0, "1001"}, {4, "699001122"}, {7, "0"}, {8, "1"}, {9, "72"}}), "NO"},
      {"bill paid twice", "ZR_BILL_PAYMENT_FINAL", BillPaymentAsk("5000000002", "100"), "NO"},
      {"more than the bill owes", "ZR_BILL_PAYMENT_FINAL", BillPaymentAsk("5000000020", "9500.5"),
       "NO"},
      {"unknown bill", "ZR_BILL_PAYMENT_FINAL", BillPaymentAsk("42", "100"), "NO"},
      {"bill of nothing", "ZR_BILL_PAYMENT_FINAL", BillPaymentAsk("5000000020", "-1"), "NO"},
      {"bill with a wrong code", "ZR_BILL_PAYMENT_FINAL",
       [] {
         // The amount of 100 and the bill are left as they are in the request, and the code is the
         // one slot added.
         QStringList s = BillPaymentAsk("5000000020", "100");
         s[5] = "11111";
         return s;
       }(),
       "NO"},
      {"delete a paid bill", "ACCOUNT_DELETE_BILL", Slots(5, {{0, "7"}}), "NO"},
      {"direct payment to no operator", "OPERATOR_BILL_DIRECT_PAYMENT",
       Slots(22, {{0, "1001"}, {4, "INV-99"}, {5, "100"}, {12, "NOPE"}}), "NO"},
      {"direct payment over the balance", "OPERATOR_BILL_DIRECT_PAYMENT",
       Slots(22, {{0, "1001"}, {4, "INV-99"}, {5, "200000"}, {12, "ENEO-1"}}), "NO"},
  };
  // One platform serves all the cases, because none of them may change it. A case that did would
  // fail its own comparison, and those after it as well, so the first failure reported is the one
  // to look at.
  DemoPlatform demo;
  // Joins four replies about account 1001: its balances and the first pages of its transfers,
  // withdrawals and recharges. A refused operation that still took money or left a row on one of
  // these lists would change the result.
  const auto state = [&demo] {
    return demo.Ask(QStringLiteral("ACCOUNT_BALANCE"), BalanceAsk(QStringLiteral("1001"))).reply +
           demo.Ask(QStringLiteral("ACCOUNT_TRANSFERS_LIST"),
                    TransfersAsk(QStringLiteral("1001"), "-1"))
               .reply +
           demo.Ask(QStringLiteral("ACCOUNT_WITHDRAW"), Slots(22, {{0, "1001"}, {10, "-1"}}))
               .reply +
           demo.Ask(QStringLiteral("ACCOUNT_RECHARGES"), Slots(32, {{0, "1001"}, {10, "-1"}}))
               .reply;
  };
  // Taken once, before the first case, and compared after every one, so that small changes cannot
  // add up unseen.
  const QStringList before = state();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QStringList reply = demo.Ask(c.command, c.slotList).reply;
    EXPECT_EQ(reply.value(0), c.status) << qPrintable(reply.join(u'|'));
    EXPECT_EQ(state(), before);
  }
}

// Paid as money, a sponsoring goes through its operator, which asks the payer
// itself: the dialog hides the code and sends none, and the sponsoring is taken.
TEST(WalletModel, ASponsoringPaidAsMoneyAsksNoCode) {
  DemoPlatform demo;
  // Slot 27 at "0" is what makes it paid as money. The empty code passes here, while the case
  // "sponsoring with no code" above, which leaves slot 27 as the helper sets it, is refused. The
  // credit type in slot 28 may be empty too.
  EXPECT_EQ(demo.Ask(QStringLiteral("ACCOUNT_TRANSFER_SPONSORING_FINAL"),
                     SponsoringAsk({{24, ""}, {27, "0"}, {28, ""}}))
                .reply.value(0),
            QStringLiteral("OK"));
  // Doing without a code does not lift the check of the operator: slot 26 must still name one that
  // exists.
  EXPECT_EQ(demo.Ask(QStringLiteral("ACCOUNT_TRANSFER_SPONSORING_FINAL"),
                     SponsoringAsk({{24, ""}, {26, "999"}, {27, "0"}}))
                .reply.value(0),
            QStringLiteral("NO"));
}

// A recharge code is worth its amount once.
TEST(WalletModel, RechargeCodeIsUsedOnce) {
  DemoPlatform demo;
  // The same request is sent twice, so the code having been used is the one difference between the
  // two answers.
  const QStringList ask = Slots(15, {{0, "1001"}, {2, "2001"}, {4, "95273"}, {8, "3"}});
  EXPECT_EQ(demo.Ask(QStringLiteral("ACCOUNT_RECHARGE_ZR"), ask).reply.value(0),
            QStringLiteral("OK"));
  EXPECT_EQ(demo.Ask(QStringLiteral("ACCOUNT_RECHARGE_ZR"), ask).reply.value(0),
            QStringLiteral("NO"));
  // The balance rises once, from 125000 to 130000. Had the second attempt been credited as well,
  // it would read 135000.
  EXPECT_EQ(BalanceOf(demo.Ask(QStringLiteral("ACCOUNT_BALANCE"), BalanceAsk("1001")).reply, "XAF"),
            QStringLiteral("130000"));
  // Its income row names what it credited, as every other income row does.
  const QStringList income = demo.Ask(QStringLiteral("ACCOUNT_RECHARGES"),
                                      Slots(32, {{0, "1001"}, {8, "100"}, {10, "-1"}}))
                                 .reply;
  // The recharge is the newest income, so it is the first cell of each list.
  EXPECT_EQ(Cells(income.value(1)).value(0), QStringLiteral("Recharge code"));
  EXPECT_EQ(Cells(income.value(7)).value(0), QStringLiteral("Principal"));
  // A null string equals an empty one in Qt, so this finds any row whose credited name is blank,
  // not just the recharge's.
  EXPECT_FALSE(Cells(income.value(7)).contains(QString())) << qPrintable(income.value(7));
}

// Each refused user change answers a refusal and leaves the users as they were.
TEST(WalletModel, RefusedUserChangesKeepTheUsers) {
  // The login "DEMO" counts as in use because "demo" is, so logins are compared without regard to
  // case. Logins made of spaces count as none. The root user 2001 cannot be deleted even by its
  // own account, and user 3001 cannot be deleted through account 1001.
  const struct {
    const char* name;
    QString command;
    QStringList slotList;
  } cases[] = {
      {"update with no login", "ACCOUNT_USER_UPDATE", UserUpdateAsk(" ")},
      {"update to a login in use", "ACCOUNT_USER_UPDATE", UserUpdateAsk("DEMO")},
      {"update of another account's user", "ACCOUNT_USER_UPDATE",
       [] {
         QStringList s = UserUpdateAsk();
         // User 2002 belongs to account 1001, so naming 1042 here asks to change a user that
         // account does not have.
         s[48] = "1042";
         return s;
       }()},
      {"update with a bad e-mail", "ACCOUNT_USER_UPDATE",
       [] {
         QStringList s = UserUpdateAsk();
         // An address with nothing after the at sign; the login, names and birthday remain
         // acceptable.
         s[11] = "awa@";
         return s;
       }()},
      {"new user with no login", "ACCOUNT_NEW_USER", Slots(5, {{0, "  "}, {1, "x"}, {2, "1001"}})},
      {"new user with a login in use", "ACCOUNT_NEW_USER",
       Slots(5, {{0, "awa"}, {1, "x"}, {2, "1001"}})},
      {"new user of no account", "ACCOUNT_NEW_USER",
       Slots(5, {{0, "kofi"}, {1, "x"}, {2, "999999"}})},
      {"delete the root user", "ACCOUNT_DELETE_USER", Slots(5, {{0, "2001"}, {3, "1001"}})},
      {"delete another account's user", "ACCOUNT_DELETE_USER",
       Slots(5, {{0, "3001"}, {3, "1001"}})},
  };
  DemoPlatform demo;
  // Covers the user lists of both accounts the cases touch and the details of user 2002. The lists
  // would show a user added, removed or renamed, and the details a change to a field they leave
  // out, such as the birthday.
  const auto state = [&demo] {
    return demo.Ask("ACCOUNT_USERS_LIST", Slots(4, {{0, "1001"}})).reply +
           demo.Ask("ACCOUNT_USERS_LIST", Slots(4, {{0, "1042"}})).reply +
           demo.Ask("ACCOUNT_USER_INFOS", Slots(4, {{0, "2002"}})).reply;
  };
  const QStringList before = state();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QStringList reply = demo.Ask(c.command, c.slotList).reply;
    EXPECT_EQ(reply.value(0), "NO") << qPrintable(reply.join(u'|'));
    // A refused new user also answers 0 in slot 2. The other commands are not held to this.
    if (c.command == u"ACCOUNT_NEW_USER") {
      EXPECT_EQ(reply.value(2), "0");
    }
    EXPECT_EQ(state(), before);
  }
}

// A new login password signs in and the old one no longer does; a new
// financial code is the one money operations take. Only hashes are stored.
TEST(WalletModel, PasswordChangesAreKept) {
  DemoPlatform demo;
  // Changes a secret of user 2001 and returns the status alone. Slot 3 is the current login
  // password for both kinds; slot 6 picks what slot 4 replaces, "1" the login password and "2" the
  // financial code.
  const auto change = [&demo](const QString& current, const QString& next, const QString& kind) {
    return demo
        .Ask("USER_CHANGE_PASSWORD",
             Slots(12, {{0, "2001"}, {1, "demo"}, {3, current}, {4, next}, {5, "1001"}, {6, kind}}))
        .reply.value(0);
  };
  // Signs in with login and password in slots 0 and 1 and returns the status, so each step below
  // can test a password in one line.
  const auto signIn = [&demo](const QString& password) {
    return demo.Ask("USER_LOGIN", Slots(22, {{0, "demo"}, {1, password}})).reply.value(0);
  };
  // Shows that the seeded password works, without which the refusals that follow would prove
  // nothing.
  EXPECT_EQ(signIn("demo-pass"), "OK");
  EXPECT_NE(change("wrong-pass", "Newpass123", "1"), "OK");
  // Here the current password is right, so it is the new one that is refused.
  EXPECT_NE(change("demo-pass", "short", "1"), "OK");
  // Signing in again with the old password shows that neither refused change took effect.
  EXPECT_EQ(signIn("demo-pass"), "OK");
  EXPECT_EQ(change("demo-pass", "Newpass123", "1"), "OK");
  EXPECT_EQ(signIn("Newpass123"), "OK");
  // Checked after the new password has worked, so the refusal is the old password's and not the
  // account's.
  EXPECT_EQ(signIn("demo-pass"), "NO");
  // The financial code: authorised by the login password, 5 digits.
  EXPECT_NE(change("Newpass123", "1234", "2"), "OK");
  // The new login password authorises this change, so it has to come after that one. Four digits
  // were refused just before with the same password.
  EXPECT_EQ(change("Newpass123", "24680", "2"), "OK");
  // The helper's default code, 95273, was good for this same transfer until the change. It is now
  // refused and 24680 is accepted, so the new code replaces the old instead of joining it.
  EXPECT_EQ(demo.Ask("ACCOUNT_TRANSFER_FINAL", TransferAsk("100", "1104")).reply.value(0), "NO");
  EXPECT_EQ(demo.Ask("ACCOUNT_TRANSFER_FINAL", TransferAsk("100", "1104", "24680")).reply.value(0),
            "OK");
  // Looks for the two new secrets in plain form in the columns meant for their hashes. Both
  // changes have succeeded by now, so a secret stored as typed would be counted.
  EXPECT_EQ(demo.Model().Count("SELECT COUNT(*) FROM users WHERE password_hash = 'Newpass123' OR "
                               "code_hash = '24680'"),
            0);
}

}  // namespace
}  // namespace zr::test::model::wallet
