// The run pipeline: preparing the text, the cache of prepared texts, results, errors, the
// hand-over to a waiting input, the rollback and the USSD jump.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "CompilerFixture.h"
#include "script/interpreter/MonitorView.h"
#include "script/interpreter/ScriptPreparation.h"

namespace zr::interp::test {
namespace {

// Covers the way of a script from its text to its result: preparation first as plain functions,
// then whole runs through ExecuteExpression with doubles for the service object and the layer.
// Runs leave their traces in the result record, in the variables of the code object, in the cache
// folder and in what the doubles recorded, and the tests read them there. The code object outlives
// a single run, so a test that runs twice clears its variables and usually builds a new compiler
// on the same host, setting the platform again where it matters.
class Lines final : public IMonitorView {
 public:
  void Clear() override { lines.clear(); }
  void AddLine(const QString& line) override { lines.append(line); }
  QStringList lines;
};

// Kept lines end with CRLF even where the input had no line break, lines left blank vanish, and a
// text with nothing left becomes empty instead of a lone line break. The filter is handed in, so
// comments are removed by the protocol double.
TEST(ScriptPreparation, PreparesTextAsTheRunReadsIt) {
  FakeProtocol protocol;
  const auto filter = [&protocol](const QString& t) { return protocol.ZRScriptCommentsFilter(t); };
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"A := 1;  B  :=  2;", "A := 1; B := 2;\r\n"},
      {"S := 'x  y';", "S := 'x  y';\r\n"},
      {"// only a comment", ""},
      {"", ""},
      {"A := 1;\r\n\r\n \r\n\tB := 2;", "A := 1;\r\nB := 2;\r\n"},
      {"   A := 1;", "  A := 1;\r\n"},  // the first blank stays, the run after it collapses
      {"A :=  1; (* gone *) B := 2;  ", "A := 1; B := 2;  \r\n"},
      {"X := 'it''s  ok';  Y := 1;", "X := 'it''s  ok'; Y := 1;\r\n"},
      {"A := 1;\r\n", "A := 1;\r\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PrepareScriptText(QString::fromUtf8(c.in), filter), QString::fromUtf8(c.out)) << c.in;
}

TEST(ScriptPreparation, OnePassMatchesDeleteAndRescan) {
  // The straightforward form: delete one blank of a pair and scan again from the start.
  const auto rescan = [](QString s) {
    for (bool again = true; again;) {
      again = false;
      bool quoted = false;
      // The bound leaves a pair of blanks at the very end alone, and i > 0 spares the first blank.
      // Three blanks before A lose the one at index 1 and stay at two, because the next scan finds
      // A after the blank at index 1.
      for (qsizetype i = 0; i + 2 < s.size(); ++i) {
        // A doubled quote flips the state twice, so the text after it still counts as quoted.
        if (s[i] == u'\'') quoted = !quoted;
        if (i > 0 && !quoted && s[i] == u' ' && s[i + 1] == u' ') {
          s.remove(i, 1);
          again = true;
          break;
        }
      }
    }
    return s;
  };
  // Three of the five characters are blanks, which makes runs of blanks frequent; quotes open and
  // close at random and may stay open to the end.
  const QString alphabet = QStringLiteral("  'a ");
  // The fixed start gives the same 3000 texts on every run, so a failure can be repeated.
  quint32 seed = 7;
  for (int n = 0; n < 3000; ++n) {
    QString text;
    // The seed moves inside the loop and the bound is read anew on each pass, so the length varies
    // between 0 and 11 and is not settled by the first value.
    for (int k = 0; k < int(seed % 12); ++k) {
      seed = seed * 1103515245u + 12345u;
      // The upper half of the seed picks the character, since the low bits of such a generator
      // repeat after short periods.
      text += alphabet.at((seed >> 16) % alphabet.size());
    }
    // This step also serves the empty text: with seed % 12 at 0 the inner loop does not run, and
    // without it the seed would stand still and every later text would be empty too.
    seed = seed * 1103515245u + 12345u;
    ASSERT_EQ(CollapseBlanks(text), rescan(text)) << text.toStdString();
  }
}

TEST(ScriptPreparation, HubHostRootKeepsItsSlashes) {
  // The file holds the folder as typed, backslashes unescaped: read only through the stand-ins.
  EXPECT_EQ(HubHostCacheRoot(QStringLiteral(R"({"AppletsRootFolder_ValueString2":"D:\Apps/zr"})")),
            QStringLiteral(R"(D:\Apps/zr)"));
  // A missing key and a text that is no JSON both give an empty root rather than an error.
  EXPECT_EQ(HubHostCacheRoot(QStringLiteral(R"({"Other":"x"})")), QString());
  EXPECT_EQ(HubHostCacheRoot(QStringLiteral("not json")), QString());
}

class RunFixture : public CompilerFixture, public ::testing::Test {
 protected:
  // The result starts with a marker text, so a test can tell a run that wrote nothing from one
  // that wrote an empty string. Variables stay in code from one call to the next within a test.
  TAllResultTypeExtended Run(const QString& text, IMonitorView* errors = nullptr,
                             bool subRoutine = false) {
    TAllResultTypeExtended result;
    result.ResultString = QStringLiteral("untouched");
    compiler->ExecuteExpression(text, code, &service, nullptr, nullptr, errors, subRoutine,
                                QString(), nullptr, result);
    return result;
  }
  TiCodeSource code;
};

TEST_F(RunFixture, EmptyTextAndLoneCommentLeaveTheResultUntouched) {
  for (const char* text : {"", "// nothing to run"}) {
    const TAllResultTypeExtended result = Run(QString::fromUtf8(text));
    EXPECT_EQ(result.ResultString, QStringLiteral("untouched")) << text;
    EXPECT_TRUE(result.Errors.isEmpty());
  }
}

TEST_F(RunFixture, ResultVariableIsTheRunsValue) {
  const TAllResultTypeExtended result =
      Run(QStringLiteral("VAR RESULT : STRING;\r\nRESULT := 'OK';"));
  EXPECT_TRUE(result.ResultBoolean);
  EXPECT_EQ(result.ResultString, QStringLiteral("OK"));
  EXPECT_EQ(result.ResultInteger5, 0);
  // The client's run supplies the platform block as system variables.
  const int platform = code.VariableIndex(QStringLiteral("PLATFORM"));
  // A missing name gives a negative index, which the cast below would turn into a huge one; the
  // test has to stop here.
  ASSERT_GE(platform, 0);
  EXPECT_EQ(code.Variables[std::size_t(platform)].Valeur, QStringLiteral("PF_COUNTER_DESK"));
  EXPECT_EQ(code.Variables[std::size_t(platform)].OriginVariable, 1);
}

TEST_F(RunFixture, UndeclaredVariableFailsWithAndWithoutMonitor) {
  Lines errors;
  const TAllResultTypeExtended monitored = Run(QStringLiteral("Missing := 1;"), &errors);
  ASSERT_FALSE(errors.lines.isEmpty());
  const QString line = errors.lines.last();
  EXPECT_TRUE(line.startsWith(QStringLiteral("[L="))) << line.toStdString();
  // The monitor's last line must also close the error text of the result, so both channels report
  // the same error.
  EXPECT_TRUE(monitored.Errors.endsWith(line)) << monitored.Errors.toStdString();
  EXPECT_FALSE(monitored.ResultBoolean1);

  // The right side is evaluated first, so the host is taken from the old compiler before the
  // assignment destroys it. The new compiler and the fresh code object keep the first run's state
  // out of the second.
  compiler = std::make_unique<TiCompiler>(compiler->Host());
  compiler->ServerObjectLight = &service;
  TiCodeSource fresh;
  TAllResultTypeExtended bare;
  compiler->ExecuteExpression(QStringLiteral("Missing := 1;"), fresh, &service, nullptr, nullptr,
                              nullptr, false, QString(), nullptr, bare);
  EXPECT_FALSE(bare.ResultBoolean1);
  EXPECT_FALSE(bare.Errors.isEmpty());
}

TEST_F(RunFixture, DebugRunShowsThePreparedTextOnce) {
  compiler->ExecutionID = QStringLiteral("Debug");
  Run(QStringLiteral("VAR A : INTEGER;  A  := 1;"));
  // Comparing the whole list also catches a second showing; the text is the prepared one, with
  // single blanks and a CRLF at its end.
  EXPECT_EQ(messages, QStringList{QStringLiteral("VAR A : INTEGER; A := 1;\r\n")});
}

TEST_F(RunFixture, TimingLinesInOrder) {
  compiler->LOGS = true;
  Run(QStringLiteral("VAR RESULT : STRING; RESULT := 'OK';"));
  QStringList marks;
  // The step number stands either right after the mark or after the counts, hence two groups for
  // it. Both "Here 4 (12) : " and "Here (12) (lines=3) (Expressions=2) 4 : " are read as "Here 4".
  static const QRegularExpression shape(QStringLiteral(
      R"(^(\S+)(?: (\d+))? \(\d+\)(?: \(lines=\d+\) \(Expressions=\d+\))?(?: (\d+))? : )"));
  for (const QString& line : service.stationMessagesSec) {
    EXPECT_TRUE(line.endsWith(QStringLiteral("|Server ipw|"))) << line.toStdString();
    const QRegularExpressionMatch m = shape.match(line);
    ASSERT_TRUE(m.hasMatch()) << line.toStdString();
    marks.append(m.captured(1) + u' ' + (m.captured(2).isEmpty() ? m.captured(3) : m.captured(2)));
  }
  const QStringList expected = {"Here 0",
                                "Here 002",
                                "Here 01",
                                "Here 1",
                                "Here 2",
                                "Here 4",
                                "Here 40",
                                "Here 401",
                                "NormaliserExpression 41",
                                "AssignVariables 42",
                                "VerifierExpression 5",
                                "GetFinalTotalResult 6",
                                "Here 7"};
  // The lists are compared whole, so a step that is missing, added or out of order fails the test.
  EXPECT_EQ(marks, expected) << service.stationMessagesSec.join(u'\n').toStdString();
}

TEST_F(RunFixture, CachedTextIsReadOnTheSecondRunOfAServerRole) {
  QTemporaryDir root;
  layer.compiletRoot = root.path();
  compiler->ZRPlatform = QStringLiteral("PF_CODEHOST");
  const QString script = QStringLiteral("VAR RESULT : STRING;  RESULT := 'A';");
  EXPECT_EQ(Run(script).ResultString, QStringLiteral("A"));
  // The file is named after the script as given, with its double blank, while its content is the
  // prepared text. Any change to the script, even of a blank, leads to another file.
  const QString key = service.protocol.GetMD5String(script);
  const QString path = root.path() + QStringLiteral("/Compiler/Optimised/") + key + ".txt";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(file.readAll()),
            QStringLiteral("VAR RESULT : STRING; RESULT := 'A';\r\n"));
  file.close();
  // Private to the user: nothing for group or others, the folder included.
  constexpr QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                              QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                              QFileDevice::WriteOther | QFileDevice::ExeOther;
  EXPECT_EQ(QFileInfo(path).permissions() & others, QFileDevice::Permissions());
  EXPECT_EQ(QFileInfo(QFileInfo(path).path()).permissions() & others, QFileDevice::Permissions());
  // The cache wins over the text: a changed cache file shows it was read, not prepared again.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write("VAR RESULT : STRING; RESULT := 'cached';\r\n");
  file.close();
  // A new compiler keeps nothing of the first run in its members, so the text has to come from the
  // file. It starts as a client, which does not use the cache, and needs the server role again.
  compiler = std::make_unique<TiCompiler>(compiler->Host());
  compiler->ZRPlatform = QStringLiteral("PF_CODEHOST");
  // Without this the RESULT declared by the first run would still be there when the second starts.
  code.VariablesClear();
  EXPECT_EQ(Run(script).ResultString, QStringLiteral("cached"));
}

TEST_F(RunFixture, MarkerFilePreparesWithoutSavingAndTheClientNeverCaches) {
  QTemporaryDir root;
  layer.compiletRoot = root.path();
  const QString script = QStringLiteral("VAR RESULT : STRING; RESULT := 'B';");
  const QString folder = root.path() + QStringLiteral("/Compiler/Optimised");
  QDir().mkpath(folder);
  // The marker needs the exact name the run will look for; under another name the run would find
  // no file and save its own text.
  const QString path = folder + u'/' + service.protocol.GetMD5String(script) + ".txt";
  QFile marker(path);
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.write("Script Optimizing");
  marker.close();
  compiler->ZRPlatform = QStringLiteral("PF_CODEHOST");
  EXPECT_EQ(Run(script).ResultString, QStringLiteral("B"));
  ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
  // The run gave its result from a text it prepared itself and left the marker as it was.
  EXPECT_EQ(marker.readAll(), QByteArray("Script Optimizing"));

  // A root of its own: a Compiler folder here could only have been made by the client's run.
  QTemporaryDir clientRoot;
  layer.compiletRoot = clientRoot.path();
  compiler = std::make_unique<TiCompiler>(compiler->Host());  // PF_COUNTER_DESK
  code.VariablesClear();
  EXPECT_EQ(Run(script).ResultString, QStringLiteral("B"));
  EXPECT_FALSE(QDir(clientRoot.path() + QStringLiteral("/Compiler")).exists());
}

class ProductionRun : public RunFixture {
 protected:
  // Also called by hand after a test replaces the compiler, whose production flag and platform are
  // lost with the old object.
  void SetUp() override {
    compiler->InProduction = true;
    compiler->ZRPlatform = QStringLiteral("PF_JOBWORKER");
    service.session.SessionID = QStringLiteral("S1");
    service.session.GUIType = 1;
  }
  // The record carries the same session S1 as the service object, which lets the run find it. The
  // returned index serves to read the record afterwards.
  int WaitingInput(int timeOut) {
    TInputRecord r;
    r.SessionID = QStringLiteral("S1");
    r.TimeOut = timeOut;
    r.AccountID = 5;
    return layer.InputRecordAdd(r);
  }
};

TEST_F(ProductionRun, ResultGoesToTheWaitingInput) {
  // Ten percent of 45 is 4.5 and goes to 4, of 55 is 5.5 and goes to 6. Rounding halves up would
  // give 5 for the first, cutting them off 5 for the second.
  layer.timing.InputsReUseTimeOutPercentageTerminal = 10;
  const struct {
    int timeOut;
    qint64 release;  // added to the pinned now: 10 % of the time-out, halves to even
  } cases[] = {{45, 4}, {55, 6}, {20, 2}};
  for (const auto& c : cases) {
    // The record of the previous case has the same session; without this the layer would hold two
    // for S1.
    layer.inputs.clear();
    const int index = WaitingInput(c.timeOut);
    compiler = std::make_unique<TiCompiler>(compiler->Host());
    SetUp();
    code.VariablesClear();
    const TAllResultTypeExtended result = Run(QStringLiteral(
        "VAR RESULT, GOTOUSSDCODE : STRING; RESULT := 'OK'; GOTOUSSDCODE := '*1#';"));
    EXPECT_EQ(result.ResultString, QStringLiteral("OK"));
    EXPECT_EQ(result.ResultInteger5, -1);
    const TInputRecord record = *layer.InputRecord(index);
    EXPECT_EQ(record.Status.text(), QStringLiteral("2"));
    EXPECT_EQ(record.CodeResponse, QStringLiteral("OK"));
    EXPECT_EQ(record.GotoUssdCode, QStringLiteral("*1#"));
    EXPECT_TRUE(record.Terminated);
    EXPECT_EQ(record.IDDateTimeRelease, layer.pooled.protocol.Now + c.release) << c.timeOut;
  }
  // What the runs borrowed from the layer in all three cases has been returned, one for one.
  EXPECT_EQ(layer.handedBack.size(), std::size_t(layer.lent));
}

TEST_F(ProductionRun, JumpWithoutWaitingInputAndRollback) {
  service.hasDataBase = true;
  // The transaction is not open when the run starts but is when it ends, so it counts as the run's
  // own and is rolled back, once and under the service object's tag.
  service.transactionOpensDuringRun = true;
  service.tag = 12;
  const TAllResultTypeExtended result =
      Run(QStringLiteral("VAR GOTOUSSDCODE : STRING; GOTOUSSDCODE := '*2#';"));
  // With no input waiting, -2 reports the jump and the code to jump to becomes the result text
  // itself.
  EXPECT_EQ(result.ResultInteger5, -2);
  EXPECT_EQ(result.ResultString, QStringLiteral("*2#"));
  EXPECT_TRUE(result.ResultBoolean);
  EXPECT_EQ(service.rollbacks, QStringList{QStringLiteral("tag 12")});
}

TEST_F(ProductionRun, InheritedTransactionStaysOpen) {
  service.hasDataBase = true;
  service.inTransaction = true;  // open before the run: the caller's
  Run(QStringLiteral("VAR A : INTEGER; A := 1;"));
  // The counterpart of the rollback above: a transaction found open at the start is left for the
  // caller to end.
  EXPECT_TRUE(service.rollbacks.isEmpty());
}

TEST_F(ProductionRun, SubRoutineWithPlatformGetsNoNewBlock) {
  TiVariableRecord platform;
  // Lower case on purpose: the run has to recognise the name in any case, and it leaves it in
  // upper case.
  platform.Nom = QStringLiteral("platform");
  platform.Valeur = QStringLiteral("caller's");
  code.Variables.push_back(platform);
  Run(QStringLiteral("VAR A : INTEGER; A := 1;"), nullptr, true);
  EXPECT_EQ(code.Variables[0].Nom, QStringLiteral("PLATFORM"));
  EXPECT_EQ(code.Variables[0].Valeur, QStringLiteral("caller's"));
  // CURRENTAPPID is missing as well, so the block was left out as a whole and not only the
  // variable the caller already had.
  EXPECT_LT(code.VariableIndex(QStringLiteral("CURRENTAPPID")), 0);
}

}  // namespace
}  // namespace zr::interp::test
