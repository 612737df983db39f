// INSTALLAPP and IMPORTCUSTOMFILE2 on the test database: the installed row with its real column
// types, the owner's condition, the business-account look-up and fresh upload keys.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include "tests/db/TestDatabase.h"
#include "tests/script/builtins/dialogs/DialogsFixture.h"
#include "tests/support/script/SocialTablesLock.h"

namespace zr::builtins::test {
namespace {

// Runs the two built-ins against the test database instead of the in-memory tables. SetUp points
// the service and the pooled layer at the same database, draws an account number for the session
// and inserts that account and an application owner. The tests then call through the dialogs
// fixture and read back the rows stored for the session's account. The base SetUp and the table
// lock must come before any insert, and the connections are dropped before the base TearDown.
class DialogsDbTest : public zr::test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    // A skip or fatal failure in the base SetUp only leaves that function, so it has to be tested
    // here. Otherwise the lines below would work on a database that was never made ready.
    if (IsSkipped() || HasFatalFailure()) return;
    // Social and messaging tests empty these tables; take turns with them.
    ASSERT_TRUE(LockSocialTables(db));
    f.service.UseDataBase(db);
    f.run.layer.pooled.UseDataBase(db);
    interp::TTerminalUserSession& s = f.service.session;
    // Values of this test only: parallel tests share the tables.
    s.SessionID = QUuid::createUuid().toString(QUuid::Id128);
    // The mask keeps the low 31 bits, so the number lies between 0 and 2147483647 and is never
    // negative.
    s.AccountID = qint64(QUuid::createUuid().data1 & 0x7fffffff);
    owner = s.AccountID + 1;
    // Both accounts get type '1', which the upload check accepts. The accented name is bound as a
    // value because Exec reads the SQL as Latin-1 and would garble it inside the statement.
    Exec(
        "INSERT INTO zraccounts (NEng, HolderName, AccountType) VALUES (?, 'Ann', '1'), (?, ?, "
        "'1')",
        {s.AccountID, owner, QStringLiteral("Café Dakar")});
  }
  void TearDown() override {
    // GoogleTest calls TearDown even after a skipped or failed SetUp, so these drops can run
    // without a matching UseDataBase.
    f.service.DropDataBase();
    f.run.layer.pooled.DropDataBase();
    TestDatabaseFixture::TearDown();
  }
  // Values are bound in the order of the question marks. A failed ASSERT leaves only this helper;
  // the calling test is marked as failed but goes on.
  void Exec(const char* sql, const QVariantList& values) {
    QSqlQuery q(db);
    ASSERT_TRUE(q.prepare(QString::fromLatin1(sql)));
    for (const QVariant& v : values) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  // A new application of Account; its identifier as text.
  QString NewApp(qint64 account, const char* name) {
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("INSERT INTO zrussdaccesspointsfolders (AccountID, Name) VALUES (?, ?)"));
    q.addBindValue(account);
    q.addBindValue(QString::fromUtf8(name));
    // LAST_INSERT_ID() is kept per connection, so inserts by parallel tests on other connections
    // cannot change it. Any failure gives an empty text.
    if (!q.exec() || !q.exec(QStringLiteral("SELECT LAST_INSERT_ID()")) || !q.next()) return {};
    return q.value(0).toString();
  }
  // The installed rows of the session's account: every column the built-in writes.
  QList<QStringList> Installed() {
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "SELECT AccountID, UserID, AppID, AppAccountID, Disabled, `System`, DateTime, IDDate, "
        "IDDateTime FROM zrussdaccesspointsfoldersinstalled WHERE AccountID=?"));
    q.addBindValue(f.service.session.AccountID);
    QList<QStringList> rows;
    // A failed query looks the same as no rows, so callers compare against an expected row or
    // count.
    if (!q.exec()) return rows;
    while (q.next()) {
      QStringList row;
      for (int i = 0; i < 9; ++i) row << q.value(i).toString();
      rows << row;
    }
    return rows;
  }

  DialogsFixture f;
  qint64 owner = 0;
};

TEST_F(DialogsDbTest, HeadOfficeInstallsOnceWithoutAsking) {
  const QString app = NewApp(owner, "Shop");
  ASSERT_FALSE(app.isEmpty());
  TAllResultTypeExtended r = f.Ask("INSTALLAPP", {S(app.toLatin1().constData())});
  EXPECT_EQ(r.ResultString, "1") << r.Errors.toStdString();
  EXPECT_TRUE(f.terminal.screens.isEmpty());
  const QString account = QString::number(f.service.session.AccountID);
  // The application's owner lands in AppAccountID, while AccountID and UserID come from the
  // session.
  EXPECT_EQ(Installed(), (QList<QStringList>{{account, "5", app, QString::number(owner), "0", "0",
                                              "12/12/2026 10:00:00", "740000", "1000000"}}));
  r = f.Ask("INSTALLAPP", {S(app.toLatin1().constData())});
  EXPECT_EQ(r.Errors, Wrapped("INSTALLAPP", "Application \"Shop\" already installed by user."));
  EXPECT_EQ(Installed().size(), 1);
}

TEST_F(DialogsDbTest, OtherOwnersInstallTheirOwnAfterConsent) {
  f.service.session.OwnerAccountID = owner;
  const QString own = NewApp(owner, "Quiz");
  // This application exists but belongs to a third account, so "not found" here comes from the
  // owner's condition and not from a missing row.
  const QString foreign = NewApp(owner + 1, "Other");
  TAllResultTypeExtended r = f.Ask("INSTALLAPP", {S(foreign.toLatin1().constData())}, {"1"});
  EXPECT_EQ(r.Errors, Wrapped("INSTALLAPP", "Application not found."));
  r = f.Ask("INSTALLAPP", {S(own.toLatin1().constData())}, {"1"});
  EXPECT_EQ(r.ResultString, "1") << r.Errors.toStdString();
  ASSERT_EQ(f.terminal.screens.size(), 1);
  EXPECT_EQ(DialogsFixture::Column(f.terminal.screens[0], 3).value(2),
            "Café Dakar wants to add this application \"Quiz\" in your account");
  ASSERT_EQ(Installed().size(), 1);
  EXPECT_EQ(Installed()[0][3], QString::number(owner));
}

TEST_F(DialogsDbTest, FileImportKeysAndUploadFolder) {
  QTemporaryDir dir;
  // Neither "deep" nor its child exists yet, so the later isDir check shows that the call creates
  // the whole path.
  const QString folder = dir.filePath(QStringLiteral("deep/FilesUploads"));
  qputenv("ZR_FILESUPLOADSFOLDER", folder.toUtf8());
  const TAllResultTypeExtended first = f.Ask("IMPORTCUSTOMFILE2", {S("csv")}, {"ok"});
  const QString key1 = DialogsFixture::Column(f.terminal.screens.value(0), 2).value(0);
  const TAllResultTypeExtended second = f.Ask("IMPORTCUSTOMFILE2", {S("csv")}, {"ok"});
  // Index 0 is the second call's screen only because each Ask starts with an empty screen list.
  const QString key2 = DialogsFixture::Column(f.terminal.screens.value(0), 2).value(0);
  qunsetenv("ZR_FILESUPLOADSFOLDER");
  EXPECT_EQ(first.ResultString, "ok") << first.Errors.toStdString();
  EXPECT_EQ(second.ResultString, "ok");
  EXPECT_EQ(key1.size(), 36) << key1.toStdString();
  EXPECT_NE(key1, key2);
  EXPECT_EQ(DialogsFixture::Column(f.terminal.screens.value(0), 6), QStringList{"100"});
  EXPECT_EQ(DialogsFixture::Column(f.terminal.screens.value(0), 3), QStringList{"csv"});
  EXPECT_TRUE(QFileInfo(folder).isDir());
  // Qt gives each class of user one hex digit: 0x0700 is read, write and execute for the current
  // user, 0x0070 the group, 0x0007 the others. The mask leaves out the separate owner digit
  // 0x7000, and group and others must be zero.
  EXPECT_EQ(QFileInfo(folder).permissions() & 0x0777, QFileDevice::Permissions(0x0700));

  // The type changes between two calls of one session, so the second call must read it afresh.
  Exec("UPDATE zraccounts SET AccountType='0' WHERE NEng=?", {f.service.session.AccountID});
  const TAllResultTypeExtended plain = f.Ask("IMPORTCUSTOMFILE2", {S("csv")}, {"ok"});
  EXPECT_EQ(plain.ResultString, "0, Only business accounts can upload file");
  EXPECT_TRUE(plain.ResultBoolean1);
  EXPECT_TRUE(f.terminal.screens.isEmpty());
}

}  // namespace
}  // namespace zr::builtins::test
