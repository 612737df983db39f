// Session variables in memory: the removers and the loaders' early answers.
#include <gtest/gtest.h>

#include "CompilerFixture.h"

namespace zr::interp::test {
namespace {

// The removers and loaders work on three parallel lists, where one index holds an entry's name,
// value and group. Fill appends to all three in step and stores the lower-cased name as the value,
// so a test can tell from any list which entries survived.
class SessionVariables : public CompilerFixture, public ::testing::Test {
 protected:
  void Fill(const QList<QPair<QString, QString>>& entries) {
    for (const auto& [name, group] : entries) {
      compiler->SessionVariablesNames->append(name);
      compiler->SessionVariablesValues->append(name.toLower());
      compiler->SessionVariablesGroups->append(group);
    }
  }
};

// The group sits at indexes 0, 1 and 3, so two matches are neighbours: a forward loop that stepped
// on after removing A would skip B. The result is the number of entries removed, 0 for an unknown
// group.
TEST_F(SessionVariables, DelGroupRemovesEveryEntryOfTheGroup) {
  Fill({{"A", "g1"}, {"B", "g1"}, {"C", "g2"}, {"D", "g1"}});
  EXPECT_EQ(compiler->SessionObjectDelGroup(QStringLiteral("g1")), 3);
  EXPECT_EQ(*compiler->SessionVariablesNames, QStringList{QStringLiteral("C")});
  EXPECT_EQ(*compiler->SessionVariablesValues, QStringList{QStringLiteral("c")});
  EXPECT_EQ(*compiler->SessionVariablesGroups, QStringList{QStringLiteral("g2")});
  EXPECT_EQ(compiler->SessionObjectDelGroup(QStringLiteral("none")), 0);
}

// Names compare case-sensitively, and the pair decides: deleting A of g2 must pass over the
// earlier A of g1.
TEST_F(SessionVariables, DelNeedsNameAndGroup) {
  Fill({{"A", "g1"}, {"A", "g2"}});
  EXPECT_FALSE(compiler->SessionObjectDel(QStringLiteral("A"), QStringLiteral("g3")));
  EXPECT_FALSE(compiler->SessionObjectDel(QStringLiteral("a"), QStringLiteral("g1")));
  EXPECT_TRUE(compiler->SessionObjectDel(QStringLiteral("A"), QStringLiteral("g2")));
  EXPECT_EQ(*compiler->SessionVariablesGroups, QStringList{QStringLiteral("g1")});
}

TEST_F(SessionVariables, LoadersAnswerFalseWithoutDatabaseOrRefresh) {
  Fill({{"A", "g1"}});
  compiler->DatabaseEnabled = false;
  EXPECT_FALSE(compiler->SessionVariableSynchronise(true));
  EXPECT_FALSE(compiler->SessionAppVariableSynchronise(true));
  EXPECT_EQ(compiler->SessionVariablesNames->size(), 1);
  compiler->DatabaseEnabled = true;
  EXPECT_FALSE(compiler->SessionVariableSynchronise(false));  // loaded already: no query
  EXPECT_EQ(compiler->SessionVariablesNames->size(), 1);
}

}  // namespace
}  // namespace zr::interp::test
