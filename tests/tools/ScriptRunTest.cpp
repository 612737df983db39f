// zr-script-run: the frame's messages, the real protocol helpers and the printed JSON, in process
// and as the program.
#include <gtest/gtest.h>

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
  EXPECT_EQ(Variable(outcome, "C"), "lete");
  EXPECT_EQ(Variable(outcome, "N"), "2");
}

TEST(ScriptRun, CountFailureReachesErrorsAndTheMonitor) {
  const TScriptRunOutcome outcome = RunScriptText("VAR S : STRING;\nS := LEFTSTR('abc');\n", {});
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
  EXPECT_EQ(Variable(outcome, "S"), "a b ");
  EXPECT_EQ(ExecutableForRole("PF_HUBHOST"), "HUBHOST.EXE");
  EXPECT_EQ(ExecutableForRole("PF_NOTHING"), "");
}

TEST(ScriptRun, ProgramPrintsOneJsonObject) {
  QTemporaryDir dir;
  QFile file(dir.filePath("s.zrs"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("VAR S : STRING;\nS := LOWERCASE('ABC');\n");
  file.close();
  QProcess program;
  program.start(ZR_SCRIPT_RUN, {file.fileName(), "--decimal", ",", "--thousands", "."});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  QJsonParseError error;
  const QJsonObject json =
      QJsonDocument::fromJson(program.readAllStandardOutput(), &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError);
  EXPECT_EQ(json.value("variables").toObject().value("S").toString(), "abc");
  EXPECT_TRUE(json.contains("ResultString"));
  EXPECT_TRUE(json.value("ResultBoolean1").isBool());
  EXPECT_TRUE(json.value("Errors").isString());

  program.start(ZR_SCRIPT_RUN, {file.fileName(), "--role", "PF_NOTHING"});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitCode(), 2);
  program.start(ZR_SCRIPT_RUN, {dir.filePath("missing.zrs")});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitCode(), 2);
}

}  // namespace
}  // namespace zr::tools
