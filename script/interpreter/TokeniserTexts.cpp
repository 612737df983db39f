// The tokeniser's shared element texts and its symbol and keyword tables.
#include "script/interpreter/TokeniserTexts.h"

namespace zr::interp::tokeniser {

// Builds the lookup tables that turn characters and upper-cased words into element tags. Symbols
// and keyword rules hold pointers to the tag strings of this same object, so those strings must
// stay declared before the tables, and a copy of the object would still point into the first. The
// tokeniser takes the one instance from Shared and compares tags by address.
TokenTexts::TokenTexts()
    : assign(Make(affectation, ":=")),
      oneChar_{Make(parenthese, "("),         Make(parenthese, ")"),  Make(virgule, ","),
               Make(pointvirgule, ";", true), Make(idecvar1, ":"),    Make(operateur, "+"),
               Make(operateur, "-"),          Make(operateur, "*"),   Make(operateur, "x"),
               Make(operateur, "/"),          Make(comparateur, "="), Make(comparateur, "<"),
               Make(comparateur, ">")},
      twoChar_{Make(comparateur, "<="), Make(comparateur, "<>"), Make(comparateur, ">=")},
      keywords_{{{QLatin1StringView("IF"), &conditionnel, false},
                 {QLatin1StringView("THEN"), &conditionnel, false},
                 {QLatin1StringView("ELSE"), &conditionnel, false},
                 {QLatin1StringView("AND"), &comparateur, false},
                 {QLatin1StringView("OR"), &comparateur, false},
                 {QLatin1StringView("XOR"), &comparateur, false},
                 {QLatin1StringView("STRING"), &typevariable, false},
                 {QLatin1StringView("DOUBLE"), &typevariable, false},
                 {QLatin1StringView("INTEGER"), &typevariable, false},
                 {QLatin1StringView("BOOLEAN"), &typevariable, false},
                 {QLatin1StringView("DIV"), &operateur, false},
                 {QLatin1StringView("VAR"), &idecvar0, false},
                 {QLatin1StringView("DO"), &ido, false},
                 {QLatin1StringView("WHILE"), &iwhile, false},
                 {QLatin1StringView("BREAK"), &ibreak, false},
                 {QLatin1StringView("EXIT"), &iexit, false},
                 {QLatin1StringView("CONTINUE"), &icontinue, false},
                 {QLatin1StringView("FOR"), &ifor, true},
                 {QLatin1StringView("TO"), &ito, true},
                 {QLatin1StringView("DOWNTO"), &idownto, true}}} {}

const TokenTexts& TokenTexts::Shared() {
  static const TokenTexts texts;
  return texts;
}

// Keeps the address of tag, so it must be given a member string and not a temporary. With resets
// set, as for ";", the count of ":=" starts again: "a := 1 ; b := 2" passes, while "a := 1 b := 2"
// fails at the second ":=".
TokenTexts::Symbol TokenTexts::Make(const QString& tag, const char* written, bool resets) const {
  const QString value = QString::fromLatin1(written);
  return Symbol{&tag, value.toUpper(), value, resets};
}

// Matches the exact case: "x" is an operator, while "X" gives null and is left to the word rules.
const TokenTexts::Symbol* TokenTexts::OneCharSymbol(QChar c) const {
  for (const Symbol& symbol : oneChar_)
    if (symbol.value.at(0) == c) return &symbol;
  return nullptr;
}

// Pairs outside the table, such as "<<", give null.
const TokenTexts::Symbol* TokenTexts::TwoCharComparator(QChar first, QChar second) const {
  for (const Symbol& symbol : twoChar_)
    if (symbol.value.at(0) == first && symbol.value.at(1) == second) return &symbol;
  return nullptr;
}

// The comparison is exact, so the word must already be upper-cased.
const WordRule* TokenTexts::Keyword(const QString& upper) const {
  if (upper.size() > 8) return nullptr;  // no keyword is longer than CONTINUE
  for (const WordRule& rule : keywords_)
    if (rule.word == upper) return &rule;
  return nullptr;
}

}  // namespace zr::interp::tokeniser
