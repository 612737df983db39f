// INSTALLAPP and IMPORTCUSTOMFILE on the in-memory database: who may install what, with or
// without consent, the one new row; the import item, the business-account refusal and the
// session checks.
#include <gtest/gtest.h>

#include "tests/script/builtins/dialogs/DialogsFixture.h"

namespace zr::builtins::test {
namespace {

// Checks installation and file import against the small tables of the dialogs fixture, without a
// database server. Each test adjusts the session, calls a built-in with prepared answers, and then
// compares the result, the screens shown and the rows handed to the service. The fixture lives for
// a whole test, so table-driven cases share its rows and session, and their order can matter.
class InstallImportTest : public ::testing::Test {
 protected:
  DialogsFixture f;
};

TEST_F(InstallImportTest, HeadOfficeInstallsWithoutAskingOnce) {
  // Any application, also one of another owner, and also in a text session.
  f.service.session.GUIType = 0;
  // The prepared "2" would mean No if a question were asked. The result "1" together with the
  // empty screen list shows that the answer was never used.
  TAllResultTypeExtended r = f.Ask("INSTALLAPP", {S("61")}, {"2"});
  EXPECT_EQ(r.ResultString, "1");
  EXPECT_TRUE(r.ResultBoolean1);
  EXPECT_TRUE(f.terminal.screens.isEmpty());
  ASSERT_EQ(f.service.rows.size(), 1);
  EXPECT_EQ(f.service.rows[0].first, "zrussdaccesspointsfoldersinstalled");
  // The order counts, since the loop below compares by index. AppAccountID is 6 because
  // application 61 belongs to account 6, although the session's account is 12.
  const interp::TFieldValues expected{{"AccountID", 12},
                                      {"UserID", 5},
                                      {"AppID", "61"},
                                      {"AppAccountID", 6},
                                      {"Disabled", 0},
                                      {"System", 0},
                                      {"DateTime", "12/12/2026 10:00:00"},
                                      {"IDDate", 740000},
                                      {"IDDateTime", 1000000}};
  // This must be an ASSERT: the loop runs to the expected size and would read past the end of a
  // shorter row.
  ASSERT_EQ(f.service.rows[0].second.size(), expected.size());
  for (qsizetype i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(f.service.rows[0].second[i].first, expected[i].first);
    // Values are compared as text, so a number stored in another integer type, or as a string,
    // still matches.
    EXPECT_EQ(f.service.rows[0].second[i].second.toString(), expected[i].second.toString())
        << expected[i].first.toStdString();
  }
  // Installed already: "1" with the message, no second row.
  r = f.Ask("INSTALLAPP", {S("61")});
  EXPECT_EQ(r.Errors, Wrapped("INSTALLAPP", "Application \"Shop\" already installed by user."));
  // The built-in's own result stays in front: "1", then ". Error : ", then the wrapped message.
  EXPECT_EQ(r.ResultString, "1. Error : " + r.Errors);
  EXPECT_EQ(f.service.rows.size(), 1);
}

TEST_F(InstallImportTest, OtherOwnersInstallTheirOwnAfterConsent) {
  // Account 5 owns applications 44 and 70; 61 belongs to account 6 and 99 does not exist.
  f.service.session.OwnerAccountID = 5;
  // The accepting case has to stay last. All cases share one fixture, so after an installation a
  // further call for 44 would report that it is already installed. The identifier containing
  // quotes must be matched as one plain text and so finds nothing.
  const struct {
    const char* app;
    QStringList answers;
    QString result;  // before the frame's end
    QString errors;
    int rows;
  } cases[] = {
      {"61", {"1"}, "0", "Application not found.", 0},  // another owner's
      {"99", {"1"}, "0", "Application not found.", 0},
      {"44' OR '1'='1", {"1"}, "0", "Application not found.", 0},
      {"44", {"2"}, "2", "", 0},
      {"44", {"00"}, "00", "", 0},
      {"44", {"1"}, "1", "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.app);
    const TAllResultTypeExtended r = f.Ask("INSTALLAPP", {S(c.app)}, c.answers);
    // An empty error text stands for the cases that reach the question. Answering "2" or "00" is
    // still a successful call, so ResultBoolean1 stays true and the answer itself is the result.
    if (c.errors.isEmpty()) {
      EXPECT_EQ(r.ResultString, c.result);
      EXPECT_TRUE(r.ResultBoolean1);
      ASSERT_EQ(f.terminal.screens.size(), 1);
      EXPECT_EQ(DialogsFixture::Column(f.terminal.screens[0], 3).value(2),
                "L'Écho wants to add this application \"Quiz\" in your account");
    } else {
      EXPECT_EQ(r.Errors, Wrapped("INSTALLAPP", c.errors));
      EXPECT_EQ(r.ResultString, c.result + ". Error : " + r.Errors);
      EXPECT_TRUE(f.terminal.screens.isEmpty());
    }
    // The count is a running total over the table, not the rows of this case alone: it stays 0
    // until the last case makes it 1.
    EXPECT_EQ(f.service.rows.size(), c.rows);
  }
  // Field 3 is AppAccountID in the order written. Had no row been stored, value() would yield
  // defaults and the comparison would see 0 instead of failing on an index.
  EXPECT_EQ(f.service.rows.value(0).second.value(3).second.toLongLong(), 5);
}

// The filter drops the apostrophe and folds accents, so "L'Écho" becomes "LEcho", "Café" becomes
// "Cafe" and the French "à" becomes "a". A language without texts, here DE, leaves the question
// and choices blank, yet the call still waits and returns the answer.
TEST_F(InstallImportTest, TextSessionQuestionIsFiltered) {
  f.service.session.OwnerAccountID = 5;
  f.service.session.GUIType = 0;
  const struct {
    const char* language;
    QString screen;
  } cases[] = {
      {"EN",
       "Confirmation\r\n\r\nLEcho wants to add this application \"Cafe\" in your account\r\n\r\n1) "
       "Yes\r\n2) No\r\n\r\n00) Go Back"},
      {"FR",
       "Confirmation\r\n\r\nLEcho veut ajouter cette application \"Cafe\" a votre compte\r\n\r\n1) "
       "Oui\r\n2) Non\r\n\r\n00) Retour"},
      {"DE", "Confirmation\r\n\r\n\r\n\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    f.service.session.LanguageID = QString::fromLatin1(c.language);
    // Answering "2" installs nothing, so each language starts from the same state and application
    // 70 can be asked about again.
    const TAllResultTypeExtended r = f.Ask("INSTALLAPP", {S("70")}, {"2"});
    ASSERT_EQ(f.terminal.screens.size(), 1);
    EXPECT_EQ(f.terminal.screens[0], c.screen);
    EXPECT_EQ(r.ResultString, "2");
  }
}

TEST_F(InstallImportTest, ImportItemCarriesTheScriptTexts) {
  // A fourth argument is accepted, and its text appears in none of the columns checked below.
  TAllResultTypeExtended r =
      f.Ask("IMPORTCUSTOMFILE", {S("p"), S("exe"), S("status"), S("extra")}, {"uploaded"});
  ASSERT_EQ(f.terminal.screens.size(), 1);
  const QString screen = f.terminal.screens[0];
  EXPECT_EQ(screen.split(kGuiSeparator).value(1), "1");
  // Each column holds exactly one value, so the screen consists of a single item. The first
  // argument goes to column 3, the second to column 2 and the third to column 4, where ":1:0:0:"
  // is appended.
  EXPECT_EQ(DialogsFixture::Column(screen, 6), QStringList{"51"});
  EXPECT_EQ(DialogsFixture::Column(screen, 3), QStringList{"p"});
  EXPECT_EQ(DialogsFixture::Column(screen, 2), QStringList{"exe"});
  EXPECT_EQ(DialogsFixture::Column(screen, 4), QStringList{"status:1:0:0:"});
  EXPECT_EQ(DialogsFixture::Column(screen, 9), QStringList{"11:11:11:11:100"});
  EXPECT_EQ(DialogsFixture::Column(screen, 10), QStringList{"center"});
  EXPECT_EQ(r.ResultString, "uploaded");
  EXPECT_EQ(r.ResultInteger, 1);
  EXPECT_TRUE(r.ResultBoolean1);

  // Only a plain account is refused, as an answer; an account without a row passes.
  f.service.session.AccountID = 13;
  r = f.Ask("IMPORTCUSTOMFILE", {S("p"), S("exe"), S("status")}, {"uploaded"});
  EXPECT_EQ(r.ResultString, "0, Only business accounts can upload file");
  EXPECT_EQ(r.Errors, "0, Only business accounts can upload file");
  EXPECT_TRUE(r.ResultBoolean1);
  EXPECT_TRUE(f.terminal.screens.isEmpty());
  f.service.session.AccountID = 99;
  EXPECT_EQ(f.Ask("IMPORTCUSTOMFILE", {S("p"), S("e"), S("s")}, {"ok"}).ResultString, "ok");

  // A text session gets an empty screen and still waits for the answer.
  f.service.session.GUIType = 0;
  r = f.Ask("IMPORTCUSTOMFILE", {S("p"), S("e"), S("s")}, {"ok"});
  // A list holding one empty text is not an empty list: a screen was sent, but with nothing on it.
  EXPECT_EQ(f.terminal.screens, QStringList{""});
  EXPECT_EQ(r.ResultString, "ok");
}

TEST_F(InstallImportTest, ImportSessionChecks) {
  const QString count = QStringLiteral("Invalid parameters count for function call [");
  // The order of the session checks shows in the last two rows. With active 2 and simulation 1 the
  // active-session message wins; the production message appears only when active is 1.
  const struct {
    const char* name;
    std::vector<Arg> args;
    int active, simulation;
    QString errors;
  } cases[] = {
      {"IMPORTCUSTOMFILE",
       {S("p"), S("e")},
       1,
       0,
       count + "IMPORTCUSTOMFILE(CustomParam, ExeScripID, StatusScriptID : String)]"},
      {"IMPORTCUSTOMFILE2", {}, 1, 0, count + "IMPORTCUSTOMFILE2(Options : String)]"},
      {"IMPORTCUSTOMFILE",
       {S("p"), S("e"), S("s")},
       0,
       0,
       "Function works only in active and real user session"},
      {"IMPORTCUSTOMFILE2", {S("o")}, 2, 1, "Function works only in active and real user session"},
      {"IMPORTCUSTOMFILE2", {S("o")}, 1, 1, "Function works only in production"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.errors.toStdString());
    // Both flags are set in every round because the cases share one session.
    f.service.session.IsActiveSession = c.active;
    f.service.session.IsSimulationSession = c.simulation;
    const TAllResultTypeExtended r = f.Ask(c.name, c.args, {"ok"});
    EXPECT_EQ(r.Errors, Wrapped(c.name, c.errors));
    EXPECT_EQ(r.ResultString, ". Error : " + r.Errors);
    EXPECT_FALSE(r.ResultBoolean1);
    EXPECT_TRUE(f.terminal.screens.isEmpty());
  }
}

}  // namespace
}  // namespace zr::builtins::test
