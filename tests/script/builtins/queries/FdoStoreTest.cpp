// The cursor built-ins over the interpreter's second database store: it answers first in every
// run mode, moves stop at the ends, locate ignores case, and a closed query reads as empty.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include "script/builtins/queries/FdoQuery.h"
#include "script/builtins/queries/QueryBuiltins.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/ZRSADOQuery.h"
#include "tests/support/script/BuiltinsFixture.h"

namespace zr::builtins::test {
namespace {

// Checks the cursor built-ins against open QSqlQuery objects held in the compiler's SQLQueryFDO
// list. The constructor fills an in-memory SQLite table and Register stores a query over it,
// positioned on its first record; the tests then call the built-ins by name. The cursor belongs to
// the stored query, so a call's answer depends on the calls before it. The destructor releases the
// queries of both stores before it lets go of their connection.
struct FdoFixture : FamilyFixture<interp::test::FakeServiceObject> {
  FdoFixture() : FamilyFixture(&RegisterQueryBuiltins) {
    // A fresh connection name keeps one fixture from replacing the connection of another, and an
    // in-memory database is private to its connection.
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                   QUuid::createUuid().toString(QUuid::Id128));
    db.setDatabaseName(QStringLiteral(":memory:"));
    db.open();
    QSqlQuery q(db);
    q.exec(QStringLiteral("CREATE TABLE items (n INTEGER, \"a b\" TEXT)"));
    // The capital B tests a locate without regard to case, and the NULL tests how a missing value
    // is listed.
    q.exec(QStringLiteral("INSERT INTO items VALUES (1, 'a'), (2, 'B'), (3, NULL)"));
    Register(QStringLiteral("Q"), QStringLiteral("SELECT n, \"a b\" FROM items ORDER BY n"));
  }
  ~FdoFixture() {
    run.compiler->SQLQueryFDO.clear();
    run.compiler->SQLQuery.clear();
    db = QSqlDatabase();
  }
  // What the FireDAC-style selecting built-ins leave: an open, scrollable query on its first row.
  void Register(const QString& name, const QString& sql) {
    auto query = std::make_unique<QSqlQuery>(db);
    query->exec(sql);
    // After exec a QSqlQuery stands before its first record, so without this step the first read
    // would find no value.
    query->first();
    interp::TiCompiler& c = *run.compiler;
    // Name and query share an index in two parallel lists, and the count has to follow their size.
    c.SQLQueryNameFDO.push_back(name);
    c.SQLQueryFDO.push_back(std::move(query));
    c.NBSQLQueriesProdFDO = int(c.SQLQueryFDO.size());
  }
  QString Text(const char* name, const QStringList& args) {
    return CallTexts(name, args).ResultString;
  }

  QSqlDatabase db;
};

TEST(FdoStore, EachReaderAnswersFromItInEveryRunMode) {
  for (const bool production : {false, true}) {
    SCOPED_TRACE(production ? "production" : "desktop");
    FdoFixture f;
    f.run.compiler->InProduction = production;
    EXPECT_EQ(f.Text("QUERY_FIELDVALUE", {"q", "n"}), "1");
    // The name with a space is quoted in the joined list, while QUERY_FIELDNAME gives it bare; its
    // index starts at 0.
    EXPECT_EQ(f.Text("QUERY_FIELDNAMES", {"q"}), "n,\"a b\"");
    EXPECT_EQ(f.Text("QUERY_FIELDNAME", {"q", "1"}), "a b");
    EXPECT_EQ(f.CallTexts("QUERY_FIELDSCOUNT", {"q"}).ResultInteger, 2);
    EXPECT_EQ(f.CallTexts("QUERY_RECORDSCOUNT", {"q"}).ResultInteger, 3);
    // The text "b" finds 'B' in record 2, counted from 1, and the cursor moves there. The failed
    // locate for "zz" further down leaves it on record 2.
    EXPECT_EQ(f.Text("QUERY_FIELDVALUE_LOCATE", {"q", "a b", "b"}),
              "1, row Located at record : \"2\", with value \"b\" for column \"a b\"");
    EXPECT_EQ(f.Text("QUERY_FIELDVALUE", {"q", "n"}), "2");
    EXPECT_EQ(f.Text("QUERY_FIELDVALUE_LOCATE", {"q", "a b", "zz"}),
              "0, Row not found with value \"zz\" for column \"a b\"");
    EXPECT_EQ(f.Text("QUERY_FIELDVALUE", {"q", "n"}), "2");
    // The NULL is listed as an empty quoted value. The listing walks the cursor to the last
    // record, so the next read gives 3.
    EXPECT_EQ(f.Text("QUERY_FIELDVALUES", {"q", "a b", ";", "'"}), "'a';'B';''");
    EXPECT_EQ(f.Text("QUERY_FIELDVALUE", {"q", "n"}), "3");
    EXPECT_EQ(f.Text("QUERY_FIELDVALUES", {"q", "zz", ";", ""}),
              "0. Query Field \"Q->zz\" not found");
  }
}

TEST(FdoStore, MovesStopAtTheEndsAndCloseEmptiesIt) {
  FdoFixture f;
  EXPECT_EQ(f.Text("QUERY_PRIOR", {"q"}), "1");
  EXPECT_EQ(f.Text("QUERY_NEXT", {"q"}), "2");
  EXPECT_EQ(f.Text("QUERY_LAST", {"q"}), "3");
  EXPECT_EQ(f.Text("QUERY_NEXT", {"q"}), "3");
  EXPECT_EQ(f.Text("QUERY_FIRST", {"q"}), "1");
  EXPECT_EQ(f.Text("QUERY_CLOSE", {"q"}), "1, Query Closed");
  // A closed query counts 0 records here, where the database store answers -1.
  EXPECT_EQ(f.CallTexts("QUERY_RECORDSCOUNT", {"q"}).ResultString, "0");
  // Reading a closed query goes to the shared exception report.
  const TAllResultTypeExtended next = f.CallTexts("QUERY_NEXT", {"q"});
  EXPECT_TRUE(next.Errors.contains(QStringLiteral("closed dataset"))) << next.Errors.toStdString();
}

TEST(FdoStore, ItComesBeforeTheDatabaseStoreAndEndsTheFieldNamesSearch) {
  FdoFixture f;
  interp::TiCompiler& c = *f.run.compiler;
  // The database store is consulted in production, so without this ONLYDB could not be found
  // below.
  c.InProduction = true;
  for (const char* name : {"Q", "ONLYDB"}) {
    auto query = std::make_unique<interp::TZRSADOQuery>(nullptr);
    query->SetConnection(f.db);
    // The constant column shows which store answered: "database" from this one, a number from the
    // other.
    query->SQL = {QStringLiteral("SELECT 'database' AS n")};
    query->Open();
    c.SQLQueryName.push_back(QString::fromLatin1(name));
    c.SQLQuery.push_back(std::move(query));
  }
  c.NBSQLQueriesProd = 2;
  EXPECT_EQ(f.Text("QUERY_FIELDVALUE", {"q", "n"}), "1");
  EXPECT_EQ(f.Text("QUERY_FIELDVALUE", {"onlydb", "n"}), "database");
  // QUERY_FIELDVALUE goes on to the database store for ONLYDB, but QUERY_FIELDNAMES stops after
  // the first store. Its not-found text comes with a true flag and no error.
  const TAllResultTypeExtended names = f.CallTexts("QUERY_FIELDNAMES", {"onlydb"});
  EXPECT_EQ(names.ResultString, "0. Query \"ONLYDB\" not found");
  EXPECT_TRUE(names.ResultBoolean1);
  EXPECT_EQ(names.Errors, "");
}

// A space, comma, quote or tab puts a name in quotes, with inner quotes doubled, so f"g becomes
// "f""g". An empty name stays unquoted and shows as two adjoining commas.
TEST(FdoStore, DelimitedNamesQuoteWhatWouldSplitThem) {
  EXPECT_EQ(CommaDelimited({"a", "b c", "d,e", "f\"g", "", "h\ti"}),
            "a,\"b c\",\"d,e\",\"f\"\"g\",,\"h\ti\"");
}

}  // namespace
}  // namespace zr::builtins::test
