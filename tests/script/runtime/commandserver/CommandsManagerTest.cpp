// The log window: the mirror with "Log" and "All", floods of lines, the handler's refresh.
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QThread>
#include <thread>

#include "script/runtime/commandserver/windows/CommandsManager.h"
#include "tests/script/runtime/download/DownloadFixture.h"
#include "tests/support/WaitUntil.h"

namespace zr::runtime::test {
namespace {

// Drives the TCommandsManager window with the fixture's layer and a simulated server that is given
// kData. The tests cover log entries copied to the memo, the start of the command server, the
// fetch of the handler script and a flood of lines from another thread. SetUp stops the script
// timer, so the tests call its handler themselves and decide when a round happens. Memo flushes
// pending lines before it reads the text, or the latest ones could be missing.
const QByteArray kData = R"({"scripts": {"241487": {"ScriptIDKey": "e71a5f2d",
  "ScriptName": "Handler", "FileType": "0", "ScriptText": "VAR RESULT : STRING;"}}})";

class CommandsManagerWindow : public DownloadFixture {
 protected:
  void SetUp() override {
    DownloadFixture::SetUp();
    StartSim(kData);
    TCommandsManagerDeps deps;
    deps.Layer = [this] { return layer.get(); };
    deps.DownloadConfig = config;
    deps.AttachSessionLog = false;
    window = std::make_unique<TCommandsManager>(deps);
    window->TimerLoadZRScripts.stop();
  }
  // The window goes first, while the layer that its callback reads is still there.
  void TearDown() override { window.reset(); }
  QString Memo() {
    window->FlushLines();
    return window->MemoLogs()->toPlainText();
  }
  std::unique_ptr<TCommandsManager> window;
};

TEST_F(CommandsManagerWindow, LogAndAllShowEachNewEntryOnce) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Form2"));
  // Logged before the box is ticked. The timer call below passes over it, so ticking the box later
  // does not bring it back.
  layer->LogObjectAdd(QStringLiteral("before"), QStringLiteral("not shown"), 0, 1);
  window->TimerLoadZRScriptsTimer();
  window->CheckBoxDebug()->setChecked(true);
  window->findChild<QRadioButton*>(QStringLiteral("RadioButtonLevelAll"))->setChecked(true);
  layer->LogObjectAdd(QStringLiteral("cat"), QStringLiteral("text"), 0, 1);
  window->TimerLoadZRScriptsTimer();
  // The second call finds nothing new; a mirror that read the log again would show the line twice.
  window->TimerLoadZRScriptsTimer();
  const QString memo = Memo();
  EXPECT_FALSE(memo.contains(QStringLiteral("not shown")));
  const QRegularExpression line(QStringLiteral("^.+ : Importance \\[0\\] -:- cat -:- text$"),
                                QRegularExpression::MultilineOption);
  EXPECT_EQ(memo.count(line), 1) << memo.toStdString();
}

TEST_F(CommandsManagerWindow, StartsListeningOnceAndFetchesTheHandler) {
  ASSERT_TRUE(zr::test::WaitUntil([&] { return window->Server().Listening(); }, 5000));
  const int port = window->Server().Port();
  // A second start must keep the port already drawn.
  window->TimerStartTimer();
  EXPECT_EQ(window->Server().Port(), port);
  window->TimerLoadZRScriptsTimer();
  ASSERT_TRUE(zr::test::WaitUntil(
      [&] { return !window->Server().CmdManagerScriptText().isEmpty(); }, 5000));
  EXPECT_EQ(window->Server().CmdManagerScriptText(), QStringLiteral("VAR RESULT : STRING;"));
  EXPECT_TRUE(
      sim->Requests().at(0).rawBody.contains(QStringLiteral(R"("ScriptIDKey":"e71a5f2d")")));
  // SetUp stopped this timer, so finding it active shows that the window starts it again after the
  // fetch.
  EXPECT_TRUE(zr::test::WaitUntil([&] { return window->TimerLoadZRScripts.isActive(); }, 5000));
  EXPECT_TRUE(Memo().contains(QStringLiteral("Script downloaded : [ID:241487] - [Length:20]")));
}

TEST_F(CommandsManagerWindow, AFloodOfLinesNeverFreezesTheWindow) {
  window->resize(576, 599);
  window->show();
  std::atomic<bool> done{false};
  std::thread writer([&] {
    // Lines are added from a second thread while the main thread runs the window's events.
    for (int i = 0; i < 200000; ++i) window->AddLine(QStringLiteral("flood line %1").arg(i));
    done = true;
  });
  QElapsedTimer gap;
  qint64 longest = 0;
  while (!done) {
    gap.start();
    // The 50 ms only limit how long further events are taken. One slow handler can run past them,
    // and that is what the gap measures.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    longest = std::max(longest, gap.elapsed());
  }
  writer.join();
  // A few more rounds catch updates that fall due after the writer has ended. The sleep counts
  // towards the gap too.
  for (int i = 0; i < 5; ++i) {
    gap.start();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(TCommandsManager::kFlushIntervalMs);
    longest = std::max(longest, gap.elapsed());
  }
  // Brings out what is still pending, so that the last line can be checked.
  window->FlushLines();
  EXPECT_LT(longest, 1000);
  EXPECT_LE(window->MemoLogs()->blockCount(), TCommandsManager::kMaxMemoLines);
  // The newest lines are the ones kept.
  EXPECT_TRUE(window->MemoLogs()->toPlainText().contains(QStringLiteral("flood line 199999\n")) ||
              window->MemoLogs()->toPlainText().endsWith(QStringLiteral("flood line 199999")));
  if (const QByteArray shot = qgetenv("ZR_SHOT_DIR"); !shot.isEmpty())
    window->grab().save(QString::fromLocal8Bit(shot) + QStringLiteral("/commands-manager.png"));
}

}  // namespace
}  // namespace zr::runtime::test
