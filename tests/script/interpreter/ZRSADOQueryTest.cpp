// Query wrapper against the private test MariaDB: snapshot, conversions, bound parameters, ExecSQL.
#include <gtest/gtest.h>

#include <QUuid>

#include "script/interpreter/Errors.h"
#include "script/interpreter/ZRSADOQuery.h"
#include "tests/db/TestDatabase.h"
#include "tests/support/script/FakeRuntime.h"

namespace zr::interp {
namespace {

// Queries run on the real test connection, while their counters and log lines land in the fake
// layer, where the tests read them. Rows are written through InsertMessages and read back through
// SelectGroup, both tied to this object's group value, so a count such as 3 affected rows concerns
// the rows of one test.
class ZRSADOQueryDb : public zr::test::TestDatabaseFixture {
 protected:
  // A query on the test connection counting into the fake layer.
  std::unique_ptr<TZRSADOQuery> NewQuery(const QString& sql = QString()) {
    // The query works with a pointer to the fixture's layer, so it must not outlive the fixture.
    // The tests hold their queries in locals, which are gone before it is.
    auto query = std::make_unique<TZRSADOQuery>(&layer);
    query->SetConnection(db);
    // SQL is a list of lines, so a statement written with line breaks is split into one item per
    // line.
    if (!sql.isEmpty()) query->SQL = sql.split(u'\n');
    return query;
  }

  // Station messages of this test only: parallel tests share the table.
  void InsertMessages(const QStringList& messages) {
    for (const QString& message : messages) {
      // A new query for each row, which also makes each row count once in NBQueriesExecSQL.
      auto insert = NewQuery(QStringLiteral(
          "INSERT INTO ServerDetailMessagesSec (StationMessage, IDDate, GroupMessage)\n"
          "VALUES (:msg, :day, :grp)"));
      insert->SetParamValue(QStringLiteral("msg"), message);
      insert->SetParamValue(QStringLiteral("day"), 738000);
      insert->SetParamValue(QStringLiteral("grp"), group);
      insert->ExecSQL();
      // Inside a helper an ASSERT leaves only the helper. The calling test goes on and reports its
      // own mismatches as well.
      ASSERT_EQ(insert->RowsAffected(), 1);
    }
  }

  std::unique_ptr<TZRSADOQuery> SelectGroup() {
    auto query = NewQuery(QStringLiteral(
        "SELECT StationMessage, IDDate FROM ServerDetailMessagesSec\nWHERE GroupMessage = :grp"));
    query->SetParamValue(QStringLiteral("grp"), group);
    // The query is returned already open and on its first record, so a caller can read a field at
    // once.
    query->Open();
    return query;
  }

  test::FakeRuntimeLayer layer;
  // Drawn anew for each test object. The Id128 form is 32 hex digits without braces or dashes.
  const QString group = QUuid::createUuid().toString(QUuid::Id128);
};

// An empty result still counts as open and knows its two columns. Reading a field without a row
// raises nothing: text comes back empty and an integer as 0, not the -1 that stands for text that
// cannot be converted.
TEST_F(ZRSADOQueryDb, EmptyResultIsActiveWithNoRowsAtRecordOne) {
  auto query = NewQuery(
      QStringLiteral("SELECT StationMessage, IDDate FROM ServerDetailMessagesSec WHERE 1=0"));
  query->Open();
  EXPECT_TRUE(query->Active());
  EXPECT_EQ(query->RowsCount(), 0);
  EXPECT_EQ(query->RecNo(), 1);
  EXPECT_EQ(query->FieldCount(), 2);
  EXPECT_EQ(query->FieldByName(QStringLiteral("StationMessage")), QString());
  EXPECT_EQ(query->FieldByNameInt(QStringLiteral("IDDate")), 0);
  // On an empty result Next still counts up, from 1 to 3, whereas with rows it stops at the last
  // one. A loop that waits for RecNo to equal RowsCount would not end here.
  query->Next();
  query->Next();
  EXPECT_EQ(query->RecNo(), 3);  // never equals a row count of 0
  EXPECT_EQ(layer.counters.NBQueriesOpen, 1);
}

// Text that is not a number, and blank text too, converts to -1 rather than raising. A caller
// cannot tell that from a stored -1. Column names are found in any letter case.
TEST_F(ZRSADOQueryDb, FieldConversions) {
  // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. Reading it back
  // exactly shows that the 64-bit conversion does not pass through a double.
  auto query =
      NewQuery(QStringLiteral("SELECT 'abc' AS Letters, '' AS Blank, 42 AS Num, 9007199254740993 "
                              "AS Big, 12.5 AS Dbl, NULL AS Nothing"));
  query->Open();
  EXPECT_EQ(query->FieldByNameInt(QStringLiteral("Letters")), -1);
  EXPECT_EQ(query->FieldByNameInt64(QStringLiteral("letters")), -1);
  EXPECT_EQ(query->FieldByNameDouble(QStringLiteral("Blank")), -1.0);
  EXPECT_EQ(query->FieldByNameInt(QStringLiteral("NUM")), 42);
  EXPECT_EQ(query->FieldByNameInt64(QStringLiteral("Big")), 9007199254740993LL);
  // Too large for a 32-bit integer: the answer is -1, not a cut-off number.
  EXPECT_EQ(query->FieldByNameInt(QStringLiteral("Big")), -1);
  EXPECT_EQ(query->FieldByNameDouble(QStringLiteral("Dbl")), 12.5);
  EXPECT_EQ(query->FieldByName(QStringLiteral("Nothing")), QString());
  EXPECT_EQ(query->FieldsList(), QStringLiteral("Letters,Blank,Num,Big,Dbl,Nothing"));
  EXPECT_EQ(query->FieldName(2), QStringLiteral("Num"));
  // Positions count from 0, so with six columns 5 is the last and 6 is already out of range.
  EXPECT_THROW(query->FieldName(6), EDatabaseError);
  try {
    query->FieldByName(QStringLiteral("Missing"));
    ADD_FAILURE() << "no error for an unknown column";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Query FieldName not found..."));
  }
}

// Open uses up the parameter values: names and values are empty afterwards. A query that is run
// again needs SetParamValue before each Open.
TEST_F(ZRSADOQueryDb, ParametersAreBoundThenForgotten) {
  InsertMessages({QStringLiteral("one")});
  auto query = SelectGroup();
  EXPECT_EQ(query->RowsCount(), 1);
  EXPECT_TRUE(query->ParamsNames().isEmpty());
  EXPECT_TRUE(query->ParamsValues().isEmpty());
  // The same statement again, without SetParamValue: the placeholder is unbound (NULL).
  query->Open();
  // Comparing a column with NULL is not true for any row, so the second run succeeds and finds
  // nothing. A forgotten parameter shows up as an empty result and not as an error.
  EXPECT_TRUE(query->Active());
  EXPECT_EQ(query->RowsCount(), 0);
}

// ExecSQL produces no rows to walk, so the query stays inactive and asking for its columns raises.
// The affected rows are still available.
TEST_F(ZRSADOQueryDb, ExecSqlLeavesTheQueryInactiveWithTheAffectedRows) {
  InsertMessages({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
  auto update = NewQuery(QStringLiteral(
      "UPDATE ServerDetailMessagesSec SET IDDate = IDDate + 1\nWHERE GroupMessage = :grp"));
  update->SetParamValue(QStringLiteral("grp"), group);
  update->ExecSQL();
  EXPECT_FALSE(update->Active());
  EXPECT_EQ(update->RowsAffected(), 3);
  try {
    update->FieldCount();
    ADD_FAILURE() << "no error on an inactive query";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Query not active..."));
  }
  // Three inserts from InsertMessages and the update itself.
  EXPECT_EQ(layer.counters.NBQueriesExecSQL, 4);
  // The rows were inserted with 738000, and the update added 1.
  EXPECT_EQ(SelectGroup()->FieldByNameInt(QStringLiteral("IDDate")), 738001);
}

// The text holds both kinds of quote, backslashes and a statement end. It travels as a bound
// value, so the server stores it as data and it needs no escaping. Locate must then find it with
// the same unescaped text.
TEST_F(ZRSADOQueryDb, QuotesAndBackslashesRoundTripExactly) {
  const QString tricky =
      QStringLiteral("it's \"quoted\" \\ back\\slash'); DROP TABLE ServerDetailMessagesSec; --");
  InsertMessages({tricky});
  auto query = SelectGroup();
  ASSERT_EQ(query->RowsCount(), 1);
  EXPECT_EQ(query->FieldByName(QStringLiteral("StationMessage")), tricky);
  EXPECT_TRUE(query->Locate(QStringLiteral("StationMessage"), tricky, 0));
}

// With rows present the position stays between 1 and the row count: Prior on the first record and
// Next on the last leave it where it is.
TEST_F(ZRSADOQueryDb, NavigationAndLocate) {
  InsertMessages(
      {QStringLiteral("x"), QStringLiteral("dup"), QStringLiteral("y"), QStringLiteral("dup")});
  auto query = NewQuery(QStringLiteral(
      "SELECT StationMessage, IDDate FROM ServerDetailMessagesSec WHERE GroupMessage = :grp\n"
      "ORDER BY StationMessage"));  // dup, dup, x, y
  query->SetParamValue(QStringLiteral("grp"), group);
  query->Open();
  ASSERT_EQ(query->RowsCount(), 4);
  query->Prior();
  EXPECT_EQ(query->RecNo(), 1);
  query->Last();
  query->Next();
  EXPECT_EQ(query->RecNo(), 4);
  EXPECT_EQ(query->FieldByName(QStringLiteral("StationMessage")), QStringLiteral("y"));
  // The current record is 4, yet the match is record 1: the search covers the result from its
  // start, not from the current position.
  EXPECT_TRUE(query->Locate(QStringLiteral("StationMessage"), QStringLiteral("dup"), 0));
  EXPECT_EQ(query->RecNo(), 1);  // the first occurrence
  // The column is numeric, but the value to look for is given as text.
  EXPECT_TRUE(query->Locate(QStringLiteral("IDDate"), QStringLiteral("738000"), 0));
  EXPECT_FALSE(query->Locate(QStringLiteral("StationMessage"), QStringLiteral("none"), 0));
  query->Close();
  EXPECT_FALSE(query->Active());
  // After Close the record count can still be asked and is 0, while moving to a record raises.
  EXPECT_EQ(query->RecordCount(), 0);
  EXPECT_THROW(query->First(), EDatabaseError);
}

// A statement the server refuses must do three things: raise, raise the right counter, and write a
// log line.
TEST_F(ZRSADOQueryDb, FailuresAreCountedLoggedAndRaisedWithTheDatabaseMessage) {
  layer.debugSQLOpenErrors = true;
  layer.debugSQLExecuteErrors = true;
  auto query = NewQuery(QStringLiteral("SELECT * FROM NoSuchTable"));
  // Handlers are tried in order. An EDatabaseError, used for misuse such as an unknown column,
  // ends in the first one and fails the test, while another EZRException reaches the second, where
  // the message is checked.
  try {
    query->Open();
    ADD_FAILURE() << "no error for a missing table";
  } catch (const EDatabaseError&) {
    ADD_FAILURE() << "a failed statement is a plain error";
  } catch (const EZRException& e) {
    // Compared without regard to case, because a server may report table names in lower case.
    EXPECT_TRUE(e.Message().contains(QStringLiteral("nosuchtable"), Qt::CaseInsensitive));
  }
  EXPECT_FALSE(query->Active());
  // The same query object is used again, so a failed Open must leave it fit to run another
  // statement.
  query->SQL = QStringList{QStringLiteral("DELETE FROM NoSuchTable")};
  EXPECT_THROW(query->ExecSQL(), EZRException);
  EXPECT_EQ(layer.counters.NBQueriesOpenSQLErrors, 1);
  EXPECT_EQ(layer.counters.NBQueriesExecSQLErrors, 1);
  ASSERT_EQ(layer.logs.size(), 2);
  EXPECT_TRUE(layer.logs[0].startsWith(QStringLiteral("SQL Execute Errors|")));
  // The two kinds of failure are logged differently: a failed Open carries the statement text
  // behind the dashes, a failed ExecSQL does not.
  EXPECT_TRUE(layer.logs[0].contains(QStringLiteral(" --- SELECT * FROM NoSuchTable|1")));
  EXPECT_FALSE(layer.logs[1].contains(QStringLiteral(" --- ")));
}

}  // namespace
}  // namespace zr::interp
