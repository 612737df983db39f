// The server road in production on the test database: the owner and exposure checks, the
// identities the child sees, the applets copy that outlives a changed row, the pending-input row
// pointed back at the caller's application, and the threaded form's refusal.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include "tests/db/TestDatabase.h"
#include "tests/script/builtins/subscripts/SubscriptFixture.h"

namespace zr::builtins::test {
namespace {

// Runs external functions from the access points table of the test database, as the production
// server does. SetUp inserts one private and one exposed function of account 20 plus a pending
// input, and connects the fixture so that objects lent to a child get their own clone of the
// connection. Tests switch the session's owner to act as the owner or as another account. Code
// that has run is kept as a file in this folder and used again, so the folder must be empty when a
// test starts.
const QString kApplets = QStringLiteral("/tmp/zr-applets-fixture");
// Returns owner, consumer, function and application in one string, so a single comparison shows
// the whole identity the child was given.
const QString kTellCode = QStringLiteral(
    "VAR RESULT : STRING; RESULT := CURRENTCODEOWNERACCOUNTID + '|' + APICONSUMERACCOUNTID + '|' "
    "+ CURRENTFUNCTIONID + '|' + CURRENTAPPID;");

class ServerRoadDbTest : public zr::test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The rows use fixed identifiers and a fixed session name, so two runs at once would delete
    // each other's data without this lock.
    ASSERT_TRUE(zr::test::HoldTestLock(db, QStringLiteral("zr-subscripts")));
    // A copy left by an earlier run would be executed in place of the rows inserted below.
    QDir(kApplets).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(kApplets));
    // 99 is deleted and not inserted again, so it is sure to be an unknown function.
    Exec("DELETE FROM zrussdaccesspoints WHERE NEng IN ('55', '56', '99')");
    Exec("DELETE FROM zrussdflow_inputs_references WHERE SessionID = 'S-sub'");
    QSqlQuery insert(db);
    // Both functions belong to account 20, and only 56 is exposed. Their folders 70 and 71 come
    // back as the child's CURRENTAPPID. The code is bound because it contains quotes.
    insert.prepare(QStringLiteral(
        "INSERT INTO zrussdaccesspoints (NEng, Name, FolderID, StaticText, AccountID, "
        "ExposedAsAPI) "
        "VALUES ('55', 'own', '70', :code, 20, '0'), ('56', 'shared', '71', :code2, 20, '1')"));
    insert.bindValue(QStringLiteral(":code"), kTellCode);
    insert.bindValue(QStringLiteral(":code2"), kTellCode);
    ASSERT_TRUE(insert.exec());
    // The row starts with application 1, so the 44 expected later can only come from an update.
    Exec("INSERT INTO zrussdflow_inputs_references (SessionID, AppID) VALUES ('S-sub', 1)");
    input = Scalar("SELECT LAST_INSERT_ID()");
    f.UseDataBase(db, zr::test::TestConnectionText());
    f.compiler->DatabaseEnabled = true;
    f.service.session.SessionID = QStringLiteral("S-sub");
  }
  void TearDown() override {
    // The order matters: the compiler goes first, then the workers that may still use a database
    // clone, then the service's handle, and only then the base's connection.
    f.compiler.reset();
    StopSubRunWorkers();
    f.service.DropDataBase();
    TestDatabaseFixture::TearDown();
  }
  void Exec(const QString& sql) {
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
  }
  QString Scalar(const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next()) return QStringLiteral("<none>");
    return q.value(0).toString();
  }

  SubscriptFixture f{"hubhost"};
  QString input;
};

TEST_F(ServerRoadDbTest, OwnersAndExposure) {
  // The last id would match a row if it were pasted into the SQL as it stands; it must be taken as
  // one unknown identifier.
  const struct {
    qint64 owner;
    const char* id;
    const char* answer;
  } cases[] = {
      {20, "55", "20||55|70"},  // the owner's own function, not exposed: no consumer
      {21, "55", "0, Sub Routine not exposed as API."},
      {21, "56", "20|21|56|71"},  // under its owner's identity, the caller as consumer
      {21, "99", "0, Sub Routine not found."},
      {21, "56' OR '1'='1", "0, Sub Routine not found."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    f.service.session.OwnerAccountID = c.owner;
    const TAllResultTypeExtended r = f.Call("EXTERNALFUNCTION", {S(c.id), S("")});
    EXPECT_EQ(r.ResultString, QString::fromUtf8(c.answer));
    EXPECT_TRUE(r.ResultBoolean1);
    EXPECT_EQ(f.layer.Outstanding(), 0);
  }
  EXPECT_FALSE(QFile::exists(kApplets + QStringLiteral("/99.zrs")));
  // The session's latest pending input names the caller's application again.
  EXPECT_EQ(Scalar("SELECT AppID FROM zrussdflow_inputs_references WHERE NEng = " + input), "44");
}

TEST_F(ServerRoadDbTest, TheAppletsCopyRunsAfterTheRowChanged) {
  f.service.session.OwnerAccountID = 21;
  // The first run creates 56.zrs. The second gives the same answer although the row would now
  // return "new", so the file was run and not the row.
  EXPECT_EQ(f.Call("EXTERNALFUNCTION", {S("56"), S("")}).ResultString, "20|21|56|71");
  EXPECT_TRUE(QFile::exists(kApplets + QStringLiteral("/56.zrs")));
  Exec(
      "UPDATE zrussdaccesspoints SET StaticText = 'VAR RESULT : STRING; RESULT := ''new'';' "
      "WHERE NEng = '56'");
  EXPECT_EQ(f.Call("EXTERNALFUNCTION", {S("56"), S("")}).ResultString, "20|21|56|71");
}

TEST_F(ServerRoadDbTest, TheThreadedFormRefusesOrRuns) {
  f.service.session.OwnerAccountID = 21;
  // An unknown function is refused in the call's own answer, with nothing left on loan.
  const TAllResultTypeExtended missing = f.Call("EXTERNALFUNCTION_THREADED", {S("99"), S("")});
  EXPECT_EQ(missing.ResultString, "0, Sub Routine not found.");
  EXPECT_FALSE(missing.ResultBoolean);
  EXPECT_EQ(f.layer.Outstanding(), 0);
  // The answer only reports the start; the child's own result does not come back here.
  EXPECT_EQ(f.Call("EXTERNALFUNCTION_THREADED", {S("56"), S(""), S("5000")}).ResultString,
            "1, Thread Executing");
  // The workers are stopped before the counters and loans are read, because a child still running
  // could hold a borrowed object. The count is 1, as the refused 99 is left out.
  StopSubRunWorkers();
  EXPECT_EQ(f.layer.counters.ExternalFunction_Threaded.load(), 1);
  EXPECT_EQ(f.layer.counters.ExternalFunction_Threaded_Errors.load(), 0);
  EXPECT_EQ(f.layer.Outstanding(), 0);
}

}  // namespace
}  // namespace zr::builtins::test
