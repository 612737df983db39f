// The PIN and login checks, the key made once and the user's relations on the test database,
// whose legacy password functions give the stored forms.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <latch>
#include <thread>

#include "script/builtins/auth/AuthBuiltins.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/userdata/UserDataBuiltins.h"
#include "tests/db/TestDatabase.h"
#include "tests/support/script/SocialTablesLock.h"
#include "tests/support/script/TerminalDouble.h"
#include "tests/support/script/TerminalFixture.h"

namespace zr::builtins::test {
namespace {

// The fixture takes a single registration function, and the tests need both families: the keys and
// checks from one, GETUSERRELATIONS from the other.
inline void RegisterAuthAndUserData(interp::TBuiltinRegistry& registry) {
  RegisterAuthBuiltins(registry);
  RegisterUserDataBuiltins(registry);
}

// Runs the built-ins on a real connection: SetUp hands `db` to the service and adds two users
// under numbers drawn for this test, and TearDown takes the connection away again.
class AuthDbTest : public zr::test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    // A skip or fatal failure inside the base call only returns from that call, so it has to be
    // asked for here before `db` is used.
    if (IsSkipped() || HasFatalFailure()) return;
    // Other families' database tests empty the user table.
    ASSERT_TRUE(LockSocialTables(db));
    f.OnTerminalRoad();
    f.service.UseDataBase(db);
    interp::TTerminalUserSession& s = f.service.session;
    s.GUIType = 1;
    // Values of this test only: parallel tests share the tables.
    user = qint64(QUuid::createUuid().data1 & 0x3fffffff) + 1000;
    // The masked value plus 1000 lies between 1000 and 1073742823, so `user` and the two numbers
    // after it fit a signed 32-bit column. `user` is Ann, `user + 1` the owner account and `user +
    // 2` Bob.
    s.UserID = user;
    s.OwnerAccountID = user + 1;
    // The stored form is nested, PASSWORD over OLD_PASSWORD, and the checks must arrive at the
    // same text from what is typed. Bob has NULL in both password columns.
    Exec(
        "INSERT INTO zraccountsusers (NEng, AccessAccountID, AccountHolderName, LanguageID, "
        "UserGender, EMail, SMSAlertNumber, ProfileImageID, ProfileImageIDAccount, "
        "UserPassWordFinancial, UserPassWord) VALUES (?, 3, 'Ann', 'EN', 'F', 'a@x.cm', '699', "
        "41, 42, PASSWORD(OLD_PASSWORD('12345')), PASSWORD(OLD_PASSWORD('s3cret'))), "
        "(?, 4, 'Bob', 'FR', 'M', '', '', 0, 0, NULL, NULL)",
        {user, user + 2});
  }
  void TearDown() override {
    // The service lets go of the connection before the base class, which supplies `db`, tears
    // down.
    f.service.DropDataBase();
    TestDatabaseFixture::TearDown();
  }
  // Binds the values in the order of the question marks. A failed ASSERT returns from this helper
  // only: the test is marked as failed, but the caller goes on.
  void Exec(const char* sql, const QVariantList& values) {
    QSqlQuery q(db);
    ASSERT_TRUE(q.prepare(QString::fromLatin1(sql)));
    for (const QVariant& v : values) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  TAllResultTypeExtended Ask(const char* name, const std::vector<Arg>& args,
                             const QStringList& answers) {
    terminal.Answer(answers);
    return f.Call(name, args);
  }

  // Must stay above `terminal`, which is built from its parts; members are initialised in the
  // order of their declaration.
  TerminalFixture f{&RegisterAuthAndUserData};
  TerminalDouble terminal{f.run.layer, f.service.screenProtocol.screens};
  qint64 user = 0;
};

TEST_F(AuthDbTest, PinAndLoginAgainstTheStoredForm) {
  const QString digest = ",{\"Status\":\"True\",\"Password\":\"82f9d7d82529b5f2c015ce67e519692c\"}";
  // The quote in "12345'" is compared as part of the PIN and gives "0", not a database error.
  // "S3cret" shows that the login check minds upper and lower case. The digest needs both the
  // platform's account as owner and "1" as second argument.
  const struct {
    const char* name;
    qint64 owner;
    std::vector<Arg> args;
    const char* answer;
    QString result;
  } cases[] = {
      {"USERAUTHENTIFICATIONPIN", 57, {}, "12345", "1"},
      {"USERAUTHENTIFICATIONPIN", 57, {}, "1234", "0"},
      {"USERAUTHENTIFICATIONPIN", 57, {}, "12345'", "0"},
      {"USERAUTHENTIFICATIONPIN", kPlatformAccountID, {S("d"), S("1")}, "12345", "1" + digest},
      {"USERAUTHENTIFICATIONPIN", kPlatformAccountID, {S("d"), S("0")}, "12345", "1"},
      // Other owners get the same shape without the digest.
      {"USERAUTHENTIFICATIONPIN",
       57,
       {S("d"), S("1")},
       "12345",
       ",{\"Status\":\"True\",\"Password\":\"\"}"},
      {"USERAUTHENTIFICATIONLOGIN", 57, {}, "s3cret", "1"},
      {"USERAUTHENTIFICATIONLOGIN", 57, {}, "S3cret", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    f.service.session.OwnerAccountID = c.owner;
    const TAllResultTypeExtended r = Ask(c.name, c.args, {QString::fromLatin1(c.answer)});
    // An expected text that begins with a comma leaves out the leading "1": the full answer is
    // then 1,{"Status":"True","Password":""}.
    if (c.result.startsWith(u','))
      EXPECT_EQ(r.ResultString, "1" + c.result);
    else
      EXPECT_EQ(r.ResultString, c.result);
    // True for the "0" answers as well: a wrong PIN is a completed check, not a failed call.
    EXPECT_TRUE(r.ResultBoolean1);
    EXPECT_EQ(r.TypeResult, "STRING");
  }
}

TEST_F(AuthDbTest, ApiKeyStoredOnce) {
  const qint64 owner = f.service.session.OwnerAccountID;
  Exec("INSERT INTO zraccountsusersstatus (AccountID, ApisKey, PinKey) VALUES (?, '', NULL)",
       {owner});
  const QString key = f.Call("GETAPIKEY", {}).ResultString;
  // 32 hexadecimal digits and four hyphens.
  EXPECT_EQ(key.size(), 36);
  EXPECT_EQ(f.Call("GETAPIKEY", {}).ResultString, key);
  QSqlQuery q(db);
  q.prepare(QStringLiteral("SELECT ApisKey FROM zraccountsusersstatus WHERE AccountID=?"));
  q.addBindValue(owner);
  ASSERT_TRUE(q.exec() && q.next());
  EXPECT_EQ(q.value(0).toString(), key);
  // The row's PinKey is NULL, which reads as empty text and is not filled in by the call.
  EXPECT_EQ(f.Call("GETPINKEY", {}).ResultString, "");
}

// Two runs that both find the key empty end with one key, the one stored.
TEST_F(AuthDbTest, TwoFirstApiKeysAtOnceAgreeOnOne) {
  const qint64 owner = f.service.session.OwnerAccountID;
  Exec("INSERT INTO zraccountsusersstatus (AccountID, ApisKey, PinKey) VALUES (?, '', NULL)",
       {owner});
  // A complete second fixture, so that the two threads share no session, compiler or service, only
  // the row in the database.
  TerminalFixture other{&RegisterAuthAndUserData};
  other.OnTerminalRoad();
  other.service.session.OwnerAccountID = owner;
  constexpr int kRounds = 10;
  // One round may happen to run the calls one after the other; repeating it gives them more
  // chances to overlap.
  for (int round = 0; round < kRounds; ++round) {
    Exec("UPDATE zraccountsusersstatus SET ApisKey='' WHERE AccountID=?", {owner});
    // Both threads wait here until the other has opened its connection, so the time that takes
    // does not separate the calls. A latch cannot be used twice, hence a new one for each round.
    std::latch start(2);
    // Each thread writes its own element, and they are read after the join, so no lock is needed.
    QString keys[2];
    const auto run = [&](TerminalFixture& fixture, int n) {
      const QString name = QStringLiteral("zr-apikey-race-%1").arg(n);
      {
        // Qt allows a connection only in the thread that opened it, so each run opens its own
        // under its own name. The inner block ends the life of `own` before removeDatabase, which
        // needs the connection to be out of use.
        QSqlDatabase own = zr::test::OpenTestDatabase(name);
        fixture.service.UseDataBase(own);
        start.arrive_and_wait();
        keys[n] = fixture.Call("GETAPIKEY", {}).ResultString;
        fixture.service.DropDataBase();
      }
      QSqlDatabase::removeDatabase(name);
    };
    std::thread second(run, std::ref(other), 1);
    run(f, 0);
    second.join();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT ApisKey FROM zraccountsusersstatus WHERE AccountID=?"));
    q.addBindValue(owner);
    ASSERT_TRUE(q.exec() && q.next());
    // Keeps two empty answers from passing as agreement in the next comparison.
    EXPECT_EQ(keys[0].size(), 36) << "round " << round;
    EXPECT_EQ(keys[0], keys[1]) << "round " << round;
    EXPECT_EQ(q.value(0).toString(), keys[0]) << "round " << round;
  }
  // run() left the first fixture without a database, so it gets the shared connection back.
  f.service.UseDataBase(db);
}

TEST_F(AuthDbTest, RelationsAfterConsent) {
  // The circle is stored in both directions, Bob to Ann and Ann to Bob, yet Bob must appear once
  // in the answer.
  Exec(
      "INSERT INTO zrmessengercircle (UserIDLeft, UserIDRight, RequestAccepted, DisabledLeft, "
      "DisabledRight) VALUES (?, ?, '1', '0', '0'), (?, ?, '1', '0', '0')",
      {user + 2, user, user, user + 2});
  const TAllResultTypeExtended r = Ask("GETUSERRELATIONS", {}, {"1"});
  // The fields follow Bob's row: user, account 4, name, language and gender, then his empty e-mail
  // and alert number, which leave the run of colons, and the two image numbers 0.
  EXPECT_EQ(r.ResultString, QString::number(user + 2) + ":4:Bob:FR:M:::0:0");
}

}  // namespace
}  // namespace zr::builtins::test
