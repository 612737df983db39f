// The maths family's results where the script's text of a double hides them: exact bits, the
// result type after a failure, and the operation tables' order.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "script/builtins/maths/MathBuiltins.h"
#include "script/builtins/maths/MathOperations.h"
#include "tests/support/script/BuiltinArgs.h"
#include "tests/support/script/BuiltinsFixture.h"

namespace zr::builtins::test {
namespace {

// Calls the maths built-ins through the executor, with only their family registered, and inspects
// the typed result fields directly. The argument helpers give each text a type, and that type
// matters: the same number can overflow as an integer and succeed as a double. Tests compare the
// double itself, the result type and the error text, because a failure here does not always clear
// the success flag. The operation tables are also read directly to pin their order and size.
class MathBuiltinsTest : public ::testing::Test {
 protected:
  TAllResultTypeExtended Call(const char* name, const std::vector<Arg>& in) {
    std::vector<TiExpressionRecord> args = Records(in);
    return f.executor.AssignFunctions(*f.run.compiler, QString::fromLatin1(name), args, false);
  }

  FamilyFixture<TextServiceObject> f{&RegisterMathBuiltins};
};

quint64 Bits(double value) {
  // Comparing bits is stricter than comparing values: 0.0 equals -0.0, but their bits differ.
  return std::bit_cast<quint64>(value);
}

TEST_F(MathBuiltinsTest, ExactDoubles) {
  // The double texts below are written with a point, so the separator is fixed before they are
  // read.
  f.run.UseDecimalSeparator(u'.');
  // PI ignores its second argument, which is not even a number here.
  EXPECT_EQ(Bits(Call("TRIGONOMETRIC", {S("PI"), D("not read")}).ResultDouble),
            0x400921FB54442D18u);
  EXPECT_EQ(Call("TRIGONOMETRIC", {S("ARCCOT"), I("0")}).ResultDouble, M_PI / 2);
  EXPECT_EQ(Call("TRIGONOMETRIC", {S("DEGTORAD"), I("180")}).ResultDouble, M_PI);
  EXPECT_EQ(Call("TRIGONOMETRIC", {S("RADTODEG"), D("3.141592653589793")}).ResultDouble, 180.0);
  EXPECT_TRUE(std::isinf(Call("TRIGONOMETRIC", {S("ARCTANH"), I("1")}).ResultDouble));
  // 46341 squared is 2147488281, above the 32-bit limit of 2147483647, yet exact as a double.
  EXPECT_EQ(Call("SQR", {D("46341")}).ResultDouble, 2147488281.0);
  // The places are a power of ten, so -2 rounds to hundredths.
  EXPECT_EQ(Call("ARITHMETIC", {S("ROUNDTO"), D("1234.5678"), I("-2")}).ResultDouble, 1234.57);
  // A NaN is an ordinary result: the flag stays true and no error is set.
  const TAllResultTypeExtended nan = Call("ARITHMETIC", {S("SQRT"), I("-1")});
  EXPECT_TRUE(std::isnan(nan.ResultDouble));
  EXPECT_TRUE(nan.ResultBoolean1);
  EXPECT_EQ(nan.Errors, "");
}

TEST_F(MathBuiltinsTest, FailureKeepsOrSetsTheResultType) {
  struct Case {
    const char* name;
    std::vector<Arg> args;
    const char* type;
    const char* resultString;
  };
  // The type shows how far the call got before failing: SQR already has INTEGER, while ABS still
  // has STRING. ABS fails because 2147483648 does not fit in 32 bits; SQR because 46340 is the
  // largest whole number whose square does.
  const Case cases[] = {
      {"ABS", {I("-2147483648")}, "STRING", "0,Integer overflow"},
      {"SQR", {I("46341")}, "INTEGER", "0,Integer overflow"},
      {"CEIL", {D("1e12")}, "DOUBLE", "0,Integer overflow"},
      {"ROUND", {D("1e300")}, "INTEGER", "0,Integer overflow"},
      {"ARITHMETIC", {S("MOD"), I("7"), I("0")}, "STRING", "0,Division by zero"},
      {"ARITHMETIC", {S("LOGN"), I("8")}, "STRING", "0,Operation LOGN needs a second value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TAllResultTypeExtended r = Call(c.name, c.args);
    EXPECT_EQ(r.TypeResult, c.type);
    EXPECT_EQ(r.ResultString, c.resultString);
    // The flag stays true after these exceptions, so it cannot be used to detect them.
    EXPECT_TRUE(r.ResultBoolean1);
  }
  const TAllResultTypeExtended pred = Call("PRED", {I("-2147483648")});
  EXPECT_EQ(pred.Errors, "Compiler function [Exception] PRED :Integer overflow");
}

TEST_F(MathBuiltinsTest, UnknownNameKeepsTheDoubleType) {
  const TAllResultTypeExtended r = Call("ARITHMETIC", {S("pow"), I("2"), I("3")});
  EXPECT_EQ(r.TypeResult, "DOUBLE");
  // Unlike an overflow, an unknown operation does clear the flag, and the message shows its name
  // in capitals.
  EXPECT_FALSE(r.ResultBoolean1);
  EXPECT_TRUE(
      r.Errors.startsWith("Unexpected error in function ARITHMETIC. [ Trigonometric "
                          "function (POW) not found"));
}

TEST_F(MathBuiltinsTest, IntegerTextsTakeHexadecimalPrefixes) {
  for (const char* text : {"$10", "x10", "0x10", " 16"}) {
    SCOPED_TRACE(text);
    // The first three texts are hexadecimal 10, which is 16, and the last is decimal 16 after a
    // blank; one less gives 15.
    EXPECT_EQ(Call("PRED", {I(text)}).ResultInteger, 15);
  }
  // The sign stands before the prefix: -16 less one is -17.
  EXPECT_EQ(Call("PRED", {I("-$10")}).ResultInteger, -17);
}

TEST_F(MathBuiltinsTest, TablesKeepTheirOrder) {
  QStringList arithmetic;
  for (const TMathOperationRow& row : ArithmeticOperations()) arithmetic.append(row.Name);
  EXPECT_EQ(arithmetic.join(u','),
            "ABS,MOD,CEIL,EXP,FLOOR,INT,ISINFINITE,ISNAN,ISZERO,LOG10,LOG2,"
            "LOGN,ODD,ROUND,ROUNDTO,SQR,SQRT");
  // Only the size of this table is pinned, so a swap of two rows would go unnoticed here.
  EXPECT_EQ(TrigonometricOperations().size(), 41u);
}

}  // namespace
}  // namespace zr::builtins::test
