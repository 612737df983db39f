// Console commands, consoles with their own pipes, and ending a process by name.
#include <gtest/gtest.h>
#include <sys/prctl.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/process/CommandPrompt.h"
#include "platform/process/ConsoleCommands.h"
#include "tests/support/WaitUntil.h"

namespace zr::process {
namespace {

// Runs real shell commands, consoles and copies of /bin/sleep to check the process helpers.
// GetDosOutput returns a command's whole output at once, whereas TCommandPrompt reports through
// callbacks, which Console gathers and the test waits for. KillProcess goes by name, so its tests
// build names from their own process id and cannot hit a stranger.
TEST(GetDosOutputTest, MergedOutputOnOneLine) {
  QTemporaryDir work;
  QFile marker(work.filePath("here.txt"));
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.close();
  struct Case {
    const char* command;
    const char* output;
  };
  // Each line end turns into one blank, the last included; NUL and carriage return vanish, so x,
  // NUL, y, CR LF, z gives "xy z". Error output is merged in. The ls case proves the working
  // folder, the $0 case that /bin/sh runs the command.
  const Case cases[] = {
      {"echo a&&echo b", "a b "},
      {"printf 'x\\000y\\r\\nz'", "xy z"},
      {"echo err 1>&2; echo out", "err out "},
      {"ls", "here.txt "},
      {"echo \"$0\" | tr -d /", "binsh "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(GetDosOutput(QString::fromUtf8(c.command), work.path()), QString::fromUtf8(c.output));
  }
  EXPECT_EQ(GetDosOutput("echo a", work.filePath("missing-folder")), "");
}

struct Console {
  TCommandPrompt prompt;
  QString read;
  QStringList errors;
  QStringList written;
  // The callbacks hold this, so a Console must stay where it was built.
  Console() {
    prompt.FOnReadCommandPrompt = [this](const QString& text) { read += text; };
    prompt.FOnError = [this](const QString& text) { errors << text; };
    prompt.FOnWriteCommandPrompt = [this](const QString& text) { written << text; };
  }
};

TEST(CommandPromptTest, EachConsoleReadsOnlyItsOwnOutput) {
  Console one, two;
  one.prompt.Start();
  two.prompt.Start();
  EXPECT_FALSE(one.prompt.ThreadDone);
  // The second Start only reports an error; the running console goes on, as the next commands
  // show.
  one.prompt.Start();
  EXPECT_EQ(one.errors, QStringList{"Start Error: Thread already running!"});
  one.prompt.cmdWriteln("echo first");
  two.prompt.cmdWriteln("echo second; echo oops 1>&2");
  EXPECT_EQ(one.written, QStringList{"echo first"});
  ASSERT_TRUE(zr::test::WaitUntil([&] {
    return one.read.contains("first") && two.read.contains("second") && two.read.contains("oops");
  }));
  // Only the output arrives: neither the command nor a shell prompt is echoed.
  EXPECT_EQ(one.read, "first\n");
  EXPECT_FALSE(two.read.contains("first"));
  one.prompt.Stop();
  EXPECT_TRUE(one.prompt.ThreadDone);
}

TEST(KillProcessTest, EndsOneOfTwoProcessesOfThatName) {
  QTemporaryDir dir;
  // A name of our own, so that no other process of the machine can match.
  const QString name = QStringLiteral("zrkt") + QString::number(QCoreApplication::applicationPid());
  const QString program = dir.filePath(name);
  ASSERT_TRUE(QFile::copy("/bin/sleep", program));
  QProcess first, second;
  for (QProcess* p : {&first, &second}) {
    p->start(program, {"30"});
    ASSERT_TRUE(p->waitForStarted());
  }
  // The capitals show that the name is matched without regard to case.
  EXPECT_TRUE(KillProcess(name.toUpper()));
  ASSERT_TRUE(zr::test::WaitUntil([&] {
    return first.state() == QProcess::NotRunning || second.state() == QProcess::NotRunning;
  }));
  // Lets a second exit show up, if there was one, before the check that exactly one process ended.
  QCoreApplication::processEvents();
  EXPECT_NE(first.state() == QProcess::NotRunning, second.state() == QProcess::NotRunning);
  EXPECT_TRUE(KillProcess(name));
  ASSERT_TRUE(zr::test::WaitUntil([&] {
    return first.state() == QProcess::NotRunning && second.state() == QProcess::NotRunning;
  }));
  // Nothing of that name is left, which gives false.
  EXPECT_FALSE(KillProcess(name));
}

TEST(KillProcessTest, NeverEndsThisProcess) {
  // Our own short name made unique, so only this process carries it.
  const QByteArray name =
      "zrself" + QByteArray::number(QCoreApplication::applicationPid() % 100000);
  // Room for the 16 bytes PR_GET_NAME may write, its closing NUL included; the name is put back
  // afterwards for later tests.
  char saved[16] = {};
  ::prctl(PR_GET_NAME, saved);
  ::prctl(PR_SET_NAME, name.constData());
  // This process is the only match, so false means it was passed over, again with the case
  // ignored.
  EXPECT_FALSE(KillProcess(QString::fromLatin1(name).toUpper()));
  ::prctl(PR_SET_NAME, saved);
}

}  // namespace
}  // namespace zr::process
