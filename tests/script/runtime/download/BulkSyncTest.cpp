// The bulk synchronisation without a database: payloads into the cache and the script files.
#include <QFile>

#include "tests/script/runtime/download/DownloadFixture.h"
#include "tests/support/WaitUntil.h"

namespace zr::runtime::test {
namespace {

// Runs the bulk download against a simulated script server and checks what it does to the script
// cache, the log and the files on disk. The fixture starts the simulator on this data and then
// seeds three cached entries, two with a stamp that differs from the server's and one with the
// same stamp. A test then triggers the exchange, either directly through Bulk() or through the
// layer's own task, and compares the cached texts with the seeded "old text".
const QByteArray kData = R"({
  "scripts": {
    "600001": {"ScriptIDKey": "k1", "ScriptName": "One", "FileType": "1", "FolderID": "f",
               "LastUpdateDateTime": "new", "ScriptText": "say \"hi\""},
    "600002": {"ScriptIDKey": "k2", "ScriptName": "Two", "LastUpdateDateTime": "new",
               "ScriptText": "two"},
    "600003": {"ScriptIDKey": "k3", "ScriptName": "Three", "FileType": "0",
               "LastUpdateDateTime": "same", "ScriptText": "three"}
  },
  "bulk": {"Status": "True", "ResponsesNames": "One,Two", "Scripts": ["600001", "600002", "600003"]}
})";

// Seeds one cache entry with a recognisable old text, so a test can tell a replaced entry from an
// untouched one. ScriptIDKey stays unset, which is why the expected request carries ",,": three
// empty keys joined by commas.
void Hold(TMultipurposeLayer& layer, const char* id, const char* stamp) {
  TZRScript script;
  script.ServiceID = QStringLiteral("ZRAppCmdsManager");
  script.ScriptID = QString::fromLatin1(id);
  script.ScriptName = QStringLiteral("old");
  script.ScriptText = QStringLiteral("old text");
  script.LastUpdateDateTime = QString::fromLatin1(stamp);
  script.FileType = QStringLiteral("0");
  layer.Scripts.AddZRScript(script);
}

class BulkSync : public DownloadFixture {
 protected:
  void SetUp() override {
    // The base SetUp must come first: it creates the layer that Hold fills.
    DownloadFixture::SetUp();
    StartSim(kData);
    config.DocumentRoot = dir.filePath(QStringLiteral("www"));
    Hold(*layer, "600001", "old");
    Hold(*layer, "600002", "old");
    Hold(*layer, "600003", "same");
  }
};

TEST_F(BulkSync, ChangedScriptsReplaceTheCachedOnesInOneExchange) {
  const interp::TAllResultTypeExtended result = Bulk();
  EXPECT_TRUE(result.ResultBoolean);
  const auto requests = sim->Requests();
  ASSERT_EQ(requests.size(), 1u);
  // The held entries are joined member by member, so the stamps give "old,old,same". Just the
  // start and the end of the body are compared, which leaves the value of ClientVersion open.
  EXPECT_TRUE(requests[0].rawBody.startsWith(QStringLiteral(
      R"({"ScriptID":"600001,600002,600003","ScriptIDKey":",,","LastUpdateTime":"old,old,same",)"
      R"("WithFolder":"0,0,0","FullDownload":"11","ClientVersion":)")))
      << requests[0].rawBody.toStdString();
  EXPECT_TRUE(requests[0].rawBody.endsWith(
      QStringLiteral(R"("LastDataBaseSynchID":"0","LastLanguageSynchID":"0"})")));
  // The protocol's double-quote marker is a double quote again.
  EXPECT_EQ(CachedText(QStringLiteral("600001")), QStringLiteral("say \"hi\""));
  EXPECT_EQ(CachedText(QStringLiteral("600002")), QStringLiteral("two"));
  // 600003 was held with the stamp "same", equal to the server's, so its text stays although the
  // data lists it under "Scripts".
  EXPECT_EQ(CachedText(QStringLiteral("600003")), QStringLiteral("old text"));
  // The cached entry keeps its service.
  EXPECT_EQ(
      layer->Scripts.Script(layer->Scripts.GetZRScriptIndex(QStringLiteral("600002"))).ServiceID,
      QStringLiteral("ZRAppCmdsManager"));
  EXPECT_TRUE(
      Logged(QStringLiteral("Scripts Updated [2]"), QStringLiteral("One,Two (600001,600002)")));
  // A payload without "FileType" takes the one before it: "Two" is a page as well.
  EXPECT_TRUE(QFile::exists(config.DocumentRoot + QStringLiteral("/ZRApps/f/One.html")));
  EXPECT_TRUE(QFile::exists(config.DocumentRoot + QStringLiteral("/ZRApps/f/Two.html")));
  // Every bulk script gets its file, whatever its type.
  EXPECT_TRUE(QFile::exists(layer->State().LOCAL_APPDATA + QStringLiteral("/V2/600001.zrs")));
}

TEST_F(BulkSync, RefusedReplyKeepsTheCache) {
  // This replaces the simulator started in SetUp and points the config at the new port; the three
  // held entries stay cached.
  StartSim(R"({"scripts": {}, "bulk": {"Status": "False"}})");
  Bulk();
  EXPECT_EQ(CachedText(QStringLiteral("600001")), QStringLiteral("old text"));
  EXPECT_TRUE(
      Logged(QStringLiteral("ScriptDownLoad2"),
             QStringLiteral("Bulk Script downloaded extraction failed [600001,600002,600003][")));
}

TEST_F(BulkSync, TheLayersTaskRunsTheDownloadRoad) {
  layer->SetBulkScriptSync(MakeBulkScriptSync(*layer, config));
  layer->ZRScriptDownload2();
  // The result is polled for rather than expected on return. NewLayer stopped TimerLoadZRScripts,
  // so finding it active shows that it was started again.
  EXPECT_TRUE(zr::test::WaitUntil([&] { return CachedText(QStringLiteral("600002")) == u"two"; }));
  // The task has handed back: the timer runs again.
  EXPECT_TRUE(zr::test::WaitUntil([&] { return layer->TimerLoadZRScripts.isActive(); }));
}

}  // namespace
}  // namespace zr::runtime::test
