// The real terminal road on the test database: the requester's name read with bound values, the
// pending input and its row in zrussdflow_inputs_references, answered or timed out.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "tests/db/TestDatabase.h"
#include "tests/support/script/SocialTablesLock.h"
#include "tests/support/script/TerminalFixture.h"

namespace zr::builtins::test {
namespace {

// Joins the database fixture with the terminal fixture, so that ASKCONSENT reads the requester's
// name and writes its pending input through a real connection.
class TerminalDbTest : public zr::test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    // A skip or a failed assert in the base SetUp returns only from that function, so this one has
    // to look for itself before it uses the connection.
    if (IsSkipped() || HasFatalFailure()) return;
    // Social and messaging tests empty these tables; take turns with them.
    ASSERT_TRUE(LockSocialTables(db));
    f.OnTerminalRoad();
    // The service and the interpreter's pooled layer both need the connection. TearDown takes it
    // from both before the base fixture ends.
    f.service.UseDataBase(db);
    f.run.layer.pooled.UseDataBase(db);
    interp::TTerminalUserSession& s = f.service.session;
    // Values of this test only: parallel tests share the tables.
    s.SessionID = QUuid::createUuid().toString(QUuid::Id128);
    // The mask keeps 31 bits, so the account number is never negative. The owner is one higher, so
    // the two always differ.
    s.AccountID = qint64(QUuid::createUuid().data1 & 0x7fffffff);
    s.UserID = 5;
    s.OwnerAccountID = s.AccountID + 1;
    Exec("INSERT INTO zraccounts (NEng, HolderName) VALUES (?, ?)", {s.OwnerAccountID, "Shop A"});
  }
  void TearDown() override {
    f.service.DropDataBase();
    f.run.layer.pooled.DropDataBase();
    TestDatabaseFixture::TearDown();
  }
  void Exec(const char* sql, const QVariantList& values) {
    QSqlQuery q(db);
    // A failed assert leaves only this helper; the calling test goes on with its next statement.
    ASSERT_TRUE(q.prepare(QString::fromLatin1(sql)));
    for (const QVariant& v : values) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  // The session's input row: Status, Expired, AccountID, UserID, TimeOut, AppID, InputReference.
  QStringList InputRow() {
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("SELECT Status, Expired, AccountID, UserID, TimeOut, AppID, "
                       "InputReference FROM zrussdflow_inputs_references WHERE SessionID=?"));
    q.addBindValue(f.service.session.SessionID);
    // A failed query and a missing row both give an empty list, so callers assert the size of 7
    // before they index.
    if (!q.exec() || !q.next()) return {};
    QStringList row;
    for (int i = 0; i < 7; ++i) row << q.value(i).toString();
    return row;
  }

  TerminalFixture f;
};

TEST_F(TerminalDbTest, AnsweredConfirmationOfAnApplication) {
  Exec("INSERT INTO zrussdaccesspointsfolders (AccountID, Name) VALUES (?, 'Quiz')",
       {f.service.session.OwnerAccountID});
  QSqlQuery id(db);
  // LAST_INSERT_ID belongs to the connection, so it must be read through the same db, before
  // another insert replaces it.
  ASSERT_TRUE(id.exec("SELECT LAST_INSERT_ID()") && id.next());
  interp::TTerminalUserSession& s = f.service.session;
  // With an application set, the screen names the application, Quiz, and not the account holder,
  // Shop A.
  s.AppID = id.value(0).toLongLong();
  s.GUIType = 1;
  std::thread terminal = f.AnswerNext(QStringLiteral("1"));
  const TAllResultTypeExtended r = f.Call("ASKCONSENT", {});
  terminal.join();
  EXPECT_EQ(r.ResultString, "answer:1");
  EXPECT_TRUE(f.LastScreen().contains("`Quiz wants your relations`"))
      << f.LastScreen().toStdString();
  // The answer has to show in two places: the record in memory and the table row both end with
  // status 3.
  ASSERT_EQ(f.run.layer.inputs.size(), 1u);
  EXPECT_EQ(f.run.layer.inputs[0].SessionID.text(), s.SessionID);
  EXPECT_EQ(f.run.layer.inputs[0].Status.text(), "3");
  const QStringList row = InputRow();
  ASSERT_EQ(row.size(), 7);
  EXPECT_EQ(row.mid(0, 6), (QStringList{"3", "0", QString::number(s.AccountID), "5", "10",
                                        QString::number(s.AppID)}));
  EXPECT_TRUE(row[6].startsWith("{\"InputIndex\":\"0\"")) << row[6].toStdString();
}

TEST_F(TerminalDbTest, TimedOutConfirmationOfAnAccount) {
  // No application is set and nobody answers: the name comes from zraccounts, and the wait runs
  // out.
  const TAllResultTypeExtended r = f.Call("ASKCONSENT", {});
  EXPECT_EQ(f.LastScreen(),
            "Confirmation\r\n\r\nShop A wants your relations\r\n\r\n1) Yes\r\n2) No\r\n\r\n00) Go "
            "Back");
  EXPECT_TRUE(r.ResultString.startsWith("0, TimeOut.")) << r.ResultString.toStdString();
  EXPECT_FALSE(r.ResultBoolean1);
  EXPECT_TRUE(f.run.compiler->Aborted);
  const QStringList row = InputRow();
  ASSERT_EQ(row.size(), 7);
  // After a time-out the row keeps status 0 and is marked expired, where the answered one has 3
  // and 0.
  EXPECT_EQ(row.mid(0, 2), (QStringList{"0", "1"}));
}

}  // namespace
}  // namespace zr::builtins::test
