// One script's download against the simulator's script server: request, cache, script file.
#include <QFile>

#include "script/runtime/download/ScriptFile.h"
#include "tests/script/runtime/download/DownloadFixture.h"

namespace zr::runtime::test {
namespace {

// Downloads single scripts from a simulated server and checks the request, the cached text and the
// file that results. A test asks for one identifier with its key; an accepted reply fills the
// cache and, depending on file type and service, also leaves a script file or a page below the
// document root. A new layer on the same folder can then take the script file instead of asking
// the server. Refused and failed downloads are followed through the result, the log and the
// absence of files.
const QByteArray kData = R"({
  "scripts": {
    "241487": {"ScriptIDKey": "e71a5f2d", "ScriptName": "Handler", "FileType": "0",
               "LastUpdateDateTime": "2026-01-02 10:00:00",
               "ScriptText": "VAR RESULT : STRING;\r\nRESULT := 'a \"b\" c';"},
    "500100": {"ScriptIDKey": "500100", "ScriptName": "Point", "FileType": "0",
               "ScriptText": "ignored",
               "Fields": {"NEng": "500100", "StaticText": "RESULT := 'point';"}},
    "500200": {"ScriptIDKey": "k", "ScriptName": "../../evil", "FileType": "1",
               "FolderID": "app", "ScriptText": "<html></html>"},
    "500300": {"ScriptIDKey": "k", "ScriptName": "index", "FileType": "1",
               "FolderID": "shop", "ScriptText": "<p>shop</p>"}
  }
})";

class ScriptDownload : public DownloadFixture {
 protected:
  void SetUp() override {
    DownloadFixture::SetUp();
    StartSim(kData);
  }
  // This path must match the one the download writes to, otherwise the checks for an absent file
  // would pass without testing anything.
  QString ScriptFile(const QString& id) const {
    return layer->State().LOCAL_APPDATA + QStringLiteral("/V2/") + id + QStringLiteral(".zrs");
  }
};

// Follows one script through three stages: fetched from the server, read from its file by a new
// layer, and fetched again once a byte of that file differs.
TEST_F(ScriptDownload, RequestMembersInOrderAndTheScriptIsCachedAndFiled) {
  const interp::TAllResultTypeExtended result = Download(
      QStringLiteral("ZRAppCmdsManager"), QStringLiteral("241487"), QStringLiteral("e71a5f2d"));
  EXPECT_TRUE(result.ResultBoolean);
  EXPECT_EQ(result.ResultString, QStringLiteral("Added Handler"));
  EXPECT_EQ(CachedText(QStringLiteral("241487")),
            QStringLiteral("VAR RESULT : STRING;\r\nRESULT := 'a \"b\" c';"));
  const auto requests = sim->Requests();
  ASSERT_EQ(requests.size(), 1u);
  // The whole body is compared, so the order of the members counts. LastUpdateTime is empty
  // because nothing is cached yet.
  EXPECT_EQ(requests[0].rawBody,
            QStringLiteral(R"({"ScriptID":"241487","ScriptIDKey":"e71a5f2d","LastUpdateTime":"",)"
                           R"("FullDownload":"01"})"));
  EXPECT_TRUE(QFile::exists(ScriptFile(QStringLiteral("241487"))));

  // A fresh process takes the file without asking; a changed byte makes it ask again.
  layer = NewLayer();
  // The simulator outlives the layer and still holds the first request, which would hide whether
  // the new layer sent one.
  sim->ClearRequests();
  Download(QStringLiteral("ZRAppCmdsManager"), QStringLiteral("241487"),
           QStringLiteral("e71a5f2d"));
  EXPECT_TRUE(sim->Requests().empty());
  EXPECT_TRUE(CachedText(QStringLiteral("241487")).startsWith(QStringLiteral("VAR RESULT")));

  // A script held in memory asks the server in any case, so it takes another new layer to show
  // that the changed file caused the request.
  layer = NewLayer();
  QFile file(ScriptFile(QStringLiteral("241487")));
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  QByteArray bytes = file.readAll();
  // The new byte differs from the old one whatever that was: 'A' becomes 'B', and any other value
  // becomes 'A'.
  bytes[5] = bytes[5] == 'A' ? 'B' : 'A';
  // readAll left the position at the end of the file. Without the seek the changed bytes would be
  // appended and the original ones would stay in front.
  file.seek(0);
  file.write(bytes);
  file.close();
  Download(QStringLiteral("ZRAppCmdsManager"), QStringLiteral("241487"),
           QStringLiteral("e71a5f2d"));
  // The list was cleared before the second layer's download, which sent nothing, so this one
  // request belongs to the third layer.
  EXPECT_EQ(sim->Requests().size(), 1u);
  EXPECT_EQ(CachedText(QStringLiteral("241487")),
            QStringLiteral("VAR RESULT : STRING;\r\nRESULT := 'a \"b\" c';"));
}

// A script already in memory does not save the exchange, unlike one that a fresh layer finds in a
// file. Both calls therefore reach the server.
TEST_F(ScriptDownload, CachedScriptAlwaysAsksTheServer) {
  Download(QStringLiteral("x"), QStringLiteral("241487"), QStringLiteral("e71a5f2d"));
  Download(QStringLiteral("x"), QStringLiteral("241487"), QStringLiteral("e71a5f2d"));
  EXPECT_EQ(sim->Requests().size(), 2u);
  // The cached stamp goes with the second request.
  EXPECT_TRUE(sim->Requests()[1].rawBody.contains(
      QStringLiteral(R"("LastUpdateTime":"2026-01-02 10:00:00")")));
}

TEST_F(ScriptDownload, WrongKeyIsRefusedAndNothingIsKept) {
  const interp::TAllResultTypeExtended result =
      Download(QStringLiteral("x"), QStringLiteral("241487"), QStringLiteral("00000000"));
  EXPECT_TRUE(result.ResultBoolean);  // the exchange itself worked
  EXPECT_EQ(CachedText(QStringLiteral("241487")), QStringLiteral("<none>"));
  EXPECT_TRUE(Logged(QStringLiteral("ScriptDownLoad1"),
                     QStringLiteral("Script downloaded extraction failed [241487][")));
  EXPECT_FALSE(QFile::exists(ScriptFile(QStringLiteral("241487"))));
}

// Both texts count as no script. The result is false and no request is sent, whereas a wrong key
// still completes the exchange and gives true.
TEST_F(ScriptDownload, EmptyOrZeroIdentifierDoesNothing) {
  for (const char* id : {"", "0"}) {
    EXPECT_FALSE(Download(QStringLiteral("x"), QString::fromLatin1(id), QString()).ResultBoolean);
  }
  EXPECT_TRUE(sim->Requests().empty());
}

TEST_F(ScriptDownload, EveryEndpointDownGivesTheFailureText) {
  // Of the configured endpoints only the proxy leads to the simulator; StartSim already points the
  // other hosts at port 1, where nothing listens. Moving the proxy there too leaves no endpoint
  // that answers.
  config.ZRSUpdateProxyPort = QStringLiteral("1");
  const interp::TAllResultTypeExtended result =
      Download(QStringLiteral("x"), QStringLiteral("241487"), QStringLiteral("e71a5f2d"));
  EXPECT_FALSE(result.ResultBoolean);
  EXPECT_TRUE(result.ResultString.startsWith(QStringLiteral(
      "Could not synchronize ScriptID (241487). Check internet connection or gateway to "
      "127.0.0.1. [")))
      << result.ResultString.toStdString();
  EXPECT_TRUE(Logged(QStringLiteral("ScriptDownLoad"),
                     QStringLiteral("Could not connect to Proxy update server (127.0.0.1:1)")));
  EXPECT_TRUE(Logged(QStringLiteral("ScriptDownLoad2"), QStringLiteral("Could not synchronize")));
}

// The data gives 500100 both a ScriptText, "ignored", and a StaticText field. For the AccessPoint
// service the cached text comes from the field. The request also differs: FullDownload is "1" here
// and "01" for an ordinary script.
TEST_F(ScriptDownload, AccessPointWithoutDatabaseKeepsItsStaticTextInMemory) {
  Download(QStringLiteral("AccessPoint"), QStringLiteral("500100"), QStringLiteral("500100"));
  EXPECT_EQ(CachedText(QStringLiteral("500100")), QStringLiteral("RESULT := 'point';"));
  EXPECT_TRUE(Logged(QStringLiteral("ScriptDownLoad"),
                     QStringLiteral("Saving as memory script ONLY [500100]")));
  EXPECT_TRUE(sim->Requests()[0].rawBody.contains(QStringLiteral(R"("FullDownload":"1")")));
}

TEST_F(ScriptDownload, AppletFilesStayInsideTheDocumentRoot) {
  // Set before the download, because the config is handed over when the job is built.
  config.DocumentRoot = dir.filePath(QStringLiteral("www"));
  Download(QStringLiteral("x"), QStringLiteral("500300"), QStringLiteral("k"));
  // The path is made of the document root, ZRApps, the FolderID, the script name and the extension
  // for the file type: "shop", "index" and type "1" give /ZRApps/shop/index.html.
  QFile page(config.DocumentRoot + QStringLiteral("/ZRApps/shop/index.html"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  // The file ends with a CR LF that the script text in the data does not have.
  EXPECT_EQ(page.readAll(), QByteArray("<p>shop</p>\r\n"));
  // No script file for a page.
  EXPECT_FALSE(QFile::exists(ScriptFile(QStringLiteral("500300"))));

  Download(QStringLiteral("x"), QStringLiteral("500200"), QStringLiteral("k"));
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("evil.html"))));
  // The name "../../evil" contains path separators, so no page is written under it and the refusal
  // goes to the log.
  EXPECT_TRUE(Logged(QStringLiteral("ScriptDownLoad script file exception"),
                     QStringLiteral("Refused file name")));
}

}  // namespace
}  // namespace zr::runtime::test
