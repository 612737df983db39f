// The simulator's image host and rules that answer a limited number of times.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/http/HttpGet.h"
#include "tests/tools/SimTestSupport.h"
#include "tools/platform-sim/CommandRules.h"
#include "tools/platform-sim/PicturesRoute.h"

namespace zr::sim {
namespace {

// Tests three layers of the simulator: the parsing of rules and picture settings, the picture
// route inside a running simulator, and the finished program with its demo data. The fixture
// writes one small picture into a temporary folder and registers the route with settings it keeps
// sharing, so a test can change them afterwards. Get fetches over real HTTP and joins host and
// path as they are, so the path must begin with a slash.
http::HttpGetResult Get(const QString& hostPort, const QString& path) {
  http::HttpGetRequest request;
  request.Url = QStringLiteral("http://%1%2").arg(hostPort, path).toUtf8();
  return http::HttpGet(request);
}

TEST(CommandRuleTimes, AnswersItsFirstMatchesThenFallsThrough) {
  const auto table = ParseCommandTable(R"({"commands": {"CMD": [
      {"reply": ["first"], "times": 2}, {"reply": ["then"]}]}})");
  ASSERT_TRUE(table);
  // The matches are counted across calls on the same rules, so the order of the three lookups
  // matters: the first two use up "times": 2, and the third passes on to the next rule.
  const auto& rules = table->value("CMD");
  EXPECT_EQ(FindReply(rules, {}), QStringList{"first"});
  EXPECT_EQ(FindReply(rules, {}), QStringList{"first"});
  EXPECT_EQ(FindReply(rules, {}), QStringList{"then"});
  QString error;
  // A negative count and a count written as text are both refused; neither is read as "no limit".
  EXPECT_FALSE(ParseCommandTable(R"({"commands": {"CMD": [{"reply": [], "times": -1}]}})", &error));
  EXPECT_FALSE(
      ParseCommandTable(R"({"commands": {"CMD": [{"reply": [], "times": "2"}]}})", &error));
}

TEST(PicturesSection, OptionalFolderBesideTheDataFile) {
  // The result has two levels. Without a pictures section the outer one is empty; with a section
  // that lacks its folder the outer one is set and the inner one is empty, so a caller can tell
  // "not wanted" from "wrong".
  EXPECT_FALSE(ParsePicturesSection(R"({"commands": {}})", "/data"));
  const auto bad = ParsePicturesSection(R"({"pictures": {"delayMs": 5}})", "/data");
  ASSERT_TRUE(bad);
  EXPECT_FALSE(*bad);
  const auto good =
      ParsePicturesSection(R"({"pictures": {"folder": "pics", "delayMs": 5}})", "/data");
  ASSERT_TRUE(good && *good);
  // A relative folder is resolved against the directory passed in: "pics" with "/data" gives
  // "/data/pics".
  EXPECT_EQ((*good)->folder, "/data/pics");
  EXPECT_EQ((*good)->delayMs, 5);
}

class PicturesRouteTest : public test::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    QDir(folder.path()).mkpath("Accounts");
    QFile picture(folder.filePath("Accounts/Account_1_Thumb2.JPG"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write("JPEGDATA");
    picture.close();
    settings->folder = folder.path();
    // The route receives the shared pointer and not a copy of the settings, which is why the delay
    // test can set delayMs after this registration.
    Sim().AddGetRoute(kPicturesRoutePrefix, MakePicturesRoute(settings));
  }
  QTemporaryDir folder;
  std::shared_ptr<PicturesSettings> settings = std::make_shared<PicturesSettings>();
};

TEST_F(PicturesRouteTest, ServesFilesBelowTheFolderOnlyAndLogsEachGet) {
  struct Case {
    const char* path;
    bool ok;
  };
  // One existing file, one missing file, one path that climbs with percent-encoded dots (out of
  // Accounts, then out of the folder), and the bare prefix with no file name. Only the first may
  // succeed.
  const Case cases[] = {
      {"/zandorel/Pictures/Accounts/Account_1_Thumb2.JPG", true},
      {"/zandorel/Pictures/Accounts/Account_2_Thumb2.JPG", false},
      {"/zandorel/Pictures/Accounts/%2E%2E/%2E%2E/etc/passwd", false},
      {"/zandorel/Pictures/", false},
  };
  for (const Case& c : cases) {
    const auto got = Get(Sim().HostPort(), c.path);
    EXPECT_EQ(got.Ok, c.ok) << c.path;
    if (c.ok) {
      EXPECT_EQ(got.Body, "JPEGDATA");
    }
  }
  const auto requests = Sim().Requests();
  // Refused requests are logged too, so four cases give four entries. The log is copied before the
  // request to /elsewhere below, which would otherwise change the count.
  ASSERT_EQ(requests.size(), std::size(cases));
  for (const auto& request : requests) EXPECT_EQ(request.command, "GET");
  EXPECT_FALSE(Get(Sim().HostPort(), "/elsewhere/x.JPG").Ok);
}

TEST_F(PicturesRouteTest, TheDelaySwitchSlowsEachAnswer) {
  settings->delayMs = 200;
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(Get(Sim().HostPort(), "/zandorel/Pictures/Accounts/Account_1_Thumb2.JPG").Ok);
  EXPECT_GE(clock.elapsed(), 200);
}

TEST(PicturesProgram, TheDemoDataServesItsPictures) {
  test::EnsureDevDeployment();
  QProcess program;
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.start(QCoreApplication::applicationDirPath() + "/zr-platform-sim",
                {"--port", "0", "--data", ZR_SIM_DEMO_DATA});
  ASSERT_TRUE(program.waitForStarted(10000));
  ASSERT_TRUE(program.waitForReadyRead(10000));
  const QString first = QString::fromUtf8(program.readLine()).trimmed();
  // Port 0 lets the system choose a free port, so the address has to be taken from the first line
  // the program prints.
  const QString host = first.mid(first.indexOf("127.0.0.1:"));
  const auto got = Get(host, "/zandorel/Pictures/Accounts/Account_1001_Thumb2_77.JPG");
  program.terminate();
  program.waitForFinished(5000);
  EXPECT_TRUE(got.Ok);
  // A JPEG file starts with these two bytes, so a text or an error page sent with a success status
  // would still fail.
  EXPECT_TRUE(got.Body.startsWith("\xFF\xD8"));
}

}  // namespace
}  // namespace zr::sim
