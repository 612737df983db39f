// The activation's slots and replies: the price groups, the choice taken
// at the press and the PIN's prompt.
#include <gtest/gtest.h>

#include "apps/activation/ActivationRequests.h"

namespace zr::apps {
namespace {

// Checks the activation's slot builders and reply readers on replies built in memory, with no
// server behind them. PricesReply lays out a price reply whose two row counts the test picks, and
// Answer wraps slots as a request result that arrived. ReadServicePrices and ReadOperators turn
// such results into groups, and TakeActivationChoice then picks one row from each by its index.
// Both readers give an empty optional for a result they can't use, so tests assert the value
// before they look inside it.
core::RequestResult Answer(QStringList slotList) {
  return core::Reply(std::move(slotList));
}

// Each list closes every entry with a backquote, the last one too. The lists stay fixed at two
// durations and one access price. Only slot 11, the duration row count, and slot 12, the access
// row count, vary, so a test can make a count disagree with its list.
QStringList PricesReply(const QString& durations, const QString& accesses) {
  QStringList s(19, QString());
  s[0] = "OK";
  s[1] = "Monthly`Yearly`";
  s[2] = "One month.`One year.`";
  s[3] = "1 Month - 500 XAF`1 Year - 5000 XAF`";
  s[4] = "500`5000`";
  s[5] = "30`365`";
  s[11] = durations;
  s[12] = accesses;
  s[15] = "100 Accesses - 50 XAF`";
  s[16] = "50`";
  s[18] = "100`";
  return s;
}

TEST(ActivationRequests, RequestSlotsFollowTheirTables) {
  EXPECT_EQ(OperatorsSlots(1001), (QStringList{"1001", "1", "", "", "", "", ""}));
  EXPECT_EQ(ServicesSlots(1001, 5101, 1), (QStringList{"1001", "1", "5101", "", "", "", ""}));
  // The choice's order is not the request's: the access count "100" lands in slot 8, but its
  // amount "50" goes to slot 11, behind the code in slot 10.
  TActivationChoice choice{1001, 5101, 1, "500", "30", "XAF", "71", "100", "50", "", "12345"};
  EXPECT_EQ(ActivateSlots(choice), (QStringList{"1001", "5101", "1", "500", "30", "XAF", "71", "",
                                                "100", "", "12345", "50", "", "", ""}));
}

TEST(ActivationRequests, EachPriceGroupIsSplitByItsOwnRowCount) {
  const std::optional<TServicePrices> prices = ReadServicePrices(Answer(PricesReply("2", "1")));
  ASSERT_TRUE(prices);
  EXPECT_EQ(prices->Duration.Texts, (QStringList{"1 Month - 500 XAF", "1 Year - 5000 XAF"}));
  EXPECT_EQ(prices->Duration.Names, (QStringList{"Monthly", "Yearly"}));
  EXPECT_EQ(prices->Duration.Durations, (QStringList{"30", "365"}));
  EXPECT_EQ(prices->Access.Counts, QStringList{"100"});
  EXPECT_EQ(prices->Access.Amounts, QStringList{"50"});
}

TEST(ActivationRequests, AGroupWithoutRowsComesBackEmptyAndRefusalsGiveNothing) {
  struct Case {
    QString durations, accesses;
    int durationRows, accessRows;
  };
  // A count that is no number or is negative gives no rows, and one above the list's length is cut
  // to it: "9" over two durations gives 2.
  for (const Case& c :
       {Case{"0", "1", 0, 1}, Case{"2", "0", 2, 0}, Case{"x", "-1", 0, 0}, Case{"9", "1", 2, 1}}) {
    const std::optional<TServicePrices> prices =
        ReadServicePrices(Answer(PricesReply(c.durations, c.accesses)));
    ASSERT_TRUE(prices);
    EXPECT_EQ(prices->Duration.Amounts.size(), c.durationRows) << c.durations.toStdString();
    EXPECT_EQ(prices->Access.Counts.size(), c.accessRows) << c.accesses.toStdString();
  }
  // The price lists stay whole here, so the status slot alone causes the refusal.
  QStringList refused = PricesReply("2", "1");
  refused[0] = "NO";
  EXPECT_FALSE(ReadServicePrices(Answer(refused)));
  EXPECT_FALSE(ReadServicePrices(core::RequestError{core::RequestFailure::Offline, {}, 0}));
}

TEST(ActivationRequests, OperatorsAreTakenWhateverTheStatus) {
  // Slot 0 holds "2" instead of "OK" and the lists are still read; only a reply without slots
  // gives nothing.
  const auto operators = ReadOperators(Answer({"2", "", "71`72`", "XAF`EUR`", "Wallet`Mobile`"}));
  ASSERT_TRUE(operators);
  EXPECT_EQ(operators->IDs, (QStringList{"71", "72"}));
  EXPECT_EQ(operators->Currencies, (QStringList{"XAF", "EUR"}));
  EXPECT_FALSE(ReadOperators(Answer({})));
}

TEST(ActivationRequests, TheChoiceNeedsADurationPriceAndAnOperator) {
  const TServicePrices prices = *ReadServicePrices(Answer(PricesReply("2", "1")));
  const TPaymentOperators operators{{"71"}, {"XAF"}, {"ZR Wallet"}};
  const auto yearly = TakeActivationChoice(prices, operators, 1, 0, 0);
  ASSERT_TRUE(yearly);
  EXPECT_EQ(yearly->Amount, "5000");
  EXPECT_EQ(yearly->Duration, "365");
  EXPECT_EQ(yearly->AccessCount, "100");
  EXPECT_EQ(yearly->AccessAmount, "50");
  // Row -1 for the access price is allowed and sends "0" for count and amount, unlike a missing
  // duration or operator, which refuses the choice.
  const auto noAccessPrice = TakeActivationChoice(prices, operators, 0, -1, 0);
  ASSERT_TRUE(noAccessPrice);
  EXPECT_EQ(noAccessPrice->AccessCount, "0");
  EXPECT_EQ(noAccessPrice->AccessAmount, "0");
  // Row 2 is one past the two durations, and -1 means none is chosen.
  EXPECT_FALSE(TakeActivationChoice(prices, operators, 2, 0, 0));
  EXPECT_FALSE(TakeActivationChoice(prices, operators, -1, 0, 0));
  EXPECT_FALSE(TakeActivationChoice(prices, {}, 0, 0, 0));
  EXPECT_FALSE(TakeActivationChoice({}, operators, 0, 0, 0));
}

TEST(ActivationRequests, ThePromptNamesTheDefaultCodeOnlyWhenThereIsOne) {
  EXPECT_EQ(PinPrompt(kPinLabel, "95273"), "Code (5 Digits) (default 95273)");
  EXPECT_EQ(PinPrompt(kPinLabel, ""), "Code (5 Digits)");
  EXPECT_EQ(PinPrompt("Code (5 digits)", "95273"), "Code (5 digits) (default 95273)");
}

}  // namespace
}  // namespace zr::apps
