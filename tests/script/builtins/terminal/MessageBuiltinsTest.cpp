// SHOWMESSAGE on each of its roads, ALERT's refusals and box, KILLPROCESS on processes of its own
// name and its argument checks.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "core/windows/logic/DialogProvider.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"
#include "tests/support/script/TerminalFixture.h"

namespace zr::builtins::test {
namespace {

using core::windows::TDialogCall;

// Cuts a graphic screen into its parts, where part 3 holds the raw texts and part 6 the input
// kinds.
const QString kSeparator = QStringLiteral("**1ZREOLZR1**");

// Dialogs go to a scripted provider that records them, so a test can tell which road a message
// took: a recorded dialog, a terminal screen, or neither.
class MessageBuiltinsTest : public ::testing::Test {
 protected:
  // Shows the message, the terminal answering Answer when the call reaches it.
  TAllResultTypeExtended Show(const std::vector<Arg>& args, const QString& answer = "1") {
    // Counted before the answering thread starts, so that a higher count afterwards can only mean
    // that a prompt was made in between.
    const std::size_t before = f.Inputs();
    // SHOWMESSAGE holds the calling thread until an answer comes, so the answer has to come from a
    // second thread that is already running.
    std::thread terminal = f.AnswerNext(answer);
    const TAllResultTypeExtended r = f.Call("SHOWMESSAGE", args);
    if (f.Inputs() == before) {
      // No terminal prompt was made: let the answer path end with a record of its own.
      f.run.layer.InputRecordAdd({});
    }
    // A std::thread destroyed while still joinable ends the process, so the join must come before
    // the return on both paths.
    terminal.join();
    return r;
  }
  std::shared_ptr<core::windows::TScriptedDialogProvider> dialogs =
      std::make_shared<core::windows::TScriptedDialogProvider>();
  // Members are built in the order written and destroyed in reverse: the provider exists before
  // the scope takes it, and the terminal fixture goes while the scope is still in place.
  core::windows::TScopedDialogProvider scope{dialogs};
  TerminalFixture f;
};

TEST_F(MessageBuiltinsTest, TextScreenIsFilteredAndAnswered) {
  f.OnTerminalRoad();
  f.service.session.LanguageID = QStringLiteral("EN");
  // The text screen loses its accents, and the exclamation mark becomes a full stop. With no
  // header argument the title follows the session's language, Alert or Alerte.
  TAllResultTypeExtended r = Show({S("Café prêt!")});
  EXPECT_EQ(f.LastScreen(), "Alert\r\n\r\nCafe pret.\r\n\r\n1) OK\r\n");
  EXPECT_EQ(r.ResultString, "1");
  EXPECT_TRUE(r.ResultBoolean1);
  f.service.session.LanguageID = QStringLiteral("FR");
  r = Show({S("Prêt")}, QStringLiteral("1"));
  EXPECT_EQ(f.LastScreen(), "Alerte\r\n\r\nPret\r\n\r\n1) OK\r\n");
  // A header argument replaces the title of the language, and on a text screen the third argument
  // changes nothing.
  Show({S("b"), S("Head"), S("1")});
  EXPECT_EQ(f.LastScreen(), "Head\r\n\r\nb\r\n\r\n1) OK\r\n");
  EXPECT_TRUE(dialogs->Calls().empty());
}

TEST_F(MessageBuiltinsTest, GraphicScreenDisplayKindByOwner) {
  f.OnTerminalRoad();
  f.service.session.GUIType = 1;
  // The third argument asks for a display kind, which lands on the third item, the body. Owner 9
  // with 2 gets 35 and owner 57 with 1 gets 34, while owner 57 with 2 gets nothing, as does a 3 or
  // a missing argument. The closing 14 and 19 belong to the two items added after the screen's
  // own.
  const struct {
    qint64 owner;
    std::vector<Arg> args;
    QString inputs;
  } cases[] = {
      {57, {S("Body"), S("H"), S("2")}, "``````14`19`"},
      {9, {S("Body"), S("H"), S("2")}, "``35````14`19`"},
      {57, {S("Body"), S("H"), S("1")}, "``34````14`19`"},
      {9, {S("Body"), S("H")}, "``````14`19`"},
      {9, {S("Body"), S("H"), S("3")}, "``````14`19`"},
  };
  for (const auto& c : cases) {
    f.service.session.OwnerAccountID = c.owner;
    const TAllResultTypeExtended r = Show(c.args, QStringLiteral("1"));
    const QStringList parts = f.LastScreen().split(kSeparator);
    // The checks below index up to part 6, and an assert ends the test here where an expectation
    // would let it run on past the end of the list.
    ASSERT_GE(parts.size(), 14);
    EXPECT_EQ(parts[6], c.inputs) << c.owner;
    // Line breaks travel escaped in a graphic screen's columns.
    const QString crLf = QStringLiteral("**ZREOL13****ZREOL10**");
    EXPECT_EQ(parts[3].split(u'`').mid(0, 6),
              (QStringList{crLf, "H", "Body", crLf, "1) OK", crLf}));
    EXPECT_EQ(r.ResultString, "1");
  }
}

TEST_F(MessageBuiltinsTest, DesktopRoads) {
  // Outside production the message text comes back as the result, with or without a box; in
  // production the result is empty. A threaded script shows nothing. The local dialog takes one
  // text, so header and body are joined by a blank line, and it appears for a server script too.
  const struct {
    const char* what;
    bool production;
    const char* platform;
    bool server, threaded;
    std::vector<Arg> args;
    QString result;
    QString dialog;  // kind
    QStringList texts;
  } cases[] = {
      {"development box",
       false,
       "PF_COUNTER_DESK",
       false,
       false,
       {S("Hi")},
       "Hi",
       "ShowMessage",
       {"Hi", "Alert"}},
      {"development box, header",
       false,
       "PF_COUNTER_DESK",
       false,
       true,
       {S("Hi"), S("H")},
       "Hi",
       "ShowMessage",
       {"Hi", "H"}},
      {"development server script", false, "PF_COUNTER_DESK", true, false, {S("Hi")}, "Hi", "", {}},
      {"threaded", true, "PF_COUNTER_DESK", false, true, {S("Hi")}, "", "", {}},
      {"local dialog",
       true,
       "PF_COUNTER_DESK",
       true,
       false,
       {S("Hi")},
       "",
       "ShowPlainMessage",
       {"Alert\r\n\r\nHi"}},
      {"local dialog, header",
       true,
       "PF_STAND_ALONE",
       false,
       false,
       {S("Hi"), S("H")},
       "",
       "ShowPlainMessage",
       {"H\r\n\r\nHi"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The provider outlives the cases, so a dialog of the previous one would be counted again.
    dialogs->Clear();
    f.run.compiler->InProduction = c.production;
    f.run.compiler->ZRPlatform = QString::fromLatin1(c.platform);
    f.run.compiler->IsServerScript = c.server;
    f.run.compiler->IsThreadedScript = c.threaded;
    const TAllResultTypeExtended r = f.Call("SHOWMESSAGE", c.args);
    EXPECT_EQ(r.ResultString, c.result);
    EXPECT_EQ(r.TypeResult, "STRING");
    EXPECT_TRUE(r.ResultBoolean1);
    const std::vector<TDialogCall> calls = dialogs->Calls();
    // An empty kind in the table means that no dialog is expected, so the kind decides the count
    // as well.
    ASSERT_EQ(calls.size(), c.dialog.isEmpty() ? 0u : 1u);
    if (calls.empty()) continue;
    EXPECT_EQ(calls[0].Kind, c.dialog);
    EXPECT_EQ(calls[0].Texts, c.texts);
    if (c.dialog == "ShowMessage") {
      EXPECT_EQ(calls[0].Numbers, (std::vector<int>{24, 0, -1}));
    }
  }
  // None of the desktop roads may fall through to a terminal screen.
  EXPECT_TRUE(f.service.screenProtocol.screens.isEmpty());
}

TEST_F(MessageBuiltinsTest, TimeOutEndsTheRun) {
  f.OnTerminalRoad();
  // No thread answers this call, so the wait runs out.
  const TAllResultTypeExtended r = f.Call("SHOWMESSAGE", {S("late")});
  EXPECT_FALSE(r.ResultBoolean1);
  EXPECT_EQ(r.Errors, "Unexpected error in function SHOWMESSAGE. [ 0, TimeOut.]");
  // The partial result "0, TimeOut." is followed by ". Error : " and the error text, which gives
  // the two full stops in a row.
  EXPECT_EQ(r.ResultString,
            "0, TimeOut.. Error : Unexpected error in function SHOWMESSAGE. [ 0, TimeOut.]");
  EXPECT_TRUE(f.run.compiler->Aborted);
  // Once the run is aborted, a further call returns empty before it draws anything, so the screen
  // count stays at 1.
  const TAllResultTypeExtended next = f.Call("SHOWMESSAGE", {S("again")});
  EXPECT_EQ(next.ResultString, "");
  EXPECT_EQ(f.service.screenProtocol.screens.size(), 1);
}

TEST_F(MessageBuiltinsTest, AlertRefusalsKeepTheSuccessFlag) {
  // The first row sets both flags and gets the server script's text, so that check comes before
  // the one for threaded scripts. The third row reaches the latter by clearing the server flag.
  const struct {
    const char* platform;
    bool server, threaded;
    QString text;
  } cases[] = {
      {"PF_STAND_ALONE", true, true, "0, ALERT Cannot execute in thread"},
      {"PF_COUNTER_DESK", false, false, "0, ALERT Cannot execute in this environment"},
      {"PF_STAND_ALONE", false, true, "0, ALERT Cannot display alert on threaded script"},
      {"PF_STAND_ALONE", false, false, ""},
  };
  for (const auto& c : cases) {
    dialogs->Clear();
    f.run.compiler->ZRPlatform = QString::fromLatin1(c.platform);
    f.run.compiler->IsServerScript = c.server;
    f.run.compiler->IsThreadedScript = c.threaded;
    const TAllResultTypeExtended r = f.Call("ALERT", {S("Body"), S("Head")});
    EXPECT_EQ(r.ResultString, c.text);
    EXPECT_EQ(r.Errors, c.text);
    // A refusal leaves the success flag set, so a script can notice it only by the text in the
    // result or in Errors.
    EXPECT_TRUE(r.ResultBoolean1);
    EXPECT_EQ(dialogs->CallsOf("ShowMessage").size(), c.text.isEmpty() ? 1u : 0u);
  }
  // The dialogs were cleared before each case, so this one comes from the last row, the only one
  // that is not refused.
  EXPECT_EQ(dialogs->CallsOf("ShowMessage")[0].Texts, (QStringList{"Body", "Head"}));
  EXPECT_FALSE(f.Call("ALERT", {}).ResultBoolean1);
}

TEST_F(MessageBuiltinsTest, KillProcessEndsTheFirstOfItsName) {
  QTemporaryDir dir;
  // A name of our own, so that no other process of the machine can match.
  const QString name =
      QStringLiteral("zrkill") + QString::number(QCoreApplication::applicationPid());
  const QString program = dir.filePath(name);
  // The process takes its name from the file it runs, hence a copy of sleep under the new name.
  // The copy keeps the permissions, so it can be executed.
  ASSERT_TRUE(QFile::copy("/bin/sleep", program));
  QProcess first, second;
  for (QProcess* p : {&first, &second}) {
    p->start(program, {"30"});
    ASSERT_TRUE(p->waitForStarted());
  }
  // The upper-case name must still find the lower-case process. The pointer from qPrintable stays
  // valid until the end of this whole statement, so the call can read it.
  const TAllResultTypeExtended r = f.Call("KILLPROCESS", {S(qPrintable(name.toUpper()))});
  EXPECT_EQ(r.ResultString, "1, Process Killed");
  EXPECT_TRUE(r.ResultBoolean1);
  // A killed process is seen to end only a little later, so its state is polled. The one started
  // first has to go while the other goes on running.
  ASSERT_TRUE(zr::test::WaitUntil([&] { return first.state() == QProcess::NotRunning; }));
  EXPECT_EQ(second.state(), QProcess::Running);
  // The last call expects no process of that name, so the second one must be ended and waited for
  // first.
  second.kill();
  second.waitForFinished();
  EXPECT_EQ(f.Call("KILLPROCESS", {S(qPrintable(name))}).ResultString, "0, Failed");
}

TEST_F(MessageBuiltinsTest, KillProcessArgumentChecks) {
  const QString type =
      "Unexpected error in function KILLPROCESS. [Invalid parameters type for function call "
      "[KILLPROCESS(String)]]";
  // A wrong type and an empty string share one message, which names only the type. The count
  // failure has another signature text, with the parameter's name in it.
  EXPECT_EQ(f.Call("KILLPROCESS", {I("5")}).Errors, type);
  EXPECT_EQ(f.Call("KILLPROCESS", {S("")}).Errors, type);
  EXPECT_EQ(f.Call("KILLPROCESS", {S("a"), S("b")}).Errors,
            "Unexpected error in function KILLPROCESS. [Invalid parameters count for function "
            "call [KILLPROCESS(ProcessName : String)]]");
}

}  // namespace
}  // namespace zr::builtins::test
