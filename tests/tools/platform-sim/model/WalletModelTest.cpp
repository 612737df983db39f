// The wallet's commands over the demo model: money lists and balances that
// follow every operation, the input checks that refuse and change nothing,
// users and their secrets.
#include "tests/tools/platform-sim/model/ModelChecks.h"

namespace zr::test::model::wallet {
namespace {

// Slots of a request: `count` empty ones with the given ones set.
QStringList Slots(int count, const std::vector<std::pair<int, QString>>& set) {
  QStringList s(count);
  for (const auto& [slot, text] : set) s[slot] = text;
  return s;
}

QStringList TransfersAsk(const QString& account, const QString& page, const QString& user = {}) {
  return Slots(22, {{0, account}, {1, QStringLiteral("XAF")}, {5, QStringLiteral("1")},
                    {6, user}, {10, page}});
}

QStringList BalanceAsk(const QString& account) {
  return Slots(5, {{0, account}});
}

// A transfer of `amount` from Demo Shop by its root user to `receiver`.
QStringList TransferAsk(const QString& amount, const QString& receiver,
                        const QString& code = QStringLiteral("95273")) {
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
  const qsizetype row = Cells(reply.value(1)).indexOf(currency);
  return row < 0 ? QString() : Cells(reply.value(2)).value(row);
}

TEST(WalletModel, EveryIdIsRead) {
  CheckIdsRead({
      {QStringLiteral("ACCOUNT_BALANCE"), BalanceAsk(QStringLiteral("{id}")),
       QStringLiteral("1001"), QStringLiteral("1042"), {0, QStringLiteral("0")}},
      {QStringLiteral("ACCOUNT_TRANSFERS_LIST"), TransfersAsk(QStringLiteral("{id}"), "-1"),
       QStringLiteral("1001"), QStringLiteral("5010"), {0, QStringLiteral("0")}},
      {QStringLiteral("ACCOUNT_RECHARGES"), Slots(32, {{0, QStringLiteral("{id}")}, {10, "-1"}}),
       QStringLiteral("1001"), QStringLiteral("1104"), {0, QStringLiteral("0")}},
      {QStringLiteral("ACCOUNT_WITHDRAW"), Slots(22, {{0, QStringLiteral("{id}")}, {10, "-1"}}),
       QStringLiteral("1001"), QStringLiteral("1042"), {0, QStringLiteral("0")}},
  });
}

TEST(WalletModel, WritesAreReadBack) {
  const QString transfersPage1 = QStringLiteral("ACCOUNT_TRANSFERS_LIST");
  CheckWritesReadBack({
      {QStringLiteral("transfer"), QStringLiteral("ACCOUNT_TRANSFER_FINAL"),
       TransferAsk(QStringLiteral("500"), QStringLiteral("1104")),
       {0, QStringLiteral("OK")},
       {{transfersPage1, TransfersAsk(QStringLiteral("1001"), "-1"), 2, QStringLiteral("^500`")},
        {QStringLiteral("ACCOUNT_BALANCE"), BalanceAsk(QStringLiteral("1001")), 2,
         QStringLiteral("^124500`")},
        {QStringLiteral("ACCOUNT_RECHARGES"),
         Slots(32, {{0, QStringLiteral("1104")}, {10, "-1"}}), 2, QStringLiteral("^500`")}}},
      {QStringLiteral("recharge by code"), QStringLiteral("ACCOUNT_RECHARGE_ZR"),
       Slots(15, {{0, QStringLiteral("1001")}, {2, QStringLiteral("2001")},
                  {4, QStringLiteral("95273")}, {8, QStringLiteral("3")}}),
       {0, QStringLiteral("OK")},
       {{QStringLiteral("ACCOUNT_RECHARGES"), Slots(32, {{0, QStringLiteral("1001")}, {10, "-1"}}),
         12, QStringLiteral("^Recharge code`")},
        {QStringLiteral("ACCOUNT_BALANCE"), BalanceAsk(QStringLiteral("1001")), 2,
         QStringLiteral("^130000`")}}},
      {QStringLiteral("withdrawal to mobile money"), QStringLiteral("ACCOUNT_TRANSFER_NEW"),
       Slots(32, {{0, QStringLiteral("1001")}, {4, QStringLiteral("1200")},
                  {5, QStringLiteral("XAF")}, {7, QStringLiteral("72")},
                  {8, QStringLiteral("2001")}, {11, QStringLiteral("1")},
                  {24, QStringLiteral("95273")}, {25, QStringLiteral("677000111")}}),
       {0, QStringLiteral("OK")},
       {{QStringLiteral("ACCOUNT_WITHDRAW"), Slots(22, {{0, QStringLiteral("1001")}, {10, "-1"}}),
         6, QStringLiteral("^677000111`")},
        {QStringLiteral("ACCOUNT_BALANCE"), BalanceAsk(QStringLiteral("1001")), 2,
         QStringLiteral("^123800`")}}},
  });
}

// A new transfer goes on top of page 1 and the page keeps its size; the user
// shown is the one who made it, whatever the request named.
TEST(WalletModel, NewTransferIsPagedWithItsStoredUser) {
  DemoPlatform demo;
  const QStringList before = demo.Ask(QStringLiteral("ACCOUNT_TRANSFERS_LIST"),
                                      TransfersAsk(QStringLiteral("1001"), "-1")).reply;
  ASSERT_EQ(before.value(0), QStringLiteral("3"));
  ASSERT_EQ(demo.Ask(QStringLiteral("ACCOUNT_TRANSFER_FINAL"),
                     TransferAsk(QStringLiteral("250"), QStringLiteral("1104")))
                .reply.value(0),
            QStringLiteral("OK"));
  const QStringList after = demo.Ask(QStringLiteral("ACCOUNT_TRANSFERS_LIST"),
                                     TransfersAsk(QStringLiteral("1001"), "-1")).reply;
  EXPECT_EQ(after.value(0), QStringLiteral("3"));
  EXPECT_EQ(Cells(after.value(1)).value(0), QStringLiteral("Fatou Diop"));
  EXPECT_EQ(Cells(after.value(4)).value(0), QStringLiteral("demo"));
  EXPECT_EQ(Cells(after.value(2)).mid(1), Cells(before.value(2)).mid(0, 2));
  EXPECT_EQ(after.value(10).toInt(), 3);  // 8 transfers, 3 a page
  const QStringList last = demo.Ask(QStringLiteral("ACCOUNT_TRANSFERS_LIST"),
                                    TransfersAsk(QStringLiteral("1001"), "3")).reply;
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
    QString status;
  };
  const std::vector<Case> cases{
      {"amount 0", QStringLiteral("ACCOUNT_TRANSFER_FINAL"), TransferAsk("0", "1104"), "NO"},
      {"negative amount", QStringLiteral("ACCOUNT_TRANSFER_FINAL"), TransferAsk("-500", "1104"), "NO"},
      {"no number", QStringLiteral("ACCOUNT_TRANSFER_FINAL"), TransferAsk("abc", "1104"), "NO"},
      {"more than held", QStringLiteral("ACCOUNT_TRANSFER_FINAL"), TransferAsk("125001", "1104"), "NO"},
      {"unknown receiver", QStringLiteral("ACCOUNT_TRANSFER_FINAL"), TransferAsk("500", "999999"), "NO"},
      {"to itself", QStringLiteral("ACCOUNT_TRANSFER_FINAL"), TransferAsk("500", "1001"), "NO"},
      {"no receiver", QStringLiteral("ACCOUNT_TRANSFER_FINAL"), TransferAsk("500", "0"), "NO"},
      {"wrong code", QStringLiteral("ACCOUNT_TRANSFER_FINAL"), TransferAsk("500", "1104", "11111"), "NO"},
      {"default code", QStringLiteral("ACCOUNT_TRANSFER_FINAL"), TransferAsk("500", "1104", "00000"),
       "NO-DEFAULT-CODE"},
      {"withdrawal over the balance", QStringLiteral("ACCOUNT_TRANSFER_NEW"),
       Slots(32, {{0, "1001"}, {4, "200000"}, {5, "XAF"}, {7, "71"}, {8, "2001"}, {11, "1"},
                  {24, "95273"}}),
       "NO"},
      {"withdrawal wrong code", QStringLiteral("ACCOUNT_TRANSFER_NEW"),
       Slots(32, {{0, "1001"}, {4, "100"}, {5, "XAF"}, {7, "71"}, {8, "2001"}, {11, "1"},
                  {24, "12345"}}),
       "NO"},
      {"cash signed by another account's user", QStringLiteral("ACCOUNT_TRANSFER_NEW"),
       Slots(15, {{0, "1001"}, {4, "100"}, {5, "XAF"}, {7, "1042"}, {8, "3001"}, {11, "1"}}),
       "NO"},
      {"unknown recharge code", QStringLiteral("ACCOUNT_RECHARGE_ZR"),
       Slots(15, {{0, "1001"}, {2, "2001"}, {4, "12345"}, {8, "3"}}), "NO"},
      {"phone recharge of nothing", QStringLiteral("ACCOUNT_RECHARGE_ZR"),
       Slots(22, {{0, "1001"}, {4, "699001122"}, {7, "0"}, {8, "1"}, {9, "72"}}), "NO"},
  };
  DemoPlatform demo;
  const auto state = [&demo] {
    return demo.Ask(QStringLiteral("ACCOUNT_BALANCE"), BalanceAsk(QStringLiteral("1001"))).reply +
           demo.Ask(QStringLiteral("ACCOUNT_TRANSFERS_LIST"), TransfersAsk(QStringLiteral("1001"), "-1")).reply +
           demo.Ask(QStringLiteral("ACCOUNT_WITHDRAW"), Slots(22, {{0, "1001"}, {10, "-1"}})).reply +
           demo.Ask(QStringLiteral("ACCOUNT_RECHARGES"), Slots(32, {{0, "1001"}, {10, "-1"}})).reply;
  };
  const QStringList before = state();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QStringList reply = demo.Ask(c.command, c.slotList).reply;
    EXPECT_EQ(reply.value(0), c.status) << qPrintable(reply.join(u'|'));
    EXPECT_EQ(state(), before);
  }
}

// A recharge code is worth its amount once.
TEST(WalletModel, RechargeCodeIsUsedOnce) {
  DemoPlatform demo;
  const QStringList ask = Slots(15, {{0, "1001"}, {2, "2001"}, {4, "95273"}, {8, "3"}});
  EXPECT_EQ(demo.Ask(QStringLiteral("ACCOUNT_RECHARGE_ZR"), ask).reply.value(0), QStringLiteral("OK"));
  EXPECT_EQ(demo.Ask(QStringLiteral("ACCOUNT_RECHARGE_ZR"), ask).reply.value(0), QStringLiteral("NO"));
  EXPECT_EQ(BalanceOf(demo.Ask(QStringLiteral("ACCOUNT_BALANCE"), BalanceAsk("1001")).reply, "XAF"),
            QStringLiteral("130000"));
}

}  // namespace
}  // namespace zr::test::model::wallet
