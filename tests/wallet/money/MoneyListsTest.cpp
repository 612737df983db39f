// The money lists' requests and grids without windows: each list's slotList from
// one filter, and a recharges reply through its column table.
#include <gtest/gtest.h>

#include <map>

#include "tests/wallet/ExpectSlots.h"
#include "wallet/money/MoneyLists.h"

namespace zr::wallet {
namespace {

using test::ExpectSlots;

// Checks the slot builders of the four money lists and the recharges reader as plain functions.
// One filled filter and one session go to each builder, so the expected slots show where a list
// puts the same currency, period and search text. The reader gets a reply written by hand, and its
// cells are checked by grid column, which is not the same as the reply slot.
TMoneyListFilter Filter() {
  TMoneyListFilter f;
  f.Currency = "XAF";
  f.Begin = 740473;
  f.End = 740493;
  f.Search = "rice";
  f.MaxPageLines = "100";
  f.Type = 2;
  f.CreditType = 3;
  f.NewOnly = true;
  f.User = "demo";
  f.MarketBegin = 740480;
  f.MarketEnd = 740490;
  f.Block = 2;
  return f;
}

TEST(MoneyLists, EachListSendsItsOwnSlotsFromTheFilters) {
  core::TSessionIdentity session;
  session.AccountID = 1001;
  session.AccountType = 1;
  TMoneyListFilter f = Filter();
  // The lists do not share one layout, so a slot number cannot be carried from one to another:
  // slot 4 is "2" for recharges and withdrawals but the search text for transfers and purchases,
  // and recharges send the search text in slot 7.
  ExpectSlots(RechargesSlots(session, f), 32,
              {{0, "1001"},
               {1, "XAF"},
               {2, "740473"},
               {3, "740493"},
               {4, "2"},
               {5, "1"},
               {6, "1"},
               {7, "rice"},
               {8, "100"},
               {9, "3"},
               {10, "2"}});
  ExpectSlots(TransfersListSlots(session, f), 22,
              {{0, "1001"},
               {1, "XAF"},
               {2, "740473"},
               {3, "740493"},
               {4, "rice"},
               {5, "1"},
               {6, "demo"},
               {10, "2"}});
  ExpectSlots(
      WithdrawsListSlots(session, f), 22,
      {{0, "1001"}, {1, "XAF"}, {2, "740473"}, {3, "740493"}, {4, "2"}, {5, "1"}, {10, "2"}});
  ExpectSlots(PurchasesListSlots(session, f), 15,
              {{0, "1001"}, {1, "XAF"}, {2, "740473"}, {3, "740493"}, {4, "rice"}, {12, "2"}});
  // With this flag set, the market days 740480 and 740490 travel in slots 5 and 6, beside the
  // ordinary period, which stays in slots 2 and 3.
  f.MarketDays = true;
  ExpectSlots(PurchasesListSlots(session, f), 15,
              {{0, "1001"},
               {1, "XAF"},
               {2, "740473"},
               {3, "740493"},
               {4, "rice"},
               {5, "740480"},
               {6, "740490"},
               {12, "2"}});
}

TEST(MoneyLists, ARechargesRowShowsItsAmountsSettlementCategoryAndSettledFlag) {
  // Slots that are not filled below stay empty strings; a row must still come out with all
  // thirteen cells, so that the cells keep their grid columns.
  QStringList slotList(16);
  slotList[0] = "2";
  slotList[1] = "Ali`Bob`";
  slotList[2] = "1500`20`";
  slotList[3] = "XAF`XAF`";
  slotList[8] = "77`78`";
  slotList[9] = "3.14159`7`";
  slotList[10] = "3";
  // These are positions in the captions, counted from zero: 3 shows "Cash Sponsor" and 0 shows
  // "Credit". The flags in slot 14 become words in the same way, 1 as "True" and 0 as "False".
  slotList[11] = "3`0`";
  slotList[14] = "1`0`";
  const auto page = ReadMoneyList(RechargesColumns(), core::RequestResult(core::Reply(slotList)),
                                  settings::FormatSettings::Invariant());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Pages, 3);
  ASSERT_EQ(page->Rows.size(), 2u);
  const QStringList& first = page->Rows[0].Cells;
  ASSERT_EQ(first.size(), 13);
  EXPECT_EQ(first[0], "Ali");
  EXPECT_EQ(first[1], "1,500.0");
  EXPECT_EQ(first[6], "77.0");
  EXPECT_EQ(first[7], "3.14");
  EXPECT_EQ(first[8], "Cash Sponsor");
  EXPECT_EQ(first[11], "True");
  const QStringList& second = page->Rows[1].Cells;
  // Amounts are filled up to one decimal, so 20 shows as 20.0, while a settlement is cut to two
  // decimals but not filled up: 3.14159 shows as 3.14 and 7 stays 7.
  EXPECT_EQ(second[1], "20.0");
  EXPECT_EQ(second[7], "7");
  EXPECT_EQ(second[8], "Credit");
  EXPECT_EQ(second[11], "False");
  EXPECT_TRUE(RechargesColumns().Columns[4].Hidden);
  // An error gives no page at all instead of an empty one, so a caller can tell a failed load from
  // a list without rows and keep what it shows.
  EXPECT_FALSE(ReadMoneyList(RechargesColumns(), core::RequestError{},
                             settings::FormatSettings::Invariant()));
}

}  // namespace
}  // namespace zr::wallet
