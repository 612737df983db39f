// The condition and SET-list grammar: what passes is written again with bound values and the
// table's own column names; everything that could reach beyond its place is refused.
#include <gtest/gtest.h>

#include "script/builtins/frame/QueryResultTab.h"
#include "script/builtins/frame/SqlFragment.h"
#include "tests/support/script/ResultPagesDouble.h"

namespace zr::builtins::test {
namespace {

// The names a fragment may use. Matching ignores case and the output takes the spelling given
// here, so "nEng" is written as `NEng`.
const QStringList kColumns{"Name", "CustomerCode", "Phone_Number", "NEng"};

// Flattens the bound values in their stored order, for example ":w0=1|:w1=1". A fragment without
// values gives an empty string.
QString Params(const TSqlFragment& f) {
  QStringList out;
  for (const auto& [name, value] : f.Params) out.append(name + u'=' + value.toString());
  return out.join(u'|');
}

TEST(SqlFragment, ConditionsPassRewritten) {
  // Literals become numbered parameters in order of appearance, keywords turn upper case and !=
  // turns into <>. NULL stays a keyword and is not bound. In text values '' becomes one quote and
  // \n a line break, but \% keeps its backslash so that LIKE still sees an escaped percent sign.
  const struct {
    const char* text;
    const char* sql;
    const char* params;
  } cases[] = {
      {"CustomerCode='c1'", "`CustomerCode` = :w0", ":w0=c1"},
      {"name = \"O'B\" and nEng >= -5", "`Name` = :w0 AND `NEng` >= :w1", ":w0=O'B|:w1=-5"},
      {"(`Name` LIKE 'a%' OR Name NOT LIKE 'b\\%') AND NOT NEng<>2",
       "( `Name` LIKE :w0 OR `Name` NOT LIKE :w1 ) AND NOT `NEng` <> :w2", ":w0=a%|:w1=b\\%|:w2=2"},
      {"NEng IN (1, 2.5,'x') AND NEng NOT BETWEEN 1 AND 9",
       "`NEng` IN ( :w0 , :w1 , :w2 ) AND `NEng` NOT BETWEEN :w3 AND :w4",
       ":w0=1|:w1=2.5|:w2=x|:w3=1|:w4=9"},
      {"Name IS NOT NULL OR Phone_Number is null", "`Name` IS NOT NULL OR `Phone_Number` IS NULL",
       ""},
      {"1=1", ":w0 = :w1", ":w0=1|:w1=1"},
      {"Name != 'it''s\\n'", "`Name` <> :w0", ":w0=it's\n"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    QString why;
    const auto f = ParseSqlFragment(QString::fromUtf8(k.text), TSqlFragmentKind::Condition,
                                    kColumns, QStringLiteral("w"), &why);
    // Must be the fatal form, because the lines below dereference the result.
    ASSERT_TRUE(f) << why.toStdString();
    EXPECT_EQ(f->Sql, QString::fromUtf8(k.sql));
    EXPECT_EQ(Params(*f), QString::fromUtf8(k.params));
  }
}

TEST(SqlFragment, AnythingBeyondTheGrammarIsRefused) {
  // Each text breaks one rule: closing a parenthesis it did not open, comments, sub-selects,
  // functions, names outside kColumns, arithmetic, or a comparison left incomplete. Empty and
  // blank texts are refused as well, so a caller cannot end up with a condition that says nothing.
  for (const char* text : {
           "1=1) OR (1=1",                 // leaves its parentheses
           "Name='a'; DELETE FROM zrcrm",  // a second statement
           "Name='a' -- comment",
           "Name='a' # c",
           "Name=/*x*/'a'",
           "NEng IN (SELECT NEng FROM zrcrm)",  // sub-select
           "Name=CONCAT('a','b')",
           "SLEEP(5)=0",   // functions
           "AccountID=9",  // not a column of the list
           "Name=@v",
           "Name='a' || 1",
           "Name='a' && 1",
           "NEng+1=2",
           "Name='unterminated",
           "Name=`Name",
           "",
           "   ",
           "Name",
           "Name=",
           "(Name='a'",
           "Name='a'b",
           "1abc=1",
           "NEng=1e5",
           "Name IS 'a'",
           "NEng BETWEEN 1",
           "Name IN 1",
       }) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseSqlFragment(QString::fromUtf8(text), TSqlFragmentKind::Condition, kColumns,
                                  QStringLiteral("w")));
  }
  // Deep nesting is refused, not recursed into.
  const QString deep = QString(5000, u'(') + QStringLiteral("1=1") + QString(5000, u')');
  // The parentheses balance and the core is the accepted 1=1, so depth is the sole reason to
  // refuse.
  EXPECT_FALSE(ParseSqlFragment(deep, TSqlFragmentKind::Condition, kColumns, "w"));
}

// The right side may be a literal, NULL or another listed column. Just the literal is bound, which
// is why three assignments give the single parameter :s0.
TEST(SqlFragment, SetListsAssignColumns) {
  const auto f = ParseSqlFragment(QStringLiteral("Name='Z', phone_number = NULL, NEng=NEng"),
                                  TSqlFragmentKind::Assignments, kColumns, QStringLiteral("s"));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Sql, "`Name` = :s0 , `Phone_Number` = NULL , `NEng` = `NEng`");
  EXPECT_EQ(Params(*f), ":s0=Z");
  // A list must end with a complete assignment: a trailing comma, a WHERE or an AND after it is
  // refused, as is a target that is not a listed column.
  for (const char* text : {"Name='Z' WHERE 1=1", "Name='Z' AND NEng=1", "Name", "'a'='b'",
                           "Name=(SELECT 1)", "AccountID=9", "Name='Z',"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseSqlFragment(QString::fromUtf8(text), TSqlFragmentKind::Assignments, kColumns,
                                  QStringLiteral("s")));
  }
}

TEST(SqlFragment, SelectListsGroupsOrdersAndAggregateConditions) {
  using K = TSqlFragmentKind;
  // The same text can pass for one kind and fail for another: count(*)>1 is an AggregateCondition
  // but not a Condition, and DESC belongs to an OrderList while ASC in a ColumnList is refused.
  // The star stands alone or inside COUNT, not beside other columns or in SUM. An alias need not
  // be a listed column, yet one with a space is refused.
  const struct {
    K kind;
    const char* text;
    const char* sql;  // empty: refused
  } cases[] = {
      {K::SelectList, "*", "*"},
      {K::SelectList, "name, count(*) AS n, SUM(nEng) total",
       "`Name` , COUNT( * ) AS `n` , SUM( `NEng` ) `total`"},
      {K::SelectList, "COUNT(DISTINCT Name)", "COUNT( DISTINCT `Name` )"},
      {K::SelectList, "Name, *", ""},
      {K::SelectList, "(select NEng from t) x", ""},
      {K::SelectList, "Name AS `a b`", ""},
      {K::SelectList, "SUM(*)", ""},
      {K::SelectList, "SLEEP(5)", ""},
      {K::ColumnList, "Name, NEng", "`Name` , `NEng`"},
      {K::ColumnList, "Name ASC", ""},
      {K::OrderList, "Name DESC, max(NEng)", "`Name` DESC , MAX( `NEng` )"},
      {K::OrderList, "Name; DROP", ""},
      {K::AggregateCondition, "count(*)>1 AND max(NEng) < 9",
       "COUNT( * ) > :h0 AND MAX( `NEng` ) < :h1"},
      {K::Condition, "count(*)>1", ""},
      {K::AggregateCondition, "1=1) OR (1=1", ""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    const std::optional<TSqlFragment> f =
        ParseSqlFragment(QString::fromUtf8(k.text), k.kind, kColumns, QStringLiteral("h"));
    if (*k.sql == 0) {
      // The streamed text is evaluated when the check fails, which is when f holds a value, so the
      // dereference does not touch an empty optional.
      EXPECT_FALSE(f.has_value()) << f->Sql.toStdString();
      continue;
    }
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->Sql, QString::fromUtf8(k.sql));
  }
}

TEST(ListReply, CountsNeverExceedWhatTheReplyCarries) {
  // The reply's parts are row count, column count, names and then records. The announced counts
  // are upper limits: 999999999 rows and 99999 columns with one name and one record give 1 and 1.
  // Counts that are negative or not numeric become 0. A name needs its closing backtick, so "a`b"
  // yields just "a".
  const struct {
    const char* reply;
    int rows;
    int columns;
    const char* headers;
  } cases[] = {
      {"2**1ZREOLZR1**2**1ZREOLZR1**a`b`**1ZREOLZR1**1`2`**1ZREOLZR1**x`y`**1ZREOLZR1**", 2, 2,
       "a,b"},
      {"999999999**1ZREOLZR1**99999**1ZREOLZR1**a`**1ZREOLZR1**1`", 1, 1, "a"},
      {"x**1ZREOLZR1**y**1ZREOLZR1**a`", 0, 0, "a"},
      {"-3**1ZREOLZR1**2**1ZREOLZR1**a`b", 0, 1, "a"},
      {"", 0, 0, ""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.reply);
    const TListReply r = ParseListReply(QString::fromUtf8(k.reply));
    EXPECT_EQ(r.Rows, k.rows);
    EXPECT_EQ(r.Columns, k.columns);
    EXPECT_EQ(r.Headers.join(u','), QString::fromUtf8(k.headers));
  }
}

TEST(ListReply, AReplyWithoutRecordsShowsItsNamesAndNoCurrentRecord) {
  ResultPagesDouble pages;
  // Announces no rows but two columns, so the names have to survive without a record.
  const TListReply reply =
      ParseListReply(QStringLiteral("0**1ZREOLZR1**2**1ZREOLZR1**a`b`**1ZREOLZR1**"));
  ShowQueryResultTab(pages, QStringLiteral("Q"), reply, QStringLiteral("0 Row(s)"));
  ASSERT_EQ(pages.tabs.size(), 1);
  EXPECT_EQ(pages.tabs[0].headers, QStringList({"a", "b"}));
  EXPECT_TRUE(pages.tabs[0].rows.isEmpty());
  // -1 stands for no current row; 0 would point at a record that does not exist.
  EXPECT_EQ(pages.tabs[0].currentRow, -1);
  // C carries the row count and L the column count, followed by the text passed in.
  EXPECT_EQ(pages.tabs[0].caption, "Q (C=0, L=2) 0 Row(s)");
  EXPECT_EQ(pages.active, 0);
}

}  // namespace
}  // namespace zr::builtins::test
