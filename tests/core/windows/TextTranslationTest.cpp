// Translation of shown texts with variable markers.
#include <gtest/gtest.h>

#include "core/windows/logic/TextTranslation.h"

namespace zr::core::windows {
namespace {

// Checks how a text with variable markers becomes the shown text and how its translation is found.
// Each table case goes through a new TTextTranslation, which gets its language and dictionary
// before the text and returns a string with a found flag. Two plain tests then cover the word
// lookup and the marker rendering on their own.
const QString kMarked = QStringLiteral("You sent *<{250}*|*{amount}>* XAF.");
// The same text with the value dropped and the variable's name kept, so one dictionary entry
// serves every amount.
const QString kKey = QStringLiteral("You sent *<{amount}>* XAF.");

// The flag found tells only whether the dictionary had an entry: without one the text still comes
// back with its values filled in.
struct TCase {
  const char* name;
  QString lang;
  QStringList dictionary;
  QString text;
  QString expected;
  bool found;
};

// Readable, stable test names in CTest instead of the case's raw bytes.
void PrintTo(const TCase& c, std::ostream* out) {
  *out << c.name;
}

class TranslationCases : public ::testing::TestWithParam<TCase> {};

TEST_P(TranslationCases, RendersAndTranslates) {
  const TCase& c = GetParam();
  TTextTranslation translation;
  translation.SetLangCode(c.lang);
  translation.SetDictionary(c.dictionary);
  const auto result = translation.LanguageDOVarTextTranslation(c.text);
  EXPECT_EQ(result.ResultString, c.expected);
  EXPECT_EQ(result.ResultBoolean, c.found);
}

// English fills in 250 first and looks up the finished sentence; French looks up the key form and
// puts 250 into the translation. In the leftover case amont matches no variable, so its bare name
// stays and a leading asterisk flags the text, yet found is true. The names become test names, so
// they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Examples, TranslationCases,
    ::testing::Values(
        TCase{"EnglishRendersThenLooksUpWhole",
              "en",
              {"You sent 250 XAF..=.Vous avez envoyé 250 XAF."},
              kMarked,
              "Vous avez envoyé 250 XAF.",
              true},
        TCase{"EnglishWithoutEntry", "en", {}, kMarked, "You sent 250 XAF.", false},
        TCase{"OtherLanguageUsesKeyForm",
              "fr",
              {kKey + ".=.Vous avez envoyé *<{amount}>* XAF."},
              kMarked,
              "Vous avez envoyé 250 XAF.",
              true},
        TCase{"OtherLanguageWithoutEntry", "fr", {}, kMarked, "You sent 250 XAF.", false},
        TCase{"LeftoverMarkersAreRemovedAndFlagged",
              "fr",
              {kKey + ".=.Envoyé *<{amont}>* XAF."},
              kMarked,
              "*Envoyé amont XAF.",
              true},
        TCase{"TwoVariablesAndShortTail",
              "fr",
              {"Pay *<{a}>* to *<{b}>*!.=.Payez *<{a}>* à *<{b}>*!"},
              "Pay *<{10}*|*{a}>* to *<{Ali}*|*{b}>*!",
              "Payez 10 à Ali!",
              true},
        TCase{"PlainTextLookup", "fr", {"Alert.=.Alerte"}, "Alert", "Alerte", true},
        TCase{"UnknownPlainTextUnchanged", "fr", {"Alert.=.Alerte"}, "Alerts", "Alerts", false}),
    [](const ::testing::TestParamInfo<TCase>& info) { return std::string(info.param.name); });

// An entry with an empty translation is skipped, so Oui wins over the later Ouais. Only the first
// separator splits an entry, which leaves b.=.c as the translation of a.
TEST(TextTranslation, DictionaryTakesFirstNonEmptyEntryAndMatchesExactly) {
  TTextTranslation translation;
  translation.SetDictionary({"Yes.=.", "Yes.=.Oui", "Yes.=.Ouais", "no separator", "a.=.b.=.c"});
  EXPECT_EQ(translation.LanguageDoWordTranslationEX("Yes", "en", "fr").ResultString, "Oui");
  EXPECT_FALSE(translation.LanguageDoWordTranslationEX("yes", "en", "fr").ResultBoolean);
  EXPECT_EQ(translation.LanguageDoWordTranslationEX("yes", "en", "fr").ResultString, "yes");
  EXPECT_EQ(translation.LanguageDoWordTranslationEX("a", "en", "fr").ResultString, "b.=.c");
}

TEST(TextTranslation, RenderKeepsBrokenMarkerText) {
  EXPECT_EQ(RenderVariables("Total *<{5}*|*{n}>* and *<{broken"), "Total 5 and *<{broken");
  EXPECT_EQ(RenderVariables("no markers"), "no markers");
}

}  // namespace
}  // namespace zr::core::windows
