// The transfer's number forms, the hooks' parameter objects and the notice bodies.
#include <gtest/gtest.h>

#include "script/payments/TransferTexts.h"

namespace zr::payments {
namespace {

// Supplies a comma-decimal, blank-grouped format beside the invariant one, so that each amount is
// checked in both. The tests are tables of plain calls without a database: amounts and fees, then
// the JSON that hooks receive, then the notice texts. Expected texts are compared whole or by
// their beginning, so a change of a separator or label shows up here.
settings::FormatSettings French() {
  settings::FormatSettings f;
  f.DecimalSeparator = u',';
  f.ThousandSeparator = u' ';
  return f;
}

TEST(TransferTexts, AmountsAreGroupedWithTwoDecimals) {
  struct Case {
    double Value;
    const char* Plain;
    const char* Comma;
  };
  // Rounding comes before grouping and before the sign is chosen: 999.999 becomes 1,000.00 and
  // gains a separator, while -0.001 rounds to zero and loses its minus.
  const Case cases[] = {
      {0, "0.00", "0,00"},
      {98, "98.00", "98,00"},
      {1234567.891, "1,234,567.89", "1 234 567,89"},
      {999.999, "1,000.00", "1 000,00"},
      {-1234.5, "-1,234.50", "-1 234,50"},
      {-0.001, "0.00", "0,00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GroupedAmount(c.Value, settings::FormatSettings::Invariant()), c.Plain);
    EXPECT_EQ(GroupedAmount(c.Value, French()), c.Comma);
  }
  // This form has no grouping and no fixed decimals. The sum 0.1 + 0.2 is slightly above 0.3 as a
  // double, and that excess must not show.
  EXPECT_EQ(GeneralNumber(100, u'.'), "100");
  EXPECT_EQ(GeneralNumber(0.1 + 0.2, u','), "0,3");
  EXPECT_EQ(GeneralNumber(1e20, u'.'), "1E+20");
}

TEST(TransferTexts, FeesAreNumbersOfZeroOrMore) {
  struct Case {
    const char* Text;
    QChar Separator;
    std::optional<double> Fee;
  };
  // A comma is read as the decimal sign even when the separator is a point. Blanks around the
  // number are allowed and zero is a valid fee; negative, empty, infinite and non-numeric texts
  // give no value.
  const Case cases[] = {
      {"5", u'.', 5},    {"2.5", u'.', 2.5}, {"2,5", u'.', 2.5}, {"2,5", u',', 2.5},
      {" 0 ", u'.', 0},  {"-1", u'.', {}},   {"abc", u'.', {}},  {"", u'.', {}},
      {"inf", u'.', {}}, {"nan", u'.', {}},
  };
  for (const Case& c : cases) EXPECT_EQ(FeeValue(c.Text, c.Separator), c.Fee) << c.Text;
  EXPECT_EQ(OptionValue("{\"FromFee\":\"5\",\"ToFee\":\"2\"}", "ToFee"), "2");
  // Without options, or with a member that is present but empty, the answer is "0" and not an
  // empty text.
  EXPECT_EQ(OptionValue("", "FromFee"), "0");
  EXPECT_EQ(OptionValue("{\"TransactionID\":\"\"}", "TransactionID"), "0");
}

TEST(TransferTexts, OptionsReachHooksAsJson) {
  struct Case {
    const char* Options;
    const char* Part;
  };
  // Only a complete JSON object is passed on as it is, trimmed. Everything else, arrays included,
  // becomes one escaped JSON string.
  const Case cases[] = {
      {"{\"FromFee\":\"5\"}", "{\"FromFee\":\"5\"}"},
      {"  {\"a\":1}  ", "{\"a\":1}"},
      {"word", "\"word\""},
      {"", "\"\""},
      {"{\"a\":1", "\"{\\\"a\\\":1\""},                        // not an object: a string
      {"{}\", \"Pin\":\"1", "\"{}\\\", \\\"Pin\\\":\\\"1\""},  // no member can be slipped in
      {"[1,2]", "\"[1,2]\""},
  };
  for (const Case& c : cases) EXPECT_EQ(OptionsPart(c.Options), c.Part) << c.Options;
  EXPECT_EQ(PinFailParameters("k\"9", "s1", ""),
            "{\"Pin\":\"\", \"PinKey\":\"k\\\"9\", \"SessionID\":\"s1\", \"Options\":\"\"}");
  // An object is embedded without quotes, whereas the empty options above became an empty string.
  EXPECT_EQ(MovementParameters("s1", "{\"x\":2}"), "{\"SessionID\":\"s1\", \"Options\":{\"x\":2}}");
}

TEST(TransferTexts, NoticeBodiesByLanguageAndSide) {
  TNoticeBody body{
      "FR",       false, "100,00", "895,00", "XAF", "Alice Transfer", "Bernadette Mbarga-Owona",
      "Principal"};
  // The receiver's name is cut to its first 16 characters, "Bernadette Mbarg"; the sender's 14
  // fit.
  EXPECT_EQ(NoticeBody(body),
            "Credit Sortant\r\nMontant: 100,00 XAF\r\nSolde: 895,00 XAF\r\nDe: Alice Transfer\r\n"
            "A: Bernadette Mbarg\r\nType: Principal");
  body.Incoming = true;
  // In French the balance label depends on the side: Solde when outgoing, Balance when incoming.
  EXPECT_TRUE(NoticeBody(body).startsWith("Credit Entrant\r\nMontant: 100,00 XAF\r\nBalance: "));
  body.LanguageID = "EN";
  body.Incoming = false;
  EXPECT_TRUE(NoticeBody(body).startsWith("Credit Out\r\nAmount: 100,00 XAF\r\nBalance: "));
  // Language codes are matched by exact case, and an unknown one gives an empty body.
  body.LanguageID = "en";
  EXPECT_EQ(NoticeBody(body), "");
}

}  // namespace
}  // namespace zr::payments
