// The market's commands over the demo model: the day and the ids asked are
// read, counters are their lists, a purchase shows in the stock, the
// seller's sales and the buyer's purchases, and what the stock cannot give is
// refused.
#include <QElapsedTimer>
#include <algorithm>

#include "tests/tools/platform-sim/model/ModelChecks.h"

namespace zr::test::model::market {
namespace {

QString S(const char* text) {
  return QString::fromUtf8(text);
}

// Fixes the type of the pairs (position, value) so that braces can be written in place at the
// call. The count is the length of the request, and it differs by command.
QStringList Slots(int count, std::initializer_list<std::pair<int, QString>> given) {
  return SlotsWith(count, given);
}

// The market for a search on a day ("d/m/yyyy", or none for every day).
QStringList MarketSlots(const QString& search, const QString& day) {
  // A search of one space does not narrow the market by name; the tests that look at days rely on
  // it. Slot 10 is the page, "-1" for the opening request.
  return Slots(11, {{0, search}, {1, day}, {10, S("-1")}});
}
// The quantity is text, so that refused values such as "two" or "-1" can be sent as they are. The
// day is fixed to a Saturday, 19/12/2026.
QStringList BuySlots(const char* buyer, const char* item, const char* quantity) {
  return Slots(
      12, {{0, S(buyer)}, {1, S(item)}, {2, S(quantity)}, {3, S("19/12/2026")}, {7, S("2001")}});
}
// The buying window's long form: paid through operator `op`, delivered by
// 881 to the person named.
QStringList DeliveredBuySlots(const char* op, const char* deliveredTo) {
  // Same first slots as BuySlots, in a request of 32 slots instead of 12. It buys one of item
  // 4003, so two requests differ only by operator or by recipient, and a refusal can be put down
  // to that one slot.
  return Slots(32, {{0, S("1001")},
                    {1, S("4003")},
                    {2, S("1")},
                    {3, S("17/12/2026")},
                    {7, S("2001")},
                    {8, S(op)},
                    {11, S("881")},
                    {12, S(deliveredTo)},
                    {15, S("Cameroon")},
                    {16, S("Douala")},
                    {19, S("25")}});
}
// The tests that want only the new sales do not use this helper: they send 22 slots with slot 14
// set to "1".
QStringList SalesSlots(const char* seller) {
  return Slots(32, {{0, S(seller)}, {12, S("-1")}, {15, S("100")}});
}
QStringList PurchasesSlots(const char* buyer) {
  return Slots(15, {{0, S(buyer)}, {12, S("-1")}});
}
QStringList BasketSlots(const char* account) {
  return Slots(11, {{0, S(account)}, {10, S("-1")}});
}

// The market's requests of the recorded walks: each answered by the model
// (the times are kept in the test's record).
TEST(MarketModel, TheWalksMarketRequestsAreTheModels) {
  // Recorded requests for a command missing from this list are skipped without a word, so a new
  // market command has to be added here to be checked. A listed command that no walk sent is not
  // reported either.
  const QStringList market{S("ACCOUNT_LOAD_DELIVERER_WEIGTH_PRICE"),
                           S("ACCOUNT_LOAD_DELIVERIES_OPERATORS"),
                           S("ACCOUNT_PURCHASES_LIST"),
                           S("ACCOUNT_PURCHASES_PENDING_INSERT"),
                           S("ACCOUNT_PURCHASES_PENDING_LIST"),
                           S("ACCOUNT_PURCHASES_PENDING_LIST_COUNT"),
                           S("ACCOUNT_PURCHASES_PENDING_LIST_REMOVE"),
                           S("ACCOUNT_PURCHASES_PENDING_LIST_SAVE"),
                           S("ACCOUNT_SALES_LIST"),
                           S("ACCOUNT_SAVE_DELIVERER_WEIGTH_PRICE"),
                           S("GET_ACCOUNT_SALES_ALERTS_COUNT"),
                           S("PUB_DETAILS_FULL"),
                           S("PURCHASE_GET_DELIVERY_COST"),
                           S("SALE_GET_DELIVERY_INFOS"),
                           S("SALE_SUMIT_DELIVERY_CODE"),
                           S("SELLER_PRODUCTS"),
                           S("ZR_MARKET_GET_SPECIFIC_LINK"),
                           S("ZR_MARKET_PRODUCTS"),
                           S("ZR_PRODUCT_PURCHASE")};
  // One platform answers the requests in their recorded order, so the purchases and basket writes
  // among them change what later ones find. The checks below therefore hold whatever the contents:
  // who answered, and that something came back.
  DemoPlatform demo;
  std::vector<qint64> micros;
  for (const RecordedRequest& request : RecordedRequests(ZR_SIM_WALK_REQUESTS)) {
    if (!market.contains(request.command)) continue;
    QElapsedTimer timer;
    timer.start();
    const sim::FoundReply found = demo.Ask(request.command, request.slotList);
    // The time is taken before the checks, so their cost is not counted. Nanoseconds are cut down
    // to whole microseconds.
    micros.push_back(timer.nsecsElapsed() / 1000);
    // The rule must name this very command after "model:", so an answer found by another rule
    // fails even if its reply looks right.
    EXPECT_EQ(found.rule, S("model:") + request.command) << qPrintable(request.slotList.join(u'|'));
    EXPECT_FALSE(found.reply.isEmpty()) << qPrintable(request.command);
  }
  // Must stop the test here: with no sample, the percentile lookups below would read past an empty
  // vector.
  ASSERT_FALSE(micros.empty());
  std::sort(micros.begin(), micros.end());
  // Told, not judged: the machine running the tests is shared.
  RecordProperty("p50_us", int(micros[micros.size() / 2]));
  // Multiplying before dividing keeps the whole-number index useful: 200 samples give 200 * 99 /
  // 100 = 198, and a single sample gives 0. The index stays below the size, and the vector must
  // already be sorted.
  RecordProperty("p99_us", int(micros[micros.size() * 99 / 100]));
}

// What is varied need not be a record's id: the market row varies the day, and the seller and
// operator rows vary the country. The closing pair is a reply slot and its value for nothing
// found, which depends on the command: "0" for a list, "NO" for a single answer, and slot 1
// instead of slot 0 for the sales alerts.
TEST(MarketModel, EveryIdIsRead) {
  CheckIdsRead({
      {S("ZR_MARKET_PRODUCTS"),
       MarketSlots(S(" "), S("{id}")),
       S("19/12/2026"),
       S("16/12/2026"),
       {0, S("0")}},
      {S("PUB_DETAILS_FULL"), {S("{id}"), S("0"), QString()}, S("7"), S("501"), {0, S("0")}},
      {S("ZR_MARKET_GET_SPECIFIC_LINK"),
       {S("{id}"), QString(), QString()},
       S("7"),
       S("501"),
       {0, S("NO")}},
      {S("SELLER_PRODUCTS"),
       {S("{id}"), QString(), QString(), QString(), QString()},
       S("Cameroon"),
       S("Ghana"),
       {0, S("0")}},
      {S("ACCOUNT_PURCHASES_PENDING_LIST"),
       Slots(11, {{0, S("{id}")}}),
       S("1001"),
       S("5010"),
       {0, S("0")}},
      {S("ACCOUNT_PURCHASES_LIST"),
       Slots(15, {{0, S("{id}")}, {12, S("-1")}}),
       S("1001"),
       S("5010"),
       {0, S("0")}},
      {S("ACCOUNT_SALES_LIST"),
       Slots(22, {{0, S("{id}")}, {12, S("-1")}}),
       S("1001"),
       S("1042"),
       {0, S("0")}},
      {S("GET_ACCOUNT_SALES_ALERTS_COUNT"),
       {S("{id}"), S("0"), S("1")},
       S("1001"),
       S("1042"),
       {1, S("0")}},
      {S("SALE_GET_DELIVERY_INFOS"),
       Slots(12, {{0, S("{id}")}}),
       S("880006"),
       S("880002"),
       {0, S("NO")}},
      {S("ACCOUNT_LOAD_DELIVERIES_OPERATORS"),
       Slots(7, {{0, S("1001")}, {2, S("{id}")}}),
       S("Cameroon"),
       S("Ghana"),
       {0, S("0")}},
      {S("ACCOUNT_LOAD_DELIVERER_WEIGTH_PRICE"),
       Slots(12, {{0, S("{id}")}, {10, S("-1")}}),
       S("1207"),
       S("1042"),
       {0, S("0")}},
      {S("PURCHASE_GET_DELIVERY_COST"),
       Slots(7, {{0, S("{id}")}, {1, S("5.2")}, {2, S("1")}, {3, S("XAF")}}),
       S("881"),
       S("882"),
       {0, S("NO")}},
  });
}

TEST(MarketModel, EveryCounterIsItsList) {
  // Takes in the sellers who have sold nothing, so a counter of zero is compared too.
  const QString sellers = S("SELECT DISTINCT account FROM publications");
  // A row sets a counter's slot against the list it should agree with, for the accounts its query
  // returns. The basket query adds account 1042 whether or not it has a basket. The sales alerts
  // are compared with the same command's own list in slot 2, asked without the "1" in the third
  // slot.
  CheckCounters({
      {S("basket"),
       S("ACCOUNT_PURCHASES_PENDING_LIST_COUNT"),
       Slots(7, {{0, S("{id}")}}),
       1,
       {S("ACCOUNT_PURCHASES_PENDING_LIST"), Slots(11, {{0, S("{id}")}}), 15},
       S("SELECT id FROM accounts WHERE id IN (SELECT account FROM basket) OR id = 1042")},
      {S("sales alerts"),
       S("GET_ACCOUNT_SALES_ALERTS_COUNT"),
       {S("{id}"), S("0"), S("1")},
       1,
       {S("GET_ACCOUNT_SALES_ALERTS_COUNT"), Slots(7, {{0, S("{id}")}, {1, S("0")}}), 2},
       sellers},
      {S("new sales"),
       S("GET_ACCOUNT_SALES_ALERTS_COUNT"),
       {S("{id}"), S("0"), S("1")},
       1,
       {S("ACCOUNT_SALES_LIST"), Slots(22, {{0, S("{id}")}, {12, S("{page}")}, {14, S("1")}}), 13,
        14},
       sellers},
  });
}

// The expected numbers take the demo data as the starting point of each row, not what the row
// before left. Two separate purchases both become sale 880008, and the basket of account 1001, two
// lines at first, reads 1 after a purchase, 3 after an insert and 1 after a removal. A row added
// here must count from the demo data as well.
TEST(MarketModel, EveryWriteIsReadBack) {
  // Buying two of item 4001 leaves 10 in stock and takes its line out of the buyer's basket. The
  // sale carries one number on both sides: 880008 for the seller, PC-880008 for the buyer. The
  // weight price added covers 50 to 100 kg, and 60 kg is asked because courier 881 has no price
  // above 50 kg without it, so the 12000 can only come from the new band.
  CheckWritesReadBack({
      {S("a purchase takes from the stock and is the seller's sale and the buyer's purchase"),
       S("ZR_PRODUCT_PURCHASE"),
       BuySlots("1001", "4001", "2"),
       {0, S("OK")},
       {{S("ZR_MARKET_PRODUCTS"), MarketSlots(S("Akwa market week"), QString()), 25, S("^10`")},
        {S("ACCOUNT_SALES_LIST"), SalesSlots("1042"), 13, S("^880008`")},
        {S("ACCOUNT_PURCHASES_LIST"), PurchasesSlots("1001"), 13, S("^PC-880008`")},
        {S("ACCOUNT_PURCHASES_PENDING_LIST_COUNT"), Slots(7, {{0, S("1001")}}), 1, S("^1$")}}},
      {S("a sale is announced to its seller"),
       S("ZR_PRODUCT_PURCHASE"),
       BuySlots("5010", "7002", "3"),
       {0, S("OK")},
       {{S("GET_ACCOUNT_SALES_ALERTS_COUNT"), {S("1001"), S("0"), S("1")}, 1, S("^2$")},
        {S("ACCOUNT_SALES_LIST"), Slots(22, {{0, S("1001")}, {12, S("-1")}, {14, S("1")}}), 1,
         S("Plantains")}}},
      {S("a delivered purchase keeps whom it is delivered to"),
       S("ZR_PRODUCT_PURCHASE"),
       DeliveredBuySlots("71", "Awa Ndiaye"),
       {0, S("OK")},
       {{S("SALE_GET_DELIVERY_INFOS"), Slots(12, {{0, S("880008")}}), 6, S("^Awa Ndiaye$")}}},
      {S("a basket line is added"),
       S("ACCOUNT_PURCHASES_PENDING_INSERT"),
       Slots(12, {{1, S("1001")}, {2, S("2001")}, {3, S("16/12/2026")}, {5, S("4007")}}),
       {0, S("OK")},
       {{S("ACCOUNT_PURCHASES_PENDING_LIST"), BasketSlots("1001"), 15, S("4007")},
        {S("ACCOUNT_PURCHASES_PENDING_LIST_COUNT"), Slots(7, {{0, S("1001")}}), 1, S("^3$")}}},
      {S("a basket's answers are saved"),
       S("ACCOUNT_PURCHASES_PENDING_LIST_SAVE"),
       Slots(7, {{0, S("1")}, {1, S("12")}, {2, S("Blue door")}, {3, S("")}}),
       {0, S("OK")},
       {{S("ACCOUNT_PURCHASES_PENDING_LIST"), BasketSlots("1001"), 5, S("Blue door")}}},
      {S("a basket line is removed"),
       S("ACCOUNT_PURCHASES_PENDING_LIST_REMOVE"),
       Slots(7, {{0, S("1")}, {1, S("1001")}, {2, S("12")}}),
       {0, S("OK")},
       {{S("ACCOUNT_PURCHASES_PENDING_LIST_COUNT"), Slots(7, {{0, S("1001")}}), 1, S("^1$")}}},
      {S("a weight price is added"),
       S("ACCOUNT_SAVE_DELIVERER_WEIGTH_PRICE"),
       Slots(12, {{0, S("0")},
                  {1, S("1207")},
                  {3, S("50")},
                  {4, S("100")},
                  {5, S("12000")},
                  {6, S("XAF")},
                  {7, S("0")}}),
       {0, S("OK")},
       {{S("ACCOUNT_LOAD_DELIVERER_WEIGTH_PRICE"), Slots(12, {{0, S("1207")}, {10, S("-1")}}), 4,
         S("12000")},
        {S("PURCHASE_GET_DELIVERY_COST"),
         Slots(7, {{0, S("881")}, {1, S("60")}, {2, S("1")}, {3, S("XAF")}}), 1, S("^12000$")}}},
      {S("a delivery code delivers the sale"),
       S("SALE_SUMIT_DELIVERY_CODE"),
       Slots(12, {{0, S("880006")}, {1, S("48213")}, {2, S("1001")}}),
       {0, S("OK")},
       {{S("SALE_GET_DELIVERY_INFOS"), Slots(12, {{0, S("880006")}}), 28, S("^1$")}}},
  });
}

// What the stock cannot give, or the request does not say, is refused and
// changes nothing.
TEST(MarketModel, RefusedPurchasesChangeNothing) {
  // Each slot list spoils one thing in a purchase. The last one is the delivered form accepted in
  // EveryWriteIsReadBack with operator 71; only the operator differs, so the refusal is about
  // that.
  const struct {
    const char* why;
    QStringList slotList;
  } cases[] = {
      {"stock 0", BuySlots("1001", "7011", "1")},
      {"more than the stock", BuySlots("1001", "7002", "13")},
      {"no quantity", BuySlots("1001", "7002", "0")},
      {"a negative quantity", BuySlots("1001", "7002", "-1")},
      {"a quantity in words", BuySlots("1001", "7002", "two")},
      {"an unknown item", BuySlots("1001", "999999", "1")},
      {"a switched-off item", BuySlots("1001", "7021", "1")},
      {"an unknown buyer", BuySlots("999999", "7002", "1")},
      {"an unknown financial operator", DeliveredBuySlots("999999", "Awa Ndiaye")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // A new platform per case: a purchase let through by mistake must not change the stock and
    // sales that the next case takes as its starting point.
    DemoPlatform demo;
    // The whole replies are kept and compared after the attempt, so a change in any slot shows,
    // not only in the stock. The sales are those of account 1001, the seller of item 7002.
    const QStringList market =
        demo.Ask(S("ZR_MARKET_PRODUCTS"), MarketSlots(S("market"), QString())).reply;
    const QStringList sales = demo.Ask(S("ACCOUNT_SALES_LIST"), SalesSlots("1001")).reply;
    EXPECT_EQ(demo.Ask(S("ZR_PRODUCT_PURCHASE"), c.slotList).reply.value(0), S("NO"));
    EXPECT_EQ(demo.Ask(S("ZR_MARKET_PRODUCTS"), MarketSlots(S("market"), QString())).reply, market);
    EXPECT_EQ(demo.Ask(S("ACCOUNT_SALES_LIST"), SalesSlots("1001")).reply, sales);
  }
}

// A purchase is paid from the buyer's balance, when the model keeps balances.
TEST(MarketModel, APurchaseIsPaidFromTheBalanceItMustNotExceed) {
  DemoPlatform demo;
  const QString balance =
      S("SELECT amount FROM balances WHERE account = 1001 AND currency = 'XAF'");
  // The table is looked up first, because the balance query would have nothing to read without it.
  // GTEST_SKIP leaves the test at once, so nothing below runs in that case.
  if (demo.Model().Count(S("SELECT COUNT(*) FROM sqlite_master WHERE name = 'balances'")) == 0)
    GTEST_SKIP() << "no balances in this model";
  const double before = demo.Model().Value(balance).toDouble();
  // 18000 is the price of one item 4003, written here and again in the last check; both must
  // follow the demo data. The cast drops the fraction: a balance of 50000 gives 2 + 1 = 3 sacks,
  // costing 54000. An exact 36000 also gives 3, since two sacks could still be paid.
  const int sacks = int(before / 18000) + 1;  // one sack more than the balance pays
  // With a balance that pays 20 sacks or more, the refusal is not tried and only the payment below
  // is checked.
  if (sacks <= 20) {
    // The number's bytes live until the end of this whole statement, long enough for BuySlots to
    // copy them. Keeping the pointer in a variable on a line of its own would leave it dangling.
    const QStringList refused =
        demo.Ask(S("ZR_PRODUCT_PURCHASE"),
                 BuySlots("1001", "4003", QByteArray::number(sacks).constData()))
            .reply;
    EXPECT_EQ(refused.value(0), S("NO"));
    // NO alone is not enough, as a purchase beyond the stock gets it too; the text shows that the
    // balance was the reason.
    EXPECT_TRUE(refused.value(1).startsWith(S("Insufficient balance")))
        << qPrintable(refused.value(1));
  }
  // The demo balance has to cover one sack, or the test stops here. ASSERT is used because the
  // balance means nothing if the purchase failed.
  ASSERT_EQ(demo.Ask(S("ZR_PRODUCT_PURCHASE"), BuySlots("1001", "4003", "1")).reply.value(0),
            S("OK"));
  // Measured from the balance before both attempts, so it also shows that the refused purchase
  // took no money.
  EXPECT_DOUBLE_EQ(demo.Model().Value(balance).toDouble(), before - 18000);
}

// 16/12/2026 is a Wednesday, 17/12 a Thursday, 19/12 a Saturday.
TEST(MarketModel, TheMarketListsThePublicationsSellingOnTheDayAsked) {
  // The names are samples, not the full market of the day: another publication in the reply fails
  // nothing. Accra wholesale is expected on both the Thursday and the Saturday, while the Saturday
  // and Wednesday markets keep to their own day.
  const struct {
    const char* day;
    QStringList shown, hidden;
  } days[] = {
      {"17/12/2026",
       {S("Akwa market week"), S("Accra wholesale")},
       {S("Saturday market"), S("Wednesday market")}},
      {"16/12/2026",
       {S("Wednesday market"), S("Deido fresh fish")},
       {S("Saturday market"), S("Akwa market week")}},
      {"19/12/2026",
       {S("Saturday market"), S("Accra wholesale")},
       {S("Wednesday market"), S("Deido fresh fish")}},
      {"19/12/2027", {}, {S("Akwa market week")}},  // after its last day
  };
  DemoPlatform demo;
  for (const auto& d : days) {
    SCOPED_TRACE(d.day);
    QStringList names;
    const QStringList first =
        demo.Ask(S("ZR_MARKET_PRODUCTS"), MarketSlots(S(" "), S(d.day))).reply;
    // The opening request is used only for its number of pages. An empty or unreadable cell gives
    // 0, so the loop does not run and no name is collected.
    const int pages = Cells(first.value(1)).value(0).toInt();
    // The pages are all read before judging: a hidden publication on page 2 would go unseen if
    // only the first page were searched.
    for (int page = 1; page <= pages; ++page)
      names += Cells(demo.Ask(S("ZR_MARKET_PRODUCTS"),
                              Slots(11, {{0, S(" ")}, {1, S(d.day)}, {10, QString::number(page)}}))
                         .reply.value(5));
    for (const QString& name : d.shown) EXPECT_TRUE(names.contains(name)) << qPrintable(name);
    for (const QString& name : d.hidden) EXPECT_FALSE(names.contains(name)) << qPrintable(name);
  }
}

// A product is shown in its own publication only; the unit and stock are the item's.
TEST(MarketModel, ItemsShowInTheirOwnPublicationWithTheirUnitAndStock) {
  DemoPlatform demo;
  const struct {
    const char* pub;
    const char* product;
    bool shown;
  } pairs[] = {{"7", "3001", true},     {"501", "601", true}, {"4001", "3001", false},
               {"4007", "3007", false}, {"7", "601", false},  {"501", "3001", false}};
  // Both checks compare a truth value with `shown`, so a pair that must not show is tested as
  // strictly as one that must: slot 37 may not name the publication, and slot 0 has to be "0".
  for (const auto& p : pairs) {
    const QStringList reply =
        demo.Ask(S("PUB_DETAILS_FULL"), {S(p.pub), S(p.product), S(p.product)}).reply;
    EXPECT_EQ(reply.value(37) == S(p.pub), p.shown) << p.pub << " " << p.product;
    EXPECT_EQ(reply.value(0) == S("0"), !p.shown) << p.pub << " " << p.product;
  }
  // A publication without products (the one its fans shared) shows its message.
  const QStringList shared = demo.Ask(S("PUB_DETAILS_FULL"), {S("31"), QString(), QString()}).reply;
  // No product is asked, yet slot 37 must still name the publication, so an empty product is not
  // treated as an unknown one.
  EXPECT_EQ(shared.value(37), S("31"));
  EXPECT_EQ(shared.value(7), S("Shared by our fans"));
  // Searched by its full name with no day, so the weekday cannot hide it. Comparing with a list of
  // one cell also requires that the search finds a single row.
  const QStringList wednesday =
      demo.Ask(S("ZR_MARKET_PRODUCTS"), MarketSlots(S("Wednesday market"), QString())).reply;
  EXPECT_EQ(Cells(wednesday.value(22)), QStringList{S("1")});  // its stock is kept...
  EXPECT_EQ(Cells(wednesday.value(25)), QStringList{S("0")});  // ...and is empty
  // The expected unit comes from the model's own tables. NULLIF turns an empty unit on the item
  // into NULL, and COALESCE then falls back to the product's unit. Cell 0 is compared, so item
  // 4001 has to be the first row of this search.
  const QStringList akwa =
      demo.Ask(S("ZR_MARKET_PRODUCTS"), MarketSlots(S("Akwa market week"), QString())).reply;
  // The unit is the one the seller keeps for the item, as the Buy form reads it.
  EXPECT_EQ(Cells(akwa.value(18)).value(0),
            demo.Model()
                .Value(S("SELECT COALESCE(NULLIF(i.unit, ''), p.unit) FROM publication_items i "
                         "JOIN products p ON p.id = i.product WHERE i.id = 4001"))
                .toString());
}

// The client sends whole kilograms. Douala Express's bands read 0 to 5, 5.5
// to 20 and 20 to 50 kg: each holds both its bounds, the band starting at a
// bound two share pricing it, so every whole weight up to 50 has a price.
TEST(MarketModel, TheDeliveryCostReadsTheWeightAndTheCurrency) {
  DemoPlatform demo;
  const QString noPrice = S("NO|No delivery price for this weight.");
  // The prices step at the bounds: 5 kg still costs 1500, 6 kg falls in the second band at 3000,
  // and 20 kg, shared by two bands, takes the 7000 of the band that starts there. 51 kg is past
  // the last one. 2 kg would have a price in XAF, so its refusal in EUR comes from the currency.
  // The last weight is read from the model and must stay within the first band for 1500 to hold.
  const struct {
    QString weight;
    const char* currency;
    QString reply;
  } cases[] = {{S("0"), "XAF", S("OK|1500")},
               {S("1"), "XAF", S("OK|1500")},
               {S("5"), "XAF", S("OK|1500")},
               {S("6"), "XAF", S("OK|3000")},
               {S("20"), "XAF", S("OK|7000")},
               {S("21"), "XAF", S("OK|7000")},
               {S("50"), "XAF", S("OK|7000")},
               {S("51"), "XAF", noPrice},
               {S("2"), "EUR", S("NO|This courier does not serve your city.")},
               // Fresh Farm's Palm oil 5 L, one can.
               {demo.Model().Value(S("SELECT weight FROM products WHERE id = 3102")).toString(),
                "XAF", S("OK|1500")}};
  // Joining the reply compares all of it at once: an extra slot, even an empty one, adds a "|" and
  // fails the case.
  for (const auto& c : cases)
    EXPECT_EQ(demo.Ask(S("PURCHASE_GET_DELIVERY_COST"),
                       Slots(7, {{0, S("881")}, {1, c.weight}, {2, S("1")}, {3, S(c.currency)}}))
                  .reply.join(u'|'),
              c.reply)
        << c.weight.toStdString() << " " << c.currency;
}

// One platform is carried through the whole test, so each step starts from the basket the step
// before left. Moving or removing a step changes the rows and counts expected after it.
TEST(MarketModel, TheBasketFollowsWhatIsAddedAnsweredRemovedAndBought) {
  DemoPlatform demo;
  const auto Ask = [&demo](const char* command, const QStringList& slotList) {
    return demo.Ask(S(command), slotList).reply;
  };
  const auto Make = [](int count, std::initializer_list<std::pair<int, QString>> given) {
    return SlotsWith(count, given);
  };
  // A missing slot or row gives an empty string, so a basket shorter than expected fails a
  // comparison instead of reading out of range.
  const auto Cell = [](const QStringList& reply, int slot, int row = 0) {
    return Cells(reply.value(slot)).value(row);
  };
  // Sends a single slot where EveryCounterIsItsList sends seven, and `names` sends three where
  // others send eleven: trailing slots may be left out.
  const auto count = [&] {
    return Ask("ACCOUNT_PURCHASES_PENDING_LIST_COUNT", Make(1, {{0, "1001"}})).value(1);
  };
  const auto names = [&] {
    return Ask("ACCOUNT_PURCHASES_PENDING_LIST", Make(3, {{0, "1001"}})).value(8);
  };
  EXPECT_EQ(count(), "2");
  const QStringList groundnut =
      Make(12, {{1, "1001"}, {3, "2/3/2024"}, {4, "3007"}, {5, "4007"}, {6, "7"}, {7, "1042"}});
  EXPECT_EQ(Ask("ACCOUNT_PURCHASES_PENDING_INSERT", groundnut).value(0), "OK");
  EXPECT_EQ(count(), "3");
  // A new line goes to the end, which makes the groundnut oil row 2 in the checks that follow.
  EXPECT_EQ(names(), "Palm oil 5 L`Rice 25 kg`Groundnut oil 1 L`");
  // The same line and day again is one more of it, not another row.
  Ask("ACCOUNT_PURCHASES_PENDING_INSERT", groundnut);
  const QStringList list = Ask("ACCOUNT_PURCHASES_PENDING_LIST", Make(3, {{0, "1001"}}));
  EXPECT_EQ(Cell(list, 3, 2), "2");
  EXPECT_EQ(Cell(list, 9, 2), "1500.5");
  // The entry is given by the model on insertion, so it is read back from slot 18. Saving and
  // removing address a line by this entry, not by its item or its row.
  const QString entry = Cell(list, 18, 2);
  EXPECT_EQ(Ask("ACCOUNT_PURCHASES_PENDING_LIST_SAVE",
                Make(7, {{0, "1"}, {1, entry}, {2, "Blue door"}, {3, "Noon"}}))
                .value(0),
            "OK");
  EXPECT_EQ(Cell(Ask("ACCOUNT_PURCHASES_PENDING_LIST", Make(3, {{0, "1001"}})), 5, 2), "Blue door");
  // Slot 2 searches the basket by name without regard to case: "rice" finds "Rice 25 kg" alone.
  EXPECT_EQ(Ask("ACCOUNT_PURCHASES_PENDING_LIST", Make(3, {{0, "1001"}, {2, "rice"}})).value(0),
            "1");
  // Palm oil for another day is a twin line; each line leaves by its own entry.
  Ask("ACCOUNT_PURCHASES_PENDING_INSERT", Make(12, {{1, "1001"}, {3, "6/3/2024"}, {5, "4001"}}));
  // Same item, other day, so a fourth row appears, unlike the repeated groundnut line, which only
  // raised its quantity.
  EXPECT_EQ(names(), "Palm oil 5 L`Rice 25 kg`Groundnut oil 1 L`Palm oil 5 L`");
  Ask("ACCOUNT_PURCHASES_PENDING_LIST_REMOVE", Make(3, {{0, "1"}, {1, "1001"}, {2, "11"}}));
  // Entry 11 is the first palm oil line. Its twin stays at the end, which a removal by item would
  // have taken too.
  EXPECT_EQ(names(), "Rice 25 kg`Groundnut oil 1 L`Palm oil 5 L`");
  // No day is sent here, and the rice line still leaves the basket.
  EXPECT_EQ(Ask("ZR_PRODUCT_PURCHASE", Make(12, {{0, "1001"}, {1, "4003"}, {2, "1"}})).value(0),
            "OK");
  EXPECT_EQ(names(), "Groundnut oil 1 L`Palm oil 5 L`");
  // Buying takes the line of its market day, not the first of the product.
  Ask("ACCOUNT_PURCHASES_PENDING_INSERT", Make(12, {{1, "1001"}, {3, "8/3/2024"}, {5, "4001"}}));
  Ask("ZR_PRODUCT_PURCHASE", Make(12, {{0, "1001"}, {1, "4001"}, {2, "1"}, {3, "8/3/2024"}}));
  const QStringList left = Ask("ACCOUNT_PURCHASES_PENDING_LIST", Make(3, {{0, "1001"}}));
  // The days are compared because the count cannot tell: it is 2 whichever palm oil line was
  // taken. Had the purchase taken the first of the product, 6/3/2024 would be gone and 8/3/2024
  // left.
  EXPECT_EQ(left.value(2), "2/3/2024`6/3/2024`");
  EXPECT_EQ(count(), "2");
  // "*" in place of "1" empties the account's basket, and no entry is sent with it.
  Ask("ACCOUNT_PURCHASES_PENDING_LIST_REMOVE", Make(3, {{0, "*"}, {1, "1001"}}));
  EXPECT_EQ(count(), "0");
}

}  // namespace
}  // namespace zr::test::model::market
