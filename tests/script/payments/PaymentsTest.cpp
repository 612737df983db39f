// The payment services without a database: their registration on service objects, the checks of
// the changed-rows question and the counts of message rows.
#include <gtest/gtest.h>

#include "script/interpreter/Errors.h"
#include "script/payments/AccountServicesDispatch.h"
#include "script/payments/MessageCounts.h"
#include "script/payments/PaymentServices.h"
#include "script/payments/UpdatedIDsCheck.h"
#include "script/runtime/service/ServerObjectLight.h"

namespace zr::payments {
namespace {

// The only test of this program that registers: before it, objects have the stand-in.
TEST(PaymentServices, RegisteredOnceThenMadePerObjectOnFirstUse) {
  runtime::TPlainServiceHost host;
  runtime::TServerObjectLight object(QString(), nullptr, QString(), &host);
  // Registration lasts for the rest of the program, so the unregistered behaviour can only be
  // observed ahead of the call below.
  EXPECT_THROW(builtins::AccountServicesOf(&object).GetCurrencyRate("EUR", "XAF"),
               interp::EZRException);

  RegisterPaymentServices();
  builtins::IAccountServices& services = builtins::AccountServicesOf(&object);
  EXPECT_NE(dynamic_cast<TAccountServices*>(&services), nullptr);
  // Asking again must return the same instance, while another object gets one of its own.
  EXPECT_EQ(&builtins::AccountServicesOf(&object), &services);
  runtime::TServerObjectLight other(QString(), nullptr, QString(), &host);
  EXPECT_NE(&builtins::AccountServicesOf(&other), &services);

  // Without a database the operations answer their failures instead of raising.
  EXPECT_FALSE(services.GetCurrencyRate("EUR", "XAF").ResultBoolean);
  EXPECT_FALSE(services.WriteSMS(1, "699", "hi", "", 0, 0, 0, 0));
  EXPECT_EQ(services.GetFinancialOperatorLastTransactionID(5).ResultInteger, 0);
  EXPECT_EQ(services.GetUpdatedIDs("t", "1", "f", "a", ";").ResultString, "DataBase invalid...");
  interp::TAllResultTypeExtended balance;
  services.GetUserBalance(1, "XAF", 0, balance);
  EXPECT_FALSE(balance.ResultBoolean);
  EXPECT_EQ(services.CheckPaymentStatus(1, 2).ResultString, "ZRPaymentID 2");
}

TEST(UpdatedIDsCheck, RefusalsInTheirOrder) {
  // A refusal is the expected message, "" means accepted, and nullptr marks the long name, whose
  // message is built in the loop. Blank arguments are reported from left to right. Identifiers
  // must be plain decimal integers: negatives and zero pass, but a space, a trailing comma, hex or
  // 21 digits do not. The 65-letter table name is one past MySQL's limit of 64.
  const struct {
    TUpdatedIDsArgs args;
    const char* refusal;  // empty: accepted
  } cases[] = {
      {{"", "", "", "", ""}, "Invalid TableName "},
      {{"t", "1", "", "", ""}, "Invalid UpdateField "},
      {{"t", "1", "f", "", ""}, "Invalid UpdateFieldValues "},
      {{"t", "1", "f", "a", ""}, "Invalid UpdateFieldValuesSeperator "},
      {{"t`x", "1", "f", "a", ";"}, "Invalid TableName t`x"},
      {{"db.t", "1", "f", "a", ";"}, "Invalid TableName db.t"},
      {{"t", "1", "f,g", "a", ";"}, "Invalid UpdateField f,g"},
      {{"t", "1", "f", "a", ";"}, ""},
      {{"t", "-3,0,12", "f", "a", ";"}, ""},
      {{"t", "0", "f", "a", ";"}, ""},
      {{"t", " 1", "f", "a", ";"}, "Invalid NEngs  1"},
      {{"t", "1,", "f", "a", ";"}, "Invalid NEngs 1,"},
      {{"t", "0x10", "f", "a", ";"}, "Invalid NEngs 0x10"},
      {{"t", "123456789012345678901", "f", "a", ";"}, "Invalid NEngs 123456789012345678901"},
      {{QString(65, u'a'), "1", "f", "a", ";"}, nullptr},
  };
  for (const auto& c : cases) {
    const std::optional<QString> refusal = UpdatedIDsRefusal(c.args);
    // The null case has to be tested first, because the next branch dereferences the pointer.
    if (!c.refusal)
      EXPECT_EQ(refusal, "Invalid TableName " + c.args.TableName);
    else if (*c.refusal == '\0')
      EXPECT_EQ(refusal, std::nullopt) << c.args.NEngs.toStdString();
    else
      EXPECT_EQ(refusal, QString::fromUtf8(c.refusal));
  }
}

TEST(UpdatedIDsCheck, ChangedIDsFollowTheListPositions) {
  // Values pair with identifiers by position. For 5, 4, 9 against x, B and an empty value, 5 has
  // no row but still uses up x, 4 changes from A to B, and 9 is already empty, leaving just 4. A
  // repeated 7 is compared each time, with C and then D.
  const QHash<QString, QString> current{{"4", "A"}, {"7", "C"}, {"9", ""}};
  EXPECT_EQ(ChangedIDs({"4", "7"}, {"A", "B"}, current), QStringList{"7"});
  EXPECT_EQ(ChangedIDs({"5", "4", "9"}, {"x", "B", ""}, current), QStringList{"4"});
  EXPECT_EQ(ChangedIDs({"7", "7"}, {"C", "D"}, current), QStringList{"7"});
  // An identifier without a row needs no known value; one with a row does.
  EXPECT_EQ(ChangedIDs({"4", "5"}, {"A"}, current), QStringList{});
  // Here 5 is skipped, but 4 has a row and sits at the second position, where no value was given.
  EXPECT_THROW(ChangedIDs({"5", "4"}, {"A"}, current), std::out_of_range);
  // Empty pieces are kept, the trailing one too; dropping them would shift later values onto the
  // wrong identifiers.
  EXPECT_EQ(SplitKept("a;;b;", ";"), (QStringList{"a", "", "b", ""}));
  EXPECT_EQ(SplitKept("0", ","), QStringList{"0"});
}

TEST(MessageCounts, LengthTextAndRecipients) {
  // The text shows units % 160 and units / 160 + 1, so 200 gives 40 and 2, and exactly 160 already
  // opens a second message. 10485759 is the last length that fits 65536 messages; one more unit
  // gives no text.
  const struct {
    qsizetype units;
    const char* text;
  } lengths[] = {{0, "0[1 SMS]"},    {159, "159[1 SMS]"}, {160, "0[2 SMS]"},
                 {200, "40[2 SMS]"}, {320, "0[3 SMS]"},   {10485759, "159[65536 SMS]"}};
  for (const auto& c : lengths) EXPECT_EQ(MessageLengthText(QString(c.units, u'x')), c.text);
  EXPECT_EQ(MessageLengthText(QString(10485760, u'x')), std::nullopt);
  // Length is in UTF-16 units: a character outside the basic plane counts twice.
  EXPECT_EQ(MessageLengthText(QString::fromUtf8("\xF0\x9F\x98\x80")), "2[1 SMS]");

  // The count is the commas plus one, with empty pieces included. Only an empty text or exactly
  // "0" counts as none; " 0 " is not trimmed and counts as one.
  const struct {
    const char* recipient;
    int count;
  } recipients[] = {{"699", 1}, {"699,677", 2}, {"699,", 2}, {",", 2},
                    {"0", 0},   {"", 0},        {" 0 ", 1}};
  for (const auto& c : recipients) EXPECT_EQ(RecipientCount(c.recipient), c.count) << c.recipient;
}

}  // namespace
}  // namespace zr::payments
