// The tokeniser: token rules, names, comments, line and column recording and its three errors.
#include <gtest/gtest.h>

#include "CompilerFixture.h"
#include "script/interpreter/ElementTags.h"
#include "script/interpreter/catalogue/Catalogue.h"

namespace zr::interp {
namespace {

using test::ElementsText;

class TokeniserTest : public ::testing::Test, protected test::CompilerFixture {
 protected:
  // Clears Aborted first, because an error in an earlier script leaves it set and the tokeniser
  // then refuses to run. Exited is not reset, so a test that sets it keeps the compiler blocked.
  TAllResultTypeExtended Tokenise(const char* text) {
    compiler->Aborted = false;
    return compiler->NormaliserExpression(QString::fromUtf8(text));
  }
};

// The expected text gives, for each element, its type, its upper-cased text and, after an equals
// sign, its value where that differs. So X=x is the operator x with its case kept, and A= is a
// variable with no value yet. Constants end with their data type.
struct TokenCase {
  const char* script;
  const char* elements;
};

// All rows run on one compiler, so each call must replace the elements of the row before; the last
// row, an empty script, must leave none. Two-character comparators form only when the characters
// touch: a <> b gives one comparator, a < > b gives two. Characters outside the token rules vanish
// but still end a name, as in a"b!c, which gives three variables.
TEST_F(TokeniserTest, TokenRulesTable) {
  const TokenCase cases[] = {
      {"A := 1; B := 2;",
       "VARIABLE A= | AFFECTATION := | CONSTANTE 1 INTEGER | POINTVIRGULE ; | VARIABLE B= | "
       "AFFECTATION := | CONSTANTE 2 INTEGER | POINTVIRGULE ;"},
      {"FOR I := 1 TO 3 DO (X := X + I);",
       "IFOR FOR | VARIABLE I= | AFFECTATION := | CONSTANTE 1 INTEGER | ITO TO | CONSTANTE 3 "
       "INTEGER | IDO DO | PARENTHESE ( | VARIABLE X= | AFFECTATION := | VARIABLE X= | "
       "OPERATEUR + | VARIABLE I= | PARENTHESE ) | POINTVIRGULE ;"},
      // Only a lower-case x is the multiplication operator, even at the start of a word.
      {"xvalue", "OPERATEUR X=x | VARIABLE VALUE="},
      {"Xvalue", "VARIABLE XVALUE="},
      {"max", "VARIABLE MAX="},
      {"'It''s'", "CONSTANTE IT'S=It's STRING"},
      {"''''", "CONSTANTE ' STRING"},
      {"'a // b { c }'", "CONSTANTE A // B { C }=a // b { c } STRING"},
      {"3.14 42 . .5",
       "CONSTANTE 3.14 DOUBLE | CONSTANTE 42 INTEGER | CONSTANTE . DOUBLE | "
       "CONSTANTE .5 DOUBLE"},
      {"4A 2nd A.B a_1", "VARIABLE 4A= | VARIABLE 2ND= | VARIABLE A.B= | VARIABLE A_1="},
      {"-5", "OPERATEUR - | CONSTANTE 5 INTEGER"},
      {"a <> b", "VARIABLE A= | COMPARATEUR <> | VARIABLE B="},
      {"a < > b", "VARIABLE A= | COMPARATEUR < | COMPARATEUR > | VARIABLE B="},
      {"a<=b>=c=d<e>f",
       "VARIABLE A= | COMPARATEUR <= | VARIABLE B= | COMPARATEUR >= | "
       "VARIABLE C= | COMPARATEUR = | VARIABLE D= | COMPARATEUR < | VARIABLE E= "
       "| COMPARATEUR > | VARIABLE F="},
      {"x # y", "OPERATEUR X=x | VARIABLE Y="},
      {"a\"b!c?d[e]@$%&^|~\\f",
       "VARIABLE A= | VARIABLE B= | VARIABLE C= | VARIABLE D= | "
       "VARIABLE E= | VARIABLE F="},
      {"caf\xC3\xA9 := 1", "VARIABLE CAF= | AFFECTATION := | CONSTANTE 1 INTEGER"},
      {"VAR A, B : STRING;",
       "IDECVAR0 VAR | VARIABLE A= | VIRGULE , | VARIABLE B= | IDECVAR1 : "
       "| TYPEVARIABLE STRING | POINTVIRGULE ;"},
      {"a*b/c DIV d",
       "VARIABLE A= | OPERATEUR * | VARIABLE B= | OPERATEUR / | VARIABLE C= | "
       "OPERATEUR DIV | VARIABLE D="},
      {"IF a AND b OR c XOR d THEN e ELSE f",
       "CONDITIONNEL IF | VARIABLE A= | COMPARATEUR AND | VARIABLE B= | COMPARATEUR OR | "
       "VARIABLE C= | COMPARATEUR XOR | VARIABLE D= | CONDITIONNEL THEN | VARIABLE E= | "
       "CONDITIONNEL ELSE | VARIABLE F="},
      {"while do break exit continue downto integer double boolean",
       "IWHILE WHILE | IDO DO | IBREAK BREAK | IEXIT EXIT | ICONTINUE CONTINUE | IDOWNTO DOWNTO | "
       "TYPEVARIABLE INTEGER | TYPEVARIABLE DOUBLE | TYPEVARIABLE BOOLEAN"},
      {"abs(1)", "FUNCTION ABS | PARENTHESE ( | CONSTANTE 1 INTEGER | PARENTHESE )"},
      // Comments: braces (also unterminated), line comments and a stray closing brace.
      {"a {b := 1;} c", "VARIABLE A= | VARIABLE C="},
      {"a } b", "VARIABLE A= | VARIABLE B="},
      {"a { b := 1;", "VARIABLE A="},
      {"a // b := 1;\r\nc", "VARIABLE A= | VARIABLE C="},
      {"a // b", "VARIABLE A="},
      {"", ""},
  };
  // Every script here must succeed, which shows as a true result, no error text, the word Entry
  // and an Aborted flag left clear. The trace names the failing script.
  for (const TokenCase& c : cases) {
    SCOPED_TRACE(c.script);
    const TAllResultTypeExtended result = Tokenise(c.script);
    EXPECT_TRUE(result.ResultBoolean1);
    EXPECT_TRUE(result.Errors.isEmpty());
    EXPECT_EQ(result.ResultString, QStringLiteral("Entry"));
    EXPECT_EQ(ElementsText(Main()), QString::fromUtf8(c.elements));
    EXPECT_FALSE(compiler->Aborted);
  }
}

// Both sources match without regard to case: NowDate is found in the catalogue, and myregistered
// finds the name added as MyRegistered. Index 0 is a real catalogue position, so a caller must not
// read it as not found.
TEST_F(TokeniserTest, FunctionsComeFromTheCatalogueAndTheRegisteredNames) {
  EXPECT_EQ(catalogue::IndexOf(QStringView(u"abs")), 0);
  compiler->ListBoxFunctionsNamesRegistered->append(QStringLiteral("MyRegistered"));
  ASSERT_TRUE(Tokenise("abs NowDate myregistered If For While notAFunction").ResultBoolean1);
  const auto& e = Main().Expression;
  ASSERT_EQ(e.size(), 7u);
  for (int i : {0, 1, 2}) EXPECT_EQ(e[std::size_t(i)].TypeElement, tag::FUNCTION);
  EXPECT_EQ(e[1].Element, "NOWDATE");
  // Keywords that are catalogue names too keep the function mark.
  EXPECT_EQ(e[3].TypeElement, tag::CONDITIONNEL);
  // The keyword type wins over the function type for If, For and While; only WasFunction still
  // tells that the name is also a function.
  EXPECT_EQ(e[4].TypeElement, tag::IFOR);
  EXPECT_EQ(e[5].TypeElement, tag::IWHILE);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(e[std::size_t(i)].WasFunction) << i;
  EXPECT_EQ(e[6].TypeElement, tag::VARIABLE);
  EXPECT_FALSE(e[6].WasFunction);
}

// Element holds at most 40 characters. A registered function keeps its full 45 in ElementValeur,
// but a variable leaves that field empty, so what follows its fortieth character is lost from both
// fields.
TEST_F(TokeniserTest, LongNamesKeepFortyCharactersInTheElement) {
  const QString name(45, u'Q');
  compiler->ListBoxFunctionsNamesRegistered->append(name);
  ASSERT_TRUE(compiler->NormaliserExpression(name + u' ' + QString(45, u'v')).ResultBoolean1);
  const auto& e = Main().Expression;
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].Element.text(), name.left(40));
  EXPECT_EQ(e[0].ElementValeur, name);
  EXPECT_EQ(e[1].Element.text(), QString(40, u'V'));
  EXPECT_TRUE(e[1].ElementValeur.isEmpty());
}

TEST_F(TokeniserTest, ElementsCarryLineColumnIndexAndUnboundState) {
  const char* script =
      "A := 1;\r\n"
      "  B := 2; // note\r\n"
      "// whole line\r\n"
      "{ one\r\ntwo }C := 'p\r\nq'; #D\r\n"
      "E";
  ASSERT_TRUE(Tokenise(script).ResultBoolean1);
  // Lines count from 0 and columns from 1. The column is not a character offset: B, indented by
  // two blanks, still has 1, and so has every other element except D, which follows the # and has
  // 2.
  struct Where {
    const char* element;
    int line, col;
  };
  const Where expected[] = {{"A", 0, 1},      {":=", 0, 1}, {"1", 0, 1}, {";", 0, 1}, {"B", 1, 1},
                            {":=", 1, 1},     {"2", 1, 1},  {";", 1, 1}, {"C", 3, 1}, {":=", 3, 1},
                            {"P\r\nQ", 3, 1}, {";", 3, 1},  {"D", 3, 2}, {"E", 4, 1}};
  const auto& e = Main().Expression;
  // Checked with ASSERT, since the loop below indexes both sequences by the same i.
  ASSERT_EQ(e.size(), std::size(expected));
  for (std::size_t i = 0; i < e.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(e[i].Element.text(), QString::fromUtf8(expected[i].element));
    EXPECT_EQ(e[i].EditorLine, expected[i].line);
    EXPECT_EQ(e[i].EditorCol, expected[i].col);
    EXPECT_EQ(e[i].Index, int(i));
    // A fresh element is bound to no variable, which is written as -1 because 0 would be a usable
    // index.
    EXPECT_EQ(e[i].IndiceVariable, -1);
    EXPECT_FALSE(e[i].Jump);
  }
  // Element 10 is the quoted string: its text is upper-cased, but the value keeps the original
  // case and the line break.
  EXPECT_EQ(e[10].ElementValeur, QStringLiteral("p\r\nq"));
  EXPECT_TRUE(e[10].InQuotes);
}

// The registered name Platform matches in any case. Element 0 is the assigned name, 5 is A and 7
// is PLATFORM in the declaration list. Only the name directly after VAR is refused as a
// redeclaration, which the second script shows.
TEST_F(TokeniserTest, SystemVariablesAreMarkedAndCannotBeRedeclared) {
  compiler->ListBoxRuntimeVARs->append(QStringLiteral("Platform"));
  ASSERT_TRUE(Tokenise("platform := 1; VAR A, PLATFORM : STRING;").ResultBoolean1);
  EXPECT_TRUE(Main().Expression[0].IsSystemVAR);
  EXPECT_FALSE(Main().Expression[5].IsSystemVAR);
  EXPECT_TRUE(Main().Expression[7].IsSystemVAR);  // after a comma it is only a reference

  const TAllResultTypeExtended result = Tokenise("VAR PLATFORM : STRING;");
  EXPECT_FALSE(result.ResultBoolean1);
  EXPECT_EQ(result.Errors,
            QStringLiteral("[PLATFORM] is a system variable name. it cannot be redeclared"));
  EXPECT_TRUE(compiler->Aborted);
}

// The comment field stays empty for a missing semicolon, while an unfinished string repeats its
// error text there.
struct ErrorCase {
  const char* script;
  const char* errors;
  const char* comment;
};

// One instruction may not hold a further := before its semicolon. A FOR is allowed its own and its
// body's, as the token table shows with a body in parentheses, so the second row needs a third one
// to be wrong. An unfinished string is reported as read so far, with doubled quotes already
// reduced to one and a blank at the end.
TEST_F(TokeniserTest, ErrorsStopTokenisingAndAbortTheRun) {
  const ErrorCase cases[] = {
      {"A := B := 1;", "Missing instruction end \";\"", ""},
      {"FOR I := 1 TO 3 DO X := 1 := 2;", "Missing instruction end \";\"", ""},
      {"'abc", "String not completed [abc ]", "String not completed [abc ]"},
      {"A := 'It''s", "String not completed [It's ]", "String not completed [It's ]"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.script);
    const TAllResultTypeExtended result = Tokenise(c.script);
    EXPECT_FALSE(result.ResultBoolean1);
    EXPECT_EQ(result.Errors, QString::fromUtf8(c.errors));
    EXPECT_EQ(result.Comment, QString::fromUtf8(c.comment));
    EXPECT_TRUE(compiler->Aborted);
  }
}

// Exited alone is enough to block the call. The first script leaves two elements, A and the
// semicolon; the second would give four, so a size of 2 proves that the old elements were neither
// cleared nor replaced.
TEST_F(TokeniserTest, AnAbortedOrExitedRunIsLeftAlone) {
  ASSERT_TRUE(Tokenise("A;").ResultBoolean1);
  compiler->Exited = true;
  const TAllResultTypeExtended result = compiler->NormaliserExpression(QStringLiteral("B C D;"));
  EXPECT_FALSE(result.ResultBoolean1);
  EXPECT_TRUE(result.ResultString.isEmpty());
  EXPECT_EQ(Main().Expression.size(), 2u);
}

TEST_F(TokeniserTest, TokenisingLetsTheDesktopBreatheAtMostOncePerSecond) {
  // Five seconds back is well past the one-second limit. The subtraction is unsigned, so it stays
  // correct even if the tick counter is below 5000 and wraps.
  const quint32 longAgo = TickCount() - 5000;
  compiler->LastTickCount = longAgo;
  compiler->StandAloneEngineType = 1;  // an engine without user interface never refreshes
  Tokenise("A;");
  EXPECT_EQ(compiler->LastTickCount, longAgo);
  compiler->StandAloneEngineType = 0;
  Tokenise("A;");
  const quint32 refreshed = compiler->LastTickCount;
  EXPECT_NE(refreshed, longAgo);
  // This call follows the refresh at once, so less than a second has passed and the stamp must not
  // move.
  Tokenise("A;");
  EXPECT_EQ(compiler->LastTickCount, refreshed);
}

// The predicates explain several rows of the token table. A dot counts as a digit, so a lone dot
// becomes a DOUBLE constant; only lower-case x is an operator; an accented letter is no letter, so
// it drops out of a name. The second argument of ISLettre decides about the blank: false accepts
// it, true refuses it.
TEST_F(TokeniserTest, CharacterPredicates) {
  for (QChar c : QStringLiteral("+-*x/"))
    EXPECT_TRUE(TiCompiler::ISOperator(c)) << int(c.unicode());
  for (QChar c : QStringLiteral("X=<a. "))
    EXPECT_FALSE(TiCompiler::ISOperator(c)) << int(c.unicode());
  for (QChar c : QStringLiteral("0123456789.")) EXPECT_TRUE(TiCompiler::ISDigit(c));
  for (QChar c : QStringLiteral("a,-e ")) EXPECT_FALSE(TiCompiler::ISDigit(c));
  for (QChar c : QStringLiteral("aZz_A")) EXPECT_TRUE(TiCompiler::ISLettre(c, true));
  for (QChar c : QStringLiteral("\u00E91.'-")) EXPECT_FALSE(TiCompiler::ISLettre(c, false));
  EXPECT_TRUE(TiCompiler::ISLettre(u' ', false));
  EXPECT_FALSE(TiCompiler::ISLettre(u' ', true));
}

}  // namespace
}  // namespace zr::interp
