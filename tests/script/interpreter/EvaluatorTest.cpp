// The statement evaluator: statements cut and run in order, assignment, loops, IF, BREAK,
// CONTINUE and EXIT, on tokenised scripts.
#include <gtest/gtest.h>

#include "EvaluatorFixture.h"

namespace zr::interp {
namespace {

// Pins down what scripts do when they are run statement by statement, from plain assignments to
// nested loops, branches and early exits. Scripts go through the fixture, which tokenises them,
// binds their variables and evaluates them; the tests then read a variable's text, the returned
// result or the compiler's Aborted and Exited flags. Most cases are rows of script, variable and
// expected text handed to one helper. Built-ins are answered by the recording executor, whose log
// shows whether a branch or body really ran.
class EvaluatorTest : public ::testing::Test, protected test::EvaluatorFixture {};

struct ScriptCase {
  const char* script;
  const char* variable;
  const char* value;
};

// The cases share one fixture but do not see each other's script variables: in the BREAK and
// CONTINUE cases T ends at 12 and then at 3 with no reset in the script. Caller's variables and
// declared functions do stay from case to case.
void ExpectValues(test::EvaluatorFixture& fixture, std::initializer_list<ScriptCase> cases) {
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.script);
    fixture.RunScript(c.script);
    EXPECT_EQ(fixture.Value(c.variable), QString::fromUtf8(c.value));
  }
}

// Operators apply from left to right, without precedence: for A + B * C, 1 + 3 is 4 and 4 * 3 is
// 12, where the usual rules would give 10. Parentheses group as expected, so 3 * (1 + 3) is 12 as
// well.
TEST_F(EvaluatorTest, Assignments) {
  ExpectValues(
      *this, {
                 {"VAR N : INTEGER; N := 5;", "N", "5"},
                 {"VAR D : DOUBLE; D := 2;", "D", "2"},
                 {"VAR S : STRING; S := 'x' + 'y';", "S", "xy"},
                 {"VAR N, A, B, C : INTEGER; A := 1; B := 3; C := 3; N := A + B * C;", "N", "12"},
                 {"VAR N, A, B, C : INTEGER; A := 1; B := 3; C := 3; N := C * (A + B);", "N", "12"},
                 {"VAR N, A, B : INTEGER; A := 1; B := 3; N := (A + B) * 2;", "N", "8"},
                 // The comparison ends the right side: the value of A is stored.
                 {"VAR N, A, B : INTEGER; A := 1; B := 3; N := A < B;", "N", "1"},
             });
}

// The result of a run ending in an assignment carries the value the variable had before, here 3,
// while the variable itself already holds 5. An Indexe of "-1" marks that result as hidden.
TEST_F(EvaluatorTest, AssignmentResultKeepsThePreviousValueAndHidesIt) {
  const TAllResultTypeExtended result = RunScript("VAR N : INTEGER; N := 3; N := 5;");
  EXPECT_EQ(Value("N"), QStringLiteral("5"));
  EXPECT_EQ(result.TypeResult, QStringLiteral("INTEGER"));
  EXPECT_EQ(result.ResultInteger, 3);
  EXPECT_EQ(result.Indexe, QStringLiteral("-1"));
  EXPECT_TRUE(result.Errors.isEmpty());
}

// The type check comes before the store, so a refused assignment leaves the earlier 3 in place.
TEST_F(EvaluatorTest, AssignmentOfAnotherTypeIsRefused) {
  const TAllResultTypeExtended result = RunScript("VAR N : INTEGER; N := 3; N := 1.5;");
  EXPECT_EQ(result.Errors, QStringLiteral("Types incompatibles [INTEGER-DOUBLE]"));
  EXPECT_EQ(Value("N"), QStringLiteral("3"));
}

// This error aborts the run, so N := 7 is never reached and N keeps the "0" an INTEGER starts
// with.
TEST_F(EvaluatorTest, LeftSideMustBeAVariable) {
  const TAllResultTypeExtended result = RunScript("VAR N : INTEGER; 5 := N; N := 7;");
  EXPECT_EQ(result.Errors, QStringLiteral("Left side must be a variable"));
  EXPECT_TRUE(compiler->Aborted);
  EXPECT_EQ(Value("N"), QStringLiteral("0"));
}

TEST_F(EvaluatorTest, EmptyCodeGivesTheEntryResult) {
  TiCodeSource empty;
  const TAllResultTypeExtended result = compiler->GetFinalTotalResult(empty, false, false);
  EXPECT_EQ(result.ResultString, QStringLiteral("Entry"));
  EXPECT_TRUE(result.TypeResult.isEmpty());
}

TEST_F(EvaluatorTest, Loops) {
  ExpectValues(
      *this, {
                 {"VAR I, T : INTEGER; FOR I := 5 TO 1 DO T := T + I;", "T", "0"},
                 {"VAR I, T : INTEGER; FOR I := 5 TO 1 DO T := T + I;", "I", "5"},
                 {"VAR I, T : INTEGER; FOR I := 1 TO 3 DO T := T + I;", "T", "6"},
                 {"VAR I, T : INTEGER; FOR I := 1 TO 3 DO T := T + I;", "I", "3"},
                 {"VAR I, T : INTEGER; FOR I := 3 DOWNTO 1 DO T := T * 10 + I;", "T", "321"},
                 {"VAR I, T, M : INTEGER; M := 2; FOR I := 1 TO M + 1 DO T := T + 1;", "T", "3"},
                 {"VAR I, J, T : INTEGER; FOR I := 1 TO 3 DO (FOR J := 1 TO 2 DO (T := T + 1;););",
                  "T", "6"},
                 {"VAR I : INTEGER; WHILE (I < 3) DO I := I + 1;", "I", "3"},
                 {"VAR I, J : INTEGER; WHILE ((I < 3) AND (J < 2)) DO (I := I + 1; J := J + 1;);",
                  "I", "2"},
             });
}

// CONTINUE at 3 skips one addition: 1 + 2 + 4 + 5 = 12. BREAK at 3 leaves T at 1 + 2 = 3 and the
// counter at 3. In the case with IF as the loop's body, only 4 and 5 are added, and the 100 after
// the loop comes once: 109.
TEST_F(EvaluatorTest, BreakContinueAndExit) {
  ExpectValues(
      *this,
      {
          {"VAR I, T : INTEGER; FOR I := 1 TO 5 DO (IF (I = 3) THEN (CONTINUE;); T := T + I;);",
           "T", "12"},
          {"VAR I, T : INTEGER; FOR I := 1 TO 5 DO (IF (I = 3) THEN (BREAK;); T := T + I;);", "T",
           "3"},
          {"VAR I, T : INTEGER; FOR I := 1 TO 5 DO (IF (I = 3) THEN (BREAK;); T := T + I;);", "I",
           "3"},
          {"VAR I : INTEGER; WHILE (I < 10) DO (I := I + 1; IF (I = 4) THEN (BREAK;););", "I", "4"},
          {"VAR I, T : INTEGER; FOR I := 1 TO 5 DO IF (I > 3) THEN (T := T + I;); T := T + 100;",
           "T", "109"},
          // Outside a loop BREAK ends only its own statement.
          {"VAR N : INTEGER; BREAK; N := 1;", "N", "1"},
      });

  // EXIT ends the whole run, not just the loop: T holds only the first pass, and the statement
  // after the loop is not run.
  RunScript(
      "VAR I, T, AFTER : INTEGER; FOR I := 1 TO 5 DO (IF (I = 2) THEN (EXIT;); T := T + I;); "
      "AFTER := 1;");
  EXPECT_TRUE(compiler->Exited);
  EXPECT_EQ(Value("T"), QStringLiteral("1"));
  EXPECT_EQ(Value("AFTER"), QStringLiteral("0"));
}

TEST_F(EvaluatorTest, IfAndElse) {
  ExpectValues(*this, {
                          {"VAR N : INTEGER; IF (N = 1) THEN (N := 5;); N := N + 2;", "N", "2"},
                          {"VAR N : INTEGER; IF (N = 0) THEN (N := 5;) ELSE (N := 9;); N := N + 2;",
                           "N", "7"},
                          {"VAR N : INTEGER; IF (N = 1) THEN (N := 1;) ELSE N := 2;", "N", "2"},
                          {"VAR N : INTEGER; IF N = 0 THEN N := 4;", "N", "4"},
                      });
  // ELSE counts only after a parenthesised THEN part.
  DeclareFunctions({"MARK"});
  // The log is not emptied between these two runs; the second check finds a single MARK only
  // because the first run made no call.
  RunScript("VAR N : INTEGER; IF (N = 1) THEN N := 1 ELSE MARK(1);");
  EXPECT_TRUE(recorder.calls.empty());
  RunScript("VAR N : INTEGER; IF (N = 1) THEN (N := 1;) ELSE MARK(1);");
  EXPECT_EQ(recorder.Names(), QStringList({"MARK"}));
}

TEST_F(EvaluatorTest, CallInALoopBodyIsMadeOncePerPass) {
  DeclareFunctions({"MARK"});
  RunScript("VAR I : INTEGER; FOR I := 1 TO 3 DO MARK(I);");
  ASSERT_EQ(recorder.calls.size(), 3u);
  // The argument is read afresh in each pass, so the third call sees the counter at 3.
  EXPECT_EQ(recorder.calls[2].values, QStringList({"3"}));
}

// A text as stop value and a STRING as counter are refused alike, before the body runs, so T stays
// "0".
TEST_F(EvaluatorTest, ForHeaderErrors) {
  const QString message = QStringLiteral(
      "Expression de FOR non valide [FOR Integer=init (TO OR DOWNTO) (Integer Stop value) DO]");
  for (const char* script : {"VAR I, T : INTEGER; FOR I := 1 TO 'x' DO T := 1;",
                             "VAR S : STRING; VAR T : INTEGER; FOR S := 1 TO 3 DO T := 1;"}) {
    SCOPED_TRACE(script);
    const TAllResultTypeExtended result = RunScript(script);
    EXPECT_TRUE(result.Errors.startsWith(message)) << result.Errors.toStdString();
    EXPECT_EQ(Value("T"), QStringLiteral("0"));
    bool marked = false;
    // The result's Errors only has to begin with the message, but the FOR element itself must
    // carry exactly that text, which ties the error to its place in the script.
    for (const TiExpressionRecord& e : Main().Expression)
      if (e.Element == "FOR") marked = e.Error == message;
    EXPECT_TRUE(marked);
  }
}

// Booleans hold their value: a true built-in answer is stored as "-1", and a condition on a
// BOOLEAN variable holds only for a true text.
TEST_F(EvaluatorTest, BooleanValuesAreStoredAndTested) {
  DeclareFunctions({"ISOK"});
  for (bool answer : {true, false}) {
    SCOPED_TRACE(answer);
    // Replaces the answer of the previous round, so both branches are tried with the same script.
    recorder.AnswerBoolean(QStringLiteral("ISOK"), answer);
    RunScript("VAR B : BOOLEAN; VAR N : INTEGER; B := ISOK; IF (B) THEN (N := 1;) ELSE (N := 2;);");
    EXPECT_EQ(Value("B"), answer ? QStringLiteral("-1") : QStringLiteral("0"));
    EXPECT_EQ(Value("N"), answer ? QStringLiteral("1") : QStringLiteral("2"));
  }
  recorder.AnswerBoolean(QStringLiteral("ISOK"), true);
  ExpectValues(
      *this,
      {
          {"VAR B : BOOLEAN; VAR N : INTEGER; IF B THEN N := 1;", "N", "0"},  // "False"
          {"VAR B, C : BOOLEAN; VAR N : INTEGER; B := ISOK; C := B; IF C THEN N := 1;", "N", "1"},
      });
}

// The sum is made before the comparison: with B at 2 the right side is 3, which equals A in the
// first case and not in the second, where A is 4.
TEST_F(EvaluatorTest, ComparisonTakesTheSumOnItsRight) {
  ExpectValues(
      *this,
      {
          {"VAR A, B, N : INTEGER; A := 3; B := 2; IF (A = B + 1) THEN (N := 1;);", "N", "1"},
          {"VAR A, B, N : INTEGER; A := 4; B := 2; IF (A = B + 1) THEN (N := 1;);", "N", "0"},
      });
}

// X and Y hold the same number written with a comma and with a point; both must read as 1.5 under
// either regional setting. Only the written text follows the setting, and 0.1 + 0.2 comes out as a
// short 0.3.
TEST_F(EvaluatorTest, DoublesReadWithEitherSeparatorAndWrittenWithTheRegionalOne) {
  AddCodeVariable("X", "DOUBLE", "1,5");
  AddCodeVariable("Y", "DOUBLE", "1.5");
  for (QChar separator : {u'.', u','}) {
    SCOPED_TRACE(QString(separator).toStdString());
    // Changes the regional settings for the whole process; the fixture's destructor puts the saved
    // ones back.
    UseDecimalSeparator(separator);
    ExpectValues(*this,
                 {
                     {"VAR D, R : DOUBLE; D := 1.5; R := D + 1.5;", "R", "3"},
                     {"VAR R : DOUBLE; R := X + 1.5;", "R", "3"},
                     {"VAR R : DOUBLE; R := Y + 1.5;", "R", "3"},
                     {"VAR R : DOUBLE; R := 0.1 + 0.2;", "R", separator == u'.' ? "0.3" : "0,3"},
                 });
    RunScript("VAR D : DOUBLE; D := 1.5;");
    EXPECT_EQ(Value("D"), separator == u'.' ? QStringLiteral("1.5") : QStringLiteral("1,5"));
  }
}

}  // namespace
}  // namespace zr::interp
