// The market search's slots and reader, the summary text and the product
// row texts, without windows.
#include <gtest/gtest.h>

#include "market/market/MarketRequests.h"
#include "market/market/ProductTexts.h"

namespace zr::market {
namespace {

// Fills the reply up to 33 slots with empty ones, so a test need only write the columns it cares
// about. A longer list is left as it is.
core::RequestResult ReplyOf(QStringList slotList) {
  while (slotList.size() < 33) slotList.append(QString());
  return core::Reply(std::move(slotList));
}

TEST(MarketRequests, TheSearchSlotsCarryTheCriteriaInThePlatformsDateForm) {
  TMarketSearch search{"rice", QDate(2024, 3, 5), false, "Cameroon", "Douala", 2001, -1};
  // The date is day first and without leading zeros: 5 March 2024 becomes 5/3/2024. Slot 10
  // carries the block, -1 for a new search.
  EXPECT_EQ(MarketProductsSlots(search), (QStringList{"rice", "5/3/2024", "", "", "", "Cameroon",
                                                      "Douala", "", "", "2001", "-1"}));
  search.HereOnly = true;
  search.Block = 2;
  const QStringList slotList = MarketProductsSlots(search);
  // The flag is "1" when set and an empty slot when not, never "0".
  EXPECT_EQ(slotList[3], "1");
  EXPECT_EQ(slotList[10], "2");
}

TEST(MarketRequests, RowsAreGroupedByPublicationInReplyOrder) {
  QStringList s;
  // Slot 0 is the row count and slot 1 packs three numbers: 3 blocks, 120 rows in all, a delay of
  // 250. The columns start at slot 2, with one value per row, so the third value of each belongs
  // to product 3003.
  s << "3"
    << "3`120`250`"
    << "4001`4002`4003`"
    << "7`7`9`"
    << "3001`3002`3003`"
    << "Week`Week`Rice days`"
    << "Shop`Shop`Traders`"
    << "March`March`April`";
  s << "1`1`x`";  // Monday: only the exact "1" ticks
  for (int day = 1; day < 7; ++day) s << "0`0`0`";
  s << ""
    << "Oil`Flour`Rice`"
    << "6500`1200`18000`";
  while (s.size() < 21) s << "";
  s << "5000000001`1042`1043`";  // 64-bit seller
  while (s.size() < 26) s << "";
  s << "Douala`Douala``"
    << "Akwa```"
    << ""
    << ""
    << "0";
  const std::optional<TMarketResult> read = ReadMarketProducts(ReplyOf(s));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Rows, 3);
  EXPECT_EQ(read->Blocks, 3);
  EXPECT_EQ(read->TotalRows, 120);
  EXPECT_EQ(read->ServerDelay, 250);
  // Publications 7, 7 and 9 make two groups, and the first one keeps both its products in the
  // order they came.
  ASSERT_EQ(read->Publications.size(), 2u);
  const TMarketPublication& first = read->Publications[0];
  EXPECT_EQ(first.PubID, 7);
  // The two rows of publication 7 name different sellers. The first row's is taken, and it does
  // not fit in 32 bits.
  EXPECT_EQ(first.AccountID, 5000000001);
  EXPECT_EQ(first.Location, "Douala->Akwa");
  EXPECT_TRUE(first.Days[0]);
  EXPECT_FALSE(first.Days[1]);
  EXPECT_FALSE(first.Verified);  // a column without separators is every row's
  ASSERT_EQ(first.Products.size(), 2u);
  EXPECT_EQ(first.Products[1].Designation, "Flour");
  EXPECT_EQ(first.Products[1].PubProdID, 4002);
  const TMarketPublication& second = read->Publications[1];
  // City and quarter are both empty for the third row, but the arrow between them stays.
  EXPECT_EQ(second.Location, "->");
  EXPECT_FALSE(second.Days[0]);
  ASSERT_EQ(second.Products.size(), 1u);
  EXPECT_EQ(second.Products[0].ProdID, 3003);
}

TEST(MarketRequests, BadCountsAndOrphanRowsReadAsNothing) {
  struct Case {
    QStringList slotList;
    int rows, publications, products;
  };
  // The slots given are the count, the totals, an unused column and the publications. Rows counts
  // what was read, including rows later dropped. In 7, x, 7 the broken row is left out and the
  // last one still joins publication 7, giving three rows, one publication and two products; in 7,
  // -2, 8 the last row opens a second publication.
  const Case cases[] = {
      {{"x", "1`1`1`", "", "7`"}, 0, 0, 0},           // no number
      {{"-4", "1`1`1`", "", "7`"}, 0, 0, 0},          // negative
      {{"99999999", "1`1`1`", "", "7`8`"}, 2, 2, 2},  // held by the publication column
      {{"2", "1`1`1`", "", "0`7`"}, 2, 1, 1},         // a first row with no publication
      {{"3", "1`1`1`", "", "7`x`7`"}, 3, 1, 2},       // a broken row inside a publication
      {{"3", "1`1`1`", "", "7`-2`8`"}, 3, 2, 2},
  };
  for (const Case& c : cases) {
    const std::string name = c.slotList.join('|').toStdString();
    const auto read = ReadMarketProducts(ReplyOf(c.slotList));
    // A bad count still gives a result, only an empty one. No result at all is kept for a request
    // that failed, as checked after the loop.
    ASSERT_TRUE(read) << name;
    EXPECT_EQ(read->Rows, c.rows) << name;
    EXPECT_EQ(int(read->Publications.size()), c.publications) << name;
    int products = 0;
    for (const TMarketPublication& pub : read->Publications) {
      EXPECT_GT(pub.PubID, 0) << name;
      products += int(pub.Products.size());
    }
    EXPECT_EQ(products, c.products) << name;
  }
  EXPECT_FALSE(ReadMarketProducts(core::RequestError{}));
}

TEST(MarketRequests, TheSummaryGivesRowsDelaysAndPages) {
  // Delays come in milliseconds and are shown in seconds. The net one is the total less the
  // server's: 0 - 250 gives -0.25s, which is not raised to zero, and 1234 - 1000 gives 0.234s.
  EXPECT_EQ(MarketSummaryText(120, 0, 250, 1, 3),
            "120 Results. (0s | -0.25s Total | Net) (1 / 3 Pages.)");
  EXPECT_EQ(MarketSummaryText(7, 1234, 1000, 2, 3),
            "7 Results. (1.234s | 0.234s Total | Net) (2 / 3 Pages.)");
}

TEST(MarketRequests, TheBasketInsertionAndCount) {
  const TPendingInsert insert{1001, 2000, QDate(2024, 3, 5), 3001, 4001, 7, 1042};
  EXPECT_EQ(PendingInsertSlots(insert), (QStringList{"", "1001", "2000", "5/3/2024", "3001", "4001",
                                                     "7", "1042", "", "", "", ""}));
  EXPECT_EQ(ReadPendingCount(core::Reply({"OK", "3"})), 3);
  // The first slot decides: without "OK" the number after it is ignored, and with "OK" a text that
  // is no number still gives nothing.
  EXPECT_EQ(ReadPendingCount(core::Reply({"NO", "3"})), std::nullopt);
  EXPECT_EQ(ReadPendingCount(core::Reply({"OK", "many"})), std::nullopt);
  EXPECT_TRUE(ReadInserted(core::Reply({"OK"})));
  // An "OK" in a later slot does not count.
  EXPECT_FALSE(ReadInserted(core::Reply({"NO", "OK"})));
  EXPECT_EQ(ReadSpecificLink(core::Reply({"OK", "Palm"})), "Palm");
  EXPECT_EQ(ReadSpecificLink(core::Reply({"NO", "Palm"})), std::nullopt);
}

TEST(ProductTexts, StockLinesCostAndIdentifier) {
  struct Case {
    bool managed;
    QString stock;
    QString text;
    TStockColour colour;
  };
  // Unmanaged stock reads as available and orange whatever its number, here even "0". Managed
  // stock shows its number, red at 0 and green at 5.
  const Case cases[] = {
      {false, "0", "Qty : Available (can)", TStockColour::Orange},
      {true, "0", "Qty : 0 (can)", TStockColour::Red},
      {true, "5", "Qty : 5 (can)", TStockColour::Green},
  };
  for (const Case& c : cases) {
    TMarketProduct p;
    p.ManageStocks = c.managed;
    p.Stock = c.stock;
    p.QuantityNote = "can";
    const TStockLine line = StockLine(p);
    EXPECT_EQ(line.Text, c.text);
    EXPECT_EQ(line.Colour, c.colour) << c.text.toStdString();
  }
  TMarketProduct p;
  p.Cost = "6500";
  p.Currency = "XAF";
  p.ProdID = 3001;
  // The invariant settings fix the separators, so the text does not depend on the machine's
  // locale: 6500 becomes 6,500.0.
  EXPECT_EQ(CostLine(p, settings::FormatSettings::Invariant()), "6,500.0 XAF");
  EXPECT_EQ(IdentifierLine(p), "ZRID: 3001");
}

}  // namespace
}  // namespace zr::market
