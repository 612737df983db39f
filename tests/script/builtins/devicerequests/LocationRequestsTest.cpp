// GETUSERGEOLOCATION2 and GEOLOCATIONPICKER: the consent screen per language and asker, the
// request item on the cleared menu, the answers that pass or refuse, who may skip consent, and
// the gates in order.
#include <gtest/gtest.h>

#include "tests/script/builtins/devicerequests/DeviceRequestsFixture.h"

namespace zr::builtins::test {
namespace {

using interp::TUssdMenu;

// Raw text of item 14, which closes the consent and request screens together with item 19; account
// 12 and user 5 come first.
const QString kProfile = QStringLiteral("12,5,00,01,02,000,2.0.0.0,0,0,*141*5#");
// The raw form of a line break; it appears three times on a full consent screen.
const QString kCrLfRaw = QStringLiteral("**ZREOL13****ZREOL10**");

// Each test starts from a new fixture: owner 20 "Kofi Shop", no application, an active graphic
// session in production. The tests change just the part of the session they are about.
class LocationRequestsTest : public ::testing::Test {
 protected:
  // A screen that was never sent reads as empty, so a missing one fails the comparison and does
  // not crash.
  QStringList Column(int screen, TUssdMenu::Column column) const {
    return ScreenColumn(f.terminal.screens.value(screen), column);
  }
  DeviceRequestsFixture f;
};

TEST_F(LocationRequestsTest, ConsentScreenThenLocationRequest) {
  // Two answers are needed: "1" gives consent, and the second is returned to the script exactly as
  // the device sent it.
  const TAllResultTypeExtended r =
      f.Ask("GETUSERGEOLOCATION2", {S("{\"acc\":\"high\"}")}, {"1", "{\"lat\":3.86}"});
  ASSERT_EQ(f.terminal.screens.size(), 2);
  // The name is that of owner 20, as the session is in no application; the 0 in item 19 says the
  // same.
  const QList<ScreenItem> consent{
      {"", "Confirmation", ""},
      {"", kCrLfRaw, ""},
      {"", "Kofi Shop wants to access your current location", ""},
      {"", kCrLfRaw, ""},
      {"", "1) Yes", "Yes"},
      {"", "2) No", "No"},
      {"", kCrLfRaw, ""},
      {"", "00) Go Back", "Go Back"},
      {"14", kProfile, ""},
      {"19", "0", ""},
  };
  EXPECT_EQ(f.Items(0), consent);
  const QStringList selects = Column(0, TUssdMenu::ColSelectID);
  // Items 4 and 5 are the two answers, and the selection starts with the number the user types.
  EXPECT_EQ(selects.value(4), "1:1:0:0:");
  EXPECT_EQ(selects.value(5), "2:1:0:0:");
  const QStringList aligns = Column(0, TUssdMenu::ColTextAlign);
  EXPECT_EQ(aligns.value(0), "center");
  EXPECT_EQ(aligns.value(2), "center");
  // The argument goes out as raw text under kind 82. Nothing of the consent menu may remain in
  // front of it.
  const QList<ScreenItem> request{
      {"82", "{\"acc\":\"high\"}", "1"}, {"14", kProfile, ""}, {"19", "0", ""}};
  EXPECT_EQ(f.Items(1), request);
  // The menu was cleared, its numbering goes on from the consent screen.
  EXPECT_EQ(f.terminal.screens[1].split(kGuiSeparator).value(1), "13");
  // Consent and location are waited for separately, 10 each.
  EXPECT_EQ(f.terminal.timeOuts, (QList<int>{10, 10}));
  EXPECT_EQ(r.ResultString, "{\"lat\":3.86}");
  EXPECT_EQ(r.TypeResult, "STRING");
  EXPECT_TRUE(r.ResultBoolean1);
  EXPECT_EQ(r.Errors, "");
}

TEST_F(LocationRequestsTest, AnswersThatPassOrRefuse) {
  // Consent looks at the first character, so "1x" passes and "01" is refused, as is "00", the
  // go-back choice. The location answer is compared as a whole: "0" means cancelled, but "0.5"
  // starts with 0 and is still returned.
  const struct {
    QStringList answers;
    QString result;
    int screens;
  } cases[] = {
      {{"1x", "12.5"}, "12.5", 2},  // only the first character counts
      {{"1", "0"}, "0, Share Cancelled.", 2},
      {{"1", "0.5"}, "0.5", 2},
      {{"2"}, "0, Access Denied.", 1},
      {{"00"}, "0, Access Denied.", 1},
      {{"01"}, "0, Access Denied.", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers.join(u'|').toStdString());
    const TAllResultTypeExtended r = f.Ask("GETUSERGEOLOCATION2", {}, c.answers);
    EXPECT_EQ(r.ResultString, c.result);
    // A refusal or cancellation is a valid answer: the call succeeds without an error, and the
    // script has to look at the leading "0,".
    EXPECT_TRUE(r.ResultBoolean1);
    EXPECT_EQ(r.Errors, "");
    // Without consent the request is never sent, so a refusal stops at one screen.
    ASSERT_EQ(f.terminal.screens.size(), c.screens);
    // Without an argument the request carries no text.
    if (c.screens == 2) {
      // Item 1 on the list of screens is the location request, and its first item is the one of
      // kind 82.
      EXPECT_EQ(f.Items(1).value(0), (ScreenItem{"82", "", "1"}));
    }
  }
}

TEST_F(LocationRequestsTest, PromptPerLanguageAndAsker) {
  // The language picks the wording and the application picks the name. Application 70 has a folder
  // row; 71 has none, and the prompt is still sent, with its leading space.
  const struct {
    const char* language;
    qint64 app;
    QList<ScreenItem> lines;  // the prompt, the two answers and go-back
  } cases[] = {
      {"EN",
       0,
       {{"", "Kofi Shop wants to access your current location", ""},
        {"", "1) Yes", "Yes"},
        {"", "2) No", "No"},
        {"", "00) Go Back", "Go Back"}}},
      {"FR",
       0,
       {{"", "Kofi Shop veut acceder a votre lieu", ""},
        {"", "1) Oui", "Oui"},
        {"", "2) Non", "Non"},
        {"", "00) Retour", "Retour"}}},
      {"EN",
       70,
       {{"", "Market wants to access your current location", ""},
        {"", "1) Yes", "Yes"},
        {"", "2) No", "No"},
        {"", "00) Go Back", "Go Back"}}},
      // A requester without a row: the prompt starts with nothing.
      {"EN",
       71,
       {{"", " wants to access your current location", ""},
        {"", "1) Yes", "Yes"},
        {"", "2) No", "No"},
        {"", "00) Go Back", "Go Back"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.app));
    f.service.session.LanguageID = QString::fromLatin1(c.language);
    f.service.session.AppID = c.app;
    // Answering "2" ends the call at the consent screen, which is all this test looks at.
    f.Ask("GETUSERGEOLOCATION2", {S("j")}, {"2"});
    const QList<ScreenItem> items = f.Items(0);
    // Checked first, because the lines below index into the list.
    ASSERT_EQ(items.size(), 10);
    // Title and line breaks are skipped: 2 is the prompt, 4 and 5 are the answers, 7 is go-back.
    EXPECT_EQ((QList<ScreenItem>{items[2], items[4], items[5], items[7]}), c.lines);
    // Item 19 carries the application number even when no name was found for it.
    EXPECT_EQ(items[9], (ScreenItem{"19", QString::number(c.app), ""}));
  }
  // Other languages get neither question nor answers nor go-back.
  f.service.session.LanguageID = QStringLiteral("DE");
  f.Ask("GETUSERGEOLOCATION2", {}, {"2"});
  // Five plain items are left of the eight a known language gives; the two closing items stay.
  EXPECT_EQ(f.Kinds(0), (QStringList{"", "", "", "", "", "14", "19"}));
}

TEST_F(LocationRequestsTest, ReturnedValueEndsBothScreens) {
  // With this variable set, both screens get one more item, of kind 48, after 14 and 19.
  f.ReturnedValue("back");
  f.Ask("GETUSERGEOLOCATION2", {S("j")}, {"1", "ok"});
  ASSERT_EQ(f.terminal.screens.size(), 2);
  EXPECT_EQ(f.Items(0).last(), (ScreenItem{"48", "back", ""}));
  // The returned value survives the clearing of the menu between the two screens.
  EXPECT_EQ(f.Kinds(1), (QStringList{"82", "14", "19", "48"}));
}

// Only the head office's sessions skip consent with a second argument; every other owner is
// asked whatever that argument says.
TEST_F(LocationRequestsTest, OnlyTheHeadOfficeSkipsConsent) {
  // Owner 9 is the head office. The expected kinds tell the two paths apart: a first screen
  // starting with 82 is the location request itself, while eight plain items before 14 and 19 are
  // the consent screen. "0" as second argument makes even the head office ask.
  const struct {
    qint64 owner;
    const char* skip;
    QStringList firstKinds;
  } cases[] = {
      {9, "1", {"82", "14", "19"}},
      {9, "0", {"", "", "", "", "", "", "", "", "14", "19"}},
      {20, "1", {"", "", "", "", "", "", "", "", "14", "19"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owner);
    f.service.session.OwnerAccountID = c.owner;
    const TAllResultTypeExtended r =
        f.Ask("GETUSERGEOLOCATION2", {S("j"), I(c.skip)}, {"1", "3.1:4.2"});
    EXPECT_EQ(f.Kinds(0), c.firstKinds);
    // With consent skipped, the first answer, "1", already goes to the location request and is
    // returned as the location. Otherwise "1" is spent on the consent and the second answer comes
    // back.
    EXPECT_EQ(r.ResultString, c.firstKinds.first() == "82" ? "1" : "3.1:4.2");
  }
  // The head office's skip value must be a number: the frame reports the conversion.
  f.service.session.OwnerAccountID = 9;
  // The conversion happens before anything is shown, so neither the consent nor the request goes
  // out.
  const TAllResultTypeExtended r = f.Ask("GETUSERGEOLOCATION2", {S("j"), S("yes")}, {"1"});
  EXPECT_TRUE(f.terminal.screens.isEmpty());
  EXPECT_TRUE(r.Errors.startsWith("Compiler function [Exception] GETUSERGEOLOCATION2 :"))
      << r.Errors.toStdString();
  // An exception leaves "0," and the error in the result, not one of the refusal texts.
  EXPECT_EQ(r.ResultString, "0," + r.Errors);
}

TEST_F(LocationRequestsTest, UnansweredConsent) {
  // Exit on abort: the time-out stays.
  TAllResultTypeExtended r = f.Ask("GETUSERGEOLOCATION2", {}, {});
  // The compared part is exactly 11 characters long; what follows it is left open.
  EXPECT_EQ(r.ResultString.left(11), "0, TimeOut.");
  EXPECT_FALSE(r.ResultBoolean1);
  EXPECT_EQ(f.terminal.screens.size(), 1);
  // Going on after an abort reads the time-out as a refusal; the call stays failed.
  f.run.compiler->Aborted = false;
  f.run.layer.timing.InputsExitOnAbort = false;
  r = f.Ask("GETUSERGEOLOCATION2", {}, {});
  // Two full stops: the first ends "Access Denied.", the second opens the ". Error : " that is put
  // before the error.
  EXPECT_TRUE(r.ResultString.startsWith("0, Access Denied.. Error : "))
      << r.ResultString.toStdString();
  // This sets it apart from a user's own refusal, which has the same first words but leaves the
  // call successful.
  EXPECT_FALSE(r.ResultBoolean1);
  EXPECT_EQ(f.terminal.screens.size(), 1);
}

TEST_F(LocationRequestsTest, PickerAsksTheApplicationsConsent) {
  // Application 70 has the name "Market", so owner 20's name must not show in the prompt.
  f.service.session.AppID = 70;
  const TAllResultTypeExtended r =
      f.Ask("GEOLOCATIONPICKER", {S("Where"), I("3")}, {"1", "[[3.8,11.5]]"});
  ASSERT_EQ(f.terminal.screens.size(), 2);
  EXPECT_EQ(f.Items(0).value(2),
            (ScreenItem{"", "Market wants to access your current location", ""}));
  // The picker has its own kind, 24, with the header as raw text and the number of points as text;
  // item 19 now carries the application.
  EXPECT_EQ(f.Items(1),
            (QList<ScreenItem>{{"24", "Where", "3"}, {"14", kProfile, ""}, {"19", "70", ""}}));
  EXPECT_EQ(r.ResultString, "[[3.8,11.5]]");
  EXPECT_TRUE(r.ResultBoolean1);

  // The consent and cancel rules are the same as for GETUSERGEOLOCATION2, down to the texts.
  EXPECT_EQ(f.Ask("GEOLOCATIONPICKER", {S("Where"), I("3")}, {"1", "0"}).ResultString,
            "0, Share Cancelled.");
  EXPECT_EQ(f.Ask("GEOLOCATIONPICKER", {S("Where"), I("3")}, {"2"}).ResultString,
            "0, Access Denied.");
  // The picker does not ask whether the session is active: the terminal road answers.
  f.service.session.IsActiveSession = 0;
  // Although "1" is queued as the answer, the inactive session gets no consent through, and the
  // call ends as a plain refusal without an error. GETUSERGEOLOCATION2 stops earlier, with an
  // error.
  const TAllResultTypeExtended inactive =
      f.Ask("GEOLOCATIONPICKER", {S("Where"), I("3")}, {"1", "p"});
  EXPECT_EQ(inactive.ResultString, "0, Access Denied.");
  EXPECT_EQ(inactive.Errors, "");
}

// Each refusal in the order the body checks; nothing reaches the terminal.
TEST_F(LocationRequestsTest, RefusalsInOrder) {
  // The common end of both functions' messages; each row puts its own name in front.
  const QString simulation = QStringLiteral(
      " works only on production With real user session... Simulation can not work due to lack "
      "of user authorization.");
  // Shared by the count and type messages; the rows add the opening bracket themselves.
  const QString picker =
      QStringLiteral("GEOLOCATIONPICKER(Header : String, PointsCount : Integer)]");
  // GETUSERGEOLOCATION2 checks the active session, the graphic session, then production.
  // GEOLOCATIONPICKER checks the argument count, the type of the first argument, the type of the
  // second, the graphic session, then production. Its last two rows have active at 0 and still get
  // the later messages, which shows that it has no such check.
  const struct {
    const char* name;
    std::vector<Arg> args;
    int active, guiType;
    bool production;
    // The part of the result before ". Error : ". The picker repeats its message there for a wrong
    // type but leaves it empty for a wrong count and for the session gates.
    QString errors, result;
  } cases[] = {
      {"GETUSERGEOLOCATION2",
       {},
       0,
       0,
       false,
       "This is not an active user session",
       "0, This is not an active user session"},
      {"GETUSERGEOLOCATION2",
       {},
       1,
       0,
       false,
       "Alerte : GetUserLocation is supported only on graphical session.",
       "0, Alerte : GetUserLocation is supported only on graphical session."},
      {"GETUSERGEOLOCATION2",
       {},
       1,
       1,
       false,
       "Alerte : GetUserLocation" + simulation,
       "0, Alerte : GetUserLocation" + simulation},
      {"GEOLOCATIONPICKER",
       {S("Where"), I("3"), S("x")},
       1,
       1,
       true,
       "Invalid parameters count for function call [" + picker,
       ""},
      {"GEOLOCATIONPICKER",
       {S("Where")},
       1,
       1,
       true,
       "Invalid parameters count for function call [" + picker,
       ""},
      {"GEOLOCATIONPICKER",
       {I("5"), I("3")},
       1,
       1,
       true,
       "Invalid Date parameters type for function call [" + picker,
       "Invalid Date parameters type for function call [" + picker},
      {"GEOLOCATIONPICKER",
       {S("Where"), S("3")},
       1,
       1,
       true,
       "Invalid Increment parameters type for function call [" + picker,
       "Invalid Increment parameters type for function call [" + picker},
      {"GEOLOCATIONPICKER",
       {S("Where"), I("3")},
       0,
       0,
       false,
       "Alerte : GEOLOCATIONPICKER is supported only on graphical session.",
       ""},
      {"GEOLOCATIONPICKER",
       {S("Where"), I("3")},
       0,
       1,
       false,
       "Alerte : GEOLOCATIONPICKER" + simulation,
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.errors.toStdString());
    // Set for each row, as the rows share one fixture and would otherwise inherit the state of the
    // row before.
    f.service.session.IsActiveSession = c.active;
    f.service.session.GUIType = c.guiType;
    f.run.compiler->InProduction = c.production;
    // Answers are queued on purpose: if a gate let the call through, a screen would be recorded
    // and the last check would fail.
    const TAllResultTypeExtended r = f.Ask(c.name, c.args, {"1", "x"});
    const QString wrapped = Wrapped(c.name, c.errors);
    EXPECT_EQ(r.Errors, wrapped);
    // Where the row expects an empty result, the text begins with ". Error : ".
    EXPECT_EQ(r.ResultString, c.result + ". Error : " + wrapped);
    EXPECT_FALSE(r.ResultBoolean1);
    EXPECT_TRUE(f.terminal.screens.isEmpty());
  }
}

}  // namespace
}  // namespace zr::builtins::test
