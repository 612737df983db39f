// The seller's products, publications and their lines over the demo model.
#include <QMap>
#include <algorithm>

#include "tests/tools/platform-sim/model/ModelChecks.h"

namespace zr::test::model::commerce {
namespace {

using S = QStringList;

// Slots(11, {{0, "501"}, {10, "-1"}}) gives eleven strings, all empty but the first and the last.
// The list does not grow, so every key has to be below size; a slot outside it is an invalid
// index.
QStringList Slots(int size, const std::map<int, QString>& filled) {
  QStringList s(size, QString());
  for (const auto& [slot, text] : filled) s[slot] = text;
  return s;
}

// A publication's save: account, then the record in save order.
QStringList PublicationSave(const QString& account, const QString& second, const QString& name) {
  // Serves both saves, which differ in slot 1: the tests pass the seller's name for a new
  // publication and the publication's id, such as 502, for an update. Slots 5 to 8 are the opening
  // hours, with both hours before both minutes: 7, 19, 0, 30 is read back as "7:00 - 19:30".
  return Slots(32, {{0, account},
                    {1, second},
                    {2, name},
                    {3, "1/1/2027"},
                    {4, "31/12/2027"},
                    {5, "7"},
                    {6, "19"},
                    {7, "0"},
                    {8, "30"},
                    {12, "1"},
                    {16, "Every Thursday"},
                    {17, "0"},
                    {19, "VIP"},
                    {22, "100"}});
}

// Entries of more are laid over the defaults and win over them: {{7, "502"}} narrows the list to
// one publication, and {{11, "1"}} replaces the "0" that hides switched-off lines.
QStringList Published(const QString& account, const std::map<int, QString>& more = {}) {
  QStringList s = Slots(32, {{0, account}, {8, "*"}, {10, "-1"}, {11, "0"}});
  for (const auto& [slot, text] : more) s[slot] = text;
  return s;
}

TEST(CommerceModel, EveryIdIsRead) {
  // "{id}" marks the slot under test, which is not the same for all commands: it is slot 1 for the
  // serial numbers and the families, and slot 2 for the selection. Two ids follow, then a reply
  // slot with its text for an id that finds nothing. That text is a count of "0" for many lists,
  // "NO" for some records, and for the serial numbers the pattern "^(?!OK).+", which takes any
  // text that is not empty and does not begin with OK.
  CheckIdsRead({
      {"ACCOUNT_PRODUCT_PUBLICATION_INFOS", S{"{id}", "", "", ""}, "501", "502", {0, ""}},
      {"ACCOUNT_PUB_PRODUCTS_LIST", Slots(11, {{0, "{id}"}, {10, "-1"}}), "501", "13", {0, "0"}},
      {"ACCOUNT_PUBLISHED_PRODUCTS", Published("{id}"), "1001", "5010", {0, "0"}},
      {"ACCOUNT_PRODUCT_INFOS", S{"{id}", "", "", ""}, "601", "3001", {0, "NO"}},
      {"ACCOUNT_PRODUCTS", S{"{id}", "", "", ""}, "1001", "1042", {0, "0"}},
      {"ACCOUNT_PRODUCTS_LIST", Slots(12, {{0, "{id}"}, {10, "-1"}}), "1001", "5010", {0, "0"}},
      {"ACCOUNT_PRODUCTS_PUBLISHES_LIST", S{"{id}", "", "", ""}, "1001", "5010", {0, "0"}},
      {"ACCOUNT_PRODUCTS_PUBLISHED", S{"{id}", "", "", ""}, "1001", "1042", {0, "0"}},
      {"ZR_PRODUCTS_FAMILLIES", S{"", "{id}", ""}, "1001", "5010", {3, "0"}},
      {"ACCOUNT_PUBLISHED_PRODUCTS_SIMPLE",
       Slots(11, {{0, "{id}"}, {1, "8"}, {10, "-1"}}),
       "1001",
       "5010",
       {2, "0"}},
      {"ZR_PRODUCTS_SELECTION",
       Slots(11, {{0, "12"}, {1, "0"}, {2, "{id}"}}),
       "1001",
       "5010",
       {0, "12"}},
      {"ACCOUNT_ADS_LIST", Slots(12, {{0, "{id}"}, {10, "-1"}}), "1001", "5010", {0, "0"}},
      {"ACCOUNT_ADS_LOAD", S{"{id}", "", "", ""}, "77", "82", {17, "NO"}},
      {"ACCOUNT_PRODUCT_SN_LIST",
       Slots(11, {{0, "1001"}, {1, "{id}"}, {2, "0"}, {10, "-1"}}),
       "601",
       "602",
       {9, "^(?!OK).+"}},
  });
}

// The Wednesday market opens in the editor as itself, not empty.
TEST(CommerceModel, ThePublicationEditorLoadsEachPublicationsOwnRecord) {
  // Both publications are read from one model, so a loader that ignored the id and gave the same
  // record twice would fail on the name or on slot 17.
  DemoPlatform demo;
  const QStringList wednesday =
      demo.Ask("ACCOUNT_PRODUCT_PUBLICATION_INFOS", S{"502", "", "", ""}).reply;
  EXPECT_EQ(wednesday.value(0), "Wednesday market");
  EXPECT_EQ(wednesday.value(10), "1");  // Wednesday
  EXPECT_EQ(wednesday.value(13), "0");  // not Saturday
  // The client reads slots by position, so the exact length is pinned: a slot added or dropped in
  // the middle would shift all those behind it.
  EXPECT_EQ(wednesday.size(), 29);
  const QStringList saturday =
      demo.Ask("ACCOUNT_PRODUCT_PUBLICATION_INFOS", S{"501", "", "", ""}).reply;
  EXPECT_EQ(saturday.value(17), "VIP,Std");
  // Publication 501 has "VIP,Std" in this slot; the empty text shows that nothing of one record
  // leaks into the other.
  EXPECT_EQ(wednesday.value(17), "");
}

// One stored quantity and one unit per line, whichever list shows it.
TEST(CommerceModel, ALinesStockAndUnitAreTheSameInBothSellerLists) {
  // The same figures sit in different slots of the two replies: stock in 10 and 25, stock kept in
  // 11 and 22, the unit in 7 and 18. A change to either layout has to be followed here.
  DemoPlatform demo;
  const QStringList lines =
      demo.Ask("ACCOUNT_PUB_PRODUCTS_LIST", Slots(11, {{0, "502"}, {10, "-1"}})).reply;
  const QStringList published =
      demo.Ask("ACCOUNT_PUBLISHED_PRODUCTS", Published("1001", {{7, "502"}})).reply;
  ASSERT_EQ(Cells(lines.value(2)), S{"7011"});
  ASSERT_EQ(Cells(published.value(2)), S{"7011"});
  EXPECT_EQ(Cells(lines.value(10)), Cells(published.value(25)));  // stock
  EXPECT_EQ(Cells(lines.value(11)), Cells(published.value(22)));  // stock kept
  EXPECT_EQ(Cells(lines.value(7)), Cells(published.value(18)));   // unit
  // Pins a real value, since two empty columns would also have compared equal above.
  EXPECT_EQ(Cells(published.value(22)), S{"1"});
  const QStringList product = demo.Ask("ACCOUNT_PRODUCT_INFOS", S{"601", "7001", "", ""}).reply;
  EXPECT_EQ(product.value(6), "Unit");  // Palm oil 5 L is sold by the can
}

TEST(CommerceModel, PagesAndFiltersAreCountedFromTheSameQuery) {
  DemoPlatform demo;
  // In these replies slot 0 is the number of rows on the page and slot 1 the number of pages. Slot
  // 10 of the request chooses the page: "-1" brings the first one here and "2" the second.
  const QStringList first =
      demo.Ask("ACCOUNT_PUB_PRODUCTS_LIST", Slots(11, {{0, "501"}, {10, "-1"}})).reply;
  const QStringList second =
      demo.Ask("ACCOUNT_PUB_PRODUCTS_LIST", Slots(11, {{0, "501"}, {10, "2"}})).reply;
  // Counted straight from the table, with status 1 only: the two pages together must hold all the
  // lines of 501 that are switched on and no others.
  const qint64 lines = demo.Model().Count(
      "SELECT COUNT(*) FROM publication_items WHERE publication = 501 AND status = 1");
  EXPECT_EQ(first.value(1), "2");
  EXPECT_EQ(first.value(0).toInt() + second.value(0).toInt(), lines);
  const QStringList a = Cells(first.value(2)), b = Cells(second.value(2));
  // The sum alone would also be right if one line came on both pages and another on none, so the
  // ids must not overlap.
  EXPECT_TRUE(
      QSet<QString>(a.begin(), a.end()).intersect(QSet<QString>(b.begin(), b.end())).isEmpty());

  struct Case {
    const char* what;
    // Laid over the defaults of Published; an empty map therefore still asks for account 1001 with
    // switched-off lines hidden.
    std::map<int, QString> filter;
    QStringList lines;
  };
  const Case cases[] = {
      {"every line but the switched-off ones",
       {},
       {"7001", "7002", "7003", "7004", "7005", "7011"}},
      {"the switched-off ones shown",
       {{11, "1"}},
       {"7001", "7002", "7003", "7004", "7005", "7011", "7021"}},
      {"a product's name", {{1, "plant"}}, {"7002", "7011"}},
      {"a Wednesday", {{2, "16/12/2026"}}, {"7011"}},
      {"a Thursday: no market", {{2, "17/12/2026"}}, {}},
      {"one family", {{5, "36"}}, {"7004"}},
      {"one publication", {{7, "501"}}, {"7001", "7002", "7003", "7004", "7005"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QStringList r = demo.Ask("ACCOUNT_PUBLISHED_PRODUCTS", Published("1001", c.filter)).reply;
    // Compares the order of the lines as well as their ids, and the next check ties the row count
    // in slot 0 to the same filter.
    EXPECT_EQ(Cells(r.value(2)), c.lines);
    EXPECT_EQ(r.value(0).toInt(), c.lines.size());
  }
}

TEST(CommerceModel, EveryWriteIsReadBack) {
  // The trailing mark ` ends each cell of a list, and the patterns in the table below lean on it:
  // "^15`$" means one row holding 15, "`9`$" means the last row holds 9, and "^0$" is a plain
  // count.
  const S lines501 = Slots(11, {{0, "501"}, {10, "-1"}});
  const S lines502 = Slots(11, {{0, "502"}, {10, "-1"}});
  CheckWritesReadBack({
      {"a new publication",
       "ACCOUNT_NEW_PRODUCT_PUBLICATION",
       PublicationSave("1001", "Demo Shop", "Thursday market"),
       {0, "OK"},
       {{"ACCOUNT_PRODUCTS_PUBLISHES_LIST", S{"1001", "", "", ""}, 2, "Thursday market"}}},
      {"a publication saved",
       "ACCOUNT_UPDATE_PRODUCT_PUBLISH",
       PublicationSave("1001", "502", "Wednesday evening market"),
       {0, "OK"},
       {{"ACCOUNT_PRODUCT_PUBLICATION_INFOS", S{"502", "", "", ""}, 0, "^Wednesday evening"},
        {"ACCOUNT_PRODUCT_PUBLICATION_INFOS", S{"502", "", "", ""}, 7, "^Every Thursday$"},
        {"ACCOUNT_PRODUCT_PUBLICATION_INFOS", S{"502", "", "", ""}, 17, "^VIP$"},
        {"ACCOUNT_PUBLISHED_PRODUCTS", Published("1001"), 7, "7:00 - 19:30"}}},
      {"a product put in a publication",
       "ACCOUNT_INSERT_PRODUCT_PUBLICATION",
       Slots(12, {{0, "1001"}, {1, "502"}, {2, "604"}, {3, "9"}, {5, "0"}, {7, "1100"}}),
       {0, "OK"},
       {{"ACCOUNT_PUB_PRODUCTS_LIST", lines502, 4, "604"},
        {"ACCOUNT_PUB_PRODUCTS_LIST", lines502, 6, "1100"},
        {"ACCOUNT_PUB_PRODUCTS_LIST", lines502, 10, "`9`$"}}},
      {"a line saved",
       "ACCOUNT_UPDATE_PRODUCT_PUBLICATION_LINE",
       Slots(12, {{0, "7011"}, {1, "15"}, {2, "2600"}, {3, "1"}, {4, "1"}}),
       {0, "OK"},
       {{"ACCOUNT_PUB_PRODUCTS_LIST", lines502, 10, "^15`$"},
        {"ACCOUNT_PUBLISHED_PRODUCTS", Published("1001", {{7, "502"}}), 17, "^2600`$"}}},
      {"lines copied",
       "COPY_PUB_PRODUCTS",
       S{"502", "501", "Demo Shop", "1001", ""},
       {0, "OK"},
       {{"ACCOUNT_PUB_PRODUCTS_LIST", Slots(11, {{0, "502"}, {10, "2"}}), 4, "605"}}},
      {"a line removed",
       "ACCOUNT_DELETE_PUB_PRODUCT",
       S{"7011", "1001", "", "", ""},
       {0, "OK"},
       {{"ACCOUNT_PUB_PRODUCTS_LIST", lines502, 0, "^0$"}}},
      {"a line switched off",
       "UPDATE_PUB_PRODUCT_STATUS",
       S{"7002", "1", "0"},
       {0, "1"},
       {{"ACCOUNT_PUBLISHED_PRODUCTS", Published("1001", {{11, "1"}, {7, "501"}}), 28, "^0`1`"}}},
      {"a publication removed",
       "ACCOUNT_DELETE_PUB",
       S{"502", "Wednesday market", "1001", "", ""},
       {0, "OK"},
       {{"ACCOUNT_PRODUCT_PUBLICATION_INFOS", S{"502", "", "", ""}, 0, "^$"}}},
      {"a new product",
       "ACCOUNT_NEW_PRODUCT",
       Slots(50, {{0, "1001"},
                  {1, "Cocoa beans"},
                  {3, "31"},
                  {4, "Bulk"},
                  {5, "3000"},
                  {6, "XAF"},
                  {7, "Kg"},
                  {8, "Physical"},
                  {9, "CB-1"},
                  {14, "Origin"}}),
       {0, "OK"},
       {{"ACCOUNT_PRODUCTS", S{"1001", "", "", ""}, 1, "Cocoa beans"},
        {"ACCOUNT_PRODUCTS_LIST", Slots(12, {{0, "1001"}, {5, "cocoa"}}), 6, "^Kg`$"}}},
      {"a product saved",
       "ACCOUNT_UPDATE_PRODUCT",
       Slots(50, {{0, "1001"},
                  {1, "Plantains (large bunch)"},
                  {3, "34"},
                  {5, "2700"},
                  {7, "Unit"},
                  {14, "Ripeness"},
                  {19, "602"}}),
       {0, "OK"},
       {{"ACCOUNT_PRODUCT_INFOS", S{"602", "", "", ""}, 0, "large bunch"},
        {"ACCOUNT_PRODUCT_INFOS", S{"602", "", "", ""}, 13, "^Ripeness$"},
        {"ACCOUNT_PUB_PRODUCTS_LIST", lines502, 5, "large bunch"}}},
      {"serial numbers added and removed",
       "ACCOUNT_PRODUCT_SN_SAVE_FINAL",
       Slots(14, {{0, "601"},
                  {3, "1"},
                  {4, "R7`"},
                  {5, "SN-0007`"},
                  {6, "31/1/2027`"},
                  {12, "1"},
                  {13, "501`"}}),
       {0, "OK"},
       {{"ACCOUNT_PRODUCT_SN_LIST", Slots(11, {{0, "1001"}, {1, "601"}, {2, "0"}}), 2,
         "^SN-0002`SN-0007`$"}}},
      {"an advertisement saved",
       "ACCOUNT_ADS_SAVE",
       Slots(25, {{0, "78"},
                  {1, "1001"},
                  {2, "2001"},
                  {3, "1/1/2027"},
                  {4, "28/2/2027"},
                  {5, "Demo Shop"},
                  {6, "Palm oil 5 L at 6000"},
                  {11, "1"}}),
       {0, "OK"},
       {{"ACCOUNT_ADS_LOAD", S{"78", "", "", ""}, 1, "at 6000"},
        {"ACCOUNT_ADS_LIST", Slots(12, {{0, "1001"}, {10, "-1"}}), 3, "at 6000"}}},
      {"a new advertisement",
       "ACCOUNT_ADS_SAVE",
       Slots(25, {{0, "0"},
                  {1, "1001"},
                  {2, "2001"},
                  {3, "1/1/2027"},
                  {4, "28/2/2027"},
                  {5, "Demo Shop"},
                  {6, "Plantains on Wednesdays"},
                  {11, "2"}}),
       {0, "OK"},
       {{"ACCOUNT_ADS_LIST", Slots(12, {{0, "1001"}, {10, "-1"}}), 3, "Plantains on Wednesdays"}}},
      {"a product deleted",
       "ACCOUNT_DELETE_PRODUCT",
       S{"603", "", "", "", ""},
       {0, "OK"},
       {{"ACCOUNT_PRODUCT_INFOS", S{"603", "", "", ""}, 0, "^NO$"}}},
  });
}

// The ads' days move with the model: the ads running on a day are found by
// that day's identifier whatever day the demo starts on.
TEST(CommerceModel, TheAdsRunningOnADayMoveWithTheCalendar) {
  DemoPlatform demo;
  const QDate today(2027, 6, 1);
  // The model has to be moved before the list is asked, since the ads' days are shifted with it.
  demo.Model().MoveTo(QDateTime(today, QTime(9, 0)));
  // Counting 366 days for every year keeps the number unique and rising, as a day of the year is
  // never above 366; common years just leave a gap. Here it is 2026 * 366 + 152 = 741668 for 1
  // June 2027.
  const QString dayID = QString::number((today.year() - 1) * 366 + today.dayOfYear());
  // The same identifier in slots 2 and 3 narrows the list to that single day.
  const QStringList ads =
      demo.Ask("ACCOUNT_ADS_LIST", Slots(12, {{0, "1001"}, {2, dayID}, {3, dayID}, {10, "-1"}}))
          .reply;
  EXPECT_EQ(ads.value(1), "77`78`");
}

// Each place shows its running ads once a round; an ad saved shows its new
// text where it runs.
TEST(CommerceModel, ShownAdsAreTheRunningOnesOfTheirPlace) {
  DemoPlatform demo;
  // Gives the ids of the ads offered for a place. The second argument holds the ids already shown,
  // separated by commas, whereas the reply separates its cells with `.
  const auto shown = [&](const QString& place, const QString& already) {
    return Cells(demo.Ask("ZR_SOCIAL_ADS_LIST",
                          Slots(11, {{0, "1001"}, {1, "2001"}, {4, already}, {5, place}}))
                     .reply.value(2));
  };
  // Places overlap: ad 43 runs in all three asked here, 41 in places 4 and 2, and 78 in place 3
  // only. Once all the ads of a place are in the list of those shown, the reply is empty, which
  // ends the round.
  EXPECT_EQ(shown("4", ""), (S{"41", "42", "43"}));
  EXPECT_EQ(shown("2", "41"), S{"43"});  // the viewer's not yet shown
  EXPECT_TRUE(shown("2", "41,43").isEmpty());
  EXPECT_EQ(shown("3", ""), (S{"78", "44", "43"}));
  EXPECT_EQ(shown("3", "78,44"), S{"43"});
  EXPECT_TRUE(shown("3", "78,44,43").isEmpty());
  // Days are taken from the model's calendar and not the machine's, so the ad saved below is
  // running whatever day the test is run on.
  const QDate today = demo.Model().Today();
  // Writes the client's form without leading zeros, as in 1/6/2027.
  const auto day = [](const QDate& d) {
    return QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year());
  };
  // Runs from today for nine more days in place 3 (slot 16). The save must succeed, or the text
  // checked next would be the seeded one.
  ASSERT_EQ(demo.Ask("ACCOUNT_ADS_SAVE", Slots(25, {{0, "78"},
                                                    {1, "1001"},
                                                    {3, day(today)},
                                                    {4, day(today.addDays(9))},
                                                    {5, "Demo Shop"},
                                                    {6, "Palm oil 5 L at 6000"},
                                                    {16, "3"},
                                                    {18, "601"}}))
                .reply.value(0),
            "OK");
  // Leaves slot 4 empty, so nothing counts as shown and the round starts again with ad 78 in
  // front.
  const QStringList page =
      demo.Ask("ZR_SOCIAL_ADS_LIST", Slots(11, {{0, "1001"}, {1, "2001"}, {5, "3"}})).reply;
  EXPECT_EQ(Cells(page.value(5)).value(0), "Palm oil 5 L at 6000");
  // An ad whose days are over is shown nowhere.
  demo.Ask("ACCOUNT_ADS_SAVE", Slots(25, {{0, "78"},
                                          {1, "1001"},
                                          {3, day(today.addDays(-9))},
                                          {4, day(today.addDays(-1))},
                                          {6, "Over"}}));
  // Ended yesterday, so 78 must be gone although its place was not changed. The reply of the save
  // is not looked at, but a refused save would leave the ad running and fail here.
  EXPECT_FALSE(shown("3", "").contains("78"));
}

TEST(CommerceModel, ClosingThePublicationEditorKeepsOneActivityPerClose) {
  DemoPlatform demo;
  // Queries the table at each call, so it sees what the command has just stored.
  const auto count = [&] {
    return demo.Model().Count("SELECT COUNT(*) FROM publish_activity WHERE publication = 502");
  };
  EXPECT_EQ(
      demo.Ask("ZR_PROD_PUBLISH_ACTIVITY", S{"502", "2000", "1001", "702", ""}).reply.value(0),
      "OK");
  // One close leads to a count of exactly 1, which also requires that the seed has no activity for
  // 502.
  EXPECT_EQ(count(), 1);
  // Another account's publication is not published by Demo Shop.
  EXPECT_EQ(demo.Ask("ZR_PROD_PUBLISH_ACTIVITY", S{"13", "2000", "1001", "702", ""}).reply.value(0),
            "NO");
}

// Every purchase code of a buyer's Purchases with its market day, page by
// page; `filled` sets the filters.
QMap<QString, QString> PurchaseMarketDays(DemoPlatform& demo,
                                          const std::map<int, QString>& filled) {
  // Keyed by purchase code, so the result is sorted by code and does not depend on the order of
  // the pages; a code that came twice would be kept once.
  QMap<QString, QString> days;
  for (int page = 1;; ++page) {
    // Built anew for each page. Slots 0 and 12 are set after the filters, so a filter cannot
    // change the account or the page.
    QStringList ask = Slots(15, filled);
    ask[0] = QStringLiteral("1001");
    ask[12] = QString::number(page);
    const QStringList reply = demo.Ask("ACCOUNT_PURCHASES_LIST", ask).reply;
    const QStringList codes = Cells(reply.value(13)), marketDays = Cells(reply.value(5));
    // value() gives an empty text when the column of market days is shorter than that of the
    // codes, so such a row counts as having no market day.
    for (qsizetype row = 0; row < codes.size(); ++row)
      days.insert(codes[row], marketDays.value(row));
    // Slot 19 is the number of pages. An empty or unreadable one turns into 0, which ends the loop
    // after the first page instead of running on.
    if (page >= reply.value(19).toInt()) return days;
  }
}

// Only a purchase made for a market day carries one: a sponsoring and what
// the buyer paid the platform have none, and a market-day filter leaves them out.
TEST(CommerceModel, OnlyARowBoughtForAMarketDayCarriesOne) {
  DemoPlatform demo;
  // Adds a purchase without a market day to the model, on which the check for "SP-" codes further
  // down relies.
  ASSERT_EQ(demo.Ask("ACCOUNT_TRANSFER_SPONSORING_FINAL", SponsoringAsk()).reply.value(0), "OK");
  const QMap<QString, QString> all = PurchaseMarketDays(demo, {});
  QStringList bought, others;
  for (auto row = all.cbegin(); row != all.cend(); ++row) {
    // The prefix of the code tells the two sorts apart: "PC-" is bought for a market day, anything
    // else is not.
    const bool forAMarketDay = row.key().startsWith(u"PC-");
    (forAMarketDay ? bought : others) << row.key();
    // Checks both directions at once: a "PC-" row without a day fails, and so does any other row
    // with one.
    EXPECT_EQ(row.value().isEmpty(), !forAMarketDay) << qPrintable(row.key() + u' ' + row.value());
  }
  // This and the next assertion make sure both sorts are there; with either missing, the
  // comparisons would prove nothing.
  ASSERT_FALSE(bought.isEmpty());
  ASSERT_TRUE(std::any_of(others.cbegin(), others.cend(), [](const QString& code) {
    return code.startsWith(u"SP-");
  })) << qPrintable(others.join(u','));
  // The range from 2000 to 2099 takes in the market days of the demo, so a filter may remove only
  // the rows that have none. Each end is also tried alone, because an empty day could slip through
  // a comparison with one limit. The lists can be compared directly: bought was filled while
  // walking a sorted map, and keys() is sorted too.
  for (const std::map<int, QString>& filter :
       {std::map<int, QString>{{5, "1/1/2000"}, {6, "31/12/2099"}},
        std::map<int, QString>{{6, "31/12/2099"}}, std::map<int, QString>{{5, "1/1/2000"}}})
    EXPECT_EQ(PurchaseMarketDays(demo, filter).keys(), bought);
}

TEST(CommerceModel, WritesAreRefusedWithTheirReason) {
  // The slots are whole requests, sent as they stand; what names the broken rule in a failure.
  struct Case {
    const char* what;
    const char* command;
    QStringList slotList;
  };
  // The rules covered are ownership (13, 3001, 4001 and 81 are not Demo Shop's), names and texts
  // that must not be empty, prices that must be above zero, quantities that must be numbers, and a
  // product being in a publication once. For the last, 601 is already in 501.
  const Case cases[] = {
      {"another seller's publication", "ACCOUNT_UPDATE_PRODUCT_PUBLISH",
       PublicationSave("1001", "13", "Mine now")},
      {"a publication without a name", "ACCOUNT_NEW_PRODUCT_PUBLICATION",
       PublicationSave("1001", "Demo Shop", "")},
      {"a product twice in a publication", "ACCOUNT_INSERT_PRODUCT_PUBLICATION",
       Slots(12, {{0, "1001"}, {1, "501"}, {2, "601"}, {7, "6500"}})},
      {"another seller's product", "ACCOUNT_INSERT_PRODUCT_PUBLICATION",
       Slots(12, {{0, "1001"}, {1, "502"}, {2, "3001"}, {7, "6500"}})},
      {"a price of nothing", "ACCOUNT_INSERT_PRODUCT_PUBLICATION",
       Slots(12, {{0, "1001"}, {1, "502"}, {2, "604"}, {7, "0"}})},
      {"a quantity that is no number", "ACCOUNT_UPDATE_PRODUCT_PUBLICATION_LINE",
       Slots(12, {{0, "7002"}, {1, "many"}, {2, "2500"}})},
      {"another seller's line", "ACCOUNT_DELETE_PUB_PRODUCT", S{"4001", "1001", "", "", ""}},
      {"a copy from another seller", "COPY_PUB_PRODUCTS", S{"502", "13", "Demo Shop", "1001", ""}},
      {"a product without a price", "ACCOUNT_NEW_PRODUCT",
       Slots(50, {{0, "1001"}, {1, "Cocoa"}, {5, "-3"}})},
      {"an advertisement without a text", "ACCOUNT_ADS_SAVE",
       Slots(25, {{0, "0"}, {1, "1001"}, {3, "1/1/2027"}, {4, "28/2/2027"}})},
      {"another account's advertisement", "ACCOUNT_ADS_SAVE",
       Slots(25, {{0, "81"}, {1, "1001"}, {3, "1/1/2027"}, {4, "28/2/2027"}, {6, "Mine"}})},
      {"another seller's product saved", "ACCOUNT_UPDATE_PRODUCT",
       Slots(50, {{0, "1001"}, {1, "Mine"}, {5, "10"}, {19, "3001"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from the seed, so a write wrongly accepted cannot change the outcome of
    // the next one.
    DemoPlatform demo;
    const sim::FoundReply r = demo.Ask(c.command, c.slotList);
    EXPECT_EQ(r.reply.value(0), "NO");
    // The user is shown why: a bare "NO" is not enough, though the wording is left open.
    EXPECT_FALSE(r.reply.value(1).isEmpty());
  }
}

}  // namespace
}  // namespace zr::test::model::commerce
