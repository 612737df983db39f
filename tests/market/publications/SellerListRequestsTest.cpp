// The seller lists' requests and readers without windows: the filters as
// sent, the published lines grouped and shown under every locale, a
// publication's lines, and the insertion, line save and copy slots.
#include <gtest/gtest.h>

#include <QDate>

#include "market/catalogue/CatalogueRequests.h"
#include "market/publications/PublicationLineRequests.h"
#include "market/publications/PublishedRequests.h"
#include "tests/support/core/PinnedRegional.h"
#include "tests/wallet/ExpectSlots.h"

namespace zr::market {
namespace {

using wallet::test::ExpectSlots;

core::TSessionIdentity DemoShop() {
  core::TSessionIdentity s;
  s.AccountID = 1001;
  s.AccountName = "Demo Shop";
  return s;
}

// A published reply of the given lines: {PubID, price, suffix}.
QStringList PublishedReply(const std::vector<std::array<QString, 3>>& lines) {
  // Slot 0 carries the line count as text; the columns start at slot 2 and each holds one
  // backtick-ended entry per line.
  QStringList r(31, QString());
  r[0] = QString::number(lines.size());
  r[1] = "1";
  for (const auto& [pub, price, suffix] : lines) {
    // Each line first adds a filler entry to all the columns, so they stay equally long. The three
    // columns of interest then lose the two filler characters and get the real value: publications
    // 7 and 9 make slot 3 "7`9`".
    for (int slot = 2; slot <= 30; ++slot) r[slot] += QStringLiteral("x`");
    r[3].chop(2);
    r[3] += pub + "`";
    r[17].chop(2);
    r[17] += price + "`";
    r[19].chop(2);
    r[19] += suffix + "`";
  }
  return r;
}

TEST(SellerListRequests, TheFirstLoadsSendTheirFiltersAndBlocks) {
  // With no filter set, slots 6 and 10 still carry -1 and are not left empty. The next call shows
  // the same two slots taking the given 1 and 2.
  ExpectSlots(ProductsListSlots(1001, {}), 12, {{0, "1001"}, {6, "-1"}, {10, "-1"}});
  ExpectSlots(
      ProductsListSlots(1001, {"XAF", "32", "Retail pack", "oil", 1, 2}), 12,
      {{0, "1001"}, {1, "XAF"}, {3, "32"}, {4, "Retail pack"}, {5, "oil"}, {6, "1"}, {10, "2"}});

  TDeliveriesFilter sales;
  sales.Begin = 740473;
  sales.End = 740493;
  // The market period is filled in but its flag is still off, so the first expected list has
  // nothing in slots 5 and 6. The second, after IncludeMarketDay is set, has both numbers there.
  sales.MarketBegin = 740473;
  sales.MarketEnd = 740493;
  sales.Seller = TSellerSalesFilter{"100", {}, {}};
  ExpectSlots(DeliveriesSlots(1001, sales), 32,
              {{0, "1001"}, {2, "740473"}, {3, "740493"}, {12, "-1"}, {14, "0"}, {15, "100"}});
  sales.IncludeMarketDay = true;
  sales.NewOnly = true;
  // The three seller texts go to slots 15, 16 and 17 in that order. The first is now empty, so 15
  // drops out of the expected list while 16 and 17 appear.
  sales.Seller = TSellerSalesFilter{"", "502", "601"};
  ExpectSlots(DeliveriesSlots(1001, sales), 32,
              {{0, "1001"},
               {2, "740473"},
               {3, "740493"},
               {5, "740473"},
               {6, "740493"},
               {12, "-1"},
               {14, "1"},
               {16, "502"},
               {17, "601"}});
}

TEST(SellerListRequests, ThePublishedListSendsTheMarketDayInThePlatformsFormUnderEveryLocale) {
  const QDate day(2024, 3, 15);
  for (const QLocale& locale : zr::test::RoundTripLocales()) {
    SCOPED_TRACE(locale.name().toStdString());
    // The locale is pinned before Regional() is read, and the pin lasts for one pass of the loop,
    // so each pass formats and reads dates under its own locale.
    zr::test::TPinnedRegional pinned(locale);
    const settings::FormatSettings fs = settings::Regional();
    // An empty market day is accepted and sends no date, so the result can be dereferenced here.
    // Only a text that is there but cannot be read as a date stops the request, as "tomorrow" does
    // below.
    ExpectSlots(*PublishedSlots(1001, {}, fs), 32, {{0, "1001"}, {8, "*"}, {10, "-1"}, {11, "0"}});
    TPublishedCriteria c{"oil", day.toString(fs.ShortDateFormat), "601", "32", "Bottled", "502", 3,
                         true};
    ExpectSlots(*PublishedSlots(1001, c, fs), 32,
                {{0, "1001"},
                 {1, "oil"},
                 {2, "15/3/2024"},
                 {4, "601"},
                 {5, "32"},
                 {6, "Bottled"},
                 {7, "502"},
                 {8, "*"},
                 {10, "3"},
                 {11, "1"}});
    c.MarketDay = "tomorrow";
    EXPECT_FALSE(PublishedSlots(1001, c, fs));
  }
}

TEST(SellerListRequests, PublishedLinesAreGroupedByPublicationAndPricedLocally) {
  const auto page = ReadPublishedProducts(
      core::Reply(PublishedReply({{"7", "12.5", "X"}, {"7", "3", "X"}, {"9", "abc", "Y"}})));
  ASSERT_TRUE(page);
  ASSERT_EQ(page->Lines.size(), 3u);
  // Spans are half-open ranges of line positions: the two lines of publication 7 give 0 to 2, and
  // publication 9 begins at 2.
  const auto spans = GroupByPublication(page->Lines);
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].End - spans[0].Begin, 2u);
  EXPECT_EQ(spans[1].Begin, 2u);
  EXPECT_EQ(page->Lines[2].PubID, 9);

  struct Case {
    QLocale locale;
    const char *first, *second;
  };
  // The price arrives with a point whatever the locale and is shown with the local separator and
  // at least one decimal, so "3" becomes 3.0 or 3,0.
  const Case cases[] = {{QLocale::c(), "12.5 (X)", "3.0 (X)"},
                        {QLocale(QLocale::French, QLocale::France), "12,5 (X)", "3,0 (X)"}};
  for (const Case& c : cases) {
    zr::test::TPinnedRegional pinned(c.locale);
    EXPECT_EQ(PublishedCostText(page->Lines[0], settings::Regional()), c.first);
    EXPECT_EQ(PublishedCostText(page->Lines[1], settings::Regional()), c.second);
    // No number: shown as received.
    EXPECT_EQ(PublishedCostText(page->Lines[2], settings::Regional()), "abc (Y)");
  }
  EXPECT_FALSE(ReadPublishedProducts(core::RequestError{}));
}

TEST(SellerListRequests, StockTextsAndColoursFollowTheStockFlag) {
  struct Case {
    bool kept;
    const char* stock;
    const char *published, *editor;
    TStockColour colour;
  };
  // When stock is kept, the published list shows the number and the editor's text leaves it out;
  // zero is red and 5 is green. When it is not kept, both say Available in orange and the empty
  // stock text plays no part.
  const Case cases[] = {
      {true, "0", "Qty : 0 (note)", "Qty (note)", TStockColour::Red},
      {true, "5", "Qty : 5 (note)", "Qty (note)", TStockColour::Green},
      {false, "", "Qty : Available (note)", "Qty : Available (note)", TStockColour::Orange},
  };
  for (const Case& c : cases) {
    TPublishedLine published;
    published.StockKept = c.kept;
    published.Stock = c.stock;
    published.QuantityText = "note";
    TPublicationLine line;
    line.StockKept = c.kept;
    line.Stock = c.stock;
    line.QuantityText = "note";
    EXPECT_EQ(PublishedQtyText(published), c.published);
    EXPECT_EQ(LineQtyText(line), c.editor);
    EXPECT_EQ(StockColour(c.kept, c.stock), c.colour);
  }
}

TEST(SellerListRequests, APublicationsLinesAreReadWithTheirPageCount) {
  ExpectSlots(PubProductsListSlots(9001, -1), 11, {{0, "9001"}, {10, "-1"}});
  // Slot 0 gives the number of lines and slot 1 the number of pages; the columns after them need
  // one entry per line.
  QStringList reply(16, QString());
  reply[0] = "2";
  reply[1] = "3";
  // 9007199254740993 is 2^53 + 1, which a double cannot hold: it would come back as
  // 9007199254740992. The check below therefore fails if the ID passes through floating point on
  // its way.
  const std::pair<int, QString> columns[] = {{2, "7001`9007199254740993`"},
                                             {3, "9001`9001`"},
                                             {4, "601`602`"},
                                             {5, "Palm oil 5 L`Plantains`"},
                                             {6, "6500`2500`"},
                                             {7, "Littre`bunch`"},
                                             {10, "0``"},
                                             {11, "1`0`"},
                                             {12, "1`0`"},
                                             {13, "88`0`"},
                                             {15, "1`2`"}};
  for (const auto& [slot, text] : columns) reply[slot] = text;
  const auto page = ReadPublicationLines(core::Reply(reply));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Pages, 3);
  // The size is asserted, not just expected, because the lines below index the second entry and
  // would read past the end of a shorter list.
  ASSERT_EQ(page->Lines.size(), 2u);
  EXPECT_EQ(page->Lines[1].PubProdID, 9007199254740993);
  EXPECT_TRUE(page->Lines[0].StockKept);
  EXPECT_FALSE(page->Lines[1].StockKept);
  EXPECT_EQ(page->Lines[0].ProdProfileImageID, 88);
  EXPECT_EQ(page->Lines[1].Order, "2");
}

TEST(SellerListRequests, InsertionLineSaveAndCopyCarryTheirValuesInPlace) {
  // The line's values are not sent in the order they are given: the account's name sits in slot 4
  // between the quantity and the flags, and the price comes after them in slot 7.
  ExpectSlots(InsertLineSlots(DemoShop(), {9001, 601, "5", "6500", true, false}), 12,
              {{0, "1001"},
               {1, "9001"},
               {2, "601"},
               {3, "5"},
               {4, "Demo Shop"},
               {5, "1"},
               {6, "0"},
               {7, "6500"},
               {8, "0"}});
  // Slot 1 is missing from the expected values because the second text is empty; the later values
  // keep their places and do not move up to fill it.
  ExpectSlots(SaveLineSlots({7001, "", "2500", "3", false}), 12,
              {{0, "7001"}, {2, "2500"}, {3, "3"}, {4, "0"}});
  ExpectSlots(CopyLinesSlots(DemoShop(), 9001, "502"), 5,
              {{0, "9001"}, {1, "502"}, {2, "Demo Shop"}, {3, "1001"}});
}

}  // namespace
}  // namespace zr::market
