// Translation of texts with markers over given tables, and what is added for translation.
#include <gtest/gtest.h>

#include "script/runtime/service/host/Translation.h"

namespace zr::runtime {
namespace {

// Translates over tables held in memory and records the words that would be stored for later
// translation. Source builds the tables and attaches the recorder, which may be null when nothing
// is to be added. Marked text is looked up with its values taken out, and they are put back into
// the translation afterwards.
class RecordingRows final : public ITranslationRows {
 public:
  QStringList ActiveLanguageCodes() override { return {"EN", "FR", "DE"}; }
  bool HasRow(const QString& word, const QString& code) override {
    return word == "known" && code == "FR";
  }
  void AddRow(const QString& word, const QString& code) override { added << word + "/" + code; }
  QStringList added;
};

// The lists are captured by value because the function runs after this call has returned. The DE
// table comes first and shares the marked key, so taking the first table instead of the requested
// one would give bezahlt.
TTranslationSource Source(RecordingRows* rows, QStringList native, QStringList translation) {
  return {[native, translation] {
            return std::vector<TTranslationTable>{{"DE", {"you paid *<{1}>*"}, {"bezahlt"}},
                                                  {"FR", native, translation}};
          },
          rows};
}

TEST(TranslationTest, MarkedValuesSurviveTranslation) {
  // The marker carries the value 500 and its number 1. For the lookup it shrinks to *<{1}>*, so
  // one translation serves any amount, and 500 then replaces that marker in the French text.
  const QString marker = LanguageADDTransVar("500", 1);
  EXPECT_EQ(marker, "*<{500}*|*{1}>*");
  struct Case {
    const char* translation;  // of "you paid *<{1}>*" in FR
    const char* result;
  };
  const Case cases[] = {
      {"vous avez payé *<{1}>* F", "vous avez payé 500 F"},
      {"vous avez payé *<{2}>*", "*vous avez payé 2"},  // a lost marker leaves a leading "*"
      {"", "You paid *<{1}>*"},                         // empty translation: the key itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.translation);
    const auto source = Source(nullptr, {"you paid *<{1}>*"}, {QString::fromUtf8(c.translation)});
    const interp::TAllResultTypeExtended r =
        LanguageDOVarTextTranslation(source, "You paid " + marker, "FR", 0, "", "");
    EXPECT_TRUE(r.ResultBoolean);
    QString expected = QString::fromUtf8(c.result);
    // An empty translation still counts as found, but the result is the original text with its
    // value filled in.
    if (QString::fromUtf8(c.translation).isEmpty()) expected = "You paid 500";
    EXPECT_EQ(r.ResultString, expected);
  }
  // With no entry at all the text also comes back readable, with the marker reduced to its value.
  const auto untranslated = Source(nullptr, {}, {});
  EXPECT_EQ(LanguageDOVarTextTranslation(untranslated, "You paid " + marker, "FR", 0, "", "")
                .ResultString,
            "You paid 500");
}

TEST(TranslationTest, WordLookup) {
  RecordingRows rows;
  const auto source = Source(&rows, {"hello", "bye_m"}, {"bonjour", ""});
  struct Case {
    const char* word;
    const char* from;
    const char* fallback;
    const char* suffix;
    int add;
    const char* result;
    bool found;
  };
  // The suffix is joined with an underscore before the lookup, so bye with m finds bye_m. The
  // fallback is returned when a word is not found, but ignored when both languages are the same.
  // Only new and known add rows: known already has its FR row, so DE alone is added for it. An
  // empty word adds nothing even with add set to 1.
  const Case cases[] = {
      {"Hello", "EN", "", "", 0, "bonjour", true},
      {"Hello", "FR", "default", "", 1, "Hello", false},  // same languages: untouched
      {"bye", "EN", "", "m", 0, "bye_m", true},           // empty translation: the key
      {"new", "EN", "Nouveau", "", 1, "Nouveau", false},
      {"known", "EN", "", "", 1, "known", false},
      {"other", "EN", "", "", 0, "other", false},
      {"", "EN", "x", "", 1, "", false},
  };
  // The cases share one recorder, so the list checked at the end also proves that the other cases
  // added nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const interp::TAllResultTypeExtended r =
        LanguageDoWordTranslationEX(source, c.word, c.from, "FR", c.add, c.fallback, c.suffix);
    EXPECT_EQ(r.ResultString, QString::fromUtf8(c.result));
    EXPECT_EQ(r.ResultBoolean, c.found);
  }
  // Added for every language in use but English, unless waiting already.
  EXPECT_EQ(rows.added, (QStringList{"new/FR", "new/DE", "known/DE"}));
}

}  // namespace
}  // namespace zr::runtime
