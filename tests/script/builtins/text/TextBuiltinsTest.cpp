// The text family through the frame executor: one table of calls with the fields they answer,
// the count messages of the argument-less built-ins, locale-dependent numbers and RANDOM.
#include <gtest/gtest.h>

#include "script/builtins/text/RandomSource.h"
#include "tests/support/script/BuiltinArgs.h"
#include "tests/support/script/BuiltinsFixture.h"

namespace zr::builtins::test {
namespace {

// One call with the fields it must leave behind. Check compares all of them, so a row also states
// which fields stay empty or zero.
struct Case {
  const char* name;
  std::vector<Arg> args;
  const char* type;
  const char* resultString;
  qint64 integer;
  bool success;
  const char* errors;
};

// Calls go through the frame executor and not straight to the built-ins, so the wrapping of errors
// and the result type set on failure are tested along with the work itself.
class TextBuiltinsTest : public ::testing::Test {
 protected:
  TAllResultTypeExtended Call(const char* name, const std::vector<Arg>& in) {
    // The records are built anew for each call, so nothing done to them during one call can reach
    // the next.
    std::vector<TiExpressionRecord> args = Records(in);
    return f.executor.AssignFunctions(*f.run.compiler, QString::fromLatin1(name), args, false);
  }

  void Check(const Case& c) {
    // Several rows share a built-in, so the trace adds the first argument to the name to tell
    // which row failed.
    SCOPED_TRACE(std::string(c.name) + " " + (c.args.empty() ? "" : c.args[0].value));
    const TAllResultTypeExtended r = Call(c.name, c.args);
    EXPECT_EQ(r.TypeResult, c.type);
    // The table holds accented letters, so the expected text must be decoded as UTF-8 before it is
    // compared.
    EXPECT_EQ(r.ResultString, QString::fromUtf8(c.resultString));
    EXPECT_EQ(r.ResultInteger, c.integer);
    EXPECT_EQ(r.ResultBoolean1, c.success);
    EXPECT_EQ(r.Errors, QString::fromUtf8(c.errors));
  }

  BuiltinsFixture f;
};

// Two ways of failing appear in the rows. A refused call clears the success flag, and its
// ResultString is whatever was there, then ". Error : " and the text of Errors. A failure handled
// by the built-in itself keeps the flag set and leaves its message in Errors: SIZETOSTR with 1k
// does so. A refusal usually turns the type into STRING, even for LENGTH, but STRTOFLOAT stays
// DOUBLE when only the value is bad.
TEST_F(TextBuiltinsTest, WorkAndResultFields) {
  // Fixed here because FORMATFLOAT follows this setting: 1234.5 gives 1,234.50 only with a point.
  // FLOATTOSTR writes a comma all the same, so 2.5 becomes 2,5.
  f.run.UseDecimalSeparator(u'.');
  // Positions count from 1. POS looks for b in abcb from 3 and finds 4, and from 5 it gives 0;
  // COPY treats a start of 0 as 1. The fourth argument of STRINGREPLACE picks the mode: 2 replaces
  // all matches in either case, 3 the first match, 4 the first in either case, and 5 gives an
  // empty result. Replaced text is not searched again, so aaa with aa to a gives aa. The case
  // functions change ASCII letters only. Results like size(1024) are the test's text service
  // echoing what it was passed, here with the spaces already removed.
  const Case cases[] = {
      {"LEFTSTR", {S("abc"), I("5")}, "STRING", "abc", 0, true, ""},
      {"LEFTSTR", {S("abc"), I("0")}, "STRING", "", 0, true, ""},
      {"LEFTSTR",
       {S("abc"), S("x")},
       "STRING",
       ". Error : Unexpected error in function LEFTSTR. [Invalid parameters type for function call "
       "[LEFTSTR(Str : String, Count : Integer)]]",
       0,
       false,
       "Unexpected error in function LEFTSTR. [Invalid parameters type for function call "
       "[LEFTSTR(Str : String, Count : Integer)]]"},
      {"RIGHTSTR", {S("abc"), I("5")}, "STRING", "abc", 0, true, ""},
      {"RIGHTSTR", {S("abc"), I("2")}, "STRING", "bc", 0, true, ""},
      {"RIGHTSTR", {S("abc"), I("0")}, "STRING", "", 0, true, ""},
      {"QUOTEDSTR", {S("O'Brien")}, "STRING", "'O''Brien'", 0, true, ""},
      {"DOUBLEQUOTESENCODED", {}, "STRING", "*#ZR*DQ#*", 0, true, ""},
      {"LINEBREAKENCODED", {}, "STRING", "*#ZR*LB#*", 0, true, ""},
      {"TAGVALUENOTFOUND", {}, "STRING", "*#ZRTagValueNotFound#*", 0, true, ""},
      {"LINEBREAK", {}, "STRING", "\r\n", 0, true, ""},
      {"MYSQL_STR_COMPATIBLE", {S("a"), S("ignored")}, "STRING", "mysql(a)", 0, true, ""},
      {"STRIP_TAGS", {S("<b>x</b>")}, "STRING", "strip(<b>x</b>)", 0, true, ""},
      {"SIZETOSTR", {S(" 1 024 ")}, "STRING", "size(1024)", 0, true, ""},
      {"SIZETOSTR", {S("1k")}, "STRING", "", 0, true, "'1k' is not a valid integer value"},
      {"MINIFYSTRING", {S("a = 1;")}, "STRING", "minify(a = 1;|js)", 0, true, ""},
      {"STRINGOCCURRENCES", {S("b"), S("abcb")}, "INTEGER", "2", 2, true, ""},
      {"STRINGOCCURRENCES",
       {S("b"), S("abcb"), S("x")},
       "STRING",
       "0. Error : Unexpected error in function STRINGOCCURRENCES. [Invalid parameters count for "
       "function call [STRINGOCCURRENCES(Substring, Text: String)]]",
       0,
       false,
       "Unexpected error in function STRINGOCCURRENCES. [Invalid parameters count for function "
       "call [STRINGOCCURRENCES(Substring, Text: String)]]"},
      {"FORMATFLOAT", {S("#,##0.00"), D("1234.5")}, "STRING", "1,234.50", 0, true, ""},
      {"FORMATFLOAT", {S("0.0"), I("3")}, "STRING", "3.0", 0, true, ""},
      {"LOWERCASE", {S("ÉtÉ ABC")}, "STRING", "ÉtÉ abc", 0, true, ""},
      {"UPPERCASE", {S("été")}, "STRING", "éTé", 0, true, ""},
      {"UPPERCASEFIRST", {S("abc")}, "STRING", "Abc", 0, true, ""},
      {"UPPERCASEFIRST", {S("")}, "STRING", "", 0, true, ""},
      {"USSDSTRINGFILTER", {S("é")}, "STRING", "ussd(é)", 0, true, ""},
      {"TRIM", {S("\t a b\r\n")}, "STRING", "a b", 0, true, ""},
      {"LENGTH", {S("")}, "INTEGER", "0", 0, true, ""},
      {"LENGTH", {S("abc")}, "INTEGER", "3", 3, true, ""},
      {"LENGTH",
       {I("3")},
       "STRING",
       ". Error : Unexpected error in function LENGTH. [Invalid parameters type for function call "
       "[LENGTH(String)]]",
       0,
       false,
       "Unexpected error in function LENGTH. [Invalid parameters type for function call "
       "[LENGTH(String)]]"},
      {"STRTOINT", {S("-42")}, "INTEGER", "", -42, true, ""},
      {"STRTOINT",
       {S("4x")},
       "STRING",
       "0,'4x' is not a valid integer value",
       0,
       true,
       "'4x' is not a valid integer value"},
      {"STRTOFLOAT",
       {S("abc")},
       "DOUBLE",
       ". Error : Unexpected error in function STRTOFLOAT. "
       "[Invalid float value [abc]]",
       0,
       false,
       "Unexpected error in function STRTOFLOAT. [Invalid float value [abc]]"},
      {"STRTOFLOAT",
       {I("1")},
       "STRING",
       ". Error : Unexpected error in function STRTOFLOAT. "
       "[ Invalid parameters type for function call [STRTOFLOAT(String)]]",
       0,
       false,
       "Unexpected error in function STRTOFLOAT. [ Invalid parameters type for function call "
       "[STRTOFLOAT(String)]]"},
      {"INTTOSTR", {I("0012")}, "STRING", "0012", 0, true, ""},
      {"FLOATTOSTR", {D("2.5")}, "STRING", "2,5", 0, true, ""},
      {"RANDOM", {I("1")}, "INTEGER", "", 0, true, ""},
      {"RANDOM", {I("0")}, "INTEGER", "", 0, true, ""},
      {"CREATESTRID", {}, "STRING", "5f0c2a8e-0b7d-4d6e-9a51-3c2f8e1d7b40", 0, true, ""},
      {"UUID", {}, "STRING", "5f0c2a8e-0b7d-4d6e-9a51-3c2f8e1d7b40", 0, true, ""},
      {"CONTAINSTEXT", {S("ABC"), S("xabcx")}, "INTEGER", "", 1, true, ""},
      {"CONTAINSTEXT", {S(""), S("xabcx")}, "INTEGER", "", 0, true, ""},
      {"GETFILENAMEFROMURL",
       {S("http://h/a.txt"), S("/")},
       "STRING",
       "urlfile(http://h/a.txt|/)",
       0,
       true,
       ""},
      {"POS", {S("b"), S("abcb"), I("3")}, "INTEGER", "", 4, true, ""},
      {"POS", {S("b"), S("abcb"), I("5")}, "INTEGER", "", 0, true, ""},
      {"POS", {S("b"), S("abcb")}, "INTEGER", "", 2, true, ""},
      {"POS", {S(""), S("abcb")}, "INTEGER", "", 0, true, ""},
      {"POS",
       {S("b"), S("abcb"), S("x")},
       "INTEGER",
       "0,Compiler function [Exception] POS :'x' is not a valid integer value",
       0,
       true,
       "Compiler function [Exception] POS :'x' is not a valid integer value"},
      {"SLASHFORWARD", {}, "STRING", "/", 0, true, ""},
      {"SLASHBACKWARD", {}, "STRING", "\\", 0, true, ""},
      {"COPY", {S("abcdef"), I("0"), I("2")}, "STRING", "ab", 0, true, ""},
      {"COPY", {S("abcdef"), I("3"), I("2")}, "STRING", "cd", 0, true, ""},
      {"COPY", {S("abc"), I("9"), I("2")}, "STRING", "", 0, true, ""},
      {"COPY", {S("abc"), I("1"), I("-1")}, "STRING", "", 0, true, ""},
      {"POSCHAR", {S("abc"), I("2")}, "STRING", "b", 0, true, ""},
      {"POSCHAR", {S("abc"), I("4")}, "STRING", "", 0, true, "Position [4] is outside the text"},
      {"POSCHAR", {S("abc"), I("0")}, "STRING", "", 0, true, "Position [0] is outside the text"},
      {"STRINGREPLACE", {S("aAbaA"), S("a"), S("x")}, "STRING", "xAbxA", 0, true, ""},
      {"STRINGREPLACE", {S("aAbaA"), S("a"), S("x"), I("2")}, "STRING", "xxbxx", 0, true, ""},
      {"STRINGREPLACE", {S("aAbaA"), S("a"), S("x"), I("3")}, "STRING", "xAbaA", 0, true, ""},
      {"STRINGREPLACE", {S("AAbaA"), S("a"), S("x"), I("4")}, "STRING", "xAbaA", 0, true, ""},
      {"STRINGREPLACE", {S("aAbaA"), S("a"), S("x"), I("5")}, "STRING", "", 0, true, ""},
      {"STRINGREPLACE", {S("aaa"), S("aa"), S("a")}, "STRING", "aa", 0, true, ""},
      {"STRINGREPLACE2",
       {S("a"), S("b"), S("c"), S("utf8")},
       "STRING",
       "replacezr(a|b|c|utf8|all)",
       0,
       true,
       ""},
      {"UNICODETOFRENCHCARACTERS", {S("x")}, "STRING", "unicodefr(x)", 0, true, ""},
      {"HTMLTOFRENCHCARACTERS",
       {},
       "STRING",
       "Invalid parameters count for function call [HTMLTOFRENCHCARACTERS(HtmlString : String); "
       "//Return String]. Error : Unexpected error in function HTMLTOFRENCHCARACTERS. [Invalid "
       "parameters count for function call [HTMLTOFRENCHCARACTERS(HtmlString : String); //Return "
       "String]]",
       0,
       false,
       "Unexpected error in function HTMLTOFRENCHCARACTERS. [Invalid parameters count for function "
       "call [HTMLTOFRENCHCARACTERS(HtmlString : String); //Return String]]"},
  };
  // The rows share one fixture and its point separator, so a row that needs a comma belongs in a
  // test of its own.
  for (const Case& c : cases) Check(c);
}

TEST_F(TextBuiltinsTest, HelperFailuresEndInEachBodysForm) {
  // Makes the text service fail with this message, so that the rows reach the built-ins' own
  // handling of errors.
  f.service.textProtocol.failWith = QStringLiteral("down");
  // Every body keeps its type and the success flag, so a script sees the failure only in the
  // texts. The form differs for each: "0,down", an empty result, a plain 0, "0:::" with the name,
  // or a longer prefix that Errors carries as well.
  const Case cases[] = {
      {"MYSQL_STR_COMPATIBLE", {S("a")}, "STRING", "0,down", 0, true, "down"},
      {"STRIP_TAGS", {S("a")}, "STRING", "", 0, true, "down"},
      {"STRINGOCCURRENCES", {S("a"), S("b")}, "INTEGER", "0", 0, true, "down"},
      {"HTMLTOFRENCHCARACTERS",
       {S("a")},
       "STRING",
       "0:::HTMLTOFRENCHCARACTERS down",
       0,
       true,
       "down"},
      {"GETFILENAMEFROMURL",
       {S("a"), S("/")},
       "STRING",
       "0,Compiler function [Exception] GETFILENAMEFROMURL :down",
       0,
       true,
       "Compiler function [Exception] GETFILENAMEFROMURL :down"},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(TextBuiltinsTest, ArgumentLessBuiltinsRefuseAnArgumentWithTheirOwnMessage) {
  // The wording is not uniform, and scripts may see any of these texts, so each one is pinned in
  // full and not built from the name.
  const std::pair<const char*, const char*> cases[] = {
      {"DOUBLEQUOTESENCODED", "Invalid parameters count for function call [DOUBLEQUOTESENCODED]"},
      {"LINEBREAKENCODED", "Invalid parameters count for function call [LINEBREAKENCODED]"},
      {"TAGVALUENOTFOUND", "Function call needs no argument [TAGVALUENOTFOUND()]"},
      {"LINEBREAK", "Function call needs no argument [LINEBREAK()]"},
      {"CREATESTRID", "No parameter for function call [CREATESTRID); //Return Integer]"},
      {"UUID", "No parameter for function call [UUID); //Return Integer]"},
      {"SLASHFORWARD", "SLASHFORWARD has no parameters"},
      {"SLASHBACKWARD", "SLASHBACKWARD has no parameters"},
  };
  for (const auto& [name, message] : cases) {
    SCOPED_TRACE(name);
    // A single argument is enough to be refused, whatever its value, since these built-ins take
    // none.
    const TAllResultTypeExtended r = Call(name, {S("x")});
    const QString wrapped = QStringLiteral("Unexpected error in function ") + name + ". [" +
                            QString::fromLatin1(message) + "]";
    EXPECT_EQ(r.Errors, wrapped);
    // Nothing was produced before the refusal, so the result starts directly with the separator ".
    // Error : ".
    EXPECT_EQ(r.ResultString, ". Error : " + wrapped);
  }
}

TEST_F(TextBuiltinsTest, CommaLocaleNumbers) {
  f.run.UseDecimalSeparator(u',');
  // STRTOFLOAT takes a point even though the separator is a comma. The number is found in
  // ResultDouble alone; the string stays empty.
  const TAllResultTypeExtended r = Call("STRTOFLOAT", {S("3.5")});
  EXPECT_TRUE(r.ResultBoolean1);
  EXPECT_EQ(r.ResultDouble, 3.5);
  EXPECT_TRUE(r.ResultString.isEmpty());
  // In the pattern the comma always stands for grouping and the point for decimals. The setting
  // decides what is written, so #,##0.00 turns 1234,5 into 1.234,50.
  EXPECT_EQ(Call("FORMATFLOAT", {S("#,##0.00"), D("1234,5")}).ResultString, "1.234,50");
  // FORMATFLOAT reads its number by the separator in force, so here it refuses the point that
  // STRTOFLOAT accepts.
  EXPECT_EQ(Call("FORMATFLOAT", {S("0.0"), D("1.5")}).Errors,
            "'1.5' is not a valid floating point value");
}

TEST_F(TextBuiltinsTest, RandomRepeatsFromASeedAndStaysBelowTheBound) {
  // The seed is set by a free function and not through the fixture, so the test sets it itself and
  // does not rely on what ran before.
  SetRandomSeed(42);
  QList<qint64> first;
  for (int i = 0; i < 20; ++i) first.append(Call("RANDOM", {I("6")}).ResultInteger);
  // Setting the same seed again restarts the sequence, so the twenty draws below must match the
  // first twenty one by one.
  SetRandomSeed(42);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Call("RANDOM", {I("6")}).ResultInteger, first[i]);
  // The bound itself is excluded: 6 allows 0 to 5. In the same way, bounds 1 and 0 in the table
  // above both give 0.
  for (qint64 value : first) EXPECT_TRUE(value >= 0 && value < 6) << value;
  // Only the low 32 bits of the bound count: 2^32 + 3 is 3.
  for (int i = 0; i < 20; ++i) EXPECT_LT(Call("RANDOM", {I("4294967299")}).ResultInteger, 3);
}

}  // namespace
}  // namespace zr::builtins::test
