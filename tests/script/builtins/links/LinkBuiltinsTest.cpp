// The links family on a graphic session: the items each built-in sends, the answer as result,
// the link text, the prefix read from the database, the search session's wait and every refusal.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "script/builtins/links/LinkBuiltins.h"
#include "script/builtins/links/SearchSessionOptions.h"
#include "script/interpreter/UssdMenu.h"
#include "tests/support/script/TerminalDouble.h"
#include "tests/support/script/TerminalFixture.h"

namespace zr::builtins::test {
namespace {

using interp::TUssdMenu;

// Sets up a graphic session on which the built-ins can get past their checks; tests then change
// what they need. The three ids differ so that they can be told apart in the items sent: 12 and 5
// come back in item 14, and 7 in item 19.
struct LinksFixture : TerminalFixture {
  LinksFixture() : TerminalFixture(&RegisterLinkBuiltins) {
    OnTerminalRoad();
    interp::TTerminalUserSession& s = service.session;
    s.GUIType = 1;
    s.AccountID = 12;
    s.UserID = 5;
    s.AppID = 7;
    UseNames();
    // The table starts without rows, so a prefix lookup works and finds nothing unless a test
    // inserts one. That differs from a missing table, which makes the query fail.
    QSqlQuery(names).exec(
        QStringLiteral("CREATE TABLE zrparameters (ParamName TEXT, ValueString TEXT)"));
  }

  // Answers are queued before the call because the built-in waits for its reply inside it. With
  // none queued, a screen that is sent runs into its time-out.
  TAllResultTypeExtended Ask(const char* name, const std::vector<Arg>& args,
                             const QStringList& answers = {}) {
    terminal.Answer(answers);
    return Call(name, args);
  }

  // Reads the first screen. value(0) gives an empty one when nothing was sent, so a failed
  // expectation does not turn into an out-of-range access.
  QStringList Column(int index) const { return ScreenColumn(terminal.screens.value(0), index); }

  // Initialised after the base class, whose run layer and screen protocol it is bound to.
  TerminalDouble terminal{run.layer, service.screenProtocol.screens};
};

class LinkBuiltinsTest : public ::testing::Test {
 protected:
  LinksFixture f;
};

TEST_F(LinkBuiltinsTest, ScriptTerminalLinkJoinsWithTheSpecialSeparator) {
  // The separator stands before the id, between id and parameters, and after the parameters. With
  // empty parameters the last two stand side by side, so the number of fields stays the same. The
  // star and hash in x*y# go in as they are.
  const struct {
    const char* id;
    const char* params;
    QString link;
  } cases[] = {
      {"123", "a", "*zrfaststart*csSpecialsep123csSpecialsepacsSpecialsep#"},
      {"123", "", "*zrfaststart*csSpecialsep123csSpecialsepcsSpecialsep#"},
      {"7", "x*y#", "*zrfaststart*csSpecialsep7csSpecialsepx*y#csSpecialsep#"},
  };
  for (const auto& c : cases) {
    const TAllResultTypeExtended r = f.Ask("GENERATESCRIPTTERMINALLINK", {S(c.id), S(c.params)});
    EXPECT_EQ(r.ResultString, c.link);
    EXPECT_EQ(r.TypeResult, "STRING");
    EXPECT_TRUE(r.ResultBoolean1);
  }
  // Outside production too: it only computes a text.
  f.run.compiler->InProduction = false;
  EXPECT_EQ(f.Ask("GENERATESCRIPTTERMINALLINK", {S("1"), S("b")}).ResultString,
            "*zrfaststart*csSpecialsep1csSpecialsepbcsSpecialsep#");
  EXPECT_TRUE(f.terminal.screens.isEmpty());

  // An empty id is refused, whereas empty parameters were accepted above.
  const TAllResultTypeExtended r = f.Ask("GENERATESCRIPTTERMINALLINK", {S(""), S("a")});
  const QString message = QStringLiteral(
      "Invalid parameters ScriptID for function call "
      "[GENERATESCRIPTTERMINALLINK(ScriptID : String; ScriptParams : String)]");
  EXPECT_EQ(r.Errors, Wrapped("GENERATESCRIPTTERMINALLINK", message));
  // The result text puts the bare message in front of the wrapped error, so a script that reads
  // the result alone still sees the cause.
  EXPECT_EQ(r.ResultString, message + ". Error : " + r.Errors);
  EXPECT_FALSE(r.ResultBoolean1);
}

TEST_F(LinkBuiltinsTest, ContactsRequestSitsBetweenTheContextItems) {
  // The value r9 must come back as the raw text of item 48, right after the contacts request.
  f.run.compiler->iMainExpression->Variables.push_back({"EXTERNALRETURNEDVALUE", "r9", "STRING"});
  const TAllResultTypeExtended r = f.Ask("GETCONTACTSIDS", {S("{\"max\":3}")}, {"[1,2]"});
  ASSERT_EQ(f.terminal.screens.size(), 1);
  const QStringList inputs = f.Column(TUssdMenu::ColInput);
  const QStringList raw = f.Column(TUssdMenu::ColRawText);
  // The two columns are read by the same index below, so they must have equal length.
  ASSERT_EQ(inputs.size(), raw.size());
  // indexOf gives -1 when the item is missing; the fatal check stops the test before that is used
  // as an index.
  const qsizetype contacts = inputs.indexOf("80");
  ASSERT_GE(contacts, 0);
  EXPECT_EQ(raw[contacts], "{\"max\":3}");
  // mid without a length runs to the end, so this also pins 48 as the last item of the screen.
  EXPECT_EQ(inputs.mid(contacts - 2), (QStringList{"14", "19", "80", "48"}));
  // Begins with AccountID 12 and UserID 5 from the fixture; the item after it carries AppID 7.
  EXPECT_EQ(raw[contacts - 2], "12,5,00,01,02,000,2.0.0.0,0,0,*141*5#");
  EXPECT_EQ(raw[contacts - 1], "7");
  EXPECT_EQ(raw[contacts + 1], "r9");
  EXPECT_TRUE(raw.contains("00) Go Back"));
  EXPECT_EQ(r.ResultString, "[1,2]");
  EXPECT_TRUE(r.ResultBoolean1);
}

TEST_F(LinkBuiltinsTest, ContactsOutsideProductionGiveTheOptionsBack) {
  f.run.compiler->InProduction = false;
  // A reply of x is queued, yet the result is the options text, so no reply was read.
  TAllResultTypeExtended r = f.Ask("GETCONTACTSIDS", {S("opts")}, {"x"});
  EXPECT_EQ(r.ResultString, "opts");
  EXPECT_TRUE(r.ResultBoolean1);
  EXPECT_TRUE(f.terminal.screens.isEmpty());

  // The session check comes first, in production or not.
  f.service.session.IsActiveSession = 0;
  // InProduction is still false from above, which makes the order visible: with the two checks
  // swapped this call would answer "opts".
  r = f.Ask("GETCONTACTSIDS", {S("opts")}, {"x"});
  const QString message = "GETCONTACTSIDS works only on real session";
  EXPECT_EQ(r.Errors, Wrapped("GETCONTACTSIDS", message));
  EXPECT_EQ(r.ResultString, message + ". Error : " + r.Errors);
  EXPECT_TRUE(f.terminal.screens.isEmpty());
}

TEST_F(LinkBuiltinsTest, SessionCodesGoOutAsOneCentredItem) {
  QSqlQuery q(f.names);
  // The function code is prefix, star, id, star, parameter and hash: *123 with 55 and x gives
  // *123*55*x#. Without a prefix row it starts at the star before the id, and an empty parameter
  // keeps its star, as in *1'2*5*#. DISPLAYUSSDCODE sends its text unchanged.
  const struct {
    const char* name;
    std::vector<Arg> args;
    const char* prefix;  // nullptr: no prefix row
    QString code;
  } cases[] = {
      {"DISPLAYUSSDCODE", {S("*150#"), S("Pay"), S("o1")}, nullptr, "*150#"},
      {"DISPLAYFUNCTIONUSSDCODE", {S("55"), S("x"), S("Pay"), S("o1")}, nullptr, "*55*x#"},
      {"DISPLAYFUNCTIONUSSDCODE", {S("55"), S("x"), S("Pay"), S("o1")}, "*123", "*123*55*x#"},
      // The prefix name is bound: a quote in a stored value is just text.
      {"DISPLAYFUNCTIONUSSDCODE", {S("5"), S(""), S("Pay"), S("o1")}, "*1'2", "*1'2*5*#"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code.toStdString());
    // The table lives as long as the fixture, so a prefix left by the previous case must go first.
    q.exec(QStringLiteral("DELETE FROM zrparameters"));
    // A row under another name makes sure the lookup selects by name and does not take whatever
    // row it finds.
    q.exec(QStringLiteral("INSERT INTO zrparameters VALUES ('OTHER', 'no')"));
    if (c.prefix) {
      q.prepare(
          QStringLiteral("INSERT INTO zrparameters VALUES ('ZR_SCRIPT_DYNAMIC_LINK_PREFIX', :v)"));
      q.bindValue(QStringLiteral(":v"), QString::fromUtf8(c.prefix));
      q.exec();
    }
    const TAllResultTypeExtended r = f.Ask(c.name, c.args, {"seen"});
    ASSERT_EQ(f.terminal.screens.size(), 1);
    // Comparing the whole column also shows that the item is alone, without the context items that
    // surround a contacts request.
    EXPECT_EQ(f.Column(TUssdMenu::ColInput), QStringList{"46"});
    EXPECT_EQ(f.Column(TUssdMenu::ColRawText), QStringList{c.code});
    EXPECT_EQ(f.Column(TUssdMenu::ColText), QStringList{"Pay"});
    EXPECT_EQ(f.Column(TUssdMenu::ColTextAlign), QStringList{"center"});
    EXPECT_EQ(f.Column(TUssdMenu::ColImageNEngAndClick), QStringList{"o1"});
    EXPECT_EQ(f.terminal.timeOuts, QList<int>{10});
    EXPECT_EQ(r.ResultString, "seen");
    EXPECT_EQ(r.TypeResult, "STRING");
  }
}

TEST_F(LinkBuiltinsTest, FailingPrefixQuerySendsNothing) {
  // Dropping the table makes the lookup fail, as opposed to finding no row, where the code would
  // go out without a prefix.
  QSqlQuery(f.names).exec(QStringLiteral("DROP TABLE zrparameters"));
  // Switched on before the call because the test looks for a station message afterwards.
  f.run.compiler->DEBUG = true;
  const TAllResultTypeExtended r =
      f.Ask("DISPLAYFUNCTIONUSSDCODE", {S("55"), S("x"), S("h"), S("o")}, {"seen"});
  EXPECT_TRUE(f.terminal.screens.isEmpty());
  // The queued "seen" was not read. The failure shows in the empty text and the station message,
  // while the success flag stays true.
  EXPECT_EQ(r.ResultString, "");
  EXPECT_EQ(r.TypeResult, "STRING");
  EXPECT_TRUE(r.ResultBoolean1);
  ASSERT_EQ(f.service.stationMessages.size(), 1);
  EXPECT_TRUE(
      f.service.stationMessages[0].startsWith("Compiler DISPLAYFUNCTIONUSSDCODE received : "));
}

TEST_F(LinkBuiltinsTest, SearchSessionItemsAndWait) {
  // The short wait needs NONBlocking inside Headers with the value 1, as text or number. The value
  // "0", another header, the key at top level and a text that is not JSON keep the ordinary wait.
  // The optional second argument adds a third item that carries its value.
  const struct {
    const char* options;
    std::vector<Arg> extra;
    int timeOut;
  } cases[] = {
      {R"({"Headers":{"NONBlocking":"1"}})", {}, kNonBlockingTimeOut},
      {R"({"Headers":{"NONBlocking":1},"q":"a"})", {I("0")}, kNonBlockingTimeOut},
      {R"({"Headers":{"NONBlocking":"0"}})", {}, 30},
      {R"({"Headers":{"Other":"1"}})", {}, 30},
      {R"({"NONBlocking":"1"})", {}, 30},
      {"not json", {I("2")}, 30},
  };
  // Fixes the ordinary wait at 30, so the rows that must not be brief have a known number to
  // compare with.
  f.run.layer.timing.InputsTimeOutTerminal = 30;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    std::vector<Arg> args{S(c.options)};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const TAllResultTypeExtended r = f.Ask("DISPLAYSEARCHSESSION", args, {"picked"});
    ASSERT_EQ(f.terminal.screens.size(), 1);
    QStringList kinds{"90", "62"};
    QStringList raw = f.Column(TUssdMenu::ColRawText);
    // Item 61 is sent whenever the second argument was passed, even when its value is 0; without
    // the argument the screen has two items.
    if (!c.extra.empty()) {
      kinds << "61";
      EXPECT_EQ(raw.value(2), QString::fromLatin1(c.extra[0].value));
    }
    EXPECT_EQ(f.Column(TUssdMenu::ColInput), kinds);
    EXPECT_TRUE(raw.value(0).startsWith("*#ZRMHID#*=")) << raw.value(0).toStdString();
    // The marker is 11 characters long, so something must follow it; what follows is left open
    // here.
    EXPECT_GT(raw.value(0).size(), 11);
    // The options go out as given, even "not json", which is no reason to refuse the call.
    EXPECT_EQ(raw.value(1), QString::fromUtf8(c.options));
    EXPECT_EQ(f.terminal.timeOuts, QList<int>{c.timeOut});
    EXPECT_EQ(r.ResultString, "picked");
  }
}

TEST_F(LinkBuiltinsTest, UnansweredScreensTimeOut) {
  for (const char* name : {"GETCONTACTSIDS", "DISPLAYSEARCHSESSION"}) {
    const TAllResultTypeExtended r = f.Ask(name, {S("{}")});
    // The compared start "0, TimeOut." is 11 characters long; the text behind it is not checked.
    EXPECT_EQ(r.ResultString.left(11), "0, TimeOut.") << name;
    EXPECT_FALSE(r.ResultBoolean1);
    // Cleared so that the second built-in does not start with the abort state of the first.
    f.run.compiler->Aborted = false;
  }
}

TEST_F(LinkBuiltinsTest, RefusalsSendNothing) {
  const QString simulation =
      " works only on production With real user session... Simulation can not work due to lack "
      "of user authorization.";
  const QString code = "(UssdCode : String; Header : String; DisplayOptions : String)]";
  const QString function =
      "(FunctionID : String; FunctionParamter : String; Header : String; DisplayOptions : "
      "String)]";
  const QString search = "(Options : String, DeepCatching : Integer = 0)]";
  const QString count = "Invalid parameters count for function call [";
  // Each row breaks one condition and keeps the others valid, so the message can be traced to that
  // condition. The integer 5 is refused for its type and not converted to text.
  const struct {
    const char* name;
    std::vector<Arg> args;
    int active;
    bool production;
    QString errors;
    // True for the two production refusals, whose result text carries the message; in the other
    // rows the text starts at ". Error : ".
    bool copied;  // the message is also the result text
  } cases[] = {
      {"DISPLAYUSSDCODE", {S("a"), S("b")}, 1, true, count + "DISPLAYUSSDCODE" + code, false},
      {"DISPLAYUSSDCODE",
       {I("5"), S("b"), S("c")},
       1,
       true,
       "Invalid parameters type for function call [DISPLAYUSSDCODE" + code,
       false},
      {"DISPLAYUSSDCODE",
       {S(""), S("b"), S("c")},
       1,
       true,
       "Invalid parameters USSDCODE for function call [DISPLAYUSSDCODE" + code,
       false},
      {"DISPLAYUSSDCODE",
       {S("a"), S("b"), S("c")},
       0,
       true,
       "Function \"DISPLAYUSSDCODE\" execute on real user session only",
       false},
      {"DISPLAYUSSDCODE",
       {S("a"), S("b"), S("c")},
       1,
       false,
       "Alerte : DISPLAYUSSDCODE" + simulation,
       true},
      {"DISPLAYFUNCTIONUSSDCODE",
       {S(""), S("x"), S("h"), S("o")},
       1,
       true,
       "Invalid parameters FunctionID for function call [DISPLAYFUNCTIONUSSDCODE" + function,
       false},
      {"DISPLAYFUNCTIONUSSDCODE",
       {S("5"), S("x"), S("h"), S("o")},
       1,
       false,
       "Alerte : DISPLAYFUNCTIONUSSDCODE" + simulation,
       true},
      {"DISPLAYSEARCHSESSION", {}, 1, true, count + "DISPLAYSEARCHSESSION" + search, false},
      {"DISPLAYSEARCHSESSION",
       {S("")},
       1,
       true,
       "Invalid parameters USSDCODE for function call [DISPLAYSEARCHSESSION" + search,
       false},
      {"GETCONTACTSIDS",
       {S("a"), S("b")},
       1,
       true,
       count + "GETCONTACTSIDS(Options : String)]",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.errors.toStdString());
    // Both gates are set again for each row because the loop shares one fixture, and a value left
    // by the previous row would change which check answers.
    f.service.session.IsActiveSession = c.active;
    f.run.compiler->InProduction = c.production;
    // A reply is queued so that a built-in that did send a screen would return 1 rather than time
    // out.
    const TAllResultTypeExtended r = f.Ask(c.name, c.args, {"1"});
    EXPECT_EQ(r.Errors, Wrapped(c.name, c.errors));
    EXPECT_EQ(r.ResultString, (c.copied ? c.errors : QString()) + ". Error : " + r.Errors);
    EXPECT_FALSE(r.ResultBoolean1);
    EXPECT_TRUE(f.terminal.screens.isEmpty());
  }
  // A stand-alone engine passes the production gate.
  f.service.session.IsActiveSession = 1;
  // Production stays off here, so the engine type is what lets the call through.
  f.run.compiler->InProduction = false;
  f.run.compiler->StandAloneEngineType = 1;
  EXPECT_EQ(f.Ask("DISPLAYUSSDCODE", {S("a"), S("b"), S("c")}, {"ok"}).ResultString, "ok");
}

TEST(SearchSessionOptions, OnlyHeadersNonBlockingOneIsBrief) {
  // The match is exact: a space before the 1 or the number 11 does not count. Headers must be an
  // object, and so must the whole text; an empty or cut-off text answers false.
  const struct {
    const char* options;
    bool brief;
  } cases[] = {
      {R"({"Headers":{"NONBlocking":"1"}})", true},
      {R"({"Headers":{"NONBlocking":1}})", true},
      {R"({"Headers":{"NONBlocking":" 1"}})", false},
      {R"({"Headers":{"NONBlocking":11}})", false},
      {R"({"Headers":[1]})", false},
      {R"([{"Headers":{"NONBlocking":"1"}}])", false},
      {"", false},
      {"{", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsNonBlockingSearch(c.options), c.brief) << c.options;
}

}  // namespace
}  // namespace zr::builtins::test
