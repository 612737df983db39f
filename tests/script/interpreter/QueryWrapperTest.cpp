// Query wrapper rules that need no database: misuse of an idle query and parameter collection.
#include <gtest/gtest.h>

#include "script/interpreter/Errors.h"
#include "script/interpreter/ZRSADOQuery.h"

namespace zr::interp {
namespace {

TEST(QueryWrapper, IdleQueryRefusesAccess) {
  // Construction from a null pointer must succeed by itself, so that the refusals below come from
  // the calls and not from the constructor.
  TZRSADOQuery query(nullptr);
  EXPECT_FALSE(query.Active());
  EXPECT_THROW(query.FieldByName(QStringLiteral("A")), EDatabaseError);
  EXPECT_THROW(query.FieldCount(), EDatabaseError);
  EXPECT_THROW(query.Next(), EDatabaseError);
  EXPECT_THROW(query.Locate(QStringLiteral("A"), QStringLiteral("1"), 0), EDatabaseError);
  // Unlike the calls above, these two must not throw on an idle query: they answer with an empty
  // string and zero.
  EXPECT_EQ(query.FieldsList(), QString());
  EXPECT_EQ(query.RecordCount(), 0);
}

TEST(QueryWrapper, ParametersAreCollectedAsTextAndTurnParsingOn) {
  TZRSADOQuery query(nullptr);
  EXPECT_FALSE(query.ParamCheck());
  // Values are kept as text, in the order set: 42 becomes "42", true becomes "True" with a
  // capital, and the apostrophe in O'Hara is not doubled.
  query.SetParamValue(QStringLiteral("ID"), 42);
  query.SetParamValue(QStringLiteral("On"), true);
  query.SetParamValue(QStringLiteral("Name"), QStringLiteral("O'Hara"));
  EXPECT_TRUE(query.ParamCheck());
  EXPECT_EQ(query.ParamsNames(), (QStringList{"ID", "On", "Name"}));
  EXPECT_EQ(query.ParamsValues(), (QStringList{"42", "True", "O'Hara"}));
  query.Init();
  EXPECT_EQ(query.ParamsNames().size(), 3);  // Init keeps them, Close forgets them
  query.Close();
  EXPECT_TRUE(query.ParamsNames().isEmpty());
}

TEST(QueryWrapper, OpenWithoutConnectionFailsAsPlainError) {
  TZRSADOQuery query(nullptr);
  query.SQL = QStringList{QStringLiteral("SELECT 1")};
  // EXPECT_THROW also accepts a type derived from EZRException. The failed Open must leave the
  // query inactive, which the next line checks.
  EXPECT_THROW(query.Open(), EZRException);
  EXPECT_FALSE(query.Active());
}

}  // namespace
}  // namespace zr::interp
