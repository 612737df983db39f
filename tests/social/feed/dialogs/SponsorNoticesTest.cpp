// The sponsor dialog's queue notices and what it takes from its lists.
#include <gtest/gtest.h>

#include "core/session/MessagesQueue.h"
#include "social/feed/dialogs/SponsorNotices.h"

namespace zr::social::dialogs {
namespace {

// Feeds plain values to the two functions that decide for the sponsor dialog and checks what they
// return, without a window or a server. SponsorNotice turns a queue notice into flags and an
// optional answer. TakeSponsoring joins the form with the loaded operators and credit types, and
// yields nothing when an entry it needs is absent.
TEST(SponsorNotices, Table) {
  const int ok = core::kMsgSucceeded;
  struct {
    int v1, v2;
    const char* s1;
    // All six outcomes are checked for each row, so a row also pins what must stay unset: v1 3
    // with success stops the indicator and selects the first operator, while the same v1 not
    // carried out does neither.
    bool stop, firstOperator, firstCreditType, answer, serverMessage, endScan;
  } cases[] = {
      {1, ok, "", false, false, false, false, false, true},
      {2, ok, "OK", true, false, false, true, false, true},
      {2, core::kMsgNotCarriedOut, "", true, false, false, false, true, true},
      {3, ok, "", true, true, false, false, false, false},
      {4, ok, "", true, false, true, false, false, false},
      {core::kMsgOfflineLoad, core::kMsgOffline, "2", true, false, false, false, false, true},
      {core::kMsgOfflineLoad, core::kMsgOffline, "3", true, false, false, false, false, true},
      {core::kMsgOfflineLoad, core::kMsgOffline, "4", false, false, false, false, false, true},
      {3, core::kMsgNotCarriedOut, "", false, false, false, false, false, false},
      {7, ok, "", false, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    const TSponsorNotice n = SponsorNotice(c.v1, c.v2, c.s1, "Thanks");
    SCOPED_TRACE(testing::Message() << c.v1 << "/" << c.v2 << " " << c.s1);
    EXPECT_EQ(n.StopIndicator, c.stop);
    EXPECT_EQ(n.SelectFirstOperator, c.firstOperator);
    EXPECT_EQ(n.SelectFirstCreditType, c.firstCreditType);
    EXPECT_EQ(n.Answer.has_value(), c.answer);
    EXPECT_EQ(n.ShowServerMessage, c.serverMessage);
    EXPECT_EQ(n.EndScan, c.endScan);
  }
  EXPECT_EQ(SponsorNotice(2, ok, "OK", "Thanks").Answer->Message, QStringLiteral("Thanks"));
}

TEST(SponsorNotices, TakeSponsoringNeedsItsListEntries) {
  const apps::TPaymentOperators operators{{"31", "32"}, {"XAF", "EUR"}, {"A", "B"}};
  const wallet::TCreditTypes types{{"7"}, {"Principal"}};
  TSponsorForm form;
  form.Amount = "2500";
  // Index 1 reads the second entry of the operator columns, "32" and "EUR". The form's own "XAF"
  // differs so that the result shows which currency money uses.
  form.OperatorIndex = 1;
  form.CreditTypeIndex = 0;
  form.Currency = "XAF";
  const auto money = TakeSponsoring(form, operators, types);
  ASSERT_TRUE(money);
  EXPECT_EQ(money->Currency, QStringLiteral("EUR"));
  EXPECT_EQ(money->OperatorID, QStringLiteral("32"));
  EXPECT_EQ(money->CreditTypeID, QStringLiteral("7"));
  form.Credit = true;
  EXPECT_EQ(TakeSponsoring(form, operators, types)->Currency, QStringLiteral("XAF"));
  // Credit takes its currency from the form, so an empty one leaves nothing to send.
  form.Currency.clear();
  EXPECT_FALSE(TakeSponsoring(form, operators, types));
  form.Credit = false;
  EXPECT_FALSE(TakeSponsoring(form, operators, {}));
  // The lists hold two operators, so index 2 is one past the end and must give nothing.
  form.OperatorIndex = 2;
  EXPECT_FALSE(TakeSponsoring(form, operators, types));
}

}  // namespace
}  // namespace zr::social::dialogs
