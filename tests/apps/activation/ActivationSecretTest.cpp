// The financial code of an activation reaches the platform and nothing
// else: no log line, no cache file, no answer from the cache.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>

#include "apps/activation/ActivationRequests.h"
#include "apps/common/OperationReply.h"
#include "core/login/Login.h"
#include "platform/log/Log.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/TempDataDir.h"

namespace zr::apps {
namespace {

// Sends a marked code, 54321, through real activation requests to the simulator, then searches
// every place where it could have been left behind. The fixture collects the title and text of
// each log entry through its own sink and gives the test a temporary data folder. The test must
// send, fail and save state first, since the search of lines and files proves something only after
// those steps have run.
class ActivationSecretTest : public test::AppsSimTest {
 protected:
  void SetUp() override {
    AppsSimTest::SetUp();
    // The active host is read before Initialise and set again after it, so the requests keep going
    // to the host the base fixture chose.
    const QString host = core::Login().ActiveHost();
    core::Login().Initialise();
    core::Login().SetActiveHost(host);
    test::SetDemoIdentity();
    log::SetSink([this](const log::LogEntry& e) { logLines << e.title + " " + e.text; });
  }
  void TearDown() override {
    // The sink captures this fixture, so it is removed before the fixture's members go.
    log::SetSink({});
    core::Login().UserConnected = false;
    AppsSimTest::TearDown();
  }
  test::TempDataDir dataDir;
  QStringList logLines;
};

TEST_F(ActivationSecretTest, ThePinIsNeverLoggedKeptOrReplayed) {
  TActivationChoice choice{1001, 5101, 1, "500", "30", "XAF", "71", "100", "50", "", "54321"};
  core::TServerObject server{core::SessionRequestContext()};
  EXPECT_EQ(ReadOperationReply(RequestActivate(server, choice)).Message, "Wrong code");
  Sim().SetFault(sim::Fault::Http500);
  EXPECT_FALSE(RequestActivate(server, choice));
  core::Login().AutoRestoreMode = true;
  EXPECT_FALSE(RequestActivate(server, choice));  // sent, not answered from a cache
  // The wrong code, the server error and the repeat in restore mode each reached the simulator:
  // three presses, three requests.
  EXPECT_EQ(RequestsOf(kActivateCommand).size(), 3u);
  core::Login().UserConnected = true;
  core::Login().AutoLoginEnabled = 1;
  core::Login().TimerSaveStateTimer();
  core::Login().WritePertinentCache();
  // Without a single log line the loop below would pass without checking anything.
  EXPECT_FALSE(logLines.isEmpty());
  for (const QString& line : logLines) EXPECT_FALSE(line.contains("54321")) << line.toStdString();
  QDirIterator files(dataDir.path(), QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("54321")) << file.fileName().toStdString();
  }
}

}  // namespace
}  // namespace zr::apps
