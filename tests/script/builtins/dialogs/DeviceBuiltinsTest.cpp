// The device built-ins on the shared confirmation screen: the prompt per asker and language, the
// consent, the follow-up item on the same menu and its answer, CRYPTOJS, and every refusal.
#include <gtest/gtest.h>

#include <QTimer>

#include "tests/script/builtins/dialogs/DialogsFixture.h"

namespace zr::builtins::test {
namespace {

// Ask feeds scripted answers to the terminal, one per screen: screen 0 is the confirmation and
// screen 1, if consent was given, the request to the device. Prompt reads the third row of the
// confirmation and yields an empty text when no such row was sent, so a missing screen fails a
// comparison instead of crashing.
class DeviceBuiltinsTest : public ::testing::Test {
 protected:
  // The prompt line of the confirmation screen the terminal saw first.
  QString Prompt() const { return DialogsFixture::Column(f.terminal.screens.value(0), 3).value(2); }
  DialogsFixture f;
};

TEST_F(DeviceBuiltinsTest, ContactsAreSentOnlyAfterConsent) {
  // The count in the prompt is the number of parts between separators, empty ones included: "a;b;"
  // splits into "a", "b" and "", which makes 3.
  TAllResultTypeExtended r = f.Ask("DEVICESAVECONTACTS", {S("a;b;"), S(";")}, {"1", "done"});
  ASSERT_EQ(f.terminal.screens.size(), 2);
  EXPECT_EQ(Prompt(), "Acme wants wants to add 3 contacts to your device");
  // The action goes on the cleared confirmation menu, whose item count goes on.
  const QString action = f.terminal.screens[1];
  EXPECT_EQ(action.split(kGuiSeparator).value(1), "11");
  // Column 6 tells which request the item is; columns 3 and 2 carry the two arguments unchanged,
  // contacts and then separator.
  EXPECT_EQ(DialogsFixture::Column(action, 6), QStringList{"31"});
  EXPECT_EQ(DialogsFixture::Column(action, 3), QStringList{"a;b;"});
  EXPECT_EQ(DialogsFixture::Column(action, 2), QStringList{";"});
  // The confirmation and the action wait for different times, so the two values also prove which
  // screen came first.
  EXPECT_EQ(f.terminal.timeOuts, (QList<int>{10, 5}));
  EXPECT_EQ(r.ResultString, "done");
  // ResultInteger records the consent, not the outcome: it is 1 here and also when the device
  // never answers, and 0 after a refusal.
  EXPECT_EQ(r.ResultInteger, 1);
  EXPECT_TRUE(r.ResultBoolean1);

  // Consent is an exact match with "1", so "10" and "1 " refuse as well. The refusing answer is
  // returned as typed, and the second scripted answer is never asked for.
  for (const char* refusal : {"2", "00", "10", "1 "}) {
    r = f.Ask("DEVICESAVECONTACTS", {S("a;b;"), S(";")}, {refusal, "done"});
    EXPECT_EQ(r.ResultString, refusal);
    EXPECT_EQ(r.ResultInteger, 0);
    EXPECT_TRUE(r.ResultBoolean1);
    EXPECT_EQ(f.terminal.screens.size(), 1) << refusal;
  }
}

TEST_F(DeviceBuiltinsTest, UnansweredActionTimesOutAfterConsent) {
  // Just one answer is scripted, so the confirmation is accepted and the action screen gets no
  // reply.
  const TAllResultTypeExtended r = f.Ask("DEVICECLEARSTORAGE", {S("2")}, {"1"});
  ASSERT_EQ(f.terminal.screens.size(), 2);
  EXPECT_EQ(DialogsFixture::Column(f.terminal.screens[1], 6), QStringList{"32"});
  EXPECT_EQ(DialogsFixture::Column(f.terminal.screens[1], 3), QStringList{"2"});
  // Compares only the first 11 characters, the fixed "0, TimeOut." part; whatever follows it is
  // not pinned down here.
  EXPECT_EQ(r.ResultString.left(11), "0, TimeOut.");
  EXPECT_EQ(r.ResultInteger, 1);
  EXPECT_FALSE(r.ResultBoolean1);
}

TEST_F(DeviceBuiltinsTest, PromptPerAskerAndLanguage) {
  // App 44 makes "Quiz" the asker, and app 0 falls back to "Acme". In a language other than EN or
  // FR the sentence is dropped: the contacts prompt is then empty, while the storage prompt keeps
  // the bare storage name, as "Local Messages" for type 1.
  const struct {
    const char* name;
    std::vector<Arg> args;
    qint64 app;
    const char* language;
    QString prompt;
  } cases[] = {
      {"DEVICESAVECONTACTS",
       {S("a"), S(";")},
       44,
       "EN",
       "Quiz wants to add 1 contacts to your device"},
      {"DEVICESAVECONTACTS",
       {S("a|b"), S("|")},
       44,
       "FR",
       "Quiz veut ajouter 2 contacts a votre peripherique"},
      {"DEVICESAVECONTACTS",
       {S("a|b"), S("|")},
       0,
       "FR",
       "Acme veut ajouter  2  contacts a votre peripherique"},
      {"DEVICESAVECONTACTS", {S("a"), S(";")}, 0, "DE", ""},
      {"DEVICECLEARSTORAGE",
       {S("4")},
       0,
       "EN",
       "Acme wants wants to clear Local Activities on your device"},
      {"DEVICECLEARSTORAGE",
       {S("4")},
       0,
       "FR",
       "Acme veut vider Local Activities de votre peripherique"},
      {"DEVICECLEARSTORAGE", {S("1")}, 44, "DE", "Local Messages"},
      {"DEVICECLEARSTORAGE", {S("3")}, 0, "", "Local Apps Notifications"},
      {"DEVICESOURCECODEVARIABLE",
       {S("v")},
       0,
       "EN",
       "Acme wants to access your \"ZR\" local Code Variable"},
      {"DEVICESOURCECODEFILE",
       {S("f"), S("d")},
       0,
       "EN",
       "Acme wants to access your \"ZR\" local data"},
      {"DEVICESOURCECODEFILE",
       {S("f"), S("d")},
       44,
       "FR",
       "Quiz veut acceder a vos donnees locales \"ZR\""},
      {"GETUSERGEOLOCATION", {}, 0, "EN", "Acme wants to access your current location"},
      {"GETUSERGEOLOCATION", {}, 0, "FR", "Acme veut acceder a votre lieu"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.language);
    // All rows share one session, so app and language are set afresh for each; a value left from
    // the row before would change the asker or the wording.
    f.service.session.AppID = c.app;
    f.service.session.LanguageID = QString::fromLatin1(c.language);
    // Answering "2" stops each call at the confirmation, which is the only screen this test looks
    // at.
    f.Ask(c.name, c.args, {"2"});
    ASSERT_EQ(f.terminal.screens.size(), 1);
    EXPECT_EQ(Prompt(), c.prompt);
  }
}

TEST_F(DeviceBuiltinsTest, SourceCodeRequestsAfterConsent) {
  // A third argument is accepted here, although a single one is refused in the table of refusals:
  // two is the minimum, not the exact count.
  TAllResultTypeExtended r =
      f.Ask("DEVICESOURCECODEFILE", {S("main.zrs"), S("code/"), S("x")}, {"1", "x=5"});
  ASSERT_EQ(f.terminal.screens.size(), 2);
  const QString request = f.terminal.screens[1];
  EXPECT_EQ(DialogsFixture::Column(request, 6), QStringList{"73"});
  EXPECT_EQ(DialogsFixture::Column(request, 3), QStringList{"main.zrs"});
  EXPECT_EQ(DialogsFixture::Column(request, 2), QStringList{"code/"});
  EXPECT_EQ(DialogsFixture::Column(request, 10), QStringList{"center"});
  EXPECT_EQ(r.ResultString, "x=5");
  EXPECT_TRUE(r.ResultBoolean1);

  // The variable form takes one argument and has its own item type, 72 instead of 73; the device's
  // answer is returned as it came in both.
  r = f.Ask("DEVICESOURCECODEVARIABLE", {S("Total")}, {"1", "42"});
  EXPECT_EQ(DialogsFixture::Column(f.terminal.screens.value(1), 6), QStringList{"72"});
  EXPECT_EQ(DialogsFixture::Column(f.terminal.screens.value(1), 3), QStringList{"Total"});
  EXPECT_EQ(r.ResultString, "42");

  // The refusing answer is put before the text, so "10" gives "10, Access Denied."; the contacts
  // function returns the bare answer instead.
  for (const char* refusal : {"2", "10"}) {
    r = f.Ask("DEVICESOURCECODEFILE", {S("main.zrs"), S("code/")}, {refusal, "x=5"});
    EXPECT_EQ(r.ResultString, QString::fromLatin1(refusal) + ", Access Denied.");
    EXPECT_TRUE(r.ResultBoolean1);
    EXPECT_EQ(f.terminal.screens.size(), 1);
  }
}

TEST_F(DeviceBuiltinsTest, LocationAfterConsent) {
  // Any owner may ask for the position.
  f.service.session.OwnerAccountID = 5;
  f.service.session.AppID = 44;
  // The device's second answer is mostly passed on as it is, "00" included; only "0" is turned
  // into a text of its own. A refused consent always reads "0, Access Denied.", whichever answer
  // refused it.
  const struct {
    QStringList answers;
    QString result;
    int screens;
  } cases[] = {
      {{"1", "14.69:-17.44"}, "14.69:-17.44", 2},
      {{"1", "0"}, "0, Share Cancelled.", 2},
      {{"1", "00"}, "00", 2},
      // Consent is exactly "1", as on every confirmation screen.
      {{"10", "14.69:-17.44"}, "0, Access Denied.", 1},
      {{"2"}, "0, Access Denied.", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers.join(u'|').toStdString());
    const TAllResultTypeExtended r = f.Ask("GETUSERGEOLOCATION", {}, c.answers);
    EXPECT_EQ(r.ResultString, c.result);
    EXPECT_TRUE(r.ResultBoolean1);
    ASSERT_EQ(f.terminal.screens.size(), c.screens);
    // A refused case has no second screen, so there is no request to inspect.
    if (c.screens < 2) continue;
    const QString request = f.terminal.screens[1];
    // The request is three items, unlike the single one of the other functions. The third carries
    // the session's app number, which is why AppID was set to 44 above.
    EXPECT_EQ(DialogsFixture::Column(request, 6), (QStringList{"24", "14", "19"}));
    EXPECT_EQ(DialogsFixture::Column(request, 2).value(0), "1");
    EXPECT_EQ(DialogsFixture::Column(request, 3).value(2), "44");
  }
}

// The confirmation waits ten times the terminal time-out: the input dialog shows what was asked.
TEST_F(DeviceBuiltinsTest, LocationConsentWaitsTenTimesTheTerminalTimeOut) {
  // 180 x 10 = 1800 seconds for the confirmation; the one tick below brings the title to 1799.
  f.run.layer.timing.InputsTimeOutTerminal = 180;
  f.run.compiler->DisplayInputs = true;
  QString title;
  // The call below blocks while the dialog is open, so the check is queued beforehand and runs
  // from the dialog's own event loop. The title is read before the cancel, and the cancel is what
  // lets the call return.
  QTimer::singleShot(0, &f.dialog, [&] {
    f.dialog.CountdownTick();
    title = f.dialog.windowTitle();
    f.dialog.PressCancel();
  });
  const TAllResultTypeExtended r = f.Call("GETUSERGEOLOCATION", {});
  EXPECT_EQ(title, "Input (1799 seconds left)");
  EXPECT_EQ(r.ResultString, "Inputs cancelled");
}

TEST_F(DeviceBuiltinsTest, CryptoJsAnswersTheLayersText) {
  // An empty script is still a success. Arguments are not checked either: the later call passes
  // one and gets the same script text.
  TAllResultTypeExtended r = f.Call("CRYPTOJS", {});
  EXPECT_EQ(r.ResultString, "");
  EXPECT_TRUE(r.ResultBoolean1);
  f.run.layer.cryptoJs = QStringLiteral("var CryptoJS=CryptoJS||function(){};");
  r = f.Call("CRYPTOJS", {S("ignored")});
  EXPECT_EQ(r.ResultString, "var CryptoJS=CryptoJS||function(){};");
  EXPECT_EQ(r.TypeResult, "STRING");
  // The end-to-end script stays out of reach.
  EXPECT_FALSE(f.Call("CRYPTOJS1", {}).ResultBoolean);
}

// Each refusal, in the order the built-in checks; nothing reaches the terminal.
TEST_F(DeviceBuiltinsTest, RefusalsInOrder) {
  // What stands before ". Error : " in the result: nothing, the message itself, or the message
  // after "0, ". It varies by function and, for the contacts function, by which check refused, so
  // each row states it.
  enum Copy { None, Same, ZeroComma };
  const QString simulation = QStringLiteral(
      " works only on production With real user session... Simulation can not work due to lack "
      "of user authorization.");
  const QString count = QStringLiteral("Invalid parameters count for function call [");
  const QString contactsCount =
      count +
      "(Contacts : String; Seperator : String))*//Return String //Contact Format: "
      "FirstName:::LastName:::FullName:::Phone:::Email:::Country:::City]";
  // Rows often break several conditions at once, and the expected message shows which check comes
  // first. For contacts: three arguments report the count although account, session and mode are
  // wrong too; fixing the arguments brings up the account, owner 9 the inactive session, an active
  // session the native mode, a graphical one the simulation, and production at last the contacts
  // and the separator. The location rows use owner 5 throughout and are never refused for the
  // account.
  const struct {
    const char* name;
    std::vector<Arg> args;
    qint64 owner;
    int active, gui;
    bool production;
    QString errors;
    Copy copy;
  } cases[] = {
      {"DEVICESAVECONTACTS", {S("a"), S(";"), S("x")}, 5, 0, 0, false, contactsCount, Same},
      {"DEVICESAVECONTACTS",
       {S("a"), S(";")},
       5,
       0,
       0,
       false,
       "Function forbiden for this business account",
       Same},
      {"DEVICESAVECONTACTS",
       {S("a"), S(";")},
       9,
       0,
       0,
       false,
       "This is not an active user session",
       Same},
      {"DEVICESAVECONTACTS",
       {S("a"), S(";")},
       9,
       1,
       0,
       false,
       "Function do not work on native ussd.",
       None},
      {"DEVICESAVECONTACTS",
       {S("a"), S(";")},
       9,
       1,
       1,
       false,
       "Alerte : DeviceSaveContacts" + simulation,
       None},
      {"DEVICESAVECONTACTS", {S(""), S("")}, 9, 1, 1, true, "Invalid contacts list.", None},
      {"DEVICESAVECONTACTS", {S("a"), S("")}, 9, 1, 1, true, "Invalid contacts seperator.", None},
      {"DEVICECLEARSTORAGE",
       {S("1"), S("2")},
       9,
       1,
       1,
       true,
       count + "(StorageType : String))*//Return String]",
       None},
      {"DEVICECLEARSTORAGE",
       {S("1")},
       5,
       1,
       1,
       true,
       "Function forbiden for this business account",
       None},
      {"DEVICECLEARSTORAGE",
       {S("1")},
       9,
       1,
       1,
       false,
       "Alerte : DeviceClearStorage" + simulation,
       None},
      {"DEVICECLEARSTORAGE", {S("5")}, 9, 1, 1, true, "Invalid StorageType.", None},
      {"DEVICECLEARSTORAGE", {S("")}, 9, 1, 1, true, "Invalid StorageType.", None},
      {"DEVICESOURCECODEVARIABLE",
       {},
       5,
       0,
       0,
       false,
       count + "(CodeVariableName : String)]",
       ZeroComma},
      {"DEVICESOURCECODEFILE",
       {S("f")},
       9,
       1,
       1,
       true,
       count + "(CodeFileName, CodeFileFolder : String)]",
       ZeroComma},
      {"DEVICESOURCECODEFILE",
       {S("f"), S("d")},
       5,
       1,
       1,
       true,
       "DEVICESOURCECODEFILE is forbiden for this account",
       ZeroComma},
      {"DEVICESOURCECODEVARIABLE",
       {S("v")},
       9,
       0,
       1,
       true,
       "DEVICESOURCECODEVARIABLE works only on an active user session",
       ZeroComma},
      {"DEVICESOURCECODEFILE",
       {S("f"), S("d")},
       9,
       1,
       0,
       true,
       "DEVICESOURCECODEFILE works only on mobile application",
       ZeroComma},
      {"DEVICESOURCECODEVARIABLE",
       {S("v")},
       9,
       1,
       1,
       false,
       "Alerte : DEVICESOURCECODEVARIABLE" + simulation,
       ZeroComma},
      {"GETUSERGEOLOCATION",
       {S("x")},
       9,
       0,
       0,
       false,
       "Function has no parameters [/*Return String (Latitude:Longitude)*/]",
       ZeroComma},
      {"GETUSERGEOLOCATION", {}, 5, 0, 1, true, "This is not an active user session", ZeroComma},
      {"GETUSERGEOLOCATION",
       {},
       5,
       1,
       0,
       true,
       "Alerte : GetUserLocation is supported only on graphical session.",
       ZeroComma},
      {"GETUSERGEOLOCATION",
       {},
       5,
       1,
       1,
       false,
       "Alerte : GetUserLocation" + simulation,
       ZeroComma},
      {"INSTALLAPP", {}, 9, 0, 1, false, count + "(AppID : String))*//Return String]", None},
      {"INSTALLAPP", {S("44")}, 9, 0, 1, false, "This is not an active user session", None},
      {"INSTALLAPP", {S("44")}, 9, 1, 0, false, "Alerte : InstallApp" + simulation, None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ": " + c.errors.toStdString());
    interp::TTerminalUserSession& s = f.service.session;
    // Every condition is written for each row because the session and the compiler are shared by
    // the whole loop.
    s.OwnerAccountID = c.owner;
    s.IsActiveSession = c.active;
    s.GUIType = c.gui;
    f.run.compiler->InProduction = c.production;
    // Consent is scripted even though no screen should appear: if a check let a call through, it
    // would go on to the device request and show up in the recorded screens.
    const TAllResultTypeExtended r = f.Ask(c.name, c.args, {"1", "1"});
    // Rebuilds the first half of the result from the row, e.g. "0, " and the message for
    // ZeroComma; the wrapped error is then the second half in all three forms.
    const QString copied = c.copy == Same        ? c.errors
                           : c.copy == ZeroComma ? "0, " + c.errors
                                                 : QString();
    EXPECT_EQ(r.Errors, Wrapped(c.name, c.errors));
    EXPECT_EQ(r.ResultString, copied + ". Error : " + r.Errors);
    EXPECT_FALSE(r.ResultBoolean1);
    EXPECT_TRUE(f.terminal.screens.isEmpty());
    // The terminal is not the only way out, so the screens and rows recorded by the service object
    // must be empty as well.
    EXPECT_TRUE(f.service.screenProtocol.screens.isEmpty());
    EXPECT_TRUE(f.service.rows.isEmpty());
  }
}

}  // namespace
}  // namespace zr::builtins::test
