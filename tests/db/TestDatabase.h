// Reaching the private test database that tests/db/test-db starts (tests labelled db).
#pragma once

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

namespace zr::test {

// Why database tests cannot run here, or empty when the server is up.
inline QString TestDatabaseSkipReason() {
  const QString unavailable = qEnvironmentVariable("ZR_TEST_DB_UNAVAILABLE");
  if (!unavailable.isEmpty())
    return QStringLiteral("the test database could not start: ") + unavailable;
  if (qEnvironmentVariableIsEmpty("ZR_TEST_DB_NAME"))
    return QStringLiteral(
        "no test database in the environment: run ./test, or start one with "
        "'tests/db/test-db start' and 'source <(tests/db/test-db env)'");
  return {};
}

// A new connection to the test database under connectionName; check isOpen().
inline QSqlDatabase OpenTestDatabase(const QString& connectionName) {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName);
  const QString socket = qEnvironmentVariable("ZR_TEST_DB_SOCKET");
  if (!socket.isEmpty()) {
    db.setHostName(QStringLiteral("localhost"));
    db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socket);
  } else {
    db.setHostName(qEnvironmentVariable("ZR_TEST_DB_HOST"));
    db.setPort(qEnvironmentVariable("ZR_TEST_DB_PORT").toInt());
  }
  db.setUserName(qEnvironmentVariable("ZR_TEST_DB_USER"));
  db.setPassword(qEnvironmentVariable("ZR_TEST_DB_PASSWORD"));
  db.setDatabaseName(qEnvironmentVariable("ZR_TEST_DB_NAME"));
  db.open();
  return db;
}

// Holds the named server lock until the connection closes, so database tests of
// separate test processes that empty or reset the same rows take turns.
inline bool HoldTestLock(const QSqlDatabase& db, const QString& name) {
  QSqlQuery lock(db);
  lock.prepare(QStringLiteral("SELECT GET_LOCK(:name, 300)"));
  lock.bindValue(QStringLiteral(":name"), name);
  return lock.exec() && lock.next() && lock.value(0).toInt() == 1;
}

// Fixture: every test gets its own open connection, removed afterwards. Skips
// only when the test script reported no server; a server that was reported
// up but cannot be reached fails the test.
class TestDatabaseFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString reason = TestDatabaseSkipReason();
    if (!reason.isEmpty()) GTEST_SKIP() << reason.toStdString();
    connectionName_ = QStringLiteral("zr-test-%1").arg(quintptr(this));
    db = OpenTestDatabase(connectionName_);
    ASSERT_TRUE(db.isOpen()) << db.lastError().text().toStdString();
  }

  void TearDown() override {
    if (connectionName_.isEmpty()) return;
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
  }

  QSqlDatabase db;

 private:
  QString connectionName_;
};

// The test database as a runtime connection text ("Server=…;User ID=…;…").
inline QString TestConnectionText() {
  const QString socket = qEnvironmentVariable("ZR_TEST_DB_SOCKET");
  const QString where = socket.isEmpty() ? QStringLiteral("Server=%1;Port=%2")
                                               .arg(qEnvironmentVariable("ZR_TEST_DB_HOST"),
                                                    qEnvironmentVariable("ZR_TEST_DB_PORT"))
                                         : QStringLiteral("Server=localhost;Socket=") + socket;
  return where + QStringLiteral(";User ID=%1;Password=%2;Database=%3")
                     .arg(qEnvironmentVariable("ZR_TEST_DB_USER"),
                          qEnvironmentVariable("ZR_TEST_DB_PASSWORD"),
                          qEnvironmentVariable("ZR_TEST_DB_NAME"));
}

}  // namespace zr::test
