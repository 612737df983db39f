// CHANGELANGUAGE outside production: the screen in the user's language as written, the choice
// posted to the language service, and the answers that change nothing.
#include <gtest/gtest.h>

#include "tests/support/script/ScriptServiceFixture.h"
#include "tools/platform-sim/BusinessListener.h"

namespace zr::builtins::test {
namespace {

// Runs CHANGELANGUAGE against a local listener that accepts one posted body and refuses the
// others. The tests set the language variables, put the user's choice in f.input.answer, and then
// read the prompt, the result text, the variables and the recorded requests. SetUp has to start
// the listener before the session can be given its address.
class LanguageSwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::BusinessReply reply{200, QStringLiteral("0 refused"), {}, {}};
    // Only the English choice is listed, so choosing French gets the default "0 refused". That
    // default comes with status 200, which makes it an ordinary answer and not a transport
    // failure.
    reply.byBody.insert(QStringLiteral("12&5&EN"), QStringLiteral("1"));
    listener = std::make_unique<sim::BusinessListener>(
        sim::BusinessTable{{QStringLiteral("/ZR/BUSINESS/COMPILER/USER/LANGUAGE"), reply}});
    ASSERT_TRUE(listener->Start());
    f.service.session.ServerAdress = listener->HostPort();
    // This early "xx" entry must lose to the one Language() appends later; a look-up taking the
    // first match would find no known language.
    f.Variable("USER_LANGUAGE", QStringLiteral("xx"));
    f.Variable("LANGUAGEID", QStringLiteral("FR"));
  }
  void Language(const char* value) {
    // Overwrites whatever is last: LANGUAGEID on the first call, the previous USER_LANGUAGE on
    // later ones. The list must therefore not be empty. An older entry then reads "FR", which
    // differs from the "en" and "de" appended after it.
    f.variables.Variables.back().Valeur = QStringLiteral("FR");
    f.variables.Variables.push_back(
        {QStringLiteral("USER_LANGUAGE"), QString::fromLatin1(value), QStringLiteral("STRING"), 1});
  }

  std::unique_ptr<sim::BusinessListener> listener;
  ScriptServiceFixture f;
};

TEST_F(LanguageSwitch, TheScreenFollowsTheLanguageAsWritten) {
  // Letter case matters: "fr" gives the French screen without a return line, while "FR" adds "00)
  // Retour". An unknown "de" still asks, with an empty prompt, and the answer 1 still selects
  // English.
  const struct {
    const char* language;
    const char* screen;
  } cases[] = {
      {"fr", "Choix de langue\r\n\r\n\r\n1.Anglais\r\n2.Francais\r\n"},
      {"FR", "Choix de langue\r\n\r\n\r\n1.Anglais\r\n2.Francais\r\n\r\n00) Retour"},
      {"en", "Select language\r\n\r\n\r\n1.English\r\n2.French\r\n"},
      {"de", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    Language(c.language);  // the last USER_LANGUAGE counts
    f.input.answer = QStringLiteral("1");
    const TAllResultTypeExtended r = f.Call("CHANGELANGUAGE", {});
    // Stops the test here if nothing was asked, since last() needs a non-empty list.
    ASSERT_FALSE(f.input.prompts.isEmpty());
    EXPECT_EQ(f.input.prompts.last(), QString::fromLatin1(c.screen));
    EXPECT_EQ(r.ResultString, "1, You changed your system Languague to English");
  }
}

TEST_F(LanguageSwitch, TheChoiceIsPostedAndOnlyASuccessChangesLanguageID) {
  Language("fr");
  f.input.answer = QStringLiteral("1");
  TAllResultTypeExtended r = f.Call("CHANGELANGUAGE", {});
  EXPECT_EQ(r.ResultString, "1, You changed your system Languague to English");
  EXPECT_EQ(f.VariableValue("LANGUAGEID"), "EN");
  EXPECT_EQ(f.variables.Variables.back().Valeur, "fr");  // USER_LANGUAGE kept
  auto seen = listener->Requests();
  ASSERT_EQ(seen.size(), 1u);
  // The owner's password is recorded as stars, while the operation's own Password=12 follows as a
  // second key of the same name.
  EXPECT_EQ(seen[0].target,
            "/ZR/BUSINESS/COMPILER/USER/LANGUAGE?MyAccountID=57&Password=***&Password=12");
  EXPECT_EQ(seen[0].bodyBytes, "12&5&EN");

  // The second choice is posted too, but its body is not listed. The refusal is returned as it
  // stands, and LANGUAGEID keeps the EN from the first round.
  f.input.answer = QStringLiteral("2");
  r = f.Call("CHANGELANGUAGE", {});
  EXPECT_EQ(r.ResultString, "0 refused");
  EXPECT_EQ(f.VariableValue("LANGUAGEID"), "EN");

  // An answer outside the menu is rejected before posting, so the request count stays at two.
  // ResultBoolean1 remains true even though Errors is filled.
  f.input.answer = QStringLiteral("3");
  r = f.Call("CHANGELANGUAGE", {});
  EXPECT_EQ(r.ResultString, "0, Invalid Language Selection");
  EXPECT_EQ(r.Errors, "0, Invalid Language Selection");
  EXPECT_TRUE(r.ResultBoolean1);
  EXPECT_EQ(listener->Requests().size(), 2u);
}

TEST_F(LanguageSwitch, WithoutALanguageNothingIsAsked) {
  // Removes USER_LANGUAGE and LANGUAGEID together. Unlike a wrong menu answer, a missing language
  // fails the call, and it does so before the prompt.
  f.variables.Variables.clear();
  const TAllResultTypeExtended r = f.Call("CHANGELANGUAGE", {});
  EXPECT_EQ(r.ResultString,
            "0, Function failed. Language variable not found.. Error : Unexpected error in "
            "function CHANGELANGUAGE. [Function failed. Language variable not found.]");
  EXPECT_FALSE(r.ResultBoolean1);
  EXPECT_TRUE(f.input.prompts.isEmpty());
}

}  // namespace
}  // namespace zr::builtins::test
