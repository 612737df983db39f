// One-off commands through /bin/sh, the interpreter's console session, and the socket
// information of a connection of the session's server.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include "platform/process/ConsoleCommands.h"
#include "script/builtins/commands/CommandBuiltins.h"
#include "script/runtime/service/host/ConsoleSession.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/script/BuiltinArgs.h"
#include "tests/support/script/HostServiceObject.h"
#include "tests/support/script/SocketServerDouble.h"

namespace zr::builtins::test {
namespace {

// The recording host services with the real console road.
class ConsoleServiceObject final : public HostServiceObject {
 public:
  // The stop callback is passed on, so a run that is being closed can end a command that is still
  // going.
  QString GetDosOutputUntil(const QString& command, const QString& work,
                            const std::function<bool()>& stop) override {
    return process::GetDosOutput(command, work, stop);
  }
  // Counts the consoles handed out, which lets a test show that later calls reuse the first one.
  std::unique_ptr<interp::ICommandLine> CreateCommandLine() override {
    ++consoles;
    return std::make_unique<runtime::TCommandLine>();
  }
  int consoles = 0;
};

// Its Call keeps the type given to each argument, which the checks on parameters depend on.
struct CommandFixture : FamilyFixture<ConsoleServiceObject> {
  CommandFixture() : FamilyFixture(&RegisterCommandBuiltins) {}
  TAllResultTypeExtended Call(const char* name, const std::vector<Arg>& args) {
    std::vector<TiExpressionRecord> records = Records(args);
    return executor.AssignFunctions(*run.compiler, QString::fromLatin1(name), records, false);
  }
};

TEST(DosCommand, WaitsAndAnswersTheOutputOnOneLine) {
  CommandFixture f;
  QTemporaryDir dir;
  const QByteArray folder = dir.path().toUtf8();
  // Every line end becomes a space, including the last one, which explains the space at the end.
  EXPECT_EQ(f.Call("EXECUTEDOSCOMMAND", {S("echo a; echo b"), S(folder), S("0")}).ResultString,
            "a b ");
  // An empty third argument waits for the output just as 0 does. The command runs inside the given
  // folder.
  EXPECT_EQ(f.Call("EXECUTEDOSCOMMAND", {S("pwd"), S(folder), S("")}).ResultString,
            dir.path() + " ");
  // The text is one argument of the shell, never a part of a command line built here.
  EXPECT_EQ(f.Call("EXECUTEDOSCOMMAND", {S("echo '$(id)'"), S(folder), S("0")}).ResultString,
            "$(id) ");

  // The launched command finishes only once the test lets it: an answer before that is one
  // that did not wait, however slow the machine.
  const QString go = dir.filePath("go"), marker = dir.filePath("done");
  // Looks for the file up to 600 times, 0.05 seconds apart, so the command ends by itself after
  // about 30 seconds even if the test fails before creating it.
  const QByteArray held =
      "for i in $(seq 600); do [ -e go ] && break; sleep 0.05; done; touch done";
  EXPECT_EQ(f.Call("EXECUTEDOSCOMMAND", {S(held), S(folder), S("1")}).ResultString,
            "Dos Command launched");
  EXPECT_FALSE(QFile::exists(marker));
  // Opening for writing creates the file, and the temporary object closes it at once. The command
  // finds it by its bare name because it runs in this folder.
  QFile(go).open(QIODevice::WriteOnly);
  // Waiting here also keeps the temporary folder in place until the launched command has finished
  // with it.
  EXPECT_TRUE(zr::test::WaitUntil([&] { return QFile::exists(marker); }, 30000));
}

TEST(DosCommand, AnAbortedRunEndsTheCommand) {
  CommandFixture f;
  QTemporaryDir dir;
  const QByteArray folder = dir.path().toUtf8();
  // The program closes once the command has printed, however long a loaded machine takes.
  std::thread closer([&] {
    // Gives up after 3000 rounds of 10 ms, about 30 seconds, so the thread ends even if the file
    // never appears.
    for (int i = 0; i < 3000 && !QFile::exists(dir.filePath("printed")); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    f.run.layer.closeRequested = true;
  });
  QElapsedTimer clock;
  clock.start();
  // What was printed before the stop is still answered.
  EXPECT_EQ(
      f.Call("EXECUTEDOSCOMMAND", {S("echo early; touch printed; sleep 60"), S(folder), S("0")})
          .ResultString,
      "early ");
  closer.join();
  // The command would sleep for 60 seconds, so finishing within 30 is possible only if it was
  // ended early.
  EXPECT_LT(clock.elapsed(), 30000);
}

TEST(DosCommand, ArgumentChecks) {
  CommandFixture f;
  // The count is checked first, then each text for being empty. The messages for the empty texts
  // speak of a type, although the type given is right.
  const struct {
    std::vector<Arg> args;
    const char* errors;
  } cases[] = {
      {{S("echo"), S("/")},
       "Invalid parameters count for function call [(DosCommand, Directory : String; Threaded : "
       "Integer = 0))*//Return String]"},
      {{S(""), S("/"), S("0")},
       "Invalid parameters [DosCommand] type for function call "
       "[EXECUTEDOSCOMMAND(DosCommand, Directory : String)]"},
      {{S("echo"), S(""), S("0")},
       "Invalid parameters [Directory] type for function call "
       "[EXECUTEDOSCOMMAND(DosCommand, Directory : String)]"},
  };
  for (const auto& c : cases) {
    const TAllResultTypeExtended r = f.Call("EXECUTEDOSCOMMAND", c.args);
    EXPECT_EQ(r.Errors,
              QString("Unexpected error in function EXECUTEDOSCOMMAND. [") + c.errors + "]");
    EXPECT_FALSE(r.ResultBoolean1);
  }
}

TEST(CommandPrompt, OneConsolePerInterpreterAnsweringEveryChunk) {
  CommandFixture f;
  // The command prints nothing, so the wait of 300 ms runs out and the list is empty.
  EXPECT_EQ(f.Call("EXECUTECOMMANDPROMPT", {S("true"), I("1"), I("300")}).ResultString, "[]");
  // Square brackets in the output come back as round ones, which keeps them apart from the
  // brackets of the list itself. The chunk's key is its index, and its line end is kept as it is.
  EXPECT_EQ(f.Call("EXECUTECOMMANDPROMPT", {S("echo [x]"), I("1"), I("2000")}).ResultString,
            "[{\"0\":\"(x)\n\"}]");
  // Max already reached: no wait (a minute were it waiting), the earlier chunk again.
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(f.Call("EXECUTECOMMANDPROMPT", {S("true"), I("1"), I("60000")}).ResultString,
            "[{\"0\":\"(x)\n\"}]");
  EXPECT_LT(clock.elapsed(), 30000);
  // Three calls were made on one interpreter, and they shared a single console.
  EXPECT_EQ(f.service.consoles, 1);

  // At least one response has to be asked for; zero is refused as a parameter error.
  TAllResultTypeExtended r = f.Call("EXECUTECOMMANDPROMPT", {S("true"), I("0")});
  EXPECT_TRUE(
      r.Errors.contains("Invalid parameters [MaxResponseCount] type for function call "
                        "[EXECUTECOMMANDPROMPT(CommandText : String"));
  r = f.Call("EXECUTECOMMANDPROMPT", {S("true")});
  EXPECT_TRUE(r.Errors.contains("Invalid parameters count for function call [(CommandText"));
  // An integer argument whose text is no number gives no error here: the result is true and the
  // answer empty.
  r = f.Call("EXECUTECOMMANDPROMPT", {S("true"), I("many")});
  EXPECT_TRUE(r.ResultBoolean1);
  EXPECT_EQ(r.ResultString, "");
}

TEST(SocketInfo, OnlyStandAloneEngines) {
  FamilyFixture<HostServiceObject> f(&RegisterCommandBuiltins);
  f.run.compiler->ZRPlatform = "PF_COUNTER_DESK";
  EXPECT_TRUE(f.CallTexts("SOCKETCONNECTIONGETINFO", {"abc"})
                  .Errors.contains("is not supported on this platform"));
}

TEST(SocketInfo, KnownConnectionsGetOneEntry) {
  FamilyFixture<HostServiceObject> f(&RegisterCommandBuiltins);
  f.run.compiler->ZRPlatform = "PF_STAND_ALONE";
  SocketServerDouble server;
  server.known = {"abc", "q\"uote"};
  const auto answer = [&f](const char* id) {
    return f.CallTexts("SOCKETCONNECTIONGETINFO", {id}).ResultString;
  };
  // The session has no server yet, and that reads the same as one that is stopped.
  EXPECT_EQ(answer("abc"), R"({"Status":"False","Message":"Websocket server not running"})");
  server.Serve(f.service.session);
  EXPECT_EQ(answer("nope"), R"({"Status":"False","Message":"Connection not found"})");
  // A question about an unknown connection must not leave an entry behind.
  EXPECT_EQ(f.run.layer.connectionInfos.Count(), 0);
  // Asked twice on purpose: the second answer has to reuse the entry made by the first, so the
  // count below stays 1.
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(answer("abc"), R"({"Status":"1","Name":"abc","Value":"","Message":"Successfull"})");
  EXPECT_EQ(f.run.layer.connectionInfos.Count(), 1);
  // The quote inside the name has to be escaped, or the answer would no longer be valid JSON.
  EXPECT_EQ(answer("q\"uote"),
            R"({"Status":"1","Name":"q\"uote","Value":"","Message":"Successfull"})");
  // Nothing writes the registry but the reader: the setter keeps the first result.
  const TAllResultTypeExtended set = f.CallTexts("SOCKETCONNECTIONSETINFO", {"abc", "data"});
  EXPECT_TRUE(set.ResultBoolean1);
  EXPECT_EQ(set.ResultString, "");
  // The value is still empty, so the data passed to the setter was not stored even though the call
  // returned true.
  EXPECT_EQ(answer("abc"), R"({"Status":"1","Name":"abc","Value":"","Message":"Successfull"})");
  // The server's state is checked before the registry, so a connection that already has an entry
  // is not answered from it.
  server.running = false;
  EXPECT_EQ(answer("abc"), R"({"Status":"False","Message":"Websocket server not running"})");
  // The server is still stopped here, yet the count error is given, so the arguments are checked
  // first.
  EXPECT_TRUE(f.CallTexts("SOCKETCONNECTIONGETINFO", {"abc", "x"})
                  .Errors.contains("Invalid parameters count for function call "
                                   "[SOCKETCONNECTIONGETINFO(SocketID : String)]"));
}

}  // namespace
}  // namespace zr::builtins::test
