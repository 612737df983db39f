// zr-script-run: the frame's messages, the real protocol helpers and the printed JSON, in process
// and as the program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "tools/script-run/ScriptRun.h"

namespace zr::tools {
namespace {

QString Variable(const TScriptRunOutcome& outcome, const char* name) {
  for (const auto& [n, value] : outcome.Variables)
    if (n == QLatin1String(name)) return value;
  return QStringLiteral("<none>");
}

TEST(ScriptRun, BuiltinsRunInTheFrameWithTheRealHelpers) {
  const TScriptRunOutcome outcome = RunScriptText(
      "VAR A, B, C : STRING; N : INTEGER;\n"
      "A := UPPERCASE('abc'); // a comment the pipeline removes\n"
      "B := STRIP_TAGS('a <b>bold</b> text');\n"
      "C := USSDSTRINGFILTER('l''\u00e9t\u00e9');\n"
      "N := STRINGOCCURRENCES('aa', 'aaaa');\n",
      {});
  EXPECT_TRUE(outcome.Errors.isEmpty()) << outcome.Errors.toStdString();
  EXPECT_EQ(Variable(outcome, "A"), "ABC");
  EXPECT_EQ(Variable(outcome, "B"), "a bold text");
  // The script source reads 'l''été', where the doubled quote is one apostrophe. The filter drops
  // that apostrophe and turns each é into e, which leaves "lete".
  EXPECT_EQ(Variable(outcome, "C"), "lete");
  // Matches do not overlap: 'aaaa' holds 'aa' at positions 0 and 2, so the count is 2, where
  // overlapping matches would give 3.
  EXPECT_EQ(Variable(outcome, "N"), "2");
}

TEST(ScriptRun, CountFailureReachesErrorsAndTheMonitor) {
  const TScriptRunOutcome outcome = RunScriptText("VAR S : STRING;\nS := LEFTSTR('abc');\n", {});
  // The script passes one argument where LEFTSTR takes two. The same full text is looked for in
  // both places, so rewording it in the runner breaks both checks.
  const QString message =
      "Unexpected error in function LEFTSTR. [Invalid parameters count for function call "
      "[LEFTSTR(Str : String, Count : Integer)]]";
  EXPECT_TRUE(outcome.Errors.contains(message)) << outcome.Errors.toStdString();
  EXPECT_TRUE(outcome.MonitorLines.contains(message));
}

TEST(ScriptRun, RegionalOptionsReachTheBuiltins) {
  TScriptRunOptions options;
  options.Formats.DecimalSeparator = u',';
  options.Formats.ThousandSeparator = u'.';
  const TScriptRunOutcome outcome =
      RunScriptText("VAR S : STRING;\nS := USSDSTRINGFILTER('a.b!');\n", options);
  // Both the dot, here the thousands separator, and the exclamation mark come out as spaces, so
  // 'a.b!' keeps its length of four.
  EXPECT_EQ(Variable(outcome, "S"), "a b ");
  EXPECT_EQ(ExecutableForRole("PF_HUBHOST"), "HUBHOST.EXE");
  // An unknown role gives an empty name instead of a guess; the program refuses the same role with
  // exit code 2.
  EXPECT_EQ(ExecutableForRole("PF_NOTHING"), "");
}

TEST(ScriptRun, ProgramPrintsOneJsonObject) {
  QTemporaryDir dir;
  QFile file(dir.filePath("s.zrs"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("VAR S : STRING;\nS := LOWERCASE('ABC');\n");
  // QFile buffers its writes, so the file is closed before the child process opens it; otherwise
  // the program could read an empty script.
  file.close();
  QProcess program;
  program.start(ZR_SCRIPT_RUN, {file.fileName(), "--decimal", ",", "--thousands", "."});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  QJsonParseError error;
  const QJsonObject json =
      QJsonDocument::fromJson(program.readAllStandardOutput(), &error).object();
  // The parser also reports anything that follows the object, so this fails if the program prints
  // a stray line on standard output besides the JSON.
  ASSERT_EQ(error.error, QJsonParseError::NoError);
  EXPECT_EQ(json.value("variables").toObject().value("S").toString(), "abc");
  EXPECT_TRUE(json.contains("ResultString"));
  // A missing key gives an undefined value, which is not a bool, so the type checks prove that the
  // key is there too.
  EXPECT_TRUE(json.value("ResultBoolean1").isBool());
  EXPECT_TRUE(json.value("Errors").isString());
  EXPECT_TRUE(json.value("screens").isArray());

  // The same QProcess can be started again only because the previous run was waited for. A refused
  // option and a missing script file both end with exit code 2.
  program.start(ZR_SCRIPT_RUN, {file.fileName(), "--role", "PF_NOTHING"});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitCode(), 2);
  program.start(ZR_SCRIPT_RUN, {dir.filePath("missing.zrs")});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitCode(), 2);
}

// A script file in a folder of its own, and the program run on it.
class ProgramRun {
 public:
  explicit ProgramRun(const QByteArray& script) {
    // The local QFile flushes and closes when the constructor returns, so the script is on disk
    // before Run can start the program.
    QFile file(dir.filePath("s.zrs"));
    file.open(QIODevice::WriteOnly);
    file.write(script);
  }
  // The printed object; the exit code and the time taken kept.
  QJsonObject Run(QStringList arguments, int waitMs = 30000) {
    // The script's path goes in front, so callers pass options only.
    arguments.prepend(dir.filePath("s.zrs"));
    QElapsedTimer clock;
    clock.start();
    program.start(ZR_SCRIPT_RUN, arguments);
    // False when the wait runs out or the program did not start; the exit code means nothing then,
    // so cases that use the output assert this first.
    finished = program.waitForFinished(waitMs);
    elapsedMs = clock.elapsed();
    exitCode = program.exitCode();
    stderrText = program.readAllStandardError();
    // Output that is not JSON gives an empty object, so the caller's checks on its keys fail
    // instead of the parsing.
    return QJsonDocument::fromJson(program.readAllStandardOutput()).object();
  }

  // Declared before the process, so destroyed after it: a program still running is killed before
  // its folder is removed.
  QTemporaryDir dir;
  // Public so that a case can set the child's environment before it calls Run.
  QProcess program;
  bool finished = false;
  qint64 elapsedMs = 0;
  int exitCode = -1;
  QByteArray stderrText;
};

QStringList Screens(const QJsonObject& json) {
  QStringList screens;
  // An entry that is not a string becomes an empty one and is not dropped, so the size still
  // counts every printed screen.
  for (const QJsonValue& screen : json.value("screens").toArray())
    screens.append(screen.toString());
  return screens;
}

// A terminal that answers both prompts; the first prompt travels as the reply to the terminal's
// request, the second in the pending input.
TEST(ScriptRun, TerminalInputsAreAnsweredInOrderAndTheirScreensKept) {
  TScriptRunOptions options;
  options.Role = QStringLiteral("PF_HUBHOST");
  options.LiveSession = true;
  options.GUIType = 1;
  options.Answers = {"first", "second"};
  const TScriptRunOutcome outcome = RunScriptText(
      "VAR A, B : STRING;\n"
      "A := CHATBOXCLOSE('box-one', 'chat', '1');\n"
      "B := CHATBOXCLOSE('box-two', 'chat', '1');\n",
      options);
  EXPECT_EQ(Variable(outcome, "A"), "first") << outcome.Errors.toStdString();
  EXPECT_EQ(Variable(outcome, "B"), "second");
  // Asserted, not just expected, because the lines below index both entries.
  ASSERT_EQ(outcome.Screens.size(), 2) << outcome.Screens.join('|').toStdString();
  EXPECT_TRUE(outcome.Screens[0].contains("box-one")) << outcome.Screens[0].toStdString();
  EXPECT_TRUE(outcome.Screens[1].contains("box-two")) << outcome.Screens[1].toStdString();
  EXPECT_FALSE(outcome.TimedOut);
}

// Without a live session the terminal road refuses before anything is shown or waited for.
TEST(ScriptRun, TheDefaultSessionIsNotLive) {
  TScriptRunOptions options;
  // An answer is on hand, so the refusal cannot come from having run out of them.
  options.Answers = {"never used"};
  const TScriptRunOutcome outcome =
      RunScriptText("VAR A : STRING;\nA := CHATBOXCLOSE('b', 'chat', '1');\n", options);
  EXPECT_TRUE(outcome.Errors.contains("Function works only in active and real user session"))
      << outcome.Errors.toStdString();
  EXPECT_TRUE(outcome.Screens.isEmpty());
}

// The desktop dialog takes an answer; once they ran out it is cancelled at once.
TEST(ScriptRun, DesktopInputsTakeAnswersThenCancel) {
  TScriptRunOptions options;
  options.LiveSession = true;
  options.GUIType = 1;
  options.Answers = {"yes"};
  QElapsedTimer clock;
  clock.start();
  const TScriptRunOutcome outcome = RunScriptText(
      "VAR A, B : STRING;\n"
      "A := CHATBOXCLOSE('one', 'chat', '1');\n"
      "B := CHATBOXCLOSE('two', 'chat', '1');\n",
      options);
  // The bound tells a cancelled dialog from one that was waited for.
  EXPECT_LT(clock.elapsed(), 5000);
  EXPECT_EQ(Variable(outcome, "A"), "yes") << outcome.Errors.toStdString();
  // Only reuse of the first answer is ruled out; what a cancelled dialog returns is left open. Its
  // screen is still kept, hence two below.
  EXPECT_NE(Variable(outcome, "B"), "yes");
  EXPECT_EQ(outcome.Screens.size(), 2);
}

TEST(ScriptRun, NativeAesRoundTripsWithTheLayersCryptoJs) {
  const TScriptRunOutcome outcome = RunScriptText(
      "VAR C, P : STRING;\n"
      "C := NATIVEAESENCRYPT('Pay 1500 to Awa', 'k3y-of-sixteen!!');\n"
      "P := NATIVEAESDECRYPT(C, 'k3y-of-sixteen!!');\n",
      {});
  EXPECT_TRUE(outcome.Errors.isEmpty()) << outcome.Errors.toStdString();
  // The round trip alone would also pass if both calls handed their input back unchanged, so the
  // middle value must differ from the plain text and carry no failure message.
  EXPECT_NE(Variable(outcome, "C"), "Pay 1500 to Awa");
  EXPECT_FALSE(Variable(outcome, "C").contains("failed"));
  EXPECT_EQ(Variable(outcome, "P"), "Pay 1500 to Awa");
}

TEST(ScriptRunProgram, AnswersTwoTerminalInputsAndPrintsTheirScreens) {
  ProgramRun run(
      "VAR A, B : STRING;\nA := CHATBOXCLOSE('one', 'chat', '1');\n"
      "B := CHATBOXCLOSE('two', 'chat', '1');\n");
  // The answers are split at the semicolon and used in order: "1" goes to A and "2" to B.
  const QJsonObject json = run.Run(
      {"--role", "PF_HUBHOST", "--session", "active", "--gui-type", "1", "--answers", "1;2"});
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
  EXPECT_EQ(json.value("variables").toObject().value("A").toString(), "1");
  EXPECT_EQ(json.value("variables").toObject().value("B").toString(), "2");
  const QStringList screens = Screens(json);
  ASSERT_EQ(screens.size(), 2);
  EXPECT_TRUE(screens[0].contains("one")) << screens[0].toStdString();
  EXPECT_TRUE(screens[1].contains("two")) << screens[1].toStdString();
}

// The answers run out at the second prompt: it times out as an unanswered terminal does, after
// its own time-out (one second here), and the run ends there.
TEST(ScriptRunProgram, AnUnansweredTerminalInputTimesOut) {
  ProgramRun run(
      "VAR A, B : STRING;\nA := CHATBOXCLOSE('one', 'chat', '1');\n"
      "B := TERMINALRELOAD('1');\n");
  const QJsonObject json =
      run.Run({"--role", "PF_HUBHOST", "--session", "active", "--gui-type", "1", "--answers", "1"});
  ASSERT_TRUE(run.finished);
  // A prompt that times out is reported in Errors and still exits with 0; only the whole run's
  // time-out gives 3.
  EXPECT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
  // The floor sits a little under the one second, so a timer that fires slightly early does not
  // fail the case.
  EXPECT_GE(run.elapsedMs, 900);
  EXPECT_LT(run.elapsedMs, 20000);  // the program's start on a loaded machine, not a longer wait
  EXPECT_EQ(json.value("variables").toObject().value("A").toString(), "1");
  EXPECT_EQ(json.value("Errors").toString(), "0, TimeOut.")
      << QJsonDocument(json).toJson().toStdString();
  const QStringList screens = Screens(json);
  ASSERT_EQ(screens.size(), 2);
  EXPECT_TRUE(screens[0].contains("one")) << screens[0].toStdString();
  EXPECT_TRUE(screens[1].contains("104")) << screens[1].toStdString();
}

TEST(ScriptRunProgram, ALoopingRunStopsAtItsTimeOut) {
  // N only grows, so the condition stays true and the script cannot end by itself.
  ProgramRun run("VAR N : INTEGER;\nWHILE (N >= 0) DO N := N + 1;\n");
  const QJsonObject json = run.Run({"--timeout", "2"});
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 3) << run.stderrText.toStdString();
  EXPECT_GE(run.elapsedMs, 1900);
  EXPECT_LT(run.elapsedMs, 20000);
  EXPECT_EQ(json.value("Errors").toString(), TimedOutText(2));
  // The variables are printed even for a stopped run, and a value other than 0 shows that the loop
  // had really been turning.
  EXPECT_NE(json.value("variables").toObject().value("N").toString(), "0");
}

TEST(ScriptRunProgram, ARequestModeTransferIsAnsweredByTheSimulator) {
  QTemporaryDir dir;
  QProcess sim;
  sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Port 0 lets the system choose free ports, so the real address has to be read from the
  // simulator's output.
  sim.start(QCoreApplication::applicationDirPath() + "/zr-platform-sim",
            {"--port", "0", "--business-port", "0", "--data", ZR_SIM_DEMO_DATA, "--log",
             dir.filePath("log.jsonl")});
  ASSERT_TRUE(sim.waitForStarted(10000));
  QString business;
  // Only whole lines are read, so an address that has half arrived is not taken. If the simulator
  // stays silent for ten seconds or exits, the loop ends and the assertion below fails.
  while (business.isEmpty() && sim.waitForReadyRead(10000))
    while (sim.canReadLine()) {
      const QString line = QString::fromUtf8(sim.readLine()).trimmed();
      if (line.startsWith("business requests on ")) business = line.mid(21);
    }
  ASSERT_FALSE(business.isEmpty());

  ProgramRun run("VAR S : STRING;\nS := CREDIT_TRANSFER('0700000001', '4321', 1500, 1, 'XAF');\n");
  // Setting a process environment replaces the child's whole environment, so the new variable is
  // added to a copy of the current one.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("ZR_SCRIPT_PASSWORD", "owner-secret");
  run.program.setProcessEnvironment(env);
  const QJsonObject json = run.Run(
      {"--platform", "http://" + business, "--owner", "9", "--user", "77", "--password", "-"});
  // Stopped before its log is read, so that what it still had to write can reach the file.
  sim.terminate();
  sim.waitForFinished(5000);
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
  EXPECT_EQ(json.value("variables").toObject().value("S").toString(), "1, Transfer done")
      << QJsonDocument(json).toJson().toStdString();
  // With "-" the password comes from the environment variable, and it must not show up in the
  // printed object.
  EXPECT_FALSE(QJsonDocument(json).toJson().contains("owner-secret"));
  QFile log(dir.filePath("log.jsonl"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QByteArray logged = log.readAll();
  EXPECT_TRUE(logged.contains("/ZR/BUSINESS/COMPILER/CREDIT/TRANSFER")) << logged.toStdString();
  EXPECT_TRUE(logged.contains("UserID=77")) << logged.toStdString();
}

TEST(ScriptRunProgram, OptionsThatCannotHoldAreRefused) {
  ProgramRun run("VAR S : STRING;\n");
  // Each row breaks one rule: production with nothing else given, a scheme other than http, an
  // address without a port, an unknown session name, a zero time-out and a type that is not a
  // number.
  const QStringList refused[] = {{"--production"},
                                 {"--platform", "ftp://127.0.0.1:21"},
                                 {"--platform", "http://127.0.0.1"},
                                 {"--session", "sleeping"},
                                 {"--timeout", "0"},
                                 {"--gui-type", "x"}};
  for (const QStringList& arguments : refused) {
    run.Run(arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace zr::tools
