// zr-script-run with the dialogs family: the message box answered through --answers on the desktop
// and on a terminal, and the consent built-ins' refusals as a script sees them.
#include <gtest/gtest.h>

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

// Shared by the in-process desktop test and the program test. The second assignment is there to
// show whether the run went on after the box: B becomes 'after' only if it did.
const char* const kDesktopBox =
    "VAR A, B : STRING;\nA := MESSAGEBOX('Hdr', 'Body', 1, 0, 1);\nB := 'after';\n";

TEST(DialogsScriptRun, DesktopBoxTakesTheAnswerOrIsCancelled) {
  TScriptRunOptions options;
  options.Answers = {"3"};
  TScriptRunOutcome outcome = RunScriptText(kDesktopBox, options);
  EXPECT_EQ(Variable(outcome, "A"), "3") << outcome.Errors.toStdString();
  EXPECT_EQ(Variable(outcome, "B"), "after");
  // The box offers only choices 1 and 3, and the answer is the number of the choice, so "3" picks
  // Cancel and still counts as an answer: A holds "3" and the script goes on.
  EXPECT_EQ(outcome.Screens, QStringList{"Hdr\r\n\r\nBody\r\n\r\n1. Yes\r\n3. Cancel\nSelect"});

  // No answer left: the dialog is cancelled and the run stops there.
  outcome = RunScriptText(kDesktopBox, {});
  EXPECT_EQ(outcome.Screens.size(), 1);
  EXPECT_EQ(Variable(outcome, "A"), "");
  EXPECT_EQ(Variable(outcome, "B"), "");
}

TEST(DialogsScriptRun, TerminalBoxOnAPlainUssdSession) {
  TScriptRunOptions options;
  options.Role = QStringLiteral("PF_HUBHOST");
  options.LiveSession = true;
  // The language picks the labels: with FR the same kind of box reads Oui, Non, Annuler and
  // Retour. GUIType keeps its default here, unlike in the refusal cases below.
  options.Language = QStringLiteral("FR");
  options.Answers = {"2"};
  const TScriptRunOutcome outcome =
      RunScriptText("VAR A : STRING;\nA := MESSAGEBOX('Payer?', 'Total 500', 1, 1, 1);\n", options);
  EXPECT_EQ(Variable(outcome, "A"), "2") << outcome.Errors.toStdString();
  EXPECT_EQ(outcome.Screens,
            QStringList{
                "Payer?\r\n\r\nTotal 500\r\n\r\n1) Oui\r\n2) Non\r\n3) Annuler\r\n\r\n00) Retour"});
}

// The consent built-ins refuse before anything is shown: on the desktop role outside production,
// on the host role for their own reasons.
TEST(DialogsScriptRun, RefusalsReachTheScript) {
  // Begins with a space because it is appended directly to the function name that each expected
  // message starts with.
  const QString simulation = QStringLiteral(
      " works only on production With real user session... Simulation can not work due to lack "
      "of user authorization.");
  // Owner and live session vary because they select the refusal. DEVICESAVECONTACTS on the desktop
  // role gives the business account message for owner 5 and the simulation message for owner 9, so
  // the account refusal has to win when both could apply.
  const struct {
    const char* role;
    const char* call;
    qint64 owner;
    bool live;
    QString text;
  } cases[] = {
      {"PF_COUNTER_DESK", "DEVICESAVECONTACTS('a;b', ';')", 5, true,
       "Function forbiden for this business account"},
      {"PF_COUNTER_DESK", "DEVICESAVECONTACTS('a;b', ';')", 9, true,
       "Alerte : DeviceSaveContacts" + simulation},
      {"PF_COUNTER_DESK", "DEVICECLEARSTORAGE('5')", 9, true,
       "Alerte : DeviceClearStorage" + simulation},
      {"PF_HUBHOST", "DEVICECLEARSTORAGE('5')", 9, true, "Invalid StorageType."},
      {"PF_COUNTER_DESK", "DEVICESOURCECODEFILE('f', 'd')", 9, true,
       "Alerte : DEVICESOURCECODEFILE" + simulation},
      {"PF_HUBHOST", "DEVICESOURCECODEFILE('f', 'd')", 5, true,
       "DEVICESOURCECODEFILE is forbiden for this account"},
      {"PF_HUBHOST", "GETUSERGEOLOCATION(1)", 9, true,
       "Function has no parameters [/*Return String (Latitude:Longitude)*/]"},
      {"PF_HUBHOST", "GETUSERGEOLOCATION", 9, false, "This is not an active user session"},
      {"PF_COUNTER_DESK", "INSTALLAPP('44')", 5, true, "Alerte : InstallApp" + simulation},
      {"PF_HUBHOST", "IMPORTCUSTOMFILE('p', 'e')", 9, true,
       "Invalid parameters count for function call [IMPORTCUSTOMFILE(CustomParam, ExeScripID, "
       "StatusScriptID : String)]"},
      {"PF_HUBHOST", "IMPORTCUSTOMFILE2('o')", 9, false,
       "Function works only in active and real user session"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    TScriptRunOptions options;
    options.Role = QString::fromLatin1(c.role);
    options.LiveSession = c.live;
    options.GUIType = 1;
    options.OwnerAccountID = c.owner;
    // Answers are ready although none should be used: a call that wrongly opened a dialog could
    // then finish, and it would be caught by the screen it left behind.
    options.Answers = {"1", "1"};
    const TScriptRunOutcome outcome =
        RunScriptText(QStringLiteral("VAR S : STRING;\nS := %1;\n").arg(c.call), options);
    EXPECT_TRUE(outcome.Errors.contains(c.text)) << outcome.Errors.toStdString();
    EXPECT_TRUE(outcome.Screens.isEmpty());
  }
}

TEST(DialogsScriptRunProgram, AnswersTheDesktopBox) {
  QTemporaryDir dir;
  QFile file(dir.filePath("box.zrs"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(kDesktopBox);
  // Closing flushes the buffered script to disk; without it the program could read an empty or
  // partial file.
  file.close();
  QProcess program;
  program.start(ZR_SCRIPT_RUN, {file.fileName(), "--answers", "1"});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  const QJsonObject json = QJsonDocument::fromJson(program.readAllStandardOutput()).object();
  EXPECT_EQ(json.value("variables").toObject().value("A").toString(), "1");
  EXPECT_EQ(json.value("screens").toArray().size(), 1);
}

}  // namespace
}  // namespace zr::tools
