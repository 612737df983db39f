// The user-data family on the terminal double: the consent screens, what each built-in sends after
// consent, the relations read from an in-memory database, and every refusal.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/userdata/UserDataBuiltins.h"
#include "script/interpreter/UssdMenu.h"
#include "tests/support/script/TerminalDouble.h"
#include "tests/support/script/TerminalFixture.h"

namespace zr::builtins::test {
namespace {

using interp::TUssdMenu;

// Calls the user-data built-ins with the user's answers queued beforehand, then inspects the
// result and the screens shown. Ask hands the answers to the terminal double and runs the call,
// which takes one answer per screen. Relations are read from tables that the fixture fills.
// Refusal tests also queue an answer and then require that no screen was shown, so a check placed
// after the consent screen would fail them. Session fields and the production flag last from row
// to row, so the refusal tables set their own for each row.
const QString kSimulation =
    " works only on production With real user session... Simulation can not work due to lack of "
    "user authorization.";

// User 5 is related to 12 (accepted), 13 (user 5 on the right), 14 (not accepted) and 15
// (disabled); 16 is related to 5 but has no user row; 12 is related to 20.
struct UserDataFixture : TerminalFixture {
  UserDataFixture() : TerminalFixture(&RegisterUserDataBuiltins) {
    OnTerminalRoad();
    interp::TTerminalUserSession& s = service.session;
    s.AccountID = 40;
    s.UserID = 5;
    // zrAccounts is not created here, so this call must come before the queries that update it and
    // add to it.
    UseNames();
    QSqlQuery q(names);
    // Without a WHERE clause this renames every account present, so it has to run before HQ is
    // inserted.
    q.exec(QStringLiteral("UPDATE zrAccounts SET HolderName='Acme'"));
    q.exec(QStringLiteral("INSERT INTO zrAccounts VALUES ('9', 'HQ')"));
    q.exec(QStringLiteral(
        "CREATE TABLE zrmessengercircle (NEng INTEGER, UserIDLeft INTEGER, UserIDRight INTEGER, "
        "RequestAccepted INTEGER, DisabledLeft INTEGER, DisabledRight INTEGER)"));
    q.exec(QStringLiteral(
        "INSERT INTO zrmessengercircle VALUES (1, 5, 12, 1, 0, 0), (2, 13, 5, 1, 0, 0), "
        "(3, 5, 14, 0, 0, 0), (4, 5, 15, 1, 0, 1), (5, 16, 5, 1, 0, 0), (6, 12, 20, 1, 0, 0)"));
    q.exec(QStringLiteral(
        "CREATE TABLE ZRAccountsUsers (NEng INTEGER, AccessAccountID INTEGER, AccountHolderName "
        "TEXT, LanguageID TEXT, UserGender TEXT, EMail TEXT, SMSAlertNumber TEXT, ProfileImageID "
        "INTEGER, ProfileImageIDAccount INTEGER)"));
    // The columns stand in the order in which a relation record lists them. Eve is user 5 herself,
    // needed when the relations of 12 or 16 are read from the other side.
    q.exec(QStringLiteral(
        "INSERT INTO ZRAccountsUsers VALUES (12, 3, 'Ann', 'EN', 'F', 'a@x.cm', '699', 41, 42), "
        "(13, 4, 'Bob', 'FR', 'M', 'b@x.cm', '677', 0, 0), (14, 4, 'Cy', 'EN', 'M', '', '', 0, 0), "
        "(15, 4, 'Di', 'EN', 'F', '', '', 0, 0), (5, 40, 'Eve', 'EN', 'F', '', '', 0, 0), "
        "(20, 6, 'Flo', 'EN', 'F', '', '', 0, 0)"));
  }

  TAllResultTypeExtended Ask(const char* name, const std::vector<Arg>& args,
                             const QStringList& answers = {}) {
    // The answers must be queued before the call. With an empty list the first screen times out.
    terminal.Answer(answers);
    return Call(name, args);
  }

  // A screen that was not shown reads as empty text, so the comparison fails without an index out
  // of range.
  QStringList Column(int screen, int index) const {
    return ScreenColumn(terminal.screens.value(screen), index);
  }

  // Takes references to members of the base fixture, which is constructed before this member and
  // destroyed after it.
  TerminalDouble terminal{run.layer, service.screenProtocol.screens};
};

class UserDataTest : public ::testing::Test {
 protected:
  UserDataFixture f;
};

// A record joins its fields with colons: user, account, name, language, gender, e-mail, number and
// two image IDs. Several records are joined with "*".
const QString kAnn = "12:3:Ann:EN:F:a@x.cm:699:41:42";
const QString kBob = "13:4:Bob:FR:M:b@x.cm:677:0:0";

TEST_F(UserDataTest, RelationsTextScreenPerLanguage) {
  const struct {
    const char* language;
    QString screen;
  } cases[] = {
      {"EN",
       "Confirmation\r\n\r\nAcme wants to access your relations\r\n\r\n1) Yes\r\n2) No\r\n\r\n00) "
       "Go Back"},
      {"FR",
       "Confirmation\r\n\r\nAcme veut acceder a vos relations\r\n\r\n1) Oui\r\n2) Non\r\n\r\n00) "
       "Retour"},
  };
  for (const auto& c : cases) {
    f.service.session.LanguageID = QString::fromLatin1(c.language);
    // The answer "2" merely ends the call. The screen is what is compared here.
    f.Ask("GETUSERRELATIONS", {}, {"2"});
    // Stops the test when no screen was shown, as the next line reads the first entry.
    ASSERT_EQ(f.terminal.screens.size(), 1);
    // The text layout goes through the handset filter; the filter of the fake only marks it.
    EXPECT_TRUE(f.terminal.screens[0].contains(c.screen)) << f.terminal.screens[0].toStdString();
  }
}

TEST_F(UserDataTest, RelationsOnlyAfterExactlyOne) {
  TAllResultTypeExtended r = f.Ask("GETUSERRELATIONS", {S("20")}, {"1"});
  // Other owners' arguments are ignored: the session user's relations, without duplicates.
  EXPECT_EQ(r.ResultString, kAnn + "*" + kBob);
  EXPECT_EQ(r.TypeResult, "STRING");
  EXPECT_TRUE(r.ResultBoolean1);

  // The answer is compared as typed: a blank before or after the 1 already counts as a refusal.
  // The refused text is put in front of the message, so " 1" gives " 1, Access Denied."
  for (const char* answer : {"2", " 1", "1 ", "00"}) {
    r = f.Ask("GETUSERRELATIONS", {}, {answer});
    EXPECT_EQ(r.ResultString, QString::fromLatin1(answer) + ", Access Denied.");
    // A refusal by the user is a normal result and keeps this flag set, while the time-out below
    // clears it.
    EXPECT_TRUE(r.ResultBoolean1) << answer;
  }
  r = f.Ask("GETUSERRELATIONS", {});
  EXPECT_EQ(r.ResultString.left(11), "0, TimeOut.");
  EXPECT_FALSE(r.ResultBoolean1);
}

TEST_F(UserDataTest, HeadOfficeReadsAnyUserWithoutScreen) {
  f.service.session.OwnerAccountID = kPlatformAccountID;
  // The platform account needs no live session to read relations, whereas another owner is refused
  // without one.
  f.service.session.IsActiveSession = 0;
  // Without an argument the session's user 5 is taken, and the ID may be text or a number. User 12
  // stands on both sides of the table: row 1 gives 5 and row 6 gives 20. User 16 has no user row,
  // yet its relation to 5 is found because just the other side is looked up.
  const struct {
    std::vector<Arg> args;
    QString result;
  } cases[] = {
      {{}, kAnn + "*" + kBob},
      {{S("12")}, "20:6:Flo:EN:F:::0:0*5:40:Eve:EN:F:::0:0"},
      {{I("16")}, "5:40:Eve:EN:F:::0:0"},
      {{S("99")}, "0, No relations found"},
  };
  for (const auto& c : cases) {
    // The queued "2" would turn into a denial if a screen were shown, so getting records back
    // shows that consent was not asked.
    TAllResultTypeExtended r = f.Ask("GETUSERRELATIONS", c.args, {"2"});
    // Records come in the database's order.
    QStringList got = r.ResultString.split(u'*');
    QStringList want = c.result.split(u'*');
    got.sort();
    want.sort();
    EXPECT_EQ(got, want);
    EXPECT_TRUE(r.ResultBoolean1);
    EXPECT_TRUE(f.terminal.screens.isEmpty());
  }
}

TEST_F(UserDataTest, RelationsRefusals) {
  // The production check holds for the platform account too. Its UserID must be a plain whole
  // number: SQL text, an empty string and "1e3", which a floating-point parser would accept, are
  // refused.
  const struct {
    qint64 owner;
    int active;
    bool production;
    std::vector<Arg> args;
    QString errors;
  } cases[] = {
      {57, 0, true, {}, "This is not an active user session"},
      {57, 1, false, {}, "Alerte : GetUserRelations" + kSimulation},
      {kPlatformAccountID, 1, false, {}, "Alerte : GetUserRelations" + kSimulation},
      {kPlatformAccountID, 1, true, {S("12) OR (1=1")}, "Invalid UserID"},
      {kPlatformAccountID, 1, true, {S("")}, "Invalid UserID"},
      {kPlatformAccountID, 1, true, {S("1e3")}, "Invalid UserID"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.errors.toStdString());
    f.service.session.OwnerAccountID = c.owner;
    f.service.session.IsActiveSession = c.active;
    f.run.compiler->InProduction = c.production;
    const TAllResultTypeExtended r = f.Ask("GETUSERRELATIONS", c.args, {"1"});
    EXPECT_EQ(r.Errors, Wrapped("GETUSERRELATIONS", c.errors));
    // The message stands twice: once behind the "0, " status and once inside the wrapped error
    // text.
    EXPECT_EQ(r.ResultString, "0, " + c.errors + ". Error : " + r.Errors);
    EXPECT_FALSE(r.ResultBoolean1);
    EXPECT_TRUE(f.terminal.screens.isEmpty());
  }
}

TEST_F(UserDataTest, MediaRequestItems) {
  f.service.session.GUIType = 1;
  f.service.session.AppID = 7;
  // Adds a fourth row to each media screen, with kind 48 and the value "r9".
  f.run.compiler->iMainExpression->Variables.push_back({"EXTERNALRETURNEDVALUE", "r9", "STRING"});
  // APPLETADDMEDIAS joins its first five numbers with ":::::" and fills a missing fifth with 0, so
  // 0, 3, 1, 1 becomes "0:::::3:::::1:::::1:::::0". Its options go to the text column. The product
  // calls put the product in the raw text and the media type in the text, and PRODUCTADDMEDIAS2
  // adds an open type as select ID, 0 by default. Surplus arguments such as "extra" are dropped.
  const struct {
    const char* name;
    std::vector<Arg> args;
    QString input, raw, text, selectID;
  } cases[] = {
      {"APPLETADDMEDIAS",
       {S("0"), I("3"), S("1"), S("1")},
       "70",
       "0:::::3:::::1:::::1:::::0",
       "",
       ""},
      {"APPLETADDMEDIAS",
       {S("2"), S("1"), S("0"), S("1"), S("1"), S("o"), S("extra")},
       "70",
       "2:::::1:::::0:::::1:::::1",
       "o",
       ""},
      {"PRODUCTADDMEDIAS", {S(""), S("1")}, "63", "", "1", ""},
      {"PRODUCTADDMEDIAS2", {S("p"), S("2")}, "93", "p", "2", "0"},
      {"PRODUCTADDMEDIAS2", {S("p"), S("2"), S("1"), S("x")}, "93", "p", "2", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw.toStdString());
    const TAllResultTypeExtended r = f.Ask(c.name, c.args, {"11,12"});
    // One screen means that the picker comes up at once, with no consent question before it.
    ASSERT_EQ(f.terminal.screens.size(), 1);
    // The first kind tells the built-ins apart. The three after it belong to the rows added behind
    // the picker.
    EXPECT_EQ(f.Column(0, TUssdMenu::ColInput), (QStringList{c.input, "14", "19", "48"}));
    EXPECT_EQ(f.Column(0, TUssdMenu::ColRawText).value(0), c.raw);
    EXPECT_EQ(f.Column(0, TUssdMenu::ColRawText).value(3), "r9");
    EXPECT_EQ(f.Column(0, TUssdMenu::ColText).value(0), c.text);
    // The menu adds its own selection fields after the identifier.
    EXPECT_EQ(f.Column(0, TUssdMenu::ColSelectID).value(0).section(u':', 0, 0), c.selectID);
    // The device's answer goes back to the script unchanged.
    EXPECT_EQ(r.ResultString, "11,12");
    EXPECT_EQ(r.TypeResult, "STRING");
  }
}

TEST_F(UserDataTest, MediaRefusalsLeaveTheResultEmpty) {
  // The rest of the message is the signature of the called function, so each built-in has its own
  // text.
  const QString count = "Invalid parameters count for function call [";
  // The fourth row fails two checks, no live session and no graphic screen, and gets the session
  // message. This fixes the order in which they are made.
  const struct {
    const char* name;
    std::vector<Arg> args;
    int active, gui;
    bool production;
    QString errors;
  } cases[] = {
      {"PRODUCTADDMEDIAS",
       {S("p"), S("1"), S("x")},
       1,
       1,
       true,
       count + "(ProdID : String, MediaType Integer) /*Return Array of String "
               "(ImageID1,ImageID2,ImageID3...)*/]"},
      {"PRODUCTADDMEDIAS2",
       {S("p")},
       1,
       1,
       true,
       count + "(ProdID : String, MediaType Integer, OpenType : Integer = 0) /*Return JSON "
               "{\"ImagesIDs\":\"\", \"ImagesNEng\":\"\"}*/]"},
      {"APPLETADDMEDIAS",
       {S("0"), S("3"), S("1")},
       1,
       1,
       true,
       count +
           "(MediaType, MaxCount, CanPickLive, CanPickFromStorage, CanPickFrontOrBack : Integer, "
           "Options : String) /*Return Array of String (ImageID1,ImageID2,ImageID3...)*/]"},
      {"PRODUCTADDMEDIAS", {S("p"), S("1")}, 0, 0, true, "This is not an active user session"},
      {"PRODUCTADDMEDIAS",
       {S("p"), S("1")},
       1,
       0,
       true,
       "Alerte : \"PRODUCTADDMEDIAS\" is supported only on graphical session."},
      {"APPLETADDMEDIAS",
       {S("0"), S("3"), S("1"), S("1")},
       1,
       1,
       false,
       "Alerte : \"APPLETADDMEDIAS\"" + kSimulation},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.errors.toStdString());
    f.service.session.IsActiveSession = c.active;
    f.service.session.GUIType = c.gui;
    f.run.compiler->InProduction = c.production;
    const TAllResultTypeExtended r = f.Ask(c.name, c.args, {"1"});
    EXPECT_EQ(r.Errors, Wrapped(c.name, c.errors));
    // The media calls leave their own text empty, so the result starts with ". Error : " and has
    // no "0, " status as the relations have.
    EXPECT_EQ(r.ResultString, ". Error : " + r.Errors);
    EXPECT_FALSE(r.ResultBoolean1);
    EXPECT_TRUE(f.terminal.screens.isEmpty());
  }
}

TEST_F(UserDataTest, DeviceQueryAfterConsent) {
  interp::TTerminalUserSession& s = f.service.session;
  s.OwnerAccountID = kPlatformAccountID;
  s.GUIType = 1;
  // The hint column carries the query type. A missing type, the text "x" and the number 2 become
  // 0, while 1 is kept, and a fifth argument is ignored.
  const struct {
    std::vector<Arg> args;
    QString hint;
  } cases[] = {
      {{S("select 1"), S(","), S(";")}, "0"},
      {{S("select 1"), S(","), S(";"), S("x")}, "0"},
      {{S("select 1"), S(","), S(";"), I("2")}, "0"},
      {{S("select 1"), S(","), S(";"), I("1"), S("more")}, "1"},
  };
  for (const auto& c : cases) {
    // The first answer gives consent, the second is the data the device returns for the query.
    const TAllResultTypeExtended r = f.Ask("DEVICESQLLITEQUERY", c.args, {"1", "a,b;c,d"});
    // Both screens must exist before their columns are read: 0 is the confirmation, 1 the query.
    ASSERT_EQ(f.terminal.screens.size(), 2);
    // The confirmation names the asker; the account of the head office here.
    EXPECT_EQ(f.Column(0, TUssdMenu::ColRawText).value(2),
              "HQ wants to access your \"ZR\" local data");
    // The second screen holds a single row: the statement in the raw text, the column separator in
    // the text and the row separator as select ID.
    EXPECT_EQ(f.Column(1, TUssdMenu::ColInput), QStringList{"66"});
    EXPECT_EQ(f.Column(1, TUssdMenu::ColRawText), QStringList{"select 1"});
    EXPECT_EQ(f.Column(1, TUssdMenu::ColText), QStringList{","});
    EXPECT_EQ(f.Column(1, TUssdMenu::ColSelectID).value(0).section(u':', 0, 0), ";");
    EXPECT_EQ(f.Column(1, TUssdMenu::ColHint), QStringList{c.hint});
    EXPECT_EQ(f.Column(1, TUssdMenu::ColTextAlign), QStringList{"center"});
    EXPECT_EQ(r.ResultString, "a,b;c,d");
  }
  // After a refusal the second answer stays unused and the query screen is not shown, so the
  // statement does not reach the device.
  const TAllResultTypeExtended r =
      f.Ask("DEVICESQLLITEQUERY", {S("q"), S(","), S(";")}, {"2", "data"});
  EXPECT_EQ(r.ResultString, "2, Access Denied.");
  EXPECT_EQ(f.terminal.screens.size(), 1);
}

TEST_F(UserDataTest, DeviceQueryRefusals) {
  // The second row is wrong in owner, session, screen and production at once, and gets the account
  // message. The account is therefore checked before the other three.
  const struct {
    qint64 owner;
    int active, gui;
    bool production;
    std::vector<Arg> args;
    QString errors;
  } cases[] = {
      {9,
       1,
       1,
       true,
       {S("q"), S(",")},
       "Invalid parameters count for function call [(SQLiteQuery, ColumnsSeperator, "
       "RowsSeperator : String, QueryType : Integer)]"},
      {57,
       0,
       0,
       false,
       {S("q"), S(","), S(";")},
       "DEVICESQLLITEQUERY is forbiden for this account"},
      {9,
       0,
       1,
       true,
       {S("q"), S(","), S(";")},
       "DEVICESQLLITEQUERY works only on an active user session"},
      {9,
       1,
       0,
       true,
       {S("q"), S(","), S(";")},
       "DEVICESQLLITEQUERY works only on mobile application"},
      {9, 1, 1, false, {S("q"), S(","), S(";")}, "Alerte : DEVICESQLLITEQUERY" + kSimulation},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.errors.toStdString());
    interp::TTerminalUserSession& s = f.service.session;
    s.OwnerAccountID = c.owner;
    s.IsActiveSession = c.active;
    s.GUIType = c.gui;
    f.run.compiler->InProduction = c.production;
    const TAllResultTypeExtended r = f.Ask("DEVICESQLLITEQUERY", c.args, {"1", "x"});
    EXPECT_EQ(r.Errors, Wrapped("DEVICESQLLITEQUERY", c.errors));
    // Unlike the media refusals, this one keeps its message behind a "0, " status.
    EXPECT_EQ(r.ResultString, "0, " + c.errors + ". Error : " + r.Errors);
    EXPECT_TRUE(f.terminal.screens.isEmpty());
  }
}

}  // namespace
}  // namespace zr::builtins::test
