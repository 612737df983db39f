// The service object against the private MariaDB: inserters, the ledger, transactions, messages.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <thread>

#include "script/interpreter/Errors.h"
#include "script/runtime/layer/FieldsTypesCache.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "script/runtime/service/iTable.h"
#include "script/runtime/service/iTableFD.h"
#include "tests/db/TestDatabase.h"

namespace zr::runtime {

using test::TestConnectionText;

namespace {

// Runs a real service object against the test database and reads the rows back over a second
// connection. The fixture gives each test an object on its own connection, while db, from the base
// fixture, creates the tables and checks what was stored. An insert has a fixed order: append
// names the table, SetFieldValue collects the values, Post writes the row and uses up the append.
// The host lends the object its column type cache and its error counters, so tests can look into
// both afterwards.
class TestHost final : public TPlainServiceHost {
 public:
  // The cache first turns the table name into an index, then Record turns that index into the
  // optional record. The object is passed along because the cache needs it for the lookup.
  std::optional<interp::TQueryFieldsTypeRecord> FieldsTypes(const QString& table,
                                                            TServerObjectLight& object) override {
    return cache.Record(cache.QueryFieldsTypeRecordGetByTableName(table, object));
  }
  QString ZRPlatform() const override { return platform; }
  qint64 ZRHO() const override { return 9; }
  TFieldsTypesCache cache;
  QString platform;
};

// Owns the host, the object and the names of the tables a test makes. The host is declared before
// the object, so it outlives the object that holds a pointer to it.
class ServiceObjectDb : public test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    // A skip or a fatal failure inside the base SetUp only returns from that function, so it has
    // to be asked for here; without this the object would be built with no database behind it.
    if (IsSkipped() || HasFatalFailure()) return;
    object = std::make_unique<TServerObjectLight>(TestConnectionText(), nullptr, "tests", &host);
    ASSERT_TRUE(object->DataBaseCreated);
    ASSERT_TRUE(object->DataBase.isOpen());
  }
  void TearDown() override {
    object.reset();
    TestDatabaseFixture::TearDown();
  }
  QSqlQuery Query(const QString& text) {
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(text)) << query.lastError().text().toStdString() << text.toStdString();
    return query;
  }
  QString One(const QString& text) {
    QSqlQuery query = Query(text);
    return query.next() ? query.value(0).toString() : QStringLiteral("<none>");
  }
  // sql_mode belongs to one session, so it is set on the object's own connection. The db
  // connection used by Query and One keeps its mode.
  void SqlMode(const QString& mode) {
    QSqlQuery query(object->DataBase);
    ASSERT_TRUE(query.exec(QStringLiteral("SET SESSION sql_mode='%1'").arg(mode)));
  }
  // A table of this test only: parallel tests share the database.
  QString ValuesTable() {
    // Twelve hex digits of a fresh UUID make the name unique and leave it valid without quoting,
    // which matters because it is pasted into the SQL text as it stands.
    const QString name =
        QStringLiteral("zrvalues_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    Query(QStringLiteral("CREATE TABLE %1 (Name TEXT, Amount DOUBLE, Day DATE)").arg(name));
    created.append(name);
    return name;
  }
  ~ServiceObjectDb() override {
    for (const QString& table : created) QSqlQuery(db).exec("DROP TABLE " + table);
  }

  TestHost host;
  std::unique_ptr<TServerObjectLight> object;
  QStringList created;
};

const char* const kAwkward[] = {"O'Brien", "a\\b", "\"q\"", "x`y"};

// Each value is posted twice, first with the third argument false and then true, giving eight rows
// per mode. That argument decides about backquotes: x`y is stored as xy with false and unchanged
// with true, while the other three values come back the same both times.
TEST_F(ServiceObjectDb, ValuesAreBoundUnderEitherSqlMode) {
  // With NO_BACKSLASH_ESCAPES a backslash is an ordinary character, otherwise it starts an escape.
  // A value escaped for one mode would therefore be stored wrongly in the other, as a\b would
  // show; bound values do not depend on the mode.
  for (const char* mode : {"", "NO_BACKSLASH_ESCAPES"}) {
    SqlMode(mode);
    const QString table = ValuesTable();
    for (const char* value : kAwkward)
      for (const bool keep : {false, true}) {
        ASSERT_TRUE(object->iTableAppend(object->iTable.get(), table, {}));
        object->iTable->SetFieldValue("Name", QString::fromUtf8(value));
        ASSERT_TRUE(object->iTable->Post(false, false, keep, 1).ResultState);
      }
    QStringList stored;
    QSqlQuery rows = Query("SELECT Name FROM " + table);
    while (rows.next()) stored.append(rows.value(0).toString());
    EXPECT_EQ(stored,
              (QStringList{"O'Brien", "O'Brien", "a\\b", "a\\b", "\"q\"", "\"q\"", "xy", "x`y"}))
        << mode;
  }
}

TEST_F(ServiceObjectDb, FloatsAndDatesAreFixedAndASecondPostIsRefused) {
  const QString table = ValuesTable();
  TiTable& insert = *object->iTable;
  ASSERT_TRUE(object->iTableAppend(&insert, table, {}));
  // A decimal comma is accepted, so 12,5 is stored as 12.5. Text that is no date becomes
  // 1000-01-01 and does not make the Post fail.
  insert.SetFieldValue("Amount", "12,5");
  insert.SetFieldValue("Day", "no date at all");
  ASSERT_TRUE(insert.Post(false, false, false, 1).ResultState);
  EXPECT_EQ(One("SELECT Amount FROM " + table), "12.5");
  EXPECT_EQ(One("SELECT Day FROM " + table), "1000-01-01");
  // The first Post used up the append. With the second argument true the refusal comes back as a
  // false ResultState; with false, as below, the same refusal is thrown.
  EXPECT_FALSE(insert.Post(false, true, false, 1).ResultState);
  try {
    insert.Post(false, false, false, 1);
    FAIL() << "a second post was accepted";
  } catch (const interp::EDatabaseError& e) {
    EXPECT_EQ(e.Message(), "Table not appended for new insert...");
  }
}

TEST_F(ServiceObjectDb, UnknownColumnsAndTableNamesAreDatabaseErrors) {
  const QString table = ValuesTable();
  ASSERT_TRUE(object->iTableAppend(object->iTable.get(), table, {}));
  object->iTable->SetFieldValue("Nope", "1");
  EXPECT_THROW(object->iTable->Post(true, true, false, 1), interp::EDatabaseError);
  // Appending to an impossible table name still succeeds; the name is refused when Post runs. Both
  // failures in this test raise the host's insert error counter, hence 2 at the end.
  ASSERT_TRUE(object->iTableAppend(object->iTable.get(), table + ";DROP", {}));
  object->iTable->SetFieldValue("Name", "1");
  EXPECT_THROW(object->iTable->Post(true, true, false, 1), interp::EDatabaseError);
  EXPECT_EQ(host.ServiceCounters().NBDataBaseInsertErrors, 2);
}

// Two versions times four values give eight rows, so a value that both versions store alike is
// counted twice. The versions differ on the backquote: 1 removes it, 2 keeps it. The column name
// is given with blanks around it and must still match.
TEST_F(ServiceObjectDb, FireDacInserterChecksColumnsAndBindsBothVersions) {
  SqlMode("NO_BACKSLASH_ESCAPES");
  const QString table = ValuesTable();
  TiTableFD insert;
  insert.DataConnection = object->DataBase;
  insert.ServerObject = object.get();
  for (const int version : {1, 2})
    for (const char* value : kAwkward) {
      ASSERT_TRUE(object->iTableAppendFD(&insert, table, {}));
      insert.SetFieldValue(" Name ", QString::fromUtf8(value));
      insert.SetFieldValue("Amount", "2,25");
      ASSERT_TRUE(insert.Post(false, false, false, version).ResultState) << version;
    }
  EXPECT_EQ(One("SELECT COUNT(*) FROM " + table + " WHERE Name='O''Brien' AND Amount=2.25"), "2");
  // The C++ literal gives SQL two backslashes, which the db session reads as one, so this looks
  // for a\b. The changed mode applies to the object's connection alone.
  EXPECT_EQ(One("SELECT COUNT(*) FROM " + table + " WHERE Name='a\\\\b'"), "2");
  EXPECT_EQ(One("SELECT COUNT(*) FROM " + table + " WHERE Name='xy'"), "1");   // version 1
  EXPECT_EQ(One("SELECT COUNT(*) FROM " + table + " WHERE Name='x`y'"), "1");  // version 2
  ASSERT_TRUE(object->iTableAppendFD(&insert, table, {}));
  insert.SetFieldValue("x", "1");
  EXPECT_FALSE(insert.Post(false, true, false, 2).ResultState);
  // The quiet failure above did not discard the field: posting again without a new append still
  // names [x].
  try {
    insert.Post(false, false, false, 2);
    FAIL() << "an unknown column was accepted";
  } catch (const interp::EDatabaseError& e) {
    EXPECT_TRUE(
        e.Message().startsWith("Field [x] does not exist in database table " + table + "..."))
        << e.Message().toStdString();
  }
  EXPECT_THROW(insert.Post(false, false, false, 2), interp::EDatabaseError);
}

}  // namespace
}  // namespace zr::runtime

namespace zr::runtime {
namespace {

// The upper-case lookup fills the entry and the lower-case one finds it again, so two calls count
// one reuse. Names are kept in lower case, and names and types match by position. The TEXT column
// Name is absent from the record, so code reading it must expect gaps.
TEST_F(ServiceObjectDb, TheColumnTypeCacheIsKeyedWithoutCase) {
  const QString table = ValuesTable();
  TFieldsTypesCache& cache = host.cache;
  const int index = cache.QueryFieldsTypeRecordGetByTableName(table.toUpper(), *object);
  EXPECT_EQ(cache.QueryFieldsTypeRecordGetByTableName(table, *object), index);
  EXPECT_EQ(cache.NBQueryFieldsTypesCalls, 2);
  EXPECT_EQ(cache.NBQueryFieldsTypesReUsed, 1);
  const auto record = cache.Record(index);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->TableName, table.toLower());
  EXPECT_EQ(record->FieldsNames, (QStringList{"amount", "day"}));
  EXPECT_EQ(record->FieldsTypes, (QStringList{"double", "date"}));
}

}  // namespace
}  // namespace zr::runtime
