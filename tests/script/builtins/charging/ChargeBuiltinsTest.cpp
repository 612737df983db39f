// CREDITCHARGEUSER's checks before anything is asked: the count and the argument types, each
// ending with its own text and no account operation.
#include <gtest/gtest.h>

#include "script/builtins/charging/ChargeBuiltins.h"
#include "tests/support/script/MoneyFixture.h"

namespace zr::builtins::test {
namespace {

// The charge built-in is added on top of the money families.
void RegisterCharging(interp::TBuiltinRegistry& registry) {
  RegisterMoneyFamilies(registry);
  RegisterChargeBuiltins(registry);
}

// Shared by the count message and the CreditType message, so both expected texts change together.
const QString kTypes =
    QStringLiteral("Integer(0=Principal,1=sms,2=calls,3=Inquiries,4=Votes,5=Card)");

TEST(ChargeBuiltins, CountAndTypesAreCheckedInOrder) {
  const QString count =
      "Invalid parameters count for function call [CREDITCHARGEUSER(Amount : "
      "Integer; Currency : String, CreditType : " +
      kTypes + ")] : Return String (1=Success)";
  // Two and four arguments share one message. The fourth row has two wrong types, an integer
  // currency and a string credit type, and expects only the currency to be named, which fixes the
  // order of the checks from left to right.
  const struct {
    std::vector<Arg> args;
    QString message;
  } cases[] = {
      {{I("250"), S("XAF")}, count},
      {{I("250"), S("XAF"), I("1"), I("1")}, count},
      {{S("250"), S("XAF"), I("1")}, "Invalid parameters type for function \"Amount : Integer\""},
      {{I("250"), I("1"), S("1")}, "Invalid parameters type for function \"Currency : String\""},
      {{I("250"), S("XAF"), S("1")},
       "Invalid parameters type for function \"CreditType : " + kTypes + "\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    // A new fixture for each row, so the recorded calls and screens below belong to this row
    // alone.
    MoneyFixture f(&RegisterCharging);
    f.OnTerminalRoad();
    const TAllResultTypeExtended r = f.Call("CREDITCHARGEUSER", c.args);
    const QString errors = "Unexpected error in function CREDITCHARGEUSER. [" + c.message + "]";
    EXPECT_EQ(r.Errors, errors);
    // The result repeats the message in front of the full error text, so the message appears twice
    // in it.
    EXPECT_EQ(r.ResultString, c.message + ". Error : " + errors);
    EXPECT_FALSE(r.ResultBoolean1);
    EXPECT_TRUE(f.service.Calls().isEmpty());
    EXPECT_TRUE(f.service.screenProtocol.screens.isEmpty());
  }
}

}  // namespace
}  // namespace zr::builtins::test
