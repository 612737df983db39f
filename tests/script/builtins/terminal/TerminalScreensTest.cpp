// The shared terminal screens through a test row: the confirmation screen per layout and
// language, the context items, the answer, the time-out, the gates and the station-log catch.
#include <gtest/gtest.h>

#include "script/interpreter/UssdMenu.h"
#include "tests/support/script/TerminalFixture.h"

namespace zr::builtins::test {
namespace {

const QString kGuiSeparator = QStringLiteral("**1ZREOLZR1**");

// Every test starts on the terminal road with the names the screens show, such as Shop A and Quiz.
// Tests differ in the session's fields, which ASKCONSENT reads when it is called.
class TerminalScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.OnTerminalRoad();
    f.UseNames();
  }
  // Asks the consent, answering Answer; the call's result.
  TAllResultTypeExtended Ask(const QString& answer, std::vector<Arg> args = {}) {
    // ASKCONSENT blocks until it is answered, so the answering thread starts first and is joined
    // before the result is returned.
    std::thread terminal = f.AnswerNext(answer);
    const TAllResultTypeExtended r = f.Call("ASKCONSENT", args);
    terminal.join();
    return r;
  }
  TerminalFixture f;
};

TEST_F(TerminalScreensTest, TextScreenPerLanguage) {
  // A language without texts of its own loses parts of the screen. An empty language drops the
  // sentence and both choices but keeps Go Back in English; DE drops Go Back as well. The answer 2
  // is still accepted in both cases.
  const struct {
    const char* language;
    QString screen;
  } cases[] = {
      {"EN",
       "Confirmation\r\n\r\nShop A wants your relations\r\n\r\n1) Yes\r\n2) No\r\n\r\n00) Go Back"},
      {"FR",
       "Confirmation\r\n\r\nShop A veut vos relations\r\n\r\n1) Oui\r\n2) Non\r\n\r\n00) Retour"},
      {"", "Confirmation\r\n\r\n\r\n\r\n\r\n00) Go Back"},
      {"DE", "Confirmation\r\n\r\n\r\n\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    f.service.session.LanguageID = QString::fromLatin1(c.language);
    const TAllResultTypeExtended r = Ask(QStringLiteral("2"));
    EXPECT_EQ(f.LastScreen(), c.screen);
    EXPECT_EQ(r.ResultString, "answer:2");
    EXPECT_TRUE(r.ResultBoolean1);
    EXPECT_EQ(r.TypeResult, "STRING");
  }
}

TEST_F(TerminalScreensTest, GraphicScreenEndsWithTheContextItems) {
  interp::TTerminalUserSession& s = f.service.session;
  s.GUIType = 1;
  s.AccountID = 12;
  s.UserID = 5;
  s.AppID = 44;
  // This variable must exist before the call, as it is what adds the third context item, here the
  // value r9 with kind 48.
  f.run.compiler->iMainExpression->Variables.push_back({"EXTERNALRETURNEDVALUE", "r9", "STRING"});
  const TAllResultTypeExtended r = Ask(QStringLiteral("1"));
  EXPECT_EQ(r.ResultString, "answer:1");
  const QStringList parts = f.LastScreen().split(kGuiSeparator);
  ASSERT_GE(parts.size(), 14);
  // The screen's own items take positions 0 to 7, the last being Go Back. The context adds three
  // more, the session fields, the application and the returned value: 8 + 3 = 11.
  EXPECT_EQ(parts[1], "11");
  EXPECT_TRUE(parts[6].endsWith("`14`19`48`")) << parts[6].toStdString();
  EXPECT_TRUE(parts[3].endsWith("12,5,00,01,02,000,2.0.0.0,0,0,*141*5#`44`r9`"))
      << parts[3].toStdString();
  EXPECT_EQ(parts[3].split(u'`').value(2), "Quiz wants your relations");
  EXPECT_EQ(parts[3].split(u'`').value(7), "00) Go Back");
}

TEST_F(TerminalScreensTest, ContextItemsByLayoutAndReturnedValue) {
  // The first two rows expect a text screen and the third a graphic one. In the second row the
  // returned value exists but is empty.
  const struct {
    int gui;
    qint64 virtualAccount;
    const char* items;
    bool returned;
    QString screenStart;
  } cases[] = {
      // A virtual account is a graphic layout rendered as text: the kinds travel, unseen.
      {0, 7, "graphic only", false, "Confirmation\r\n"},
      {0, 0, "always", true, "Confirmation\r\n"},
      {2, 0, "graphic only", false, "*GUI*"},
  };
  for (const auto& c : cases) {
    // A fixture for each case keeps the variable and the session fields of one row out of the
    // next.
    TerminalFixture g;
    g.OnTerminalRoad();
    g.UseNames();
    g.service.session.GUIType = c.gui;
    g.service.session.VirtualAccountID = c.virtualAccount;
    if (c.returned)
      g.run.compiler->iMainExpression->Variables.push_back({"EXTERNALRETURNEDVALUE", "", "STRING"});
    std::thread terminal = g.AnswerNext(QStringLiteral("1"));
    g.Call("ASKCONSENT", {S(c.items)});
    terminal.join();
    EXPECT_TRUE(g.LastScreen().startsWith(c.screenStart)) << g.LastScreen().toStdString();
    if (c.gui == 2) {
      // The returned value is absent here, so the kinds stop at 19 and no 48 follows.
      EXPECT_TRUE(g.LastScreen().split(kGuiSeparator)[6].endsWith("``14`19`"));
    }
  }
}

TEST_F(TerminalScreensTest, AnswerQuotesAreUndoubled) {
  // A quote arrives doubled from the terminal, and the built-in has to hand the script a single
  // one.
  EXPECT_EQ(Ask(QStringLiteral("it''s")).ResultString, "answer:it's");
}

TEST_F(TerminalScreensTest, TimeOutAbortsTheRun) {
  const TAllResultTypeExtended r = f.Call("ASKCONSENT", {});
  EXPECT_FALSE(r.ResultBoolean1);
  EXPECT_EQ(r.Errors, "Unexpected error in function ASKCONSENT. [ 0, TimeOut.]");
  EXPECT_TRUE(r.ResultString.startsWith("0, TimeOut.")) << r.ResultString.toStdString();
  EXPECT_TRUE(f.run.compiler->Aborted);
  // The abort stops every later call of this test, not just terminal ones: JSONITEMBUILD returns
  // empty and no JSON object is created.
  const TAllResultTypeExtended next = f.Call("JSONITEMBUILD", {S("o"), S("a"), S("1")});
  EXPECT_EQ(next.ResultString, "");
  EXPECT_FALSE(next.ResultBoolean1);
  EXPECT_EQ(f.run.compiler->NBJSONs, 0);
}

TEST_F(TerminalScreensTest, Gates) {
  // The session gate comes first. It is opened again below, so that the next call is stopped by
  // the production gate alone.
  f.service.session.IsActiveSession = 0;
  TAllResultTypeExtended r = f.Call("ASKCONSENT", {});
  EXPECT_EQ(r.Errors,
            "Unexpected error in function ASKCONSENT. [Function \"ASKCONSENT\" execute on real "
            "user session only]");
  EXPECT_FALSE(r.ResultBoolean1);
  f.service.session.IsActiveSession = 1;
  f.run.compiler->InProduction = false;
  r = f.Call("ASKCONSENT", {});
  const QString text =
      "Alerte : ASKCONSENT works only on production With real user session... Simulation can "
      "not work due to lack of user authorization.";
  EXPECT_EQ(r.Errors, "Unexpected error in function ASKCONSENT. [" + text + "]");
  EXPECT_TRUE(r.ResultString.startsWith(text + ". Error : "));
  // InProduction is still false here: this engine type is enough to pass the production gate, and
  // the call is answered as usual.
  f.run.compiler->StandAloneEngineType = 1;
  std::thread terminal = f.AnswerNext(QStringLiteral("1"));
  EXPECT_EQ(f.Call("ASKCONSENT", {}).ResultString, "answer:1");
  terminal.join();
  // One screen in all, from the last call, so both refusals came before anything was drawn.
  EXPECT_TRUE(f.service.screenProtocol.screens.size() == 1);
}

TEST_F(TerminalScreensTest, StationLogCatchKeepsTheResult) {
  for (bool debug : {false, true}) {
    // Emptied in each round, so that the second one does not depend on what the first one left.
    f.service.stationMessages.clear();
    f.run.compiler->DEBUG = debug;
    const TAllResultTypeExtended r = f.Call("FAILINGSCREEN", {});
    // The failure does not reach the script: the result set before it stays, Errors is empty and
    // the success flag holds. Only DEBUG sends the text to the station log.
    EXPECT_EQ(r.ResultString, "before");
    EXPECT_EQ(r.Errors, "");
    EXPECT_TRUE(r.ResultBoolean1);
    EXPECT_EQ(f.service.stationMessages,
              debug ? QStringList{"Compiler FAILINGSCREEN received : no terminal|Server ipw|"}
                    : QStringList{});
  }
}

TEST_F(TerminalScreensTest, NoRequesterRowGivesAnEmptyName) {
  // No name is known for this owner. The call goes on with an empty one, which leaves the sentence
  // starting with its space.
  f.service.session.OwnerAccountID = 58;
  Ask(QStringLiteral("1"));
  EXPECT_TRUE(f.LastScreen().startsWith("Confirmation\r\n\r\n wants your relations"));
}

}  // namespace
}  // namespace zr::builtins::test
