// The bill requests without windows: 64-bit identifiers, the payment's
// amount and the filters of the three lists, the direct payment, the import
// fields, and payments kept off disk.
#include <gtest/gtest.h>

#include <map>

#include "core/request/CommandTable.h"
#include "tests/wallet/ExpectSlots.h"
#include "wallet/bills/BillRequests.h"

namespace zr::wallet {
namespace {

using test::ExpectSlots;

// Checks, with no window or simulator, how bill data is laid out in the numbered text slots of a
// request and how reply slots are read back. One fixed session supplies the account and user
// values, so a slot can be compared with a known text. Each request builder is a plain function: a
// test fills a payment or filter, calls the builder and compares the slot count and the slots by
// index. The remaining tests cover the parsed replies, the import defaults and which commands may
// be answered from stored data.
core::TSessionIdentity BillSession() {
  core::TSessionIdentity s;
  s.AccountID = 1001;
  s.AccountName = "Demo Shop";
  s.UserID = 2001;
  s.UserLogin = "demo";
  s.AccountType = 1;
  return s;
}

// Sets only the bill and the amount; a test that needs an operator or a currency adds it
// afterwards.
TBillPayment Payment(qint64 bill, const QString& amount) {
  TBillPayment p;
  p.BillID = bill;
  p.Amount = amount;
  return p;
}

TEST(BillRequests, ABillAboveThirtyTwoBitsIsAskedAndPaidWhole) {
  // 5000000001 is above 4294967295, so an identifier squeezed into 32 bits would come out as
  // 705032705 instead.
  ExpectSlots(BillInfosSlots(5000000001), 12, {{0, "5000000001"}});
  TBillPayment p = Payment(5000000001, "12500.50");
  p.OperatorID = "71";
  p.OperatorCurrency = "XAF";
  const auto slotList = BillPaymentSlots(BillSession(), p, settings::FormatSettings::Invariant());
  ASSERT_TRUE(slotList);
  // The amount is parsed and written again, not copied: "12500.50" goes in and "12500.5" comes out
  // in slot 2.
  ExpectSlots(*slotList, 32,
              {{0, "1001"},
               {1, "5000000001"},
               {2, "12500.5"},
               {3, "demo"},
               {4, "2001"},
               {6, "71"},
               {7, "XAF"}});
}

TEST(BillRequests, APaymentAmountThatIsNoNumberSendsNothing) {
  // "12x" is refused although it starts with digits, so the whole text has to be a number.
  for (const char* amount : {"", "abc", "12x"})
    EXPECT_FALSE(
        BillPaymentSlots(BillSession(), Payment(1, amount), settings::FormatSettings::Invariant()))
        << amount;
  // The amount is typed with a point while the settings write a comma, so 7.25 leaves as "7,25".
  // Zero is still a number to the builder: "0.0" yields "0" and a filled request, not a refusal.
  settings::FormatSettings comma;
  comma.DecimalSeparator = ',';
  EXPECT_EQ(BillPaymentSlots(BillSession(), Payment(1, "0.0"), comma)->at(2), "0");
  EXPECT_EQ(BillPaymentSlots(BillSession(), Payment(1, "7.25"), comma)->at(2), "7,25");
}

TEST(BillRequests, TheBillReplyIsReadSlotBySlot) {
  // The slots not set here stay empty; the balance in slot 12 is handed on as received, trailing
  // zero included.
  QStringList slotList(15);
  slotList[2] = "Ali Shop";
  slotList[9] = "XAF";
  slotList[10] = "1";
  slotList[12] = "12500.50";
  slotList[14] = "250";
  const auto bill = ReadBillInfos(core::Reply(slotList));
  ASSERT_TRUE(bill);
  EXPECT_EQ(bill->CustomerName, "Ali Shop");
  EXPECT_EQ(bill->Balance, "12500.50");
  EXPECT_EQ(bill->ExpiryPenalty, "250");
  EXPECT_TRUE(bill->Published);
  // A failed request gives no bill at all, so a caller must test the result before reading a
  // field.
  EXPECT_FALSE(ReadBillInfos(core::RequestError{}));
}

TEST(BillRequests, TheSearchAndTheListsSendTheirFilters) {
  ExpectSlots(BillsReferenceSlots("INV-7", -1), 15, {{0, "INV-7"}, {9, "1"}, {12, "-1"}});
  // One filter serves all three lists. The end of the period and the start of the expiry range are
  // both 740493, so only the slot index tells them apart.
  TBillListFilter f;
  f.Currency = "XAF";
  f.Begin = 740473;
  f.End = 740493;
  f.ExpiryBegin = 740493;
  f.ExpiryEnd = 740500;
  f.BillBegin = -1;
  f.BillEnd = 0;
  f.Search = "INV";
  f.Account = "Ali Shop";
  f.CountryCode = "CM";
  f.MaxPageLines = "100";
  f.NewOnly = true;
  f.Block = 2;
  const std::map<int, QString> common{{0, "1001"},   {1, "XAF"}, {2, "740473"},
                                      {3, "740493"}, {6, "INV"}, {12, "2"}};
  // The filter holds expiry dates, but its Expiry flag is still off, so slots 4 and 5 are not
  // among the expected ones.
  ExpectSlots(BillsListSlots(BillSession(), f), 15, common);
  auto paid = common;
  // Inserting into a map leaves existing keys alone, so this can add slots to the common ones but
  // not change them.
  paid.insert({{7, "Ali Shop"}, {8, "CM"}, {9, "1"}, {13, "100"}});
  ExpectSlots(BillsPaymentsSlots(BillSession(), f), 32, paid);
  // With both flags on, the settled list gains the expiry dates in 4 and 5 and the bill range, -1
  // to 0, in 10 and 11. The page size moves too: slot 15 here, slot 13 for the payments.
  f.Expiry = f.BillPeriod = true;
  auto settled = common;
  settled.insert({{4, "740493"},
                  {5, "740500"},
                  {7, "Ali Shop"},
                  {8, "CM"},
                  {9, "1"},
                  {10, "-1"},
                  {11, "0"},
                  {14, "1"},
                  {15, "100"}});
  ExpectSlots(BillsSettledSlots(BillSession(), f), 32, settled);
  // The same flags add only the expiry dates to this list; the bill range is not expected in it.
  auto published = common;
  published.insert({{4, "740493"}, {5, "740500"}});
  ExpectSlots(BillsListSlots(BillSession(), f), 15, published);
}

TEST(BillRequests, TheDirectPaymentCarriesTheBillOperatorsColumnsAndToday) {
  const TDirectPayment p{"Demo Shop", "R1", "N1", "2000", "", "ENEO-CM", "EN1", "71"};
  // The amount goes out twice, in slots 5 and 8, and so does the day, in 6 and 7.
  ExpectSlots(DirectPaymentSlots(BillSession(), p, "15/3/2024"), 22,
              {{0, "1001"},
               {1, "Demo Shop"},
               {2, "Demo Shop"},
               {3, "R1"},
               {4, "N1"},
               {5, "2000"},
               {6, "15/3/2024"},
               {7, "15/3/2024"},
               {8, "2000"},
               {9, "ENEO-CM"},
               {10, "71"},
               {12, "EN1"}});
}

TEST(BillRequests, TheBillOperatorsAreSixParallelColumns) {
  // A backtick closes each value, so "E1`W1`" is two values and not three. Entries at the same
  // index belong together: E1, ENEO, Eneo and "Bill no" describe one operator.
  const auto ops = ReadBillOperators(
      core::Reply({"2", "x`y`", "E1`W1`", "ENEO`CDE`", "Eneo`Camwater`", "Pay light`Pay water`",
                   "Contract`Meter`", "Bill no`Invoice`"}));
  ASSERT_TRUE(ops);
  EXPECT_EQ(ops->Codes, (QStringList{"E1", "W1"}));
  EXPECT_EQ(ops->Values, (QStringList{"ENEO", "CDE"}));
  EXPECT_EQ(ops->Names, (QStringList{"Eneo", "Camwater"}));
  EXPECT_EQ(ops->NumberPrompts, (QStringList{"Bill no", "Invoice"}));
}

TEST(BillRequests, TheImportOffersTwentyTwoFieldsWithTheirDefaults) {
  // Names and defaults are two lists matched by index, so they must keep the same length and
  // order.
  const TBillImportFields fields = BillImportFields("15/3/2024", "237", "XAF");
  ASSERT_EQ(fields.Names.size(), 22);
  ASSERT_EQ(fields.Defaults.size(), 22);
  const std::map<QString, QString> expected{
      {"BillDate", "15/3/2024"}, {"ExpiryDate", "15/3/2024"}, {"CountryPhoneCode", "237"},
      {"Amount", "0"},           {"MinimumPayment", "0"},     {"Currency", "XAF"},
      {"Reserved10", ""},        {"CustomerName", ""}};
  for (const auto& [name, value] : expected) {
    const int i = int(fields.Names.indexOf(name));
    // indexOf gives -1 for an absent name; stopping here keeps that from being used as an index
    // into the defaults.
    ASSERT_GE(i, 0) << name.toStdString();
    EXPECT_EQ(fields.Defaults[i], value) << name.toStdString();
  }
  EXPECT_EQ(DeleteBillQuestion("Ali Shop"), "Do you confirm the delete of the bill of [Ali Shop]");
}

TEST(BillRequests, PaymentsAreNeverKeptOrReplayed) {
  // An answer taken from storage would report a payment that was not made this time.
  for (const char* command : {kBillPaymentCommand, kBillDirectPaymentCommand}) {
    EXPECT_FALSE(core::CacheMayKeep(command)) << command;
    EXPECT_FALSE(core::RestoreMayAnswer(command)) << command;
  }
  // A list may be answered from restored data while a delete may not, so the rule depends on the
  // command.
  EXPECT_TRUE(core::RestoreMayAnswer(kBillsListCommand));
  EXPECT_FALSE(core::RestoreMayAnswer(kDeleteBillCommand));
}

}  // namespace
}  // namespace zr::wallet
