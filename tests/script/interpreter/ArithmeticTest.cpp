// Expression arithmetic and logic in the three ways of reading: statement, group and condition.
#include <gtest/gtest.h>

#include <limits>

#include "EvaluatorFixture.h"
#include "script/interpreter/ArithmeticValues.h"

namespace zr::interp {
namespace {

// Checks how the interpreter computes with values, first through a table of expressions, then
// through direct calls to AddResults and SousCalculs with operands built by hand. For the table,
// Evaluate parses the text and Mode picks the evaluator method that reads it; the same mode
// decides whether a truth value or a type and text are compared. The table runs once with a point
// and once with a comma as decimal separator, against one set of expected texts.
enum class Mode { Statement, Group, Condition };

struct ExpressionCase {
  Mode mode;
  const char* expression;
  const char* type;    // the value's type (statement and group)
  const char* value;   // the value as an element would hold it ("." as decimal separator),
                       // or "true"/"false" for a condition
  const char* errors;  // the result's Errors
};

class ArithmeticTest : public ::testing::TestWithParam<QChar>, protected test::EvaluatorFixture {
 protected:
  ArithmeticTest() {
    // GoogleTest sets the parameter before it builds the test object, so GetParam can be used in a
    // constructor.
    UseDecimalSeparator(GetParam());
    AddCodeVariable("A", "INTEGER", "1");
    AddCodeVariable("B", "INTEGER", "3");
    AddCodeVariable("C", "INTEGER", "3");
    // D and E are the same number in the two spellings; the rows using them expect 1.5 from both
    // under either separator.
    AddCodeVariable("D", "DOUBLE", "1,5");
    AddCodeVariable("E", "DOUBLE", "1.5");
    // Three spellings of a BOOLEAN: -1 counts as true, 0 and False as false, as the last condition
    // rows show.
    AddCodeVariable("T", "BOOLEAN", "-1");
    AddCodeVariable("F0", "BOOLEAN", "0");
    AddCodeVariable("FF", "BOOLEAN", "False");
  }

  TAllResultTypeExtended Evaluate(const ExpressionCase& c) {
    QString script = QString::fromUtf8(c.expression);
    // Only a statement gets a closing semicolon; groups and conditions are parsed as written.
    if (c.mode == Mode::Statement) script += u';';
    // The temporary UTF-8 bytes live until the end of this full expression, long enough for the
    // call but not for a pointer kept after it.
    TiCodeSource& code = Parse(script.toUtf8().constData());
    const int last = int(code.Expression.size()) - 1;
    switch (c.mode) {
      case Mode::Statement:
        return compiler->GetFinalTotalResult(code, false, false);
      case Mode::Group:
        return compiler->GetSubResult(0, code, -1, false);
      default:
        return compiler->GetLogicalResult(0, code, last, true);
    }
  }

  // A DOUBLE is shown with the current separator, so its comma is turned into a point to match the
  // table. Other types are left alone, as a comma in a STRING would be part of its text.
  static QString Shown(const TAllResultTypeExtended& value) {
    QString text = ValueText(value);
    if (value.TypeResult == QLatin1StringView("DOUBLE")) text.replace(u',', u'.');
    return text;
  }
};

constexpr const char* kIntDouble = "Types incompatibles [INTEGER-DOUBLE]";

// AND and OR grouping to the right shows in A = 2 AND B = 3 OR C = 3: with A, B and C at 1, 3 and
// 3 it reads false AND (true OR true), which is false, while grouping to the left would give true.
// For rounding, 2.5 becomes 2 and equals 2, but 3.5 becomes 4 and differs from 3.
TEST_P(ArithmeticTest, ExpressionTable) {
  // A + B * C gives (1 + 3) * 3 = 12, where the usual precedence would give 10. DIV cuts towards
  // zero, so -7 DIV 2 is -3, and a division by zero yields 0 without an error. A row may expect a
  // value and an error together: 2 + (0.5) keeps the 2 and reports the type conflict twice.
  const ExpressionCase cases[] = {
      // Left to right, no precedence.
      {Mode::Statement, "A + B * C", "INTEGER", "12", ""},
      {Mode::Statement, "C * (A + B)", "INTEGER", "12", ""},
      {Mode::Statement, "7 DIV 2", "INTEGER", "3", ""},
      {Mode::Statement, "0 - 7 DIV 2", "INTEGER", "-3", ""},
      {Mode::Statement, "-7 DIV 2", "INTEGER", "-3", ""},
      {Mode::Statement, "7 DIV 0", "INTEGER", "0", ""},
      {Mode::Statement, "3 x 4", "INTEGER", "12", ""},
      {Mode::Statement, "7 / 2", "DOUBLE", "3.5", ""},
      {Mode::Statement, "1 / 0", "DOUBLE", "0", ""},
      {Mode::Statement, "'abc' + 'def'", "STRING", "abcdef", ""},
      // Mixed numbers: a DOUBLE in a statement, an error in a group or a merged operand.
      {Mode::Statement, "2 + 0.5", "DOUBLE", "2.5", ""},
      {Mode::Statement, "D + 1.5", "DOUBLE", "3", ""},
      {Mode::Statement, "E + 1.5", "DOUBLE", "3", ""},
      {Mode::Statement, "2 + (0.5)", "INTEGER", "2",
       "Types incompatibles [INTEGER-DOUBLE]\r\nTypes incompatibles [INTEGER-DOUBLE]"},
      {Mode::Statement, "2 0.5", "INTEGER", "2",
       "Types incompatibles [INTEGER]-[DOUBLE]\r\nTypes incompatibles [INTEGER]-[DOUBLE]"},
      {Mode::Group, "2 + 0.5", "INTEGER", "2", kIntDouble},
      {Mode::Group, "D + E", "DOUBLE", "3", ""},
      {Mode::Group, "'abc' - 'def'", "STRING", "abc",
       "Opération non applicable sur [STRING]-[STRING]"},
      {Mode::Group, "(A) + B", "INTEGER", "1", ""},
      {Mode::Group, "2 * IF T THEN (3) ELSE (4)", "INTEGER", "6", ""},
      {Mode::Group, "2 * IF F0 THEN (3) ELSE (4)", "INTEGER", "8", ""},
      // AND and OR bind loosest and group to the right.
      {Mode::Condition, "A = 1 AND B = 2 OR C = 3", "", "true", ""},
      {Mode::Condition, "A = 2 AND B = 3 OR C = 3", "", "false", ""},
      {Mode::Condition, "A = 1 XOR B = 3", "", "false", ""},
      {Mode::Condition, "(A < 3) AND (B < 3)", "", "false", ""},
      {Mode::Condition, "(A < 3) AND (C < 4)", "", "true", ""},
      // Equality of an INTEGER with a DOUBLE rounds the DOUBLE, halves to even.
      {Mode::Condition, "3 = 2.6", "", "true", ""},
      {Mode::Condition, "2 = 2.5", "", "true", ""},
      {Mode::Condition, "3 = 3.5", "", "false", ""},
      {Mode::Condition, "'ABC' = 'abc'", "", "false", ""},
      {Mode::Condition, "'abc' < 'abd'", "", "true", ""},
      {Mode::Condition, "'Z' < 'a'", "", "true", ""},
      {Mode::Condition, "A = 1", "", "true", ""},
      {Mode::Condition, "'x' = 1", "", "false", "Opération non applicable sur [STRING]-[INTEGER]"},
      // A comparison takes the arithmetic after it as its right side.
      {Mode::Condition, "B = A + 2", "", "true", ""},
      {Mode::Condition, "(B = A + 2)", "", "true", ""},
      {Mode::Condition, "A + 2 = B", "", "true", ""},
      {Mode::Condition, "7 DIV 2 = 3", "", "true", ""},
      // A BOOLEAN holds when its text says true.
      {Mode::Condition, "T", "", "true", ""},
      {Mode::Condition, "F0", "", "false", ""},
      {Mode::Condition, "FF", "", "false", ""},
      {Mode::Condition, "T = T", "", "true", ""},
  };
  for (const ExpressionCase& c : cases) {
    SCOPED_TRACE(c.expression);
    const TAllResultTypeExtended result = Evaluate(c);
    // Decoded as UTF-8 because some messages contain accented letters.
    EXPECT_EQ(result.Errors, QString::fromUtf8(c.errors));
    if (c.mode == Mode::Condition) {
      // QByteArray compares the characters; comparing the two char pointers would compare
      // addresses.
      EXPECT_EQ(result.ResultBoolean, QByteArray(c.value) == "true");
      continue;
    }
    EXPECT_EQ(result.TypeResult, QString::fromUtf8(c.type));
    EXPECT_EQ(Shown(result), QString::fromUtf8(c.value));
  }
}

// The names are spelled out because GoogleTest allows neither a point nor a comma in a
// parameterized test's name.
INSTANTIATE_TEST_SUITE_P(DecimalSeparators, ArithmeticTest, ::testing::Values(u'.', u','),
                         [](const ::testing::TestParamInfo<QChar>& info) {
                           return std::string(info.param == u'.' ? "Point" : "Comma");
                         });

class AddResultsTest : public ::testing::Test, protected test::EvaluatorFixture {
 protected:
  static TAllResultTypeExtended Integer(qint64 value) {
    TAllResultTypeExtended v;
    v.TypeResult = QStringLiteral("INTEGER");
    v.ResultInteger = value;
    return v;
  }
};

TEST_F(AddResultsTest, OverflowIsReportedAndTheOperatorStaysPending) {
  compiler->DEBUG = true;
  TAllResultTypeExtended left = Integer(std::numeric_limits<qint64>::max());
  QString operation = QStringLiteral("+");
  compiler->AddResults(left, Integer(1), operation, u"-1");

  // An operator that is still set tells the caller that nothing was applied. The left side keeps
  // its maximum, 9223372036854775807, instead of wrapping round to a negative number.
  EXPECT_EQ(operation, QStringLiteral("+"));
  EXPECT_EQ(left.ResultInteger, std::numeric_limits<qint64>::max());
  EXPECT_EQ(messages, QStringList({"AddResults Integer overflow"}));
}

TEST_F(AddResultsTest, AppliedOperatorIsEmptiedAndTextsJoined) {
  TAllResultTypeExtended left = Integer(2);
  TAllResultTypeExtended right = Integer(3);
  left.Comment = QStringLiteral("l");
  right.Comment = QStringLiteral("r");
  right.Errors = QStringLiteral("bad");
  // A capital X multiplies like the lower-case x in the table, so 2 and 3 give 6.
  QString operation = QStringLiteral("X");
  compiler->AddResults(left, right, operation, u"-1");

  EXPECT_TRUE(operation.isEmpty());
  EXPECT_EQ(left.ResultInteger, 6);
  // Comments are joined without a separator, while errors get a line break in front even when the
  // left side had none, hence the leading \r\n below.
  EXPECT_EQ(left.Comment, QStringLiteral("lr"));
  EXPECT_EQ(left.Errors, QStringLiteral("\r\nbad"));
}

TEST_F(AddResultsTest, FailedConversionKeepsThePreviousType) {
  TiCodeSource code;
  TiExpressionRecord bad;
  bad.TypeElement = QStringLiteral("CONSTANTE");
  bad.TypeVariable = QStringLiteral("INTEGER");
  // Declared as an INTEGER, but the text is not a number, so the conversion has to fail.
  bad.ElementValeur = QStringLiteral("12a");
  bad.IndiceVariable = -1;
  code.Expression.push_back(bad);
  // Starting from 7 shows what the failure changes: the type stays INTEGER, but the number is
  // replaced by 0.
  TAllResultTypeExtended value = Integer(7);
  compiler->SousCalculs(0, code, value);
  EXPECT_EQ(value.TypeResult, QStringLiteral("INTEGER"));
  EXPECT_EQ(value.ResultInteger, 0);
}

}  // namespace
}  // namespace zr::interp
