// zr-script-run on the test database with a live terminal session: the user-data, links and auth
// built-ins read and write the platform tables and talk to the terminal over the real input road,
// as the program and in process.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>

#include "tests/db/TestDatabase.h"
#include "tests/support/script/SocialTablesLock.h"
#include "tools/script-run/ScriptRun.h"

namespace zr::tools {
namespace {

// Runs scripts against the test database in two ways, in process through RunScriptText and as the
// zr-script-run program, then checks the script's variables, the screens shown and the rows
// written. The fixture inserts an owner account, a user and an accepted relation under random
// identifiers, and both ways of running use that owner and user. Answers are queued beforehand and
// taken in order, one per screen, so a script's calls and its answer list must be kept in step.
// Tests of the head office replace the owner with account 9.
QString Variable(const TScriptRunOutcome& outcome, const char* name) {
  for (const auto& [n, value] : outcome.Variables)
    if (n == QLatin1String(name)) return value;
  return QStringLiteral("<none>");
}

// Column Index of a graphic screen (2 Text, 3 RawText, 5 Hint, 6 Input), one value per item.
QStringList Column(const QString& screen, int index) {
  // Each value in a column ends with a backtick, so "a`b`" splits into a, b and an empty piece,
  // which is dropped. A missing column splits into a single empty piece and so gives an empty
  // list.
  QStringList values = screen.split(QStringLiteral("**1ZREOLZR1**")).value(index).split(u'`');
  values.removeLast();
  return values;
}

// The rows must be visible to other connections, because the program and the in-process runs are
// given the connection text and not this fixture's db.
class UserDataScriptRunDb : public test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    // A skip or fatal failure in the base SetUp returns from that function alone, so it has to be
    // checked here before any SQL runs. The owner then stays 0, which TearDown relies on.
    if (IsSkipped() || HasFatalFailure()) return;
    // Other families' database tests empty the user, grant and activity tables.
    ASSERT_TRUE(builtins::test::LockSocialTables(db));
    // Identifiers of this test only: other tests use the same tables.
    base = qint64(QUuid::createUuid().data1 & 0x3fffffff) + 1000;
    // The base lies between 1000 and 1,073,742,823, so base + 3 still fits a signed 32-bit column,
    // and no identifier can equal the fixed accounts 9 and 40 used below.
    owner = base;
    user = base + 1;
    related = base + 2;
    // The holder name Acme is what the consent screens show as the one asking.
    Exec("INSERT INTO zraccounts (NEng, HolderName) VALUES (?, 'Acme')", {owner});
    // The first user, Eve, has the PIN 12345 and the password s3cret, hashed twice as the
    // built-ins expect, and empty contact fields. The second, Ann, has every listed field filled,
    // so that a swapped or lost column shows in the relation text.
    Exec(
        "INSERT INTO zraccountsusers (NEng, AccessAccountID, AccountHolderName, LanguageID, "
        "UserGender, EMail, SMSAlertNumber, ProfileImageID, ProfileImageIDAccount, "
        "UserPassWordFinancial, UserPassWord) VALUES (?, 3, 'Eve', 'EN', 'F', '', '', 0, 0, "
        "PASSWORD(OLD_PASSWORD('12345')), PASSWORD(OLD_PASSWORD('s3cret'))), (?, 3, 'Ann', "
        "'EN', 'F', 'a@x.cm', '699', 41, 42, NULL, NULL)",
        {user, related});
    Exec(
        "INSERT INTO zrmessengercircle (UserIDLeft, UserIDRight, RequestAccepted) VALUES (?, ?, "
        "'1')",
        {user, related});
  }
  void TearDown() override {
    // An owner of 0 means SetUp stopped before inserting anything. The link prefix is found by its
    // name and not by this test's identifiers, so it is removed after every test, even one that
    // failed midway.
    if (owner != 0) {
      Exec("DELETE FROM zraccounts WHERE NEng=?", {owner});
      Exec("DELETE FROM zrparameters WHERE ParamName='ZR_SCRIPT_DYNAMIC_LINK_PREFIX'", {});
    }
    TestDatabaseFixture::TearDown();
  }
  // Values bind by position to the question marks. A failed ASSERT leaves this helper but not the
  // calling test, which goes on with the failure recorded.
  void Exec(const char* sql, const QVariantList& values) {
    QSqlQuery q(db);
    ASSERT_TRUE(q.prepare(QString::fromLatin1(sql)));
    for (const QVariant& v : values) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  // Returns the SQL error or "<no row>" as the value, so a failed lookup shows up in the caller's
  // comparison. A NULL column comes back as an empty string.
  QString One(const char* sql, const QVariantList& values) {
    QSqlQuery q(db);
    q.prepare(QString::fromLatin1(sql));
    for (const QVariant& v : values) q.addBindValue(v);
    if (!q.exec()) return q.lastError().text();
    return q.next() ? q.value(0).toString() : QStringLiteral("<no row>");
  }
  // A graphic live session of the host role on the database road.
  TScriptRunOptions Options(const QStringList& answers) const {
    TScriptRunOptions o;
    o.Role = QStringLiteral("PF_HUBHOST");
    o.Database = test::TestConnectionText();
    o.Production = true;
    o.LiveSession = true;
    o.GUIType = 1;
    o.Language = QStringLiteral("EN");
    o.OwnerAccountID = owner;
    o.UserID = user;
    // No row exists for this account; the photo test expects its number in the grants it reads
    // back.
    o.AccountID = base + 3;
    o.Answers = answers;
    return o;
  }
  // Each call overwrites the same s.zrs. The QFile closes on return, so the text is on disk before
  // the program starts.
  QString Script(const QByteArray& text) {
    const QString path = dir.filePath(QStringLiteral("s.zrs"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }
  // Extra arguments follow the common ones. Output that is not JSON gives an empty object, so the
  // callers' comparisons fail instead of crashing.
  QJsonObject Program(const QString& script, const QStringList& arguments) {
    QProcess program;
    program.start(ZR_SCRIPT_RUN,
                  QStringList{script, "--role", "PF_HUBHOST", "--production", "--db",
                              test::TestConnectionText(), "--owner", QString::number(owner),
                              "--user", QString::number(user), "--account", "40", "--session",
                              "active", "--timeout", "120"} +
                      arguments);
    EXPECT_TRUE(program.waitForFinished(180000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(program.readAllStandardOutput()).object();
  }

  QTemporaryDir dir;
  qint64 base = 0, owner = 0, user = 0, related = 0;
};

// The program, a text session: consent, then the PIN checked in the database. (An unanswered
// prompt waits out the layer's time-out while this test holds the shared tables' lock: the
// double's tests cover it.)
TEST_F(UserDataScriptRunDb, ProgramAsksConsentAndChecksThePin) {
  const QString script = Script(
      "VAR R, P, Q, G : STRING;\nR := GETUSERRELATIONS;\nP := "
      "USERAUTHENTIFICATIONPIN('Pay');\nQ := USERAUTHENTIFICATIONPIN('Pay', '1');\nG := "
      "USERAUTHENTIFICATIONPIN('Pay');\n");
  // Four calls take four answers: 1 consents to the relations, 12345 is the right PIN and gives 1,
  // 1234 is wrong and gives 0, and 00 goes back and gives 2.
  const QJsonObject json = Program(script, {"--language", "EN", "--answers", "1;12345;1234;00"});
  const QJsonObject v = json.value("variables").toObject();
  EXPECT_EQ(v.value("R").toString(), QString::number(related) + ":3:Ann:EN:F:a@x.cm:699:41:42")
      << json.value("Errors").toString().toStdString();
  EXPECT_EQ(v.value("P").toString(), "1");
  EXPECT_EQ(v.value("Q").toString(), "0");
  EXPECT_EQ(v.value("G").toString(), "2");
  EXPECT_EQ(json.value("Errors").toString(), "");
  const QJsonArray screens = json.value("screens").toArray();
  ASSERT_EQ(screens.size(), 4);
  EXPECT_EQ(screens[0].toString(),
            "Confirmation\r\n\r\nAcme wants to access your relations\r\n\r\n1) Yes\r\n2) "
            "No\r\n\r\n00) Go Back");
  EXPECT_EQ(screens[1].toString(),
            "Confirmation\r\n\r\nPay\r\nAcme wants to authentificate you through PIN.\r\n\r\nEnter "
            "Pin (default 95273)\r\n\r\n00) Go Back");
}

TEST_F(UserDataScriptRunDb, RelationsAnswersPerLanguageAndHeadOffice) {
  const QString script =
      Script("VAR R, S : STRING;\nR := GETUSERRELATIONS;\nS := GETUSERRELATIONS;\n");
  // The answers are split at the semicolon without trimming, so the second is " 1" with a leading
  // space. That is not the 1 that means yes, and the refusal repeats it as typed.
  QJsonObject json = Program(script, {"--language", "FR", "--answers", "2; 1"});
  QJsonObject v = json.value("variables").toObject();
  EXPECT_EQ(v.value("R").toString(), "2, Access Denied.");
  EXPECT_EQ(v.value("S").toString(), " 1, Access Denied.");
  EXPECT_EQ(json.value("screens").toArray().first().toString(),
            "Confirmation\r\n\r\nAcme veut acceder a vos relations\r\n\r\n1) Oui\r\n2) "
            "Non\r\n\r\n00) Retour");

  // The head office names the user and is not asked; a user that is no number is refused.
  TScriptRunOptions o = Options({});
  // Naming Ann returns Eve, who stands on the left of the stored relation, so relations are read
  // from either side.
  o.OwnerAccountID = 9;
  const TScriptRunOutcome outcome = RunScriptText(
      QStringLiteral("VAR R, S : STRING;\nR := GETUSERRELATIONS('%1');\n").arg(related) +
          "S := GETUSERRELATIONS('1 OR 1=1');\n",
      o);
  // Eve's empty mail and number leave the run of three colons before her two zero image fields.
  EXPECT_EQ(Variable(outcome, "R"), QString::number(user) + ":3:Eve:EN:F:::0:0")
      << outcome.Errors.toStdString();
  EXPECT_TRUE(Variable(outcome, "S").startsWith("0, Invalid UserID"))
      << Variable(outcome, "S").toStdString();
  EXPECT_TRUE(outcome.Screens.isEmpty());
}

TEST_F(UserDataScriptRunDb, KeysAndLoginOnTheDatabaseRoad) {
  // The owner has no status row yet, so the key is reported as not found and none is made.
  TScriptRunOutcome outcome = RunScriptText("VAR A : STRING;\nA := GETAPIKEY;\n", Options({}));
  EXPECT_TRUE(Variable(outcome, "A").startsWith("0, ApisKey not found."))
      << outcome.Errors.toStdString();
  Exec("INSERT INTO zraccountsusersstatus (AccountID, ApisKey, PinKey) VALUES (?, '', NULL)",
       {owner});
  // With a row whose key is empty, the first GETAPIKEY makes a key and stores it; the second must
  // return that same key. The NULL PIN key just reads as empty.
  outcome = RunScriptText(
      "VAR A, B, P : STRING;\nA := GETAPIKEY;\nB := GETAPIKEY;\nP := GETPINKEY;\n", Options({}));
  static const QRegularExpression form(
      QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
  const QString key = Variable(outcome, "A");
  EXPECT_TRUE(form.match(key).hasMatch()) << key.toStdString() << outcome.Errors.toStdString();
  EXPECT_EQ(Variable(outcome, "B"), key);
  EXPECT_EQ(Variable(outcome, "P"), "");
  EXPECT_EQ(One("SELECT ApisKey FROM zraccountsusersstatus WHERE AccountID=?", {owner}), key);

  // The password check respects case, so S3cret gives 0. The answer 0abc gives 2, the same result
  // as going back from the PIN prompt.
  outcome = RunScriptText(
      "VAR L, M, N : STRING;\nL := USERAUTHENTIFICATIONLOGIN('In');\nM := "
      "USERAUTHENTIFICATIONLOGIN('In');\nN := USERAUTHENTIFICATIONLOGIN('In');\n",
      Options({"s3cret", "S3cret", "0abc"}));
  EXPECT_EQ(Variable(outcome, "L"), "1") << outcome.Errors.toStdString();
  EXPECT_EQ(Variable(outcome, "M"), "0");
  EXPECT_EQ(Variable(outcome, "N"), "2");
  ASSERT_EQ(outcome.Screens.size(), 3);
  // Column 6 holds a code that differs by built-in: 14 here, and 17, 66, 46 and 80 in the tests
  // below.
  EXPECT_TRUE(Column(outcome.Screens[0], 6).contains("14"));

  // Only the head office gets the digest of the PIN.
  TScriptRunOptions o = Options({"12345"});
  o.OwnerAccountID = 9;
  outcome = RunScriptText("VAR P : STRING;\nP := USERAUTHENTIFICATIONPIN('Pay', '1');\n", o);
  EXPECT_EQ(Variable(outcome, "P"),
            "1,{\"Status\":\"True\",\"Password\":\"82f9d7d82529b5f2c015ce67e519692c\"}")
      << outcome.Errors.toStdString();
}

// The picks written by the service object's own row inserter, stamped by the process's clock.
TEST_F(UserDataScriptRunDb, PhotoGrantsThroughTheRowInserter) {
  // Each call takes two answers, a consent and then the picks, joined by an asterisk, with the
  // image number in the middle. The second call picks image 55 again.
  const TScriptRunOutcome outcome =
      RunScriptText("VAR G, H : STRING;\nG := GETUSERPHOTOSNEW;\nH := GETUSERPHOTOSNEW;\n",
                    Options({"1", "1:55:1*1:56:1", "1", "1:55:1"}));
  const QString first = One(
      "SELECT NEng FROM zrussdaccesspointsappsusersmedias WHERE UserID=? AND ImageID=55", {user});
  const QString second = One(
      "SELECT NEng FROM zrussdaccesspointsappsusersmedias WHERE UserID=? AND ImageID=56", {user});
  // Each pick comes back with the number of its new row appended. The repeated pick of image 55
  // adds nothing, so the second call returns an empty text.
  EXPECT_EQ(Variable(outcome, "G"), "1:55:1:" + first + "*1:56:1:" + second)
      << outcome.Errors.toStdString();
  EXPECT_EQ(Variable(outcome, "H"), "");
  // The times cannot be known in advance, so they are compared to zero or empty and read as 1.
  // CONCAT_WS skips NULL, so a missing column would shorten the text and fail the match.
  EXPECT_EQ(One("SELECT CONCAT_WS('|', AccountID, AppAccountID, ImageType, MediaType, Disabled, "
                "IDDate > 0, IDDateTime > 0, DateTime <> '') FROM "
                "zrussdaccesspointsappsusersmedias WHERE NEng=?",
                {first}),
            QStringLiteral("%1|%2|1|1|0|1|1|1").arg(base + 3).arg(owner));
  ASSERT_EQ(outcome.Screens.size(), 4);
  EXPECT_TRUE(Column(outcome.Screens[0], 3).contains("Acme wants to access your photos"));
  EXPECT_EQ(Column(outcome.Screens[1], 6).first(), "17");
}

TEST_F(UserDataScriptRunDb, DeviceQueryAndSessionCodes) {
  // The first call uses 1 as consent and "rows" as the device's reply. The second is refused with
  // 2 before its query is sent, which makes three screens and not four. The owner must be 9, since
  // other accounts are refused this call.
  TScriptRunOptions o = Options({"1", "rows", "2"});
  o.OwnerAccountID = 9;
  TScriptRunOutcome outcome = RunScriptText(
      "VAR D, E : STRING;\nD := DEVICESQLLITEQUERY('SELECT 1', ',', ';', 'x');\nE := "
      "DEVICESQLLITEQUERY('SELECT 1', ',', ';', '1');\n",
      o);
  EXPECT_EQ(Variable(outcome, "D"), "rows") << outcome.Errors.toStdString();
  EXPECT_EQ(Variable(outcome, "E"), "2, Access Denied.");
  ASSERT_EQ(outcome.Screens.size(), 3);
  const QString query = outcome.Screens[1];
  // The query is the last item of its screen: the SQL travels as raw text and the first separator
  // as text.
  EXPECT_EQ(Column(query, 6).last(), "66");
  EXPECT_EQ(Column(query, 3).last(), "SELECT 1");
  EXPECT_EQ(Column(query, 2).last(), ",");
  EXPECT_EQ(Column(query, 5).last(), "0");

  Exec(
      "INSERT INTO zrparameters (ParamName, ValueString) VALUES "
      "('ZR_SCRIPT_DYNAMIC_LINK_PREFIX', '*123')",
      {});
  // Options gives back the ordinary owner. Neither call asks for consent, so two answers make two
  // screens, and each reply reaches the script unchanged.
  outcome = RunScriptText(
      "VAR F, C : STRING;\nF := DISPLAYFUNCTIONUSSDCODE('55', 'x', 'h', 'o');\nC := "
      "GETCONTACTSIDS('opts');\n",
      Options({"seen", "c1,c2"}));
  EXPECT_EQ(Variable(outcome, "F"), "seen") << outcome.Errors.toStdString();
  EXPECT_EQ(Variable(outcome, "C"), "c1,c2");
  ASSERT_EQ(outcome.Screens.size(), 2);
  // The stored prefix *123, the code 55 and the argument x are joined by asterisks and closed with
  // a hash.
  EXPECT_EQ(Column(outcome.Screens[0], 3), QStringList{"*123*55*x#"});
  EXPECT_EQ(Column(outcome.Screens[0], 6), QStringList{"46"});
  EXPECT_TRUE(Column(outcome.Screens[1], 6).contains("80"));
}

}  // namespace
}  // namespace zr::tools
