// The social family without a database: the desktop gate, terminal links, the terminal window
// commands through the input road, publishing refusals and the count checks.
#include <gtest/gtest.h>

#include "script/interpreter/UssdMenu.h"
#include "tests/support/script/SocialFixture.h"

namespace zr::builtins::test {
namespace {

// Runs script functions by name through SocialFixture and compares the returned result record, so
// registration, argument checks and the function body are exercised together. Each test first sets
// the state the functions read: the session fields, the compiler's InProduction flag or the
// service object. It then looks at the result and at what was left behind in recorded prompts,
// service calls and menus. The fixture starts outside production and with an inactive session, so
// refusals come first and a test must switch a state on to get further.
class SocialBuiltinsTest : public ::testing::Test {
 protected:
  SocialFixture f;
};

// Each row passes an argument count its function accepts, so the empty answer comes from the
// desktop check and not from a count error.
TEST_F(SocialBuiltinsTest, MenuItemsOnTheDesktopAnswerEmptyAndAddNothing) {
  // No database behind the service object: reaching a query would raise.
  const struct {
    const char* name;
    std::vector<Arg> args;
  } calls[] = {
      {"MENUITEMADDSHAREDMEDIA", {S("m"), S("t"), S("1"), S("2"), S("3"), S("4"), S("1")}},
      {"MENUITEMADDSHAREDMEDIAEXT", {S("m"), S("t"), S("5"), S("1"), S("")}},
      {"MENUITEMADDACTIVITY", {S("m"), S("t"), S("5"), S("1")}},
      {"MENUITEMADDACTIVITY2", {S("m"), S("t"), S("{\"ActivityID\":\"5\"}"), S("1")}},
      {"MENUITEMADDACTIVITYREACTIONS", {S("m"), S("t"), S("5"), S("")}},
      {"MENUITEMADDINLINETERMINAL", {S("m"), S("link"), S("")}},
      {"MENUITEMADDCONNECTEDUSERS", {S("m"), S("")}},
  };
  for (const auto& call : calls) {
    SCOPED_TRACE(call.name);
    const TAllResultTypeExtended r = f.Call(call.name, call.args);
    // Both flags are true beside an empty text: a script sees a success that produced nothing.
    EXPECT_TRUE(r.ResultBoolean);
    EXPECT_TRUE(r.ResultBoolean1);
    EXPECT_EQ(r.ResultString, "");
    EXPECT_EQ(r.Errors, "");
    EXPECT_EQ(r.TypeResult, "STRING");
  }
  // The results alone cannot show whether a menu was opened on the way, so the compiler's menu
  // count is checked as well.
  EXPECT_EQ(f.compiler->NBMenus, 0);
}

// Types 1 and 2 build a link from five fields joined by four separators. With only "L" and "C"
// given, the last three fields stay empty but keep their separators. Type 0 answers the second
// argument alone, "C", and drops the rest.
TEST_F(SocialBuiltinsTest, InlineTerminalLinkByTerminalType) {
  const QString sep = QStringLiteral("-*-htepsystem-*-");
  const struct {
    int gui;
    std::vector<Arg> args;
    QString expected;
  } cases[] = {
      {1, {S("L"), S("C")}, "zrhtep://L" + sep + "C" + sep + sep + sep + "zrhtep://"},
      {2,
       {S("L"), S("C"), S("1"), S("red"), S("3")},
       "zrhtep://L" + sep + "C" + sep + "1" + sep + "red" + sep + "3zrhtep://"},
      {0, {S("L"), S("C"), S("1")}, "C"},
  };
  for (const auto& c : cases) {
    // The session is shared by all rows, so each one sets its own type before the call.
    f.service.session.GUIType = c.gui;
    const TAllResultTypeExtended r = f.Call("INLINETERMINALLINK", c.args);
    EXPECT_EQ(r.ResultString, c.expected);
    EXPECT_EQ(r.ResultInteger, 0);
    EXPECT_TRUE(r.ResultBoolean1);
  }
}

// The session is left inactive here. The refusal must come before anything is sent, which the
// empty prompt list at the end confirms.
TEST_F(SocialBuiltinsTest, TerminalCommandsNeedAnActiveSession) {
  for (const char* name : {"TERMINALCLOSE", "TERMINALRELOAD"}) {
    const TAllResultTypeExtended r = f.Call(name, {S("1")});
    EXPECT_FALSE(r.ResultBoolean1);
    EXPECT_EQ(r.Errors, QStringLiteral("Unexpected error in function ") + name +
                            ". [Function works only in active and real user session]");
    // The result text is what the function had produced so far, here nothing, followed by ". Error
    // : " and the message. That is why it begins with a full stop.
    EXPECT_TRUE(r.ResultString.startsWith(". Error : ")) << r.ResultString.toStdString();
  }
  EXPECT_FALSE(f.Call("CHATBOXCLOSE", {S("b"), S("0"), S("1")}).ResultBoolean1);
  EXPECT_TRUE(f.input.prompts.isEmpty());
}

TEST_F(SocialBuiltinsTest, TerminalCommandsSendOneItemAndWait) {
  // Without this flag the three functions are refused, as the previous test shows.
  f.service.session.IsActiveSession = 1;
  f.service.session.GUIType = 1;
  const struct {
    const char* name;
    std::vector<Arg> args;
    const char* kind;
    // The wait passed along with the prompt: 1 for the two terminal commands, 100 for the chat
    // box.
    int timeOut;
  } cases[] = {
      {"TERMINALCLOSE", {S("2")}, "29", 1},
      {"TERMINALRELOAD", {S("1")}, "104", 1},
      {"CHATBOXCLOSE", {S("box7"), S("1"), S("2")}, "71", 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder keeps entries between calls. Without clearing, the second row would find two
    // prompts and first() would return those of the row before.
    f.input.prompts.clear();
    f.input.promptInputs.clear();
    f.input.timeOuts.clear();
    f.input.answer = QStringLiteral("closed");
    const TAllResultTypeExtended r = f.Call(c.name, c.args);
    // Fatal on purpose: the lines below take first() of these lists, which needs an entry.
    ASSERT_EQ(f.input.prompts.size(), 1);
    EXPECT_EQ(f.input.promptInputs.first(), f.input.prompts.first());
    EXPECT_EQ(f.input.timeOuts.first(), c.timeOut);
    // The one item of the screen, rendered as the graphical terminal reads it.
    interp::TUssdMenu expected(QString(), 0, 1);
    const QString raw = QString::fromUtf8(c.args[0].value);
    // The chat box passes its second and third arguments on as item columns; the terminal commands
    // have only the first argument and leave those columns empty.
    if (QLatin1StringView(c.name) == QLatin1StringView("CHATBOXCLOSE"))
      expected.AddItem(raw, "1", "2", "", c.kind, "", "", "", "", "", "");
    else
      expected.AddItem(raw, "", "", "", c.kind, "", "", "", "", "", "");
    EXPECT_TRUE(f.input.prompts.first().startsWith(QStringLiteral("*GUI*")));
    // The count and the columns up to the item identifier, which names its own menu.
    EXPECT_EQ(f.input.prompts.first().split(expected.csExtended).mid(1, 12),
              expected.GetUssdParselledResult().split(expected.csExtended).mid(1, 12));
    // The answer given to the prompt comes back as the function's result.
    EXPECT_EQ(r.ResultString, "closed");
    EXPECT_EQ(r.ResultInteger, 1);
    EXPECT_TRUE(r.ResultBoolean1);
  }
}

// Three stages on one fixture, each getting one step further: refused outside production, answered
// without a service call in production, then answered by a failing service call.
TEST_F(SocialBuiltinsTest, PublishActivityDirectRefusals) {
  TAllResultTypeExtended r = f.Call("PUBLISHACTIVITYDIRECT", {S("hi")});
  EXPECT_FALSE(r.ResultBoolean1);
  EXPECT_TRUE(r.ResultString.startsWith(
      "Alerte : PublishActivityDirect works only on production.... Error : "));
  EXPECT_EQ(r.Errors,
            "Unexpected error in function PUBLISHACTIVITYDIRECT. [Alerte : "
            "PublishActivityDirect works only on production...]");
  // Refused before the service was asked to publish.
  EXPECT_TRUE(f.service.Calls().isEmpty());

  // Stays set for the rest of the test, so the last stage runs in production too.
  f.compiler->InProduction = true;
  r = f.Call("PUBLISHACTIVITYDIRECT", {S("hi"), S("public")});
  EXPECT_TRUE(r.ResultString.startsWith("0,")) << r.ResultString.toStdString();
  // Unlike the refusal outside production, a "0," answer leaves this flag true: the script has to
  // read the text to notice it.
  EXPECT_TRUE(r.ResultBoolean1);
  EXPECT_TRUE(f.service.Calls().isEmpty());

  // A service object without the account operations: the stand-in's failure is the answer.
  interp::test::FakeServiceObject plain;
  plain.session.AccountID = 5;
  // Only the address is handed over, so plain has to stay alive during the call below.
  f.compiler->ServerObjectLight = &plain;
  r = f.Call("PUBLISHACTIVITYDIRECT", {S("hi")});
  EXPECT_EQ(r.ResultString, "0,ZR_ACTIVITIES_POST_PUBLISH_USSD is not available on this client");
  // Errors carries the bare message, without the "Unexpected error in function" wrapper, and the
  // result text is the same message after "0,".
  EXPECT_EQ(r.Errors, "ZR_ACTIVITIES_POST_PUBLISH_USSD is not available on this client");
  EXPECT_TRUE(r.ResultBoolean1);
}

TEST_F(SocialBuiltinsTest, CountChecksQuoteTheSignature) {
  const QString reactions =
      "Unexpected error in function MENUITEMADDACTIVITYREACTIONS. [Invalid parameters count for "
      "function call [MENUITEMADDACTIVITYREACTIONS(MenuName : String; RawText : String; "
      "ActivityID : Integer, Margins : String [Left:Top:Right:Buttom:Height])]]";
  // One argument too few and one too many around the accepted four; both must give the same text.
  for (const std::vector<Arg>& args : {std::vector<Arg>{S("m"), S("t"), S("5")},
                                       std::vector<Arg>{S("m"), S("t"), S("5"), S(""), S("")}}) {
    const TAllResultTypeExtended r = f.Call("MENUITEMADDACTIVITYREACTIONS", args);
    EXPECT_FALSE(r.ResultBoolean1);
    EXPECT_EQ(r.Errors, reactions);
  }
  // The quoted signature includes its trailing remark on the close options, so changing that
  // remark changes the error text.
  const TAllResultTypeExtended r = f.Call("CHATBOXCLOSE", {S("b"), S("0")});
  EXPECT_EQ(r.Errors,
            "Unexpected error in function CHATBOXCLOSE. [Invalid parameters count for function "
            "call [CHATBOXCLOSE(BoxID, BoxType, CloseOptions : String) //---1=Close Box, "
            "2=Close+Kill, 3= Minimize, 4= Maximize]]");
}

}  // namespace
}  // namespace zr::builtins::test
