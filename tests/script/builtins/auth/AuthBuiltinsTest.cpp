// The auth family on the terminal double and an in-memory database: keys made once and read, the
// PIN and login screens, the answers that end before a check, and every refusal. The checks
// against the legacy password form need the platform database (the database test).
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSqlQuery>

#include "script/builtins/auth/AuthBuiltins.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/interpreter/UssdMenu.h"
#include "tests/support/script/TerminalDouble.h"
#include "tests/support/script/TerminalFixture.h"

namespace zr::builtins::test {
namespace {

using interp::TUssdMenu;

// Seeds the in-memory database behind `names` for the auth built-ins. No owner is set here, and
// the tests that leave it alone get the rows of account 57, so 57 is the owner they start with.
// UserID 5 matches the single row of zraccountsusers.
struct AuthFixture : TerminalFixture {
  AuthFixture() : TerminalFixture(&RegisterAuthBuiltins) {
    OnTerminalRoad();
    interp::TTerminalUserSession& s = service.session;
    s.AccountID = 40;
    s.UserID = 5;
    UseNames();
    QSqlQuery q(names);
    q.exec(QStringLiteral("UPDATE zrAccounts SET HolderName='Acme'"));
    q.exec(QStringLiteral(
        "CREATE TABLE zraccountsusersstatus (NEng INTEGER, AccountID INTEGER, ApisKey TEXT, "
        "PinKey TEXT)"));
    // Account 57 has two rows, inserted with NEng 8 ahead of 3, so the order of insertion differs
    // from the order of NEng. A read that took the first inserted row would give 'later' or 'p2'.
    // Row 3 has an empty ApisKey and a NULL PinKey, the two forms of a key not yet set.
    q.exec(QStringLiteral(
        "INSERT INTO zraccountsusersstatus VALUES (8, 57, 'later', 'p2'), (3, 57, '', NULL), "
        "(4, 58, 'k58', 'p58')"));
    q.exec(QStringLiteral(
        "CREATE TABLE zraccountsusers (NEng INTEGER, UserPassWordFinancial TEXT, UserPassWord "
        "TEXT)"));
    // User 5 is the only user here, so CheckRefusals reaches the not-found answer by setting
    // UserID to 6.
    q.exec(QStringLiteral("INSERT INTO zraccountsusers VALUES (5, '*AB', '*CD')"));
  }

  // The answers are queued before the call because the built-in takes them while it runs. An empty
  // list leaves the screen unanswered, which ends in "0, TimeOut.".
  TAllResultTypeExtended Ask(const char* name, const std::vector<Arg>& args,
                             const QStringList& answers = {}) {
    terminal.Answer(answers);
    return Call(name, args);
  }

  // Reads the column with plain SQL, so a test compares what is stored and not what a built-in
  // reports. A NULL column comes back as the text 'NULL' and so differs from an empty key. The
  // column name is put into the text because SQL cannot bind identifiers.
  QString Stored(const char* column, int row) {
    QSqlQuery q(names);
    q.exec(QStringLiteral("SELECT IFNULL(%1, 'NULL') FROM zraccountsusersstatus WHERE NEng=%2")
               .arg(QLatin1StringView(column))
               .arg(row));
    return q.next() ? q.value(0).toString() : QString();
  }

  // Built from `run` and `service`, which belong to the base class and therefore exist before this
  // member and outlive it.
  TerminalDouble terminal{run.layer, service.screenProtocol.screens};
};

class AuthBuiltinsTest : public ::testing::Test {
 protected:
  AuthFixture f;
};

TEST_F(AuthBuiltinsTest, ApiKeyIsMadeOnceOnTheFirstRow) {
  TAllResultTypeExtended r = f.Call("GETAPIKEY", {});
  // Accepts lower-case hexadecimal in groups of 8-4-4-4-12 with hyphens, 36 characters in all. The
  // anchors refuse braces or any other text around the key.
  static const QRegularExpression form(
      QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
  EXPECT_TRUE(form.match(r.ResultString).hasMatch()) << r.ResultString.toStdString();
  EXPECT_TRUE(r.ResultBoolean);
  EXPECT_EQ(f.Stored("ApisKey", 3), r.ResultString);
  // Row 8 belongs to the same account, so an update by AccountID alone would have overwritten
  // 'later' too.
  EXPECT_EQ(f.Stored("ApisKey", 8), "later");
  // Kept apart because `r` is overwritten by the second call, which must find the stored key and
  // not make another.
  const QString first = r.ResultString;
  r = f.Call("GETAPIKEY", {});
  EXPECT_EQ(r.ResultString, first);

  // Account 58 already has a key, so the call returns it as stored and makes none.
  f.service.session.OwnerAccountID = 58;
  EXPECT_EQ(f.Call("GETAPIKEY", {}).ResultString, "k58");
  EXPECT_NE(NewApiKey(), NewApiKey());
}

TEST_F(AuthBuiltinsTest, KeysWithoutRowOrOutsideProduction) {
  // For owner 57 the PIN key is NULL in row 3, and that counts as found: the answer is empty with
  // no error. Owner 99 has no row, which is the failing case. Unlike GETAPIKEY, GETPINKEY makes no
  // key when it finds none.
  const struct {
    const char* name;
    qint64 owner;
    bool production;
    std::vector<Arg> args;
    QString result;
    bool failed;  // the frame then adds the wrapped error to the result
  } cases[] = {
      {"GETPINKEY", 57, true, {}, "", false},
      {"GETPINKEY", 58, true, {}, "p58", false},
      {"GETPINKEY", 99, true, {}, "0, PinKey not found.", true},
      {"GETAPIKEY", 99, true, {}, "0, ApisKey not found.", true},
      {"GETPINKEY",
       57,
       true,
       {S("1")},
       "Invalid parameters count for function call [GETPINKEY]",
       true},
      {"GETAPIKEY", 57, false, {}, "[GETAPIKEY] works only on production", true},
      {"GETPINKEY", 57, false, {}, "[GETPINKEY] works only on production", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result.toStdString());
    // Owner and production flag are set for every case because the cases share one fixture and
    // would otherwise inherit the values of the case before.
    f.service.session.OwnerAccountID = c.owner;
    f.run.compiler->InProduction = c.production;
    const TAllResultTypeExtended r = f.Call(c.name, c.args);
    // Only as many characters as the expected text has are compared, since a failed call has the
    // wrapped error after it.
    EXPECT_EQ(r.ResultString.left(c.result.size()), c.result);
    EXPECT_EQ(r.Errors.isEmpty(), !c.failed);
  }
  // The refused GETAPIKEY call outside production ran for owner 57, whose key is still empty: the
  // refusal comes before a key is made or stored.
  EXPECT_EQ(f.Stored("ApisKey", 3), "");
}

TEST_F(AuthBuiltinsTest, PinScreenPerLayoutAndLanguage) {
  const struct {
    const char* language;
    int gui;
    // Without an argument the description is empty but its line stays: the French text has three
    // line breaks after "Confirmation", where the English one has two and then "Pay 5".
    std::vector<Arg> args;
    QString text;  // the text layout, filtered: the input field is the terminal's
  } cases[] = {
      {"EN",
       0,
       {S("Pay 5")},
       "Confirmation\r\n\r\nPay 5\r\nAcme wants to authentificate you through PIN.\r\n\r\nEnter "
       "Pin (default 95273)\r\n\r\n00) Go Back"},
      {"FR",
       0,
       {},
       "Confirmation\r\n\r\n\r\nAcme veut vous authentifier par PIN.\r\n\r\nEntrer Pin (defaut "
       "95273)\r\n\r\n00) Retour"},
  };
  for (const auto& c : cases) {
    f.service.session.LanguageID = QString::fromLatin1(c.language);
    f.service.session.GUIType = c.gui;
    // "00" is the go-back item. It ends the call with "2" before any PIN is compared, so the
    // screens can be tested without the legacy password function.
    const TAllResultTypeExtended r = f.Ask("USERAUTHENTIFICATIONPIN", c.args, {"00"});
    // The count is 1 in the second round as well, so the list holds the screens of the latest call
    // and not of the whole test.
    ASSERT_EQ(f.terminal.screens.size(), 1);
    EXPECT_TRUE(f.terminal.screens[0].contains(c.text)) << f.terminal.screens[0].toStdString();
    EXPECT_EQ(r.ResultString, "2");
  }
  // From here on the screen is a table of items, not plain text, and ScreenColumn takes one column
  // of it. The columns run in parallel, so an index found in the raw texts also picks the matching
  // input descriptor.
  f.service.session.GUIType = 1;
  f.service.session.LanguageID = QStringLiteral("EN");
  f.Ask("USERAUTHENTIFICATIONPIN", {}, {"00"});
  const QStringList inputs = ScreenColumn(f.terminal.screens.value(0), TUssdMenu::ColInput);
  const QStringList raw = ScreenColumn(f.terminal.screens.value(0), TUssdMenu::ColRawText);
  const qsizetype field = raw.indexOf("Pin");
  // Stops the test when the field is missing, because `field` would be -1 and the next line uses
  // it as an index.
  ASSERT_GE(field, 0);
  // Parts 0 to 12 are the first thirteen pieces between colons, ending with the 4. Whatever the
  // descriptor holds after them is not compared.
  EXPECT_EQ(inputs[field].section(u':', 0, 12), "1:1:1::5:center::Send:::0:0:4");
  EXPECT_EQ(inputs.mid(inputs.size() - 2), (QStringList{"14", "19"}));

  // The hint is the deployment's setting.
  qputenv("ZR_DEFAULTPINHINT", "11111");
  f.Ask("USERAUTHENTIFICATIONPIN", {}, {"00"});
  // The environment belongs to the whole process, so a value left behind would replace the default
  // 95273 in the screens of later tests. The setting is read when the screen is built: the same
  // fixture showed the default a moment earlier.
  qunsetenv("ZR_DEFAULTPINHINT");
  EXPECT_TRUE(ScreenColumn(f.terminal.screens.value(0), TUssdMenu::ColRawText)
                  .contains("Enter Pin (default 11111)"));

  // Another language: only the description, no field and no go-back item.
  f.service.session.LanguageID = QStringLiteral("DE");
  f.Ask("USERAUTHENTIFICATIONPIN", {S("Pay")}, {"00"});
  const QStringList other = ScreenColumn(f.terminal.screens.value(0), TUssdMenu::ColRawText);
  EXPECT_TRUE(other.contains("Pay"));
  EXPECT_FALSE(other.contains("Pin"));
}

// The graphic screens item by item: the texts, the field's descriptor, the alignment and the
// context items, for both checks and both languages.
TEST_F(AuthBuiltinsTest, GraphicScreensItemByItem) {
  f.service.session.GUIType = 1;
  f.service.session.AppID = 0;
  // This variable adds a third context item to the screen, with the text "r9" and the input code
  // "48". Without it the items end with "14" and "19", as the PIN screen test shows.
  f.run.compiler->iMainExpression->Variables.push_back({"EXTERNALRETURNEDVALUE", "r9", "STRING"});
  const QString crLf = QStringLiteral("\r\n");
  const struct {
    const char* name;
    const char* language;
    QString description, prompt, field, input, goBack;
  } cases[] = {
      {"USERAUTHENTIFICATIONLOGIN", "EN",
       "Sign\r\nAcme wants to authentificate you through Login password.", "Enter Login", "Login",
       "1:1:1:::center::Send::", "00) Go Back"},
      {"USERAUTHENTIFICATIONLOGIN", "FR",
       "Sign\r\nAcme veut vous authentifier par mot de passe login.", "Entrer Login", "Login",
       "1:1:1:::center::Envoyer::", "00) Retour"},
      {"USERAUTHENTIFICATIONPIN", "FR", "Sign\r\nAcme veut vous authentifier par PIN.",
       "Entrer Pin (defaut 95273)", "Pin", "1:1:1::5:center::Envoyer:::0:0:4", "00) Retour"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.language);
    f.service.session.LanguageID = QString::fromLatin1(c.language);
    const TAllResultTypeExtended r = f.Ask(c.name, {S("Sign"), S("1")}, {"00"});
    EXPECT_EQ(r.ResultString, "2");
    ASSERT_EQ(f.terminal.screens.size(), 1);
    const QString& screen = f.terminal.screens[0];
    // The graphic layout writes line breaks as markers.
    QStringList raw = ScreenColumn(screen, TUssdMenu::ColRawText);
    raw.replaceInStrings(QStringLiteral("**ZREOL13****ZREOL10**"), crLf);
    const QStringList text = ScreenColumn(screen, TUssdMenu::ColText);
    // mid() copes with a short list, so a missing row shows up here as a readable difference. The
    // size is asserted next, before rows are taken by index.
    EXPECT_EQ(raw.mid(0, 7),
              (QStringList{"Confirmation", crLf, c.description, crLf, c.prompt, c.field, crLf}));
    // Eleven rows: 0 to 6 are title, description, prompt, field and line breaks, 7 is the go-back
    // item, and 8 to 10 are the context items.
    ASSERT_EQ(raw.size(), 11) << raw.join(u'|').toStdString();
    EXPECT_EQ(raw.mid(8), (QStringList{"40,5,00,01,02,000,2.0.0.0,0,0,*141*5#", "0", "r9"}));
    EXPECT_EQ(raw[7], c.goBack);
    // The visible text lacks the four characters of the "00) " prefix: "00) Go Back" in the raw
    // column is "Go Back" here.
    EXPECT_EQ(text[7], c.goBack.mid(4));
    const QStringList inputs = ScreenColumn(screen, TUssdMenu::ColInput);
    // The number of colons in the expected text sets how much is compared. The login descriptor
    // has nine colons, so parts 0 to 9 count; the PIN descriptor has twelve, so parts 0 to 12 do.
    EXPECT_EQ(inputs[5].section(u':', 0, c.input.count(u':')), c.input);
    EXPECT_EQ(inputs.mid(8), (QStringList{"14", "19", "48"}));
    const QStringList align = ScreenColumn(screen, TUssdMenu::ColTextAlign);
    EXPECT_EQ(align[0], "center");
    EXPECT_EQ(align[2], "center");
  }
}

TEST_F(AuthBuiltinsTest, AnswersThatEndBeforeTheCheck) {
  f.service.session.GUIType = 1;
  // For the login screen "0abc" ends in "2" just as "00" does, so a leading zero is enough to go
  // back there. A null answer becomes an empty list, which is no answer at all and not an empty
  // one.
  const struct {
    const char* name;
    const char* answer;  // nullptr: no answer
    QString result;
  } cases[] = {
      {"USERAUTHENTIFICATIONPIN", "00", "2"},
      {"USERAUTHENTIFICATIONLOGIN", "0abc", "2"},
      {"USERAUTHENTIFICATIONLOGIN", "00", "2"},
      {"USERAUTHENTIFICATIONPIN", nullptr, "0, TimeOut."},
  };
  for (const auto& c : cases) {
    const TAllResultTypeExtended r =
        f.Ask(c.name, {}, c.answer ? QStringList{QString::fromLatin1(c.answer)} : QStringList{});
    EXPECT_TRUE(r.ResultString.startsWith(c.result)) << c.name << r.ResultString.toStdString();
    // The cases share one compiler, so a run aborted in one of them must not carry over into the
    // next.
    f.run.compiler->Aborted = false;
  }
}

TEST_F(AuthBuiltinsTest, FailedCheckNeverShowsTheEnteredPin) {
  // The in-memory database has no legacy password function: the check itself fails.
  f.service.session.GUIType = 1;
  // The PIN entered differs from the default hint 95273, so finding it in an output can only come
  // from the answer.
  const TAllResultTypeExtended r = f.Ask("USERAUTHENTIFICATIONPIN", {}, {"48151"});
  // Proves that the check was reached and failed; without an error the searches below would pass
  // for lack of anything to find. The error text can travel into the result and the monitor, so
  // these are searched too.
  EXPECT_FALSE(r.Errors.isEmpty());
  EXPECT_FALSE(r.ResultString.contains("48151")) << r.ResultString.toStdString();
  EXPECT_FALSE(r.Errors.contains("48151"));
  for (const QString& line : f.monitor.lines) EXPECT_FALSE(line.contains("48151"));
}

TEST_F(AuthBuiltinsTest, CheckRefusals) {
  // Each case breaks one condition and keeps the others valid. The text layout (GUIType 0) refuses
  // the login check but not the PIN check, which goes on to the user lookup and fails there on
  // user 6.
  const struct {
    const char* name;
    bool production;
    int gui;
    qint64 user;
    QString result;
  } cases[] = {
      {"USERAUTHENTIFICATIONPIN", false, 1, 5,
       "Alerte : UserAuthentificationPIN works only on production..."},
      {"USERAUTHENTIFICATIONLOGIN", false, 1, 5,
       "Alerte : UserAuthentificationLOGIN works only on production..."},
      {"USERAUTHENTIFICATIONLOGIN", true, 0, 5, "Alerte : Function do not work on native ussd."},
      {"USERAUTHENTIFICATIONPIN", true, 0, 6, "0, UserID (6) not found."},
      {"USERAUTHENTIFICATIONLOGIN", true, 1, 6, "0, UserID (6) not found."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result.toStdString());
    f.run.compiler->InProduction = c.production;
    f.service.session.GUIType = c.gui;
    f.service.session.UserID = c.user;
    const TAllResultTypeExtended r = f.Ask(c.name, {}, {"12345"});
    EXPECT_TRUE(r.ResultString.startsWith(c.result)) << r.ResultString.toStdString();
    // An answer was waiting, yet no screen was shown: the refusals come before the user is asked
    // for anything.
    EXPECT_TRUE(f.terminal.screens.isEmpty());
  }
}

// The shorter text is tried on either side, so a comparison that stops at the end of one of them
// would be caught. "*AB13" differs in its last character only, which catches one that stops early.
TEST(SameSecret, ComparesWholeTexts) {
  EXPECT_TRUE(SameSecret("*AB12", "*AB12"));
  EXPECT_TRUE(SameSecret("", ""));
  EXPECT_FALSE(SameSecret("*AB12", "*AB1"));
  EXPECT_FALSE(SameSecret("*AB1", "*AB12"));
  EXPECT_FALSE(SameSecret("*AB12", "*AB13"));
  EXPECT_FALSE(SameSecret("", "x"));
}

}  // namespace
}  // namespace zr::builtins::test
