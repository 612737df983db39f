// Push notices and phone credit transfers in production on the test database: the application,
// user and installation checks, the stored notice, and the receiver's account of a transfer.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "tests/db/TestDatabase.h"
#include "tests/support/script/SocialFixture.h"

namespace zr::builtins::test {
namespace {

// Runs the push notice and credit transfer built-ins against real tables and checks both the
// answers and the effects. SetUp locks and empties four tables, hands the connection to the
// service object and adds three applications and a user, whose identifiers the push tests give to
// Push. Exec and Insert write rows, and Scalar reads one value back. The transfer test scripts the
// service's answers instead and compares the calls it recorded.
class MessagingDbTest : public zr::test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so without this
    // check the code below would go on without a usable database.
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(LockSocialTables(db));
    // The row counts checked later need empty tables. TRUNCATE also restarts the numbering, which
    // the transfer test needs for its users 1 and 2.
    for (const char* table :
         {"zraccountsusers", "zrussdaccesspointsfolders", "zrussdaccesspointsfoldersinstalled",
          "zrussdaccesspointsappsnotifications"})
      Exec(QStringLiteral("TRUNCATE TABLE ") + QString::fromLatin1(table));
    f.service.UseDataBase(db);
    f.compiler->InProduction = true;
    f.service.session.OwnerAccountID = 50;
    // Applications of account 50 and 60, a disabled one of 50; a user of account 20. Their
    // identifiers are read back: other tests may add applications at the same time.
    mine = Insert(
        "INSERT INTO zrussdaccesspointsfolders (Disabled, AccountID, Name) VALUES "
        "('0', 50, 'mine')");
    theirs = Insert(
        "INSERT INTO zrussdaccesspointsfolders (Disabled, AccountID, Name) VALUES "
        "('0', 60, 'theirs')");
    off = Insert(
        "INSERT INTO zrussdaccesspointsfolders (Disabled, AccountID, Name) VALUES "
        "('1', 50, 'off')");
    user = Insert("INSERT INTO zraccountsusers (AccessAccountID, RootUser) VALUES (20, '1')");
  }
  void TearDown() override {
    f.service.DropDataBase();
    TestDatabaseFixture::TearDown();
  }
  // A failed ASSERT leaves only Exec: the test is marked as failed, but the caller goes on.
  void Exec(const char* sql) {
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
  }
  void Exec(const QString& sql) { Exec(qPrintable(sql)); }
  // The new row's identifier, as text.
  QString Insert(const char* sql) {
    // LAST_INSERT_ID() is kept per connection, so both statements must run on db; rows added
    // through other connections do not change it.
    QSqlQuery q(db);
    if (!q.exec(QString::fromLatin1(sql)) || !q.exec(QStringLiteral("SELECT LAST_INSERT_ID()")) ||
        !q.next()) {
      ADD_FAILURE() << sql;
      return {};
    }
    return q.value(0).toString();
  }
  QString Scalar(const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next()) return QStringLiteral("<none>");
    return q.value(0).toString();
  }
  TAllResultTypeExtended Push(const QString& app, const QString& user) {
    return f.Call("SENDPUSHNOTIFICATION", {S(qPrintable(app)), S(qPrintable(user)), S("Head"),
                                           S("Body"), S("zr://link"), S("4:1"), S("3")});
  }

  SocialFixture f;
  QString mine, theirs, off, user;
};

TEST_F(MessagingDbTest, PushNoticeStoredForEveryoneOrOneUser) {
  TAllResultTypeExtended r = Push(mine, "0");
  EXPECT_EQ(r.ResultString, "1 notification sent.");
  EXPECT_TRUE(r.ResultBoolean);
  // CONCAT yields NULL if one column is NULL, so a match also shows that all eight are filled.
  // User 0 is stored with account 0.
  EXPECT_EQ(Scalar("SELECT CONCAT(AppID, '/', AppAccountID, '/', AccountID, '/', UserID, '/', "
                   "NotificationHeader, '/', TerminalLink, '/', Priority, '/', Status) FROM "
                   "zrussdaccesspointsappsnotifications"),
            mine + "/50/0/0/Head/zr://link/3/0");

  // A user must have installed the application (unless the platform's own account sends).
  r = Push(mine, user);
  // section keeps the text before the first ". Error : ", so whatever follows it is not compared.
  EXPECT_EQ(r.ResultString.section(". Error : ", 0, 0), "App not installed by this user.");
  EXPECT_FALSE(r.ResultBoolean1);
  Exec(QStringLiteral("INSERT INTO zrussdaccesspointsfoldersinstalled (Disabled, UserID, AppID) "
                      "VALUES ('1', %1, %2)")
           .arg(user, mine));
  EXPECT_EQ(Push(mine, user).ResultString.section(". Error : ", 0, 0),
            "App disabled by this user.");
  Exec("UPDATE zrussdaccesspointsfoldersinstalled SET Disabled='0'");
  EXPECT_EQ(Push(mine, user).ResultString, "1 notification sent.");
  // The notice is filed under the user's account, 20, not under the sender's, 50.
  EXPECT_EQ(
      Scalar("SELECT AccountID FROM zrussdaccesspointsappsnotifications WHERE UserID=" + user),
      "20");
  // One notice for everyone and one for the user: the two refused calls stored nothing.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM zrussdaccesspointsappsnotifications"), "2");
}

TEST_F(MessagingDbTest, PushNoticeRefusals) {
  const struct {
    QString app;
    QString user;
    const char* answer;
  } cases[] = {
      {theirs, "0", "AppID not found."},  // another owner's application
      {off, "0", "AppID is disabled."},
      {"999999999", "0", "AppID not found."},
      {mine, "999999999", "UserID not found."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    const TAllResultTypeExtended r = Push(c.app, c.user);
    EXPECT_EQ(r.ResultString.section(". Error : ", 0, 0), c.answer);
    EXPECT_FALSE(r.ResultBoolean1);
    EXPECT_TRUE(r.Errors.endsWith(QStringLiteral(" ") + c.answer + "]")) << r.Errors.toStdString();
  }
  // The platform's own account may notify for any application.
  f.service.session.OwnerAccountID = 9;
  // The application belongs to account 60 and the user has not installed it, yet account 9 passes
  // both checks.
  EXPECT_EQ(Push(theirs, user).ResultString, "1 notification sent.");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM zrussdaccesspointsappsnotifications"), "1");
}

TEST_F(MessagingDbTest, PhoneTransferPaysTheFirstUsersAccount) {
  Exec("INSERT INTO zraccountsusers (AccessAccountID, RootUser) VALUES (30, '1')");
  TAllResultTypeExtended users;
  // User 2, added above with account 30, comes before SetUp's user 1 with account 20, so the
  // transfer must name 30 as receiver.
  users.ResultString = QStringLiteral("2,1");
  f.service.Answer("GetUsersFromPhoneNumber", users);
  TAllResultTypeExtended balance;
  // Exactly the amount sent, so a transfer of the whole balance must be accepted.
  balance.ResultDouble = 500;
  f.service.Answer("GetUserBalance", balance);
  TAllResultTypeExtended done;
  done.ResultBoolean = true;
  done.ResultString = QStringLiteral("1, Transfer done");
  f.service.Answer("ACCOUNT_TRANSFER_FINAL_USSD", done);
  const TAllResultTypeExtended r =
      f.Call("CREDIT_TRANSFER", {S("699"), S("1234"), I("500"), I("1"), S("XAF")});
  EXPECT_EQ(r.ResultString, "1, Transfer done");
  EXPECT_EQ(r.TypeResult, "STRING");
  EXPECT_EQ(f.service.Calls(),
            (QStringList{"GetUsersFromPhoneNumber(699|0|)", "GetUserBalance(50|XAF|1)",
                         "ACCOUNT_TRANSFER_FINAL_USSD(50|0|30|1234|500|1|XAF|false|-1)"}));
}

}  // namespace
}  // namespace zr::builtins::test
