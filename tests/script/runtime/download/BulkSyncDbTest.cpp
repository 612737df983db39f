// The bulk synchronisation on the test database: updates once, failures again, language lines,
// the folder import.
#include <QSqlQuery>
#include <QUuid>

#include "tests/db/TestDatabase.h"
#include "tests/script/runtime/download/DownloadFixture.h"

namespace zr::runtime::test {
namespace {

// Runs the bulk synchronisation against a test database and a simulated server, then reads the
// tables back with plain SQL. SetUp takes a lock, because the two stored identifiers are rows
// shared by all users of the database, then clears them and adds one access point with a matching
// script in the layer. Each test composes a reply with Data, hands it to StartSim and calls Bulk.
// The random tag keeps a test's rows apart from those of other runs.
class BulkSyncDb : public DownloadFixture {
 protected:
  void SetUp() override {
    const QString reason = zr::test::TestDatabaseSkipReason();
    if (!reason.isEmpty()) GTEST_SKIP() << reason.toStdString();
    DownloadFixture::SetUp();
    db = zr::test::OpenTestDatabase(QStringLiteral("bulk-%1").arg(quintptr(this)));
    ASSERT_TRUE(db.isOpen());
    ASSERT_TRUE(zr::test::HoldTestLock(db, QStringLiteral("zr_synch_parameters")));
    // Must come before the layer connects, so that its state starts at 0. A leftover identifier
    // equal to the one in a reply would make the sync skip the updates.
    Exec(
        "DELETE FROM zrparameters WHERE ParamName IN "
        "('LastDataBaseSynchID','LastLanguageSynchID')");
    ASSERT_TRUE(layer->ConnectDatabaseZR(zr::test::TestConnectionText()));
    ASSERT_EQ(layer->State().LastDataBaseSynchID, 0);
    Exec("INSERT INTO zrussdaccesspoints (NEng, Name, StaticText) VALUES ('" + point +
         "', 'n', 'old')");
    TZRScript held;
    held.ServiceID = QStringLiteral("AccessPoint");
    held.ScriptID = point;
    held.ScriptName = QStringLiteral("Point");
    held.LastUpdateDateTime = QStringLiteral("old");
    layer->Scripts.AddZRScript(held);
  }
  void TearDown() override {
    layer.reset();
    // TearDown also runs after a skip in SetUp, when no connection has been opened.
    if (db.isValid()) {
      const QString name = db.connectionName();
      db.close();
      // The member is a handle on the connection and has to be let go before removeDatabase, which
      // expects the connection to be out of use.
      db = QSqlDatabase();
      QSqlDatabase::removeDatabase(name);
    }
  }
  // A failed assertion here leaves only this helper: the test is marked as failed, but its caller
  // goes on.
  void Exec(const QString& text) {
    QSqlQuery query(db);
    ASSERT_TRUE(query.exec(text)) << text.toStdString();
  }
  QString One(const QString& text) {
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(text)) << text.toStdString();
    return query.next() ? query.value(0).toString() : QStringLiteral("<none>");
  }
  // A data text with the given updates and last identifier.
  QByteArray Data(const QString& updates, const QString& lastId) {
    // "Bogus column" and "NoSuch" are there to show that unknown columns are left out while the
    // others are written. The markers are filled in one pass, so a marker inside an inserted text
    // would stay as it is.
    return QStringLiteral(R"({
      "scripts": {"%1": {"ScriptIDKey": "%1", "ScriptName": "Point", "FileType": "0",
                         "LastUpdateDateTime": "new", "ScriptText": "x",
                         "Fields": {"Name": "imported", "StaticText": "say \"it's\"",
                                    "DenyZRSExecute": "0", "Bogus column": "1"}}},
      "bulk": {"Status": "True", "Scripts": ["%1"], "Updates": [%2],
               "ClientSQLUpdatesLastID": "%3",
               "LanguageFields": ["NEng", "NativeWord", "Translation", "LangCode", "NoSuch"],
               "LanguageLines": [["%4", "Hello", "Bonjour", "%5", "z"]],
               "LastLanguageSynchID": "3"}})")
        .arg(point, updates, lastId, languageId, tag)
        .toUtf8();
  }
  // The SQL is put in unescaped, so it must hold no double quote or backslash, or the reply is no
  // longer valid JSON.
  QString Update(const QString& neng, const QString& sql) {
    return QStringLiteral(R"({"NEng": "%1", "SQL": "%2"})").arg(neng, sql);
  }

  QSqlDatabase db;
  // Declared before point, whose initialiser reads it.
  const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(12);
  const QString point = QStringLiteral("ap-") + tag;
  // Six hex digits reach at most 16777215, so the identifier lies between 100000000 and 116777215
  // and fits a 32-bit integer.
  const QString languageId = QString::number(
      100000000 + (QUuid::createUuid().toString(QUuid::Id128).left(6).toInt(nullptr, 16)));
};

TEST_F(BulkSyncDb, UpdateRunsOnceAndAFailingOneComesAgain) {
  const QString bump =
      QStringLiteral(
          "UPDATE zrussdaccesspoints SET StaticText=CONCAT(StaticText,'+') WHERE NEng='") +
      point + u'\'';
  StartSim(Data(
      Update(tag + "-1", bump) + "," + Update(tag + "-2", "INSERT INTO no_such_table VALUES (1)"),
      QStringLiteral("7")));
  Bulk();
  // An update that ran leaves a row with Disabled at 1, and that row keeps it from running again.
  // The failed one leaves no row and stays open for the next sync.
  EXPECT_EQ(One("SELECT Disabled FROM zrsdbupdates WHERE NEng='" + tag + "-1'"), "1");
  EXPECT_EQ(One("SELECT COUNT(*) FROM zrsdbupdates WHERE NEng='" + tag + "-2'"), "0");
  // Not all ran: the identifier stays, so the next sync sends the failing one again.
  EXPECT_EQ(layer->State().LastDataBaseSynchID, 0);
  Bulk();
  EXPECT_EQ(sim->Requests().size(), 2u);
  EXPECT_TRUE(sim->Requests()[1].rawBody.contains(QStringLiteral(R"("LastDataBaseSynchID":"0")")));
  // The folder import rewrote StaticText each time; the update ran only once after the first.
  EXPECT_EQ(One("SELECT StaticText FROM zrussdaccesspoints WHERE NEng='" + point + "'"),
            QStringLiteral("say \"it's\""));
  EXPECT_EQ(One("SELECT Name FROM zrussdaccesspoints WHERE NEng='" + point + "'"), "imported");
  // Still one row after two rounds: the first update was not recorded twice, and the second failed
  // again.
  EXPECT_EQ(One("SELECT COUNT(*) FROM zrsdbupdates WHERE NEng LIKE '" + tag + "-%'"), "1");
}

TEST_F(BulkSyncDb, IdentifierMovesOnlyForwardAndAnEqualOneSkipsTheSection) {
  const QString mark =
      QStringLiteral("UPDATE zrussdaccesspoints SET Name='ran' WHERE NEng='") + point + u'\'';
  StartSim(Data(Update(tag + "-a", mark), QStringLiteral("9")));
  Bulk();
  // 9 is above the stored 0 and the only update ran, so the identifier moves both in the layer's
  // state and in the table.
  EXPECT_EQ(layer->State().LastDataBaseSynchID, 9);
  EXPECT_EQ(One("SELECT ValueInteger FROM zrparameters WHERE ParamName='LastDataBaseSynchID'"),
            "9");
  // The same last identifier: a new update in the section is not run.
  StartSim(Data(
      Update(tag + "-b", "UPDATE zrussdaccesspoints SET Disabled='1' WHERE NEng='" + point + "'"),
      QStringLiteral("9")));
  Bulk();
  // Had the update run, Disabled would be 1 and the tag would have a second row in zrsdbupdates.
  EXPECT_EQ(One("SELECT Disabled FROM zrussdaccesspoints WHERE NEng='" + point + "'"), "0");
  EXPECT_EQ(One("SELECT COUNT(*) FROM zrsdbupdates WHERE NEng='" + tag + "-b'"), "0");
}

TEST_F(BulkSyncDb, LanguageLinesInRealColumnsAndTheirIdentifier) {
  // No updates and an identifier equal to the stored 0, so the language lines are tested without
  // any update running.
  StartSim(Data(QString(), QStringLiteral("0")));
  Bulk();
  // The line's fifth value belongs to the unknown column; the row is still written without it.
  EXPECT_EQ(One("SELECT Translation FROM zrlanguagetranslation WHERE NEng=" + languageId),
            "Bonjour");
  EXPECT_EQ(One("SELECT LangCode FROM zrlanguagetranslation WHERE NEng=" + languageId), tag);
  EXPECT_EQ(layer->State().LastLanguageSynchID, 3);
  // This identifier is kept in ValueString, while the one for database updates is read from
  // ValueInteger.
  EXPECT_EQ(One("SELECT ValueString FROM zrparameters WHERE ParamName='LastLanguageSynchID'"), "3");
  EXPECT_TRUE(Logged(QStringLiteral("System"), QStringLiteral("Languages Updated")));
}

}  // namespace
}  // namespace zr::runtime::test
