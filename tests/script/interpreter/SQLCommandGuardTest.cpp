// The SQL command guard: a word counts with its trailing blank anywhere in the text, in ASCII
// upper case, unless it is the excluded word.
#include <gtest/gtest.h>

#include "tests/script/interpreter/CompilerFixture.h"

namespace zr::interp::test {
namespace {

TEST(SQLCommandGuard, SubstringRuleAndExclusion) {
  CompilerFixture f;
  const struct {
    const char* sql;
    const char* exclude;
    bool found;
  } cases[] = {
      {"select * from t", "", true},
      {"DROP", "", false},  // no blank after the word
      {"Name = 'UPDATE me'", "", true},
      {"SELECT a FROM t", "SELECT ", false},
      {"SELECT a; drop b", "select ", true},
      {"XSELECT a", "", true},  // a word at the end of a longer one
      {"SELECT\ta", "", false},
      {"SELECT(a)", "", false},
      {"show tables", "SELECT ", true},
      {"show tables", "show ", false},
      {"SELECT a", "SELECT", true},  // the excluded word without its blank excludes nothing
      {"\u017Felect a", "", false},  // only a to z are upper-cased (the long s is no S)
      {"", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sql) + " / " + c.exclude);
    EXPECT_EQ(f.compiler->HasSQLCommand(QString::fromUtf8(c.sql), QString::fromUtf8(c.exclude)),
              c.found);
  }
}

TEST(SQLCommandGuard, WithoutTheWordListNothingIsFound) {
  CompilerFixture f;
  f.compiler->ListBoxSQLCommands.reset();
  EXPECT_FALSE(f.compiler->HasSQLCommand(QStringLiteral("SELECT a"), QString()));
}

}  // namespace
}  // namespace zr::interp::test
