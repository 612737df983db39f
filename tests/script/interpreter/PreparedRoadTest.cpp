// The prepared road against the reference road: generated scripts, the script-test corpus, the
// error cases and built-in calls must leave the same results, variables, errors and calls.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <tuple>
#include <utility>

#include "script/builtins/frame/DateClock.h"
#include "script/interpreter/PreparedScript.h"
#include "tests/script/interpreter/EvaluatorFixture.h"
#include "tests/script/interpreter/RoadComparison.h"
#include "tests/script/interpreter/ScriptGenerator.h"

namespace zr::interp::test {
namespace {

// ZR_DIFFERENTIAL_SEED and ZR_DIFFERENTIAL_COUNT replay a failure or widen the search.
std::uint32_t FromEnvironment(const char* name, std::uint32_t fallback) {
  const char* text = std::getenv(name);
  return text ? std::uint32_t(std::strtoul(text, nullptr, 10)) : fallback;
}

TEST(PreparedRoadTest, GeneratedScriptsGiveTheSameOutcomeOnBothRoads) {
  const std::uint32_t first = FromEnvironment("ZR_DIFFERENTIAL_SEED", 1);
  const std::uint32_t count = FromEnvironment("ZR_DIFFERENTIAL_COUNT", 10000);
  std::uint32_t prepared = 0;
  for (std::uint32_t seed = first; seed < first + count; ++seed) {
    const QString script = GenerateScript(seed);
    const TRoadOutcome outcome = CompareRoads(script, seed % 2 ? u'.' : u',');
    ASSERT_EQ(outcome.program, outcome.reference)
        << "seed " << seed << " (replay: ZR_DIFFERENTIAL_SEED=" << seed
        << " ZR_DIFFERENTIAL_COUNT=1)\n"
        << script.toStdString();
    prepared += outcome.prepared;
  }
  // Most generated scripts must really take the prepared road, or the comparison proves nothing.
  std::printf("%u of %u generated scripts ran on the prepared road\n", prepared, count);
  EXPECT_GT(prepared, count / 2) << prepared << " of " << count << " ran on the prepared road";
}

TEST(PreparedRoadTest, ScriptTestCorpusGivesTheSameOutcomeOnBothRoads) {
  const QDir folder(QStringLiteral(ZR_SCRIPT_TESTS_DIR "/evaluator"));
  const QStringList names = folder.entryList({QStringLiteral("*.zrs")}, QDir::Files);
  ASSERT_FALSE(names.isEmpty());
  for (const QString& name : names) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString script = QString::fromUtf8(file.readAll()).replace(u'\n', QStringLiteral("\r\n"));
    const TRoadOutcome outcome = CompareRoads(script);
    EXPECT_EQ(outcome.program, outcome.reference) << name.toStdString();
  }
}

// Error cases: each leaves the same error text, element position and variables on both roads.
TEST(PreparedRoadTest, ErrorCasesGiveTheSameTextsAndPositions) {
  static const char* const kCases[] = {
      "VAR N : INTEGER; VAR D : DOUBLE; N := 3; N := D;",
      "VAR N : INTEGER; N := 'a';",
      "VAR S : STRING; S := 'a' - 'b';",
      "VAR B : BOOLEAN; VAR N : INTEGER; N := B * 2;",
      "VAR D : DOUBLE; D := 7.5 DIV 2;",
      "VAR N : INTEGER; N := 9223372036854775807 + 1;",
      "VAR N : INTEGER; N := 4611686018427387904 * 4;",
      "VAR N : INTEGER; N := 7 DIV 0;",
      "VAR D : DOUBLE; D := 7 / 0;",
      "VAR N : INTEGER; 3 := N;",
      "VAR N : INTEGER; N := 1",
      "VAR T : INTEGER; VAR D : DOUBLE; FOR D := 1 TO 3 DO T := T + 1;",
      "VAR I, T : INTEGER; FOR I := 1 TO 'x' DO T := T + 1;",
      "VAR I, T : INTEGER; FOR I := 1 3 DO T := T + 1;",
      "VAR I, T : INTEGER; FOR I := 3000000000 TO 3000000001 DO T := T + 1;",
      "VAR S : STRING; VAR N : INTEGER; IF (S = 1) THEN N := 1;",
      "VAR N : INTEGER; WHILE (N < 'a') DO N := N + 1;",
      "VAR N : INTEGER; IF (N = 0) THEN (N := N + 'a';) ELSE (N := 2;);",
      "VAR N, I : INTEGER; FOR I := 1 TO 3 DO (N := N + 4611686018427387904;);",
      "VAR N : INTEGER; N := -1;",
      "VAR N : INTEGER; BREAK; N := 1;",
      "VAR N : INTEGER; N := (1 + 2) * 3;",
      "VAR B : BOOLEAN; VAR N : INTEGER; B := True; IF (B = True) THEN N := 1;",
      "VAR B : BOOLEAN; VAR N : INTEGER; B := False + True; IF (B <> False) THEN N := 1;",
      "VAR D : DOUBLE; VAR N : INTEGER; D := 0.1 + 0.2; IF (D = 0.3) THEN N := 1; D := D / 3;",
      "VAR D : DOUBLE; D := 1e308 * 10; D := D - D;",
      "VAR S : STRING; VAR N : INTEGER; S := 'b'; IF (S > 'a') THEN N := 1; IF ('' < S) THEN N := "
      "2;",
  };
  for (const char* text : kCases) {
    const TRoadOutcome outcome = CompareRoads(QString::fromUtf8(text));
    EXPECT_EQ(outcome.program, outcome.reference) << text;
  }
}

// An EXIT leaving a loop stops the run without telling the statement around the loop: an IF part
// holding the loop, a WHILE around it, or a FOR on its last pass end as if run through, which
// shows in the run's result. After an ELSE part the reference walk reads the THEN part's elements
// anew: the run is handed to it.
TEST(PreparedRoadTest, AnExitLeavingALoopEndsTheStatementsAroundItAsTheReferenceRoad) {
  static const std::pair<const char*, bool> kScripts[] = {
      {"VAR I, N : INTEGER; FOR I := 1 TO 3 DO (IF I > 1 THEN EXIT; N := N + 1;); N := 7;", true},
      {"VAR I, N : INTEGER; IF I = 0 THEN (FOR I := 1 TO 3 DO (IF I > 1 THEN EXIT; N := N + 1;); "
       "N := 4;); N := 8;",
       true},
      {"VAR I, N, W : INTEGER; WHILE (W < 3) DO (W := W + 1; IF I = 0 THEN (WHILE (I < 3) DO "
       "(I := I + 1; IF I > 1 THEN (EXIT;); N := N + 1;); N := 4;); N := 8;); N := 9;",
       true},
      {"VAR I, N, W : INTEGER; FOR W := 1 TO 2 DO (IF W = 2 THEN (FOR I := 1 TO 3 DO (IF I > 1 "
       "THEN EXIT;);); N := 8;); N := 9;",
       true},
      {"VAR I, N, W : INTEGER; FOR W := 1 TO 2 DO (IF W = 1 THEN (FOR I := 1 TO 3 DO (IF I > 1 "
       "THEN EXIT;);); N := 8;); N := 9;",
       true},
      {"VAR I, N : INTEGER; IF N = 1 THEN (N := 5; FOR I := 1 TO 'x' DO N := 6;) ELSE "
       "(FOR I := 1 TO 2 DO (EXIT;);); N := 8;",
       false},
  };
  for (const auto& [text, prepared] : kScripts) {
    const TRoadOutcome outcome = CompareRoads(QString::fromUtf8(text));
    EXPECT_EQ(outcome.prepared, prepared) << text;
    EXPECT_EQ(outcome.program, outcome.reference) << text;
  }
}

// Built-ins inside a loop: the executor sees the same calls with the same argument records.
TEST(PreparedRoadTest, BuiltinCallsInALoopAreTheSameOnBothRoads) {
  const TRoadOutcome outcome = CompareRoads(
      QStringLiteral(
          "VAR I, T : INTEGER; VAR S : STRING; "
          "FOR I := 1 TO 4 DO (S := MARK(I, 'a''b', 1.5); IF (I > 2) THEN T := T + I;);"),
      u'.', {QStringLiteral("MARK")});
  EXPECT_EQ(outcome.program, outcome.reference);
  EXPECT_TRUE(outcome.program.contains(QStringLiteral("call MARK(4")));
}

// Calls inside expressions, conditions and arguments are made in the reference road's order
// (deepest first, the later first on equal depth) with the same arguments, on the prepared road.
TEST(PreparedRoadTest, CallsAnywhereAreMadeInTheSameOrder) {
  static const char* const kScripts[] = {
      "VAR S : STRING; S := MARK(MARK(1, 'a'), MARK(2)) + MARK(3);",
      "VAR N : INTEGER; VAR S : STRING; IF MARK(1) = MARK(2) + 'x' THEN N := 1; S := MARK;",
      "VAR N, W : INTEGER; WHILE ((W < 3) AND (MARK(W) <> '')) DO (W := W + 1; N := N + W;);",
      "VAR I : INTEGER; VAR S : STRING; FOR I := 1 TO 3 DO (IF (MARK(I) > 'b') OR MARK() = '' "
      "THEN S := S + MARK(MARK(I + 1)););",
  };
  for (const char* text : kScripts) {
    const TRoadOutcome outcome =
        CompareRoads(QString::fromUtf8(text), u'.', {QStringLiteral("MARK")});
    EXPECT_TRUE(outcome.prepared) << text;
    EXPECT_EQ(outcome.program, outcome.reference) << text;
  }
}

// The loop shapes the prepared road exists for are taken by it, not handed back.
TEST(PreparedRoadTest, LoopsWithoutCallsRunOnThePreparedRoad) {
  static const char* const kScripts[] = {
      "VAR I, T : INTEGER; VAR S, P : STRING; P := 'ab'; "
      "FOR I := 1 TO 50 DO (T := T + I; IF (T > 5) THEN (S := P + 'x';););",
      "VAR W : INTEGER; VAR D : DOUBLE; WHILE ((W < 4) AND (D < 2.5)) DO (W := W + 1; D := D + "
      "0.5;);",
      "VAR I, B : INTEGER; FOR I := 10 DOWNTO 1 DO (IF (I = 4) THEN (BREAK;); B := B + 1;);",
      "VAR I, T, H : INTEGER; FOR I := 1 TO 50 DO (T := T + I; IF T > 5 AND (I < 40) THEN "
      "(H := H + 1;) ELSE H := H - 1;);",
      "VAR I, T, H : INTEGER; FOR I := 1 TO 50 DO (T := T + I; IF T > 5 THEN H := H + 1 ELSE "
      "BREAK;);",
      "VAR I, T : INTEGER; FOR I := 1 TO 50 DO (VAR H : INTEGER; H := H + I; T := T + H;);",
  };
  for (const char* text : kScripts) {
    const TRoadOutcome outcome = CompareRoads(QString::fromUtf8(text));
    EXPECT_TRUE(outcome.prepared) << text;
    EXPECT_EQ(outcome.program, outcome.reference) << text;
  }
}

// Built-ins that reach into the run beyond their answer: a counter, a constant, and calls that
// write a variable, stop or exit the run, add a caller's variable or fail.
class TReachingExecutor final : public IBuiltinExecutor {
 public:
  TAllResultTypeExtended AssignFunctions(TiCompiler& compiler, const QString& name,
                                         std::vector<TiExpressionRecord>& arguments,
                                         bool) override {
    calls.append(name + u'(' + (arguments.empty() ? QString() : arguments[0].ElementValeur) + u')');
    TAllResultTypeExtended answer = InitialBuiltinResult();
    if (name == u"TICK") {
      answer.TypeResult = QStringLiteral("INTEGER");
      answer.ResultInteger = ++ticks;
    } else if (name == u"SAME") {
      answer.ResultString = QStringLiteral("same");
    } else if (name == u"SETN" || name == u"SETU") {
      compiler.SetLocalGlobalVariableValue(kScopeMainVariables, name.right(1),
                                           QStringLiteral("99"));
    } else if (name == u"STOP") {
      compiler.Aborted = true;
    } else if (name == u"LEAVE") {
      compiler.Exited = true;
    } else if (name == u"ADDCALLER") {
      compiler.CodeVariables->Variables.push_back(
          {QStringLiteral("CX"), QStringLiteral("1"), QStringLiteral("INTEGER"), 0});
    } else if (name == u"FAIL") {
      answer.Errors = QStringLiteral("failed");
    }
    return answer;
  }

  QStringList calls;
  qint64 ticks = 0;
};

QString ReachingRun(const QString& loop, bool referenceOnly) {
  TReachingExecutor executor;
  EvaluatorFixture fixture(&executor);
  fixture.DeclareFunctions({"TICK", "SAME", "SETN", "SETU", "STOP", "LEAVE", "ADDCALLER", "FAIL"});
  fixture.AddCodeVariable("CI0", "INTEGER", "7");
  fixture.compiler->ReferenceRoadOnly = referenceOnly;
  const QString script =
      QStringLiteral(
          "VAR I, N, T : INTEGER; VAR S, U : STRING; FOR I := 1 TO 6 DO (T := TICK(I); "
          "S := SAME(I); %1 N := N + CI0;); S := SAME(0);")
          .arg(loop);
  const QByteArray text = script.toUtf8();
  const TAllResultTypeExtended result = fixture.RunScript(text.constData());
  QStringList lines{result.TypeResult + u'|' + result.ResultString + u'|' + result.Errors,
                    QStringLiteral("aborted %1 exited %2")
                        .arg(fixture.compiler->Aborted.load())
                        .arg(fixture.compiler->Exited)};
  for (const TiVariableRecord& v : fixture.Main().Variables) lines.append(v.Nom + u'=' + v.Valeur);
  for (const TiVariableRecord& v : fixture.codeVariables.Variables)
    lines.append(QStringLiteral("caller ") + v.Nom + u'=' + v.Valeur);
  for (const TiExpressionRecord& e : fixture.Main().Expression)
    if (!e.Error.isEmpty()) lines.append(QString::number(e.Index) + u' ' + e.Error);
  return (lines + executor.calls).join(u'\n');
}

// Whatever a built-in does on the third pass, the reference road taking the run over gets the
// calls already made from the log: each call is made once, and the outcome is the reference's.
TEST(PreparedRoadTest, BuiltinsReachingIntoTheRunLeaveTheSameOutcome) {
  static const char* const kLoops[] = {
      "",
      "IF (I = 3) THEN S := SETN(I);",
      "IF (I = 3) THEN S := SETU(I);",
      "IF (I = 3) THEN S := STOP(I);",
      "IF (I = 3) THEN S := LEAVE(I);",
      "IF (I = 3) THEN S := ADDCALLER(I);",
      "IF (I = 3) THEN S := FAIL(I);",
      "IF (I = 3) THEN N := SAME(I);",
      "IF (I = 3) THEN N := 9223372036854775807;",
  };
  for (const char* loop : kLoops) {
    const QString reference = ReachingRun(QString::fromUtf8(loop), true);
    EXPECT_EQ(ReachingRun(QString::fromUtf8(loop), false), reference) << loop;
    EXPECT_EQ(reference.count(QStringLiteral("TICK(")),
              reference.contains(u"aborted 1") || reference.contains(u"exited 1") ? 3 : 6)
        << loop;
  }
}

// The date built-ins read one pinned moment on both roads.
class PipelineRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    builtins::SetDateClock({[] { return QDateTime(QDate(2026, 12, 12), QTime(10, 0, 5)); },
                            [] { return quint32(123456); }});
  }
  void TearDown() override { builtins::SetDateClock(builtins::SystemDateClock()); }
};

// Built-in calls of every family, caller's variables and an errors monitor, through the whole run
// pipeline: the same variables, results, errors, monitor lines and recorded effects.
TEST_F(PipelineRoadTest, GeneratedScriptsWithCallsGiveTheSameOutcome) {
  const std::uint32_t first = FromEnvironment("ZR_DIFFERENTIAL_SEED", 1);
  const std::uint32_t count = FromEnvironment("ZR_DIFFERENTIAL_COUNT", 10000);
  std::uint32_t prepared = 0;
  for (std::uint32_t seed = first; seed < first + count; ++seed) {
    const QString script = GenerateScriptWithCalls(seed);
    const TRoadOutcome outcome = ComparePipelineRoads(script, seed % 2 ? u'.' : u',');
    ASSERT_EQ(outcome.program, outcome.reference)
        << "seed " << seed << " (replay: ZR_DIFFERENTIAL_SEED=" << seed
        << " ZR_DIFFERENTIAL_COUNT=1)\n"
        << script.toStdString();
    prepared += outcome.prepared;
  }
  std::printf("%u of %u generated scripts with calls ran on the prepared road\n", prepared, count);
  EXPECT_GT(prepared, count / 4) << prepared << " of " << count << " ran on the prepared road";
}

// A built-in that fails, an answer of the wrong type or an overflow deep in a prepared loop: the
// reference road takes the run over with the same errors, positions and monitor lines, and no
// built-in runs twice (the array holds one item per pass made).
TEST_F(PipelineRoadTest, AFailureOnThe500thPassLeavesTheSameOutcome) {
  static const char* const kLoops[] = {
      "IF (I = 500) THEN X := 'x'; N := STRTOINT(X);",
      "IF (I = 500) THEN X := 'x'; N := LENGTH(X, 2);",
      "IF (I = 500) THEN X := '1.5'; D := STRTOFLOAT(X); N := STRTOINT(X);",
      "IF (I = 500) THEN X := 'x'; N := LEFTSTR(X, 1);",
      "IF (I = 500) THEN N := 4611686018427387904; N := N + N;",
  };
  for (const char* loop : kLoops) {
    const QString script =
        QStringLiteral(
            "VAR I, N, K : INTEGER; VAR D : DOUBLE; VAR S, X : STRING; X := '7';\r\n"
            "FOR I := 1 TO 600 DO (S := ARRAYITEMADD('A', 'v'); %1);\r\n"
            "K := ARRAYITEMSCOUNT('A');")
            .arg(QLatin1StringView(loop));
    const TRoadOutcome outcome = ComparePipelineRoads(script);
    EXPECT_EQ(outcome.program, outcome.reference) << loop;
    EXPECT_FALSE(outcome.prepared) << loop;
    EXPECT_TRUE(outcome.program.contains(QStringLiteral("K INTEGER = '600'"))) << loop;
  }
}

// The loops the prepared road exists for stay on it through the pipeline.
TEST_F(PipelineRoadTest, LoopsWithCallsAndCallerVariablesRunOnThePreparedRoad) {
  static const char* const kScripts[] = {
      "VAR I, L : INTEGER; VAR S, P, U : STRING; P := 'abcdef'; "
      "FOR I := 1 TO 50 DO (S := LEFTSTR(P, 3); L := LENGTH(S); U := UPPERCASE(S););",
      "VAR I, T : INTEGER; VAR S : STRING; FOR I := 1 TO CI0 DO (T := T + CI0; S := CS0 + 'x';);",
      "VAR N : INTEGER; VAR S : STRING; S := INTTOSTR(CI0 + 1); N := STRTOINT(S + '2');",
      "VAR I, H, L : INTEGER; VAR P, U : STRING; P := 'abcdef'; FOR I := 1 TO 50 DO "
      "(IF LENGTH(P) > 3 THEN H := H + 1; L := LENGTH(P) + 1; U := UPPERCASE(LEFTSTR(P, 3)););",
      "VAR N : INTEGER; VAR S : STRING; WHILE (LENGTH(S) < 5) DO (S := S + 'a';); "
      "N := GETTICKCOUNT;",
  };
  for (const char* text : kScripts) {
    const TRoadOutcome outcome = ComparePipelineRoads(QString::fromUtf8(text));
    EXPECT_TRUE(outcome.prepared) << text;
    EXPECT_EQ(outcome.program, outcome.reference) << text;
  }
}

struct TLoopCase {
  const char* statements;
  bool prepared;  // the run stays on the prepared road
};

// Each case's statements in a loop of three passes, through the whole pipeline on both roads.
void ExpectLoopCases(std::span<const TLoopCase> cases) {
  for (const TLoopCase& c : cases) {
    const QString script =
        QStringLiteral(
            "VAR I, N : INTEGER; VAR D : DOUBLE; VAR S, P : STRING; VAR B : BOOLEAN; "
            "P := 'aB c'; FOR I := 1 TO 3 DO (%1 S := S + 'x';);")
            .arg(QString::fromUtf8(c.statements));
    const TRoadOutcome outcome = ComparePipelineRoads(script);
    EXPECT_EQ(outcome.program, outcome.reference) << c.statements;
    EXPECT_EQ(outcome.prepared, c.prepared) << c.statements;
  }
}

// The built-ins the prepared road answers from values answer as their full call: edge counts and
// texts, beyond 32 bits, the wrong type or count (those fail and the reference road takes over).
TEST_F(PipelineRoadTest, BuiltinsAnsweredFromValuesAnswerAsTheirFullCall) {
  static const TLoopCase kCases[] = {
      {"S := LEFTSTR(P, 0) + LEFTSTR(P, I - 5) + LEFTSTR(P, 99) + LEFTSTR(P + 'x', I);", true},
      {"S := RIGHTSTR(P, 2) + RIGHTSTR(P, 2147483647) + RIGHTSTR('', 1);", true},
      {"S := COPY(P, 0, 2) + COPY(P, 3, I - 4) + COPY(P, 6, 2147483647);", true},
      {"N := LENGTH(P + 'é') + LENGTH('');", true},
      {"S := UPPERCASE(P + 'ßé') + LOWERCASE('ÀB') + TRIM(' a ' + P + '  ');", true},
      {"S := INTTOSTR(N - 9223372036854775807) + INTTOSTR(N + 1);", true},
      {"S := LEFTSTR(P, 2147483648);", false},
      {"S := COPY(P, 1, I - 2147483650);", false},
      {"N := LENGTH(N);", false},
      {"S := INTTOSTR(P);", false},
      {"S := LEFTSTR(P);", false},
      {"N := LENGTH(P, 1);", false},
      {"S := UPPERCASE();", false},
  };
  ExpectLoopCases(kCases);
}

// Arithmetic and comparisons on calls' answers: INTEGER answers take the INTEGER road, any other
// answer (a text, a DOUBLE target, "/", an overflow, a division by nought) answers as before.
TEST_F(PipelineRoadTest, ArithmeticOnCallsAnswersAsTheReferenceRoad) {
  static const TLoopCase kCases[] = {
      {"N := LENGTH(P) + 1; IF N < LENGTH(P) * 2 THEN N := N + LENGTH(P) DIV 2;", true},
      {"N := N - LENGTH(P); WHILE (N < LENGTH(P)) DO N := N + 3;", true},
      {"D := LENGTH(P) + 1; D := D + LENGTH(P) * 2;", true},
      {"N := 5 DIV LENGTH('');", true},
      {"S := LEFTSTR(P, 1) + LENGTH(P);", true},
      {"N := LENGTH(P) / 2;", false},
      {"N := LEFTSTR(P, 1) + 1;", false},
      {"N := LENGTH(P) + 9223372036854775807;", false},
      {"IF LENGTH(P) = LEFTSTR(P, 1) THEN N := 1;", false},
      {"S := INTTOSTR(1 / 20 x 0);", false},
  };
  ExpectLoopCases(kCases);
}

// Arithmetic on a comparison's left side, calls in it, and a parenthesis opening it (which the
// reference walk reads as no grouping): numbers stay on the prepared road; texts, "DIV" on a
// DOUBLE and an overflow answer as the reference road, which takes the run over.
TEST_F(PipelineRoadTest, ArithmeticLeftOfAComparisonAnswersAsTheReferenceRoad) {
  static const TLoopCase kCases[] = {
      {"IF LENGTH(P) * 2 > N + I THEN N := N + 1;", true},
      {"IF (N + 1) * 2 > I THEN (N := N + 1;) ELSE N := N - 1;", true},
      {"IF (N + I > 3) AND N - LENGTH(P) DIV 2 >= I * 2 OR I - 1 < 2 THEN N := N + 1;", true},
      {"WHILE ((N * 2 < LENGTH(P) + I)) DO N := N + 1;", true},
      {"IF D + 0.5 * I > N THEN D := D + 1; IF I / 2 = 1 THEN N := N + 5;", true},
      {"IF (LENGTH(LEFTSTR(P, I)) - 1) * 3 <> N THEN N := N + 2;", true},
      {"IF 2 * 3 - I = N THEN N := 9;", true},
      {"IF P + 'x' = 'aB cx' THEN N := N + 1;", false},
      {"IF S * 2 = '' THEN N := N + 1;", false},
      {"IF LENGTH(P) * 1.5 DIV 2 > 0 THEN N := N + 1;", false},
      {"IF I * 4611686018427387904 > 0 THEN N := N + 1;", false},
      {"IF N + 'x' > I THEN N := N + 1;", false},
  };
  ExpectLoopCases(kCases);
}

// Parenthesised groups after an operator or a comparison, in a call's arguments, calls and groups
// inside them, and an argument that is one group (its content, however many parentheses): one
// type throughout stays prepared; mixed types, a group opening with a parenthesis or opening an
// argument with more after it (which the argument's walk leaves unread) answer as the reference
// road.
TEST_F(PipelineRoadTest, GroupsAnswerAsTheReferenceRoad) {
  static const TLoopCase kCases[] = {
      {"N := I * (N + 2) - (I DIV (1 + 1));", true},
      {"N := (I + 1) * 2 - N; D := (D + 0.5) * I; S := (P + 'x') + S;", true},
      {"IF N > (I + 1) * 2 THEN (N := N - 1;) ELSE N := N + (LENGTH(P) - I);", true},
      {"IF N * (I + 1) <= LENGTH(P) + (I * 3) THEN S := S + (P + '-');", true},
      {"WHILE (N < (I * 2)) DO N := N + 1; D := D + (I / 4);", true},
      {"N := 2 * (I + 0.5);", false},
      {"D := D + (I + 0.5);", false},
      {"N := 2 * ((I + 1) * 2);", false},
      {"N := LENGTH(P + (P + 'x')) + ABS(I - (N x (2 + I)));", true},
      {"S := LEFTSTR(P, 1 + (LENGTH(P) - I)) + LEFTSTR(S + (P + 'y'), I * (I - 1));", true},
      {"IF LENGTH(P + (S + 'z')) > I * (N + 1) THEN N := N + ABS(N - (LENGTH(S) * 2));", true},
      {"IF N > (P + 'x') THEN N := 1;", false},
      {"N := LENGTH((P + 'x'));", true},
      {"S := LEFTSTR(((P)), (I + 1)) + COPY(P, ((I)), (2 * (I - 1)));", true},
      {"N := LENGTH((LEFTSTR(P, I) + (S + 'y')));", true},
      {"N := LENGTH((P) + 'x');", false},
      {"N := LENGTH((P + 1));", false},
      {"N := LENGTH(P + (I + 1));", false},
      {"N := ABS(I - (N + 0.5));", false},
  };
  ExpectLoopCases(kCases);
}

// Calls in a FOR's bounds are made once, before the passes: together before the start is
// assigned when the FOR is its statement's one instruction (its body holds no ";"), else each
// bound's when that bound is evaluated. A bound of a one-instruction FOR ending with a call's
// parenthesis, and answers the loop cannot take, answer as the reference road.
TEST_F(PipelineRoadTest, CallsInAForsBoundsAnswerAsTheReferenceRoad) {
  static const TLoopCase kCases[] = {
      {"FOR N := ARRAYITEMSCOUNT('A') + 0 TO LENGTH(ARRAYITEMADD('A', 'x')) + 1 DO S := S + 'n';",
       true},
      {"S := ARRAYITEMADD('A', 'y'); FOR N := ARRAYITEMSCOUNT('A') TO LENGTH(ARRAYITEMADD('A', "
       "'x')) + 1 DO (S := S + 'n';);",
       true},
      {"FOR N := PRED(N) + 2 TO LENGTH(LEFTSTR(P, N)) + I DO D := D + N;", true},
      {"FOR N := PRED(N) + 2 TO LENGTH(LEFTSTR(P, N)) DO (D := D + N;);", true},
      {"FOR N := LENGTH(P) DOWNTO ABS(I - 3) DO (IF N < I THEN BREAK; S := S + 'n';);", true},
      {"FOR N := GETTICKCOUNT - GETTICKCOUNT TO LENGTH(P) - CI0 + 5 DO S := S + 'n';", true},
      {"FOR N := LENGTH(P) TO 4 DO S := S + 'n';", false},
      {"FOR N := 1 TO LENGTH(P) DO S := S + 'n';", false},
      {"FOR N := 1 TO LEFTSTR(P, 1) + 'x' DO S := S + 'n';", false},
      {"FOR N := 1 TO LENGTH(P, 2) DO (S := S + 'n';);", false},
      {"FOR N := STRTOINT('x') TO 2 DO S := S + 'n';", false},
      {"FOR N := LENGTH(P) + 2147483647 TO 2 DO S := S + 'n';", false},
      {"FOR N := 1 TO (LENGTH(P) + 1) DO S := S + 'n';", false},
  };
  ExpectLoopCases(kCases);
}

// "(IF condition THEN (value) ELSE (value))" ending an assignment gives the value its condition
// picks; the reference road cuts the statement after the ELSE part, so an operator after the
// group, calls or groups inside it, or such an assignment as a part without parentheses answer
// as the reference road.
TEST_F(PipelineRoadTest, AChoiceEndingAnAssignmentGivesThePickedValue) {
  static const TLoopCase kCases[] = {
      {"N := N * 2 + (IF (I > 1) AND (N < 9) THEN (I + 2) ELSE (3 - I));", true},
      {"S := S + (IF B OR (I = 2) THEN (P + 'y') ELSE ('z'));", true},
      {"N := 1 + (IF I > 2 THEN ('a') ELSE (I));", false},
      {"N := 1 + (IF I > 1 THEN (2) ELSE (3)) * 10;", false},
      {"N := (IF I > 1 THEN (2) ELSE (3));", false},
      {"N := 1 + (IF LENGTH(P) > I THEN (2) ELSE (3));", false},
      {"IF I > 1 THEN (N := 1 + (IF I > 2 THEN (2) ELSE (3));) ELSE N := 1;", true},
      {"IF I > 1 THEN N := 1 + (IF I > 2 THEN (2) ELSE (3));", false},
  };
  ExpectLoopCases(kCases);
}

// Groups in a FOR's bounds are made with their bound, after its calls: the stop's after the start
// was assigned, so a stop's group reading the counter reads the start. A group of mixed types,
// and a bound opening with a group (read as no grouping), answer as the reference road.
TEST_F(PipelineRoadTest, GroupsInAForsBoundsAnswerAsTheReferenceRoad) {
  static const TLoopCase kCases[] = {
      {"FOR N := 1 + (I - 1) TO 2 * (I + 1) - I DO (S := S + 'n';);", true},
      {"FOR N := 1 + (I - 1) TO 2 * (I + 1) - I DO S := S + 'n';", true},
      {"FOR N := I TO 1 + (LENGTH(P) - N) DO S := S + 'n';", true},
      {"FOR N := I DOWNTO N - (LENGTH(LEFTSTR(P, N)) DIV 2) DO (S := S + 'n';);", true},
      {"FOR N := 1 TO 1 + (I + 0.5) DO S := S + 'n';", false},
      {"FOR N := (I + 1) TO 4 DO S := S + 'n';", false},
  };
  ExpectLoopCases(kCases);
}

// A condition of one operand and no comparison: a BOOLEAN's value, false for any other type
// (a call's answer, a text, a number); arithmetic on it stays with the reference road.
TEST_F(PipelineRoadTest, AnOperandAloneAsAConditionAnswersAsTheReferenceRoad) {
  static const TLoopCase kCases[] = {
      {"IF B THEN (N := N + 1;) ELSE B := CB0;", true},
      {"IF (B) AND (I > 1) OR N THEN N := N + 2; IF I > 1 AND CB0 XOR B THEN N := N + 4;", true},
      {"IF I = 2 THEN B := CB0; WHILE (B AND (N < 5)) DO N := N + 1;", true},
      {"IF ((CB0)) THEN N := N + 1; IF CI0 OR CS0 THEN N := 0;", true},
      {"IF LENGTH(P) THEN N := 1; IF S OR P THEN N := N + 1; IF D OR I THEN N := N + 3;", true},
      {"WHILE (LEFTSTR(P, I)) DO N := N + 1;", true},
      {"IF B + B THEN N := 1;", false},
      {"IF N + 1 THEN N := 1;", false},
  };
  ExpectLoopCases(kCases);
}

// A THEN part without parentheses ends at its ";" or at an ELSE; the ELSE part after it is never
// run, nor are its calls made. An ELSE part the preparer does not take hands the run back, and
// the tokeniser refuses a second ":=" in the two parts.
TEST_F(PipelineRoadTest, AnElseAfterAThenPartWithoutParenthesesNeverRuns) {
  static const TLoopCase kCases[] = {
      {"IF I > 1 THEN N := N + 1 ELSE BREAK;", true},
      {"IF I > 1 THEN N := N + LENGTH(P) ELSE EXIT;", true},
      {"IF I = 2 THEN BREAK ELSE S := S + LEFTSTR(P, LENGTH(ARRAYITEMADD('A', 'x')));", true},
      {"IF (I = 1) OR B THEN CONTINUE ELSE N := N + 'x'; N := N + 10;", true},
      {"IF I < 3 THEN EXIT ELSE D := D + I;", true},
      {"IF I < 3 THEN N := N + 'x' ELSE BREAK;", true},
      {"IF I > 1 THEN CONTINUE ELSE (N := 2;);", false},
      {"IF I > 1 THEN BREAK ELSE N := 2 * ((I + 1) * 2);", false},
      {"IF I > 1 THEN N := 1 ELSE N := 2;", false},
  };
  ExpectLoopCases(kCases);
}

// A declaration inside a block is made once, when the code is bound: a pass meeting it does
// nothing, the variable keeps its value from pass to pass, and a second declaration of a name
// keeps the first type. A declaration as a loop's body without parentheses is handed back.
TEST_F(PipelineRoadTest, DeclarationsInsideBlocksAreMadeOnce) {
  static const TLoopCase kCases[] = {
      {"VAR X : INTEGER; X := X + I; N := N + X;", true},
      {"VAR N : STRING; N := N + I;", true},
      {"IF I > 1 THEN (VAR Y, Z : STRING; Y := Y + P;) ELSE (VAR Z : INTEGER;); S := S + Y;", true},
      {"WHILE (N < I) DO (VAR W : DOUBLE; W := W + 0.5; N := N + 1;); D := D + W;", true},
      {"FOR N := 1 TO 2 DO VAR X : INTEGER;", false},
  };
  ExpectLoopCases(kCases);
}

// A built-in's BOOLEAN answer standing alone as a condition takes the branch it names; each call
// is made once, in the same order, on both roads.
TEST(PreparedRoadTest, ABooleanAnswerAloneTakesItsBranch) {
  const auto run = [](bool referenceOnly) {
    EvaluatorFixture fixture;
    fixture.DeclareFunctions({"ODD"});
    fixture.recorder.computed.insert(QStringLiteral("ODD"), [](const RecordedCall& call) {
      TAllResultTypeExtended answer = InitialBuiltinResult();
      answer.TypeResult = QStringLiteral("BOOLEAN");
      answer.ResultBoolean = call.values.value(0).toInt() % 2 != 0;
      return answer;
    });
    fixture.compiler->ReferenceRoadOnly = referenceOnly;
    fixture.RunScript(
        "VAR I, N, W : INTEGER; FOR I := 1 TO 5 DO (IF ODD(I) THEN N := N + I; "
        "WHILE (ODD(W) OR (W < I)) DO W := W + 1;);");
    return std::make_tuple(fixture.Value("N"), fixture.Value("W"), fixture.recorder.calls.size(),
                           fixture.compiler->PreparedRoadRuns);
  };
  const auto reference = run(true);
  const auto program = run(false);
  EXPECT_EQ(std::get<0>(program), std::get<0>(reference));
  EXPECT_EQ(std::get<0>(reference), QStringLiteral("9"));
  EXPECT_EQ(std::get<1>(program), std::get<1>(reference));
  EXPECT_EQ(std::get<2>(program), std::get<2>(reference));
  EXPECT_EQ(std::get<3>(program), 1);
}

// A stop asked from the user interface while a loop runs ends the run, on the prepared road too.
TEST(PreparedRoadTest, AStopAskedWhileTheInterfaceBreathesEndsALoop) {
  EvaluatorFixture fixture;
  TiCompiler& compiler = *fixture.compiler;
  compiler.ZRPlatform = QStringLiteral("PF_STAND_ALONE");  // a platform that breathes
  TiCodeSource& code = fixture.Parse("VAR N : INTEGER; WHILE (N < 1) DO (N := 0;); N := 5;");
  ASSERT_TRUE(prepared::PrepareScript(code).has_value());
  QTimer::singleShot(0, [&compiler] { compiler.Aborted = true; });
  compiler.GetFinalTotalResult(code, false, false);
  EXPECT_TRUE(compiler.Aborted);
  EXPECT_EQ(fixture.Value("N"), QStringLiteral("0"));
}

}  // namespace
}  // namespace zr::interp::test
