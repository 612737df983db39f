// The delivery requests' reply and readers without windows: the list's
// filters, a band as saved, one sale's details and what a failed list shows.
#include <gtest/gtest.h>

#include "core/request/CommandTable.h"
#include "market/purchase/DeliveryRequests.h"

namespace zr::market {
namespace {

settings::FormatSettings English() {
  // The separators are set by hand so that the expected texts do not depend on the machine's
  // regional settings.
  settings::FormatSettings fs;
  fs.DecimalSeparator = '.';
  fs.ThousandSeparator = ',';
  return fs;
}

TEST(DeliveryRequests, TheMarketPeriodTravelsOnlyWhenAskedFor) {
  TDeliveriesFilter f;
  f.Currency = "XAF";
  f.Begin = 740490;
  f.End = 740493;
  f.MarketBegin = 740480;
  f.MarketEnd = -1;
  f.Search = "oil";
  f.Block = 2;
  const QStringList plain = DeliveriesSlots(1001, f);
  // Without a seller filter the request has 22 slots; the seller's list, tested elsewhere with
  // one, has 32.
  ASSERT_EQ(plain.size(), 22);
  // Slots 5 and 6 are empty although MarketBegin is set, because the flag is still off. Once it is
  // on, 740480 and -1 are sent as they stand.
  EXPECT_EQ(plain.mid(0, 7), (QStringList{"1001", "XAF", "740490", "740493", "oil", "", ""}));
  EXPECT_EQ(plain[12], "2");
  EXPECT_EQ(plain[14], "0");
  f.IncludeMarketDay = true;
  f.NewOnly = true;
  const QStringList market = DeliveriesSlots(1001, f);
  EXPECT_EQ(market[5], "740480");
  EXPECT_EQ(market[6], "-1");
  EXPECT_EQ(market[14], "1");
}

TEST(DeliveryRequests, ABandSendsItsTextsAsTypedAndTheCurrencyCode) {
  // The space in " 5" and the one in "1 500" are kept, while the currency is cut down to its code:
  // "XAF - CFA franc" becomes "XAF".
  TWeightBand band{0, 1001, "Demo Shop", "0", " 5", "1 500", "XAF - CFA franc", false};
  EXPECT_EQ(WeightBandSlots(band), (QStringList{"0", "1001", "Demo Shop", "0", " 5", "1 500", "XAF",
                                                "0", "", "", "", ""}));
  // This ID does not fit in 32 bits, so it must stay a 64-bit number until it is turned into text.
  band.WeigthID = 9000000000001;
  band.Disabled = true;
  const QStringList changed = WeightBandSlots(band);
  EXPECT_EQ(changed[0], "9000000000001");
  EXPECT_EQ(changed[7], "1");
}

TEST(DeliveryRequests, ASaleIsReadFromItsNamedSlots) {
  // The list starts with 29 empty texts, so slots can be set by position up to 28, the one that
  // tells whether the sale was delivered.
  QStringList reply(29);
  reply[0] = "OK";
  reply[1] = "Palm oil 5 L";
  reply[13] = "9000000000013";
  reply[14] = "1001";
  reply[16] = "1002";
  reply[22] = "+237 650";
  reply[25] = "4001";
  reply[27] = "7";
  reply[28] = "1";
  const auto read = ReadDeliveryInfos(core::Reply(reply));
  ASSERT_TRUE(read && read->Infos);
  EXPECT_EQ(read->Infos->ProductName, "Palm oil 5 L");
  EXPECT_EQ(read->Infos->ProdID, 9000000000013);  // past 32 bits
  EXPECT_EQ(read->Infos->BuyerAccountID, 1002);
  EXPECT_EQ(read->Infos->Telephone, "+237 650");
  EXPECT_TRUE(read->Infos->Delivered);

  reply[28] = "0";
  EXPECT_FALSE(ReadDeliveryInfos(core::Reply(reply))->Infos->Delivered);
  // A short reply reads the missing reply as empty.
  EXPECT_FALSE(ReadDeliveryInfos(core::Reply({"OK"}))->Infos->Delivered);
  // Two levels of absence are kept apart: a refusal gives a result without Infos but with the
  // platform's text, while an empty reply gives no result at all.
  const auto refused = ReadDeliveryInfos(core::Reply({"NO", "Not yours."}));
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->Infos);
  EXPECT_EQ(refused->Failure, "Not yours.");
  EXPECT_FALSE(ReadDeliveryInfos(core::Reply()));
}

TEST(DeliveryRequests, TheListFormatsQuantityAndAmountAndKeysBySale) {
  QStringList reply(22);
  reply[0] = "2";
  reply[1] = "Palm oil`Rice`";
  reply[2] = "3`1`";
  reply[3] = "12500`x`";
  // Slot 13 supplies each row's key, the sale's ID, and slot 14 the page count. Without a valid
  // page count the list fails, as the next test shows.
  reply[13] = "880001`9000000000002`";
  reply[14] = "2";
  const wallet::TListOutcome outcome = ReadDeliveriesOutcome(core::Reply(reply), English());
  ASSERT_TRUE(outcome.Page);
  ASSERT_EQ(outcome.Page->Rows.size(), 2u);
  EXPECT_EQ(outcome.Page->Pages, 2);
  // Numbers get the given separators and one decimal: "3" becomes 3.0 and "12500" becomes
  // 12,500.0.
  EXPECT_EQ(outcome.Page->Rows[0].Cells.mid(0, 3), (QStringList{"Palm oil", "3.0", "12,500.0"}));
  EXPECT_EQ(outcome.Page->Rows[1].Cells[2], "x");  // shown as received
  EXPECT_EQ(outcome.Page->Rows[1].Key, "9000000000002");
}

TEST(DeliveryRequests, AFailedListShowsThePlatformsTextElseWhyItFailed) {
  const struct {
    core::RequestResult result;
    QString failure;
  } cases[] = {
      {core::Reply({"ERR", "Service closed"}), "Service closed"},
      {core::Reply({"1", "", "", "", "", "", "", "", "", "", "", "", "", "", "x"}), ""},
      {core::RequestError{core::RequestFailure::Offline, "No connection", 0}, "No connection"},
  };
  for (const auto& c : cases) {
    const wallet::TListOutcome outcome = ReadDeliveriesOutcome(c.result, English());
    EXPECT_FALSE(outcome.Page);
    EXPECT_EQ(outcome.Failure, c.failure);
  }
}

TEST(DeliveryRequests, BandsWithoutACountLeaveTheGridAlone) {
  EXPECT_FALSE(ReadWeightBands(core::Reply({"ERR"}), English()));
  QStringList reply(25);
  reply[0] = "1";
  // Slot 1 becomes the row's key and is not among its cells; the cells start with slot 2.
  reply[1] = "31`";
  reply[2] = "0`";
  reply[3] = "5`";
  reply[4] = "1500`";
  reply[5] = "XAF`";
  reply[24] = "1";
  const auto page = ReadWeightBands(core::Reply(reply), English());
  ASSERT_TRUE(page);
  ASSERT_EQ(page->Rows.size(), 1u);
  // The cost stays "1500" as received, with no separator or decimal, unlike the amounts in the
  // list of sales.
  EXPECT_EQ(page->Rows[0].Cells, (QStringList{"0", "5", "1500", "XAF"}));
  EXPECT_EQ(page->Rows[0].Key, "31");
}

TEST(DeliveryRequests, TheDeliveryCodeIsASecretOfItsRequest) {
  const core::TCommandRow* row = core::FindCommand(kDeliveryCodeCommand);
  // The row is a pointer and is read just below, so an unknown command has to stop the test here.
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->SecretInRequest);
  EXPECT_EQ(row->Effect, core::CommandEffect::Changes);
  // The command changes something on the platform and its request carries a secret, so a kept
  // answer must not stand in for sending it.
  EXPECT_FALSE(core::CacheMayKeep(kDeliveryCodeCommand));
}

}  // namespace
}  // namespace zr::market
