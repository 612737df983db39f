// Built-in dispatch: innermost calls first, argument records, results as constants, the platform
// check and the registry executor.
#include <gtest/gtest.h>

#include "EvaluatorFixture.h"
#include "script/interpreter/DispatchRegistry.h"

namespace zr::interp {
namespace {

// Checks how built-in calls in a script are found, ordered, given their arguments and replaced by
// their results. The first group of tests runs scripts against the recording executor and compares
// its log and the variables left behind. The platform check is then called directly on the
// compiler. The last group puts a real registry executor behind the same fixture, to see when a
// registered body runs and what comes back when it is refused, absent or throws.
class DispatchTest : public ::testing::Test, protected test::EvaluatorFixture {};

// G sits deepest and goes first; H and F are equally deep, so H, the later one, goes before F. In
// numbers: G(1) gives 10, H(2) gives 5, F(10) gives 100, and the sum stored in A is 105.
TEST_F(DispatchTest, InnermostCallFirstThenLaterOnEqualDepth) {
  DeclareFunctions({"F", "G", "H"});
  recorder.AnswerInteger(QStringLiteral("G"), 10);
  recorder.AnswerInteger(QStringLiteral("H"), 5);
  recorder.computed.insert(QStringLiteral("F"), [](const test::RecordedCall& call) {
    TAllResultTypeExtended result = InitialBuiltinResult();
    result.TypeResult = QStringLiteral("INTEGER");
    // F depends on its argument, so a result of 100 proves that G's answer had reached F before F
    // was called.
    result.ResultInteger = call.values.value(0).toLongLong() * 10;
    return result;
  });
  RunScript("VAR A : INTEGER; A := F(G(1)) + H(2);");

  EXPECT_EQ(recorder.Names(), QStringList({"G", "H", "F"}));
  ASSERT_EQ(recorder.calls.size(), 3u);
  EXPECT_EQ(recorder.calls[0].values, QStringList({"1"}));
  EXPECT_EQ(recorder.calls[0].types, QStringList({"INTEGER"}));
  EXPECT_EQ(recorder.calls[1].values, QStringList({"2"}));
  EXPECT_EQ(recorder.calls[2].values, QStringList({"10"}));  // G's value, G itself hidden
  EXPECT_EQ(Value("A"), QStringLiteral("105"));
}

TEST_F(DispatchTest, ArgumentRecordsCarryTypedValueTexts) {
  DeclareFunctions({"F"});
  // With a decimal comma, 2.5 reaches the executor as "2,5". The value list must still hold five
  // entries, so that comma must not split the argument either.
  UseDecimalSeparator(u',');
  AddCodeVariable("FLAG", "BOOLEAN", "-1");
  RunScript("VAR S : STRING; S := F(1, 'x,y', 2.5, FLAG, 'a' + 'b');");

  ASSERT_EQ(recorder.calls.size(), 1u);
  // The comma inside the quoted constant separates nothing.
  EXPECT_EQ(recorder.calls[0].values, QStringList({"1", "x,y", "2,5", "-1", "ab"}));
  EXPECT_EQ(recorder.calls[0].types,
            QStringList({"INTEGER", "STRING", "DOUBLE", "BOOLEAN", "STRING"}));
}

// The bare name must give exactly one call with an empty argument list, and its answer is assigned
// like that of any other call.
TEST_F(DispatchTest, CallWithoutParenthesesHasNoArguments) {
  DeclareFunctions({"NOWISH"});
  recorder.AnswerString(QStringLiteral("NOWISH"), QStringLiteral("later"));
  RunScript("VAR S : STRING; S := NOWISH;");

  ASSERT_EQ(recorder.calls.size(), 1u);
  EXPECT_TRUE(recorder.calls[0].values.isEmpty());
  EXPECT_EQ(Value("S"), QStringLiteral("later"));
}

TEST_F(DispatchTest, ResultBecomesATypedConstantWithTheExecutorsErrors) {
  DeclareFunctions({"ISOK", "FAILS"});
  recorder.AnswerBoolean(QStringLiteral("ISOK"), true);
  // Only Errors differs from the initial result, so what arrives in the expression record can come
  // from nowhere else.
  TAllResultTypeExtended failing = InitialBuiltinResult();
  failing.Errors = QStringLiteral("went wrong");
  recorder.answers.insert(QStringLiteral("FAILS"), failing);
  TiCodeSource& code = Parse("ISOK; FAILS;");
  // Runs only the call step, not the whole evaluation, so that the records can be looked at right
  // after the results were written into them.
  compiler->AssignExpressionFunctions(code, -1, -1, false);

  // The elements are ISOK, ";", FAILS, ";", so the two calls stand at positions 0 and 2.
  const TiExpressionRecord& isOk = code.Expression[0];
  EXPECT_EQ(isOk.TypeElement, "CONSTANTE");
  EXPECT_EQ(isOk.TypeVariable, "BOOLEAN");
  // A true BOOLEAN is written as the text "-1"; the evaluator tests expect the same text in a
  // variable.
  EXPECT_EQ(isOk.ElementValeur, QStringLiteral("-1"));
  EXPECT_FALSE(isOk.Jump);
  EXPECT_EQ(code.Expression[2].Error, QStringLiteral("went wrong"));
}

TEST_F(DispatchTest, CallsInsideIfAndLoopBodiesWaitForTheirStatement) {
  DeclareFunctions({"G", "LIMIT"});
  recorder.AnswerInteger(QStringLiteral("LIMIT"), 3);
  TiCodeSource& code =
      Parse("VAR N : INTEGER; IF (N = 1) THEN (N := G(1);); WHILE (N < 2) DO N := G(2);");
  // Neither G call may be made here: whether a body runs, and how often, is known only once its IF
  // or WHILE is evaluated.
  compiler->AssignExpressionFunctions(code, -1, -1, false);
  EXPECT_TRUE(recorder.calls.empty());

  // The WHILE condition is evaluated afresh, calls first, before every pass; the last element of
  // a condition is called as well.
  recorder.calls.clear();
  // LIMIT answers 3, so the condition is tested with N at 0, 1, 2 and 3. That makes four calls for
  // three passes, the last test being the one that ends the loop.
  RunScript("VAR N : INTEGER; WHILE (N < LIMIT) DO N := N + 1;");
  EXPECT_EQ(Value("N"), QStringLiteral("3"));
  EXPECT_EQ(recorder.Names(), QStringList({"LIMIT", "LIMIT", "LIMIT", "LIMIT"}));
}

TEST_F(DispatchTest, PlatformCheck) {
  struct Case {
    const char* name;
    bool allowed;
    const char* errors;
  };
  const Case cases[] = {
      {"LEFTSTR", true, ""},
      {"leftstr", true, ""},
      {"SOCKETCONNECTIONCLOSE", false,
       "Function [SOCKETCONNECTIONCLOSE] is not supported on this platform"},
      {"NOSUCHBUILTIN", false, "Function [NOSUCHBUILTIN] is not a compiler registered function"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TAllResultTypeExtended result = compiler->CheckPlatform(QString::fromUtf8(c.name));
    EXPECT_EQ(result.ResultBoolean, c.allowed);
    // ResultBoolean1 stays true even for a refused name; the refusal shows in ResultBoolean and
    // Errors, so a caller has to look at those.
    EXPECT_TRUE(result.ResultBoolean1);
    EXPECT_EQ(result.Errors, QString::fromUtf8(c.errors));
  }
  // An allowed name is remembered once and not looked up again.
  EXPECT_EQ(*compiler->ListBoxFunctionsPFChecked, QStringList({"LEFTSTR"}));
}

// Runs the compiler with a TRegistryExecutor in place of the recorder, over bodies that note their
// name in ran.
class RegistryDispatchTest : public ::testing::Test {
 protected:
  RegistryDispatchTest() : executor(registry), fixture(&executor) {
    // One body serves two names; its answer carries the name and the argument count, so a test can
    // tell which call reached it and with how many arguments.
    const auto body = [this](TiCompiler&, const QString& name,
                             std::vector<TiExpressionRecord>& args,
                             TAllResultTypeExtended& result) {
      ran.append(name);
      result.ResultString = name + u':' + QString::number(args.size());
    };
    registry.Register(QStringLiteral("SocketConnectionClose"), body);
    registry.Register(QStringLiteral("LEFTSTR"), body);
    registry.Register(QStringLiteral("RIGHTSTR"),
                      [](TiCompiler&, const QString&, std::vector<TiExpressionRecord>&,
                         TAllResultTypeExtended&) { throw std::runtime_error("boom"); });
  }

  // The order of these members matters: the executor is built on the registry, and the fixture's
  // compiler is given the executor's address. Members are destroyed in reverse, so the compiler
  // goes before the executor it points to.
  TBuiltinRegistry registry;
  TRegistryExecutor executor;
  test::EvaluatorFixture fixture;
  QStringList ran;
};

// A body is registered for this name, so an empty ran shows that the platform check comes before
// the body.
TEST_F(RegistryDispatchTest, NotAllowedPlatformRefusesWithoutRunningTheBody) {
  fixture.RunScript("VAR S : STRING; S := SocketConnectionClose('x');");

  EXPECT_TRUE(ran.isEmpty());
  // Position 7 is the call: VAR, S, ":", STRING, ";", S and ":=" take 0 to 6.
  const TiExpressionRecord& call = fixture.Main().Expression[7];
  EXPECT_EQ(call.Element, "SOCKETCONNECTIONCLOSE");
  EXPECT_EQ(call.Error,
            QStringLiteral("Function [SOCKETCONNECTIONCLOSE] is not supported on this platform"));
}

TEST_F(RegistryDispatchTest, EntryLookupBodyAndOuterForm) {
  // Two default records are enough, because the body uses only their number, giving "LEFTSTR:2".
  std::vector<TiExpressionRecord> args(2);
  TAllResultTypeExtended result =
      executor.AssignFunctions(*fixture.compiler, QStringLiteral("LEFTSTR"), args, false);
  EXPECT_TRUE(result.ResultBoolean);
  EXPECT_TRUE(result.ResultBoolean1);
  EXPECT_EQ(result.TypeResult, QStringLiteral("STRING"));
  EXPECT_EQ(result.ResultString, QStringLiteral("LEFTSTR:2"));

  // A name without body: the initial result.
  result = executor.AssignFunctions(*fixture.compiler, QStringLiteral("MIDSTR"), args, false);
  // A missing body is told apart by ResultBoolean alone: it is no error, and Errors stays empty.
  EXPECT_FALSE(result.ResultBoolean);
  EXPECT_TRUE(result.ResultBoolean1);
  EXPECT_TRUE(result.Errors.isEmpty());

  result = executor.AssignFunctions(*fixture.compiler, QStringLiteral("RIGHTSTR"), args, false);
  // An exception thrown by a body does not leave the executor. Its text comes back in Errors, and
  // again in ResultString behind "0,".
  EXPECT_EQ(result.Errors, QStringLiteral("Compiler function [Exception] RIGHTSTR :boom"));
  EXPECT_EQ(result.ResultString, QStringLiteral("0,Compiler function [Exception] RIGHTSTR :boom"));

  // Nothing runs once the run is over.
  fixture.compiler->Exited = true;
  result = executor.AssignFunctions(*fixture.compiler, QStringLiteral("LEFTSTR"), args, false);
  // One entry, from the first call: MIDSTR has no body, RIGHTSTR's body notes nothing, and the
  // second LEFTSTR call was stopped by Exited.
  EXPECT_EQ(ran, QStringList({"LEFTSTR"}));
}

}  // namespace
}  // namespace zr::interp
