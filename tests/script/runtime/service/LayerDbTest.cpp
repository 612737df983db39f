// The layer's own database: after-connect, translations, blacklists and the session destroyer.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include "script/interpreter/Compiler.h"
#include "script/runtime/layer/MultipurposeLayer.h"
#include "tests/db/TestDatabase.h"

namespace zr::runtime {

using test::TestConnectionText;

namespace {

class LayerDb : public test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    // A skip or fatal failure in the base only returns from the base's SetUp, so it must be asked
    // for here; otherwise a layer would be built without a usable database.
    if (IsSkipped() || HasFatalFailure()) return;
    // The bulk synchronisation tests reset the same synchronisation parameters.
    ASSERT_TRUE(test::HoldTestLock(db, QStringLiteral("zr_synch_parameters")));
    ASSERT_TRUE(dir.isValid());
    TLayerEnvironment env;
    env.ExecutableName = "scriptbox";  // a translating role without a server-role file
    env.DataFolder = dir.filePath("data");
    env.DocumentsFolder = dir.filePath("docs");
    env.ConfigFolder = dir.filePath("config");
    layer = std::make_unique<TMultipurposeLayer>(env);
    layer->Start();
    // The tests call the timers' work themselves; a timer firing in between could change the
    // lists, rows and log entries they compare.
    layer->TimerBlackListUpadate.stop();
    layer->TimerLoadZRScripts.stop();
    layer->TimerSessionDestroyer.stop();
  }
  void TearDown() override {
    // The layer goes first, while the fixture's database is still set up.
    layer.reset();
    TestDatabaseFixture::TearDown();
  }
  // The assertion ends only this helper: a failed statement marks the test as failed, but the
  // test's next line still runs.
  void Exec(const QString& text) {
    QSqlQuery query(db);
    ASSERT_TRUE(query.exec(text)) << query.lastError().text().toStdString();
  }
  // Gives the first column of the first row. When there is no row it returns a marker text, so a
  // missing row cannot pass for an empty value.
  QString One(const QString& text) {
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(text)) << query.lastError().text().toStdString();
    return query.next() ? query.value(0).toString() : QStringLiteral("<none>");
  }
  // All three texts must match one entry exactly. Setting ZR_DUMP_LOGS prints every entry first,
  // which helps when a wording differs.
  bool Logged(const QString& category, const QString& text, const QString& colour) {
    if (getenv("ZR_DUMP_LOGS"))
      for (int i = 0; i < layer->Logs.Count(); ++i)
        qInfo() << layer->Logs.Entry(i).Category << layer->Logs.Entry(i).Data;
    for (int i = 0; i < layer->Logs.Count(); ++i) {
      const TLogEntry entry = layer->Logs.Entry(i);
      if (entry.Category == category && entry.Data == text && entry.Color == colour) return true;
    }
    return false;
  }

  QTemporaryDir dir;
  std::unique_ptr<TMultipurposeLayer> layer;
  // Ten hexadecimal digits of a fresh UUID, made anew for each test, keep its language and session
  // rows apart from those of other runs.
  const QString code = QUuid::createUuid().toString(QUuid::Id128).left(10);
};

TEST_F(LayerDb, AfterConnectLogsEnablesAndCreatesTheSynchParameters) {
  // Removed so that connecting has to create them again; rows left from an earlier run would hide
  // a missing creation.
  Exec(
      "DELETE FROM zrparameters WHERE ParamName IN "
      "('LastDataBaseSynchID','LastLanguageSynchID')");
  // One row has mixed case to show the lower-casing, the other has no translation and must be left
  // out.
  Exec(
      "INSERT INTO zrlanguagetranslation (NativeWord, Translation, LangCode) VALUES "
      "('HeLLo', 'Bonjour', '" +
      code + "'), ('Empty', '', '" + code + "')");
  ASSERT_TRUE(layer->ConnectDatabaseZR(TestConnectionText()));
  const QString database = qEnvironmentVariable("ZR_TEST_DB_NAME");
  EXPECT_TRUE(Logged("System", "DataBase Connected [" + database + "].", "32768"));
  EXPECT_TRUE(
      Logged("System", "ServerObjectLight DataBase Connected [" + database + "].", "32768"));
  EXPECT_TRUE(layer->DatabaseEnabled());
  // The length of a UUID written without braces: 32 digits and 4 hyphens.
  EXPECT_EQ(layer->State().ServerInstanceID.size(), 36);
  for (const char* name : {"LastDataBaseSynchID", "LastLanguageSynchID"})
    // At least one: a zr-script-run of another test may connect in the same moment.
    EXPECT_EQ(One(QStringLiteral("SELECT CONCAT(COUNT(*) > 0, ':', MAX(ValueString)) FROM "
                                 "zrparameters WHERE ParamName='%1'")
                      .arg(name)),
              "1:0")
        << name;

  // Translations: loaded once, only translated rows, native words lower-cased.
  EXPECT_TRUE(Logged("System", "Languages initialized.", "32768"));
  // The table may hold other languages, so the loop passes over them. Without this flag the test
  // would pass even if its own language was never loaded.
  bool found = false;
  for (const TLanguagesTranslations& language : layer->Languages()) {
    if (language.TranslationLanguageID != code) continue;
    found = true;
    EXPECT_EQ(language.NativeLang, QStringList{"hello"});
    EXPECT_EQ(language.Translation, QStringList{"Bonjour"});
    EXPECT_EQ(language.Status, QStringList{"0"});
  }
  EXPECT_TRUE(found);
}

TEST_F(LayerDb, BlacklistsReplaceOnlyWithRows) {
  ASSERT_TRUE(layer->ConnectDatabaseZR(TestConnectionText()));
  Exec("DELETE FROM serveripsblacklist");
  // Only the first address is in force; the one with Disabled set to 1 must not reach the list.
  Exec(
      "INSERT INTO serveripsblacklist (Host, Disabled) VALUES ('10.0.0.1','0'), "
      "('10.0.0.2','1')");
  layer->TimerBlackListUpadateTimer();
  EXPECT_EQ(layer->IPsBlackListed(), QStringList{"10.0.0.1"});
  // The handler leaves its timer running, hence the stop at the end of the test.
  EXPECT_TRUE(layer->TimerBlackListUpadate.isActive());
  Exec("DELETE FROM serveripsblacklist");
  // The table is now empty, and the list read before stays: a reading without rows does not clear
  // the blacklist.
  layer->TimerBlackListUpadateTimer();
  EXPECT_EQ(layer->IPsBlackListed(), QStringList{"10.0.0.1"});
  layer->TimerBlackListUpadate.stop();
}

TEST_F(LayerDb, TheDestroyerAbortsTheInterpreterOfADestroyedSession) {
  ASSERT_TRUE(layer->ConnectDatabaseZR(TestConnectionText()));
  const QString session = "S-" + code;
  const QString instance = layer->State().ServerInstanceID;
  // The row carries this layer's own instance ID and status 0; the destroyer is expected to turn
  // the status to 1 once the session is dealt with.
  Exec(
      "INSERT INTO zrterminaluserssessions_destroyed (Session, ServerInstanceID, Status) "
      "VALUES ('" +
      session + "', '" + instance + "', '0')");
  Exec("INSERT INTO zrussdflow_inputs_references (SessionID, Expired) VALUES ('" + session +
       "', '0')");
  interp::TCompilerHost host;
  host.ExecutableName = "scriptbox";
  interp::TiCompiler compiler(host);
  TServerObjectLight served({}, nullptr, {});
  served.Session.SessionID = session;
  compiler.ServerObjectLight = &served;
  // A second interpreter serving another session. It is added to the footprints first, so aborting
  // by position instead of by session would hit the wrong one.
  interp::TiCompiler other(host);
  TServerObjectLight otherServed({}, nullptr, {});
  otherServed.Session.SessionID = "someone else";
  other.ServerObjectLight = &otherServed;
  layer->FootPrints.Add(&other, 0);
  layer->FootPrints.Add(&compiler, 0);

  // One session was waiting, so the count is 1, and the log line below repeats it.
  EXPECT_EQ(layer->RunSessionDestroyer(), 1);
  EXPECT_TRUE(compiler.Aborted);
  EXPECT_FALSE(other.Aborted);
  EXPECT_EQ(
      One("SELECT Status FROM zrterminaluserssessions_destroyed WHERE Session='" + session + "'"),
      "1");
  EXPECT_EQ(
      One("SELECT Expired FROM zrussdflow_inputs_references WHERE SessionID='" + session + "'"),
      "1");
  EXPECT_TRUE(Logged("Session Destroyer", "1 sessions destroyed", "1"));
  // Locals are destroyed in reverse order, so each service object goes before the compiler that
  // points to it. Clearing the pointers keeps the compilers from holding a destroyed object.
  compiler.ServerObjectLight = nullptr;
  other.ServerObjectLight = nullptr;
}

}  // namespace
}  // namespace zr::runtime

namespace zr::runtime {
namespace {

TEST(CheckOdbcConnectionDb, ATextThatOpensAnswersConnected) {
  // There is no fixture here to skip the test when no database is configured, so it asks for the
  // reason itself.
  if (!test::TestDatabaseSkipReason().isEmpty()) GTEST_SKIP();
  EXPECT_EQ(CheckOdbcConnection(TestConnectionText()), "1, Connected");
  // The added password alone must turn the same text into a failure, and the refusal comes back as
  // an answer, not as an exception.
  EXPECT_TRUE(
      CheckOdbcConnection(TestConnectionText() + ";Password=wrong").startsWith("0, Exception: "));
}

}  // namespace
}  // namespace zr::runtime
