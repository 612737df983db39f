// The named-query built-ins on the database store (an in-memory SQLite result, production run),
// each as a ratio to a baseline timed in the same run: walking 10,000 rows of 3 fields with
// QUERY_NEXT and QUERY_FIELDVALUE against as many LEFTSTR calls; QUERY_TO_CSVFILE of 100,000
// rows against QFile writing the same bytes.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <chrono>

#include "bench/support/RatioMeasure.h"
#include "platform/settings/Settings.h"
#include "script/builtins/queries/QueryBuiltins.h"
#include "script/builtins/shared/CsvDownload.h"
#include "script/builtins/text/TextBuiltins.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/ZRSADOQuery.h"
#include "tests/support/script/BuiltinsFixture.h"

namespace {

using Clock = std::chrono::steady_clock;
using zr::builtins::test::FamilyFixture;

// Opens a query over an in-memory table and measures two uses of it by name: stepping through its
// fields and exporting it as a CSV file. The fixture fills the table, lists the open query in the
// compiler and gives the service the same connection; the benchmarks then work through the
// executor with text arguments. Each hands the shared ratio measure a baseline that returns its
// own seconds and a workload that returns nothing. Because query, service and fixture share one
// connection, the fixture releases it in a fixed order.
void RegisterQueriesAndText(zr::interp::TBuiltinRegistry& registry) {
  zr::builtins::RegisterQueryBuiltins(registry);
  zr::builtins::RegisterTextBuiltins(registry);
}

// A production run for account 57 whose database store holds ROWS: Rows records of (n, t, u).
struct QueryBench : FamilyFixture<zr::interp::test::FakeServiceObject> {
  explicit QueryBench(int rows) : FamilyFixture(&RegisterQueriesAndText) {
    // Qt keeps connections by name for the whole process and replaces one added under the same
    // name, so each fixture takes a fresh one.
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                   QUuid::createUuid().toString(QUuid::Id128));
    db.setDatabaseName(QStringLiteral(":memory:"));
    db.open();
    QSqlQuery q(db);
    q.exec(QStringLiteral("CREATE TABLE items (n INTEGER, t TEXT, u TEXT)"));
    q.exec(
        QStringLiteral("CREATE TABLE zrparameters (ParamName TEXT, ValueInteger INTEGER, "
                       "ValueString TEXT, ValueString1 TEXT)"));
    // This row names the temporary folder and 'downloads', the first two parts of the path the CSV
    // benchmark reads back.
    q.prepare(
        QStringLiteral("INSERT INTO zrparameters VALUES ('CSVDownloadRootFolder', 0, ?, "
                       "'downloads')"));
    q.addBindValue(folder.path());
    q.exec();
    // One transaction spans the inserts; otherwise SQLite would commit each of up to 100,000 rows
    // on its own.
    db.transaction();
    q.prepare(QStringLiteral("INSERT INTO items VALUES (?, ?, ?)"));
    for (int i = 0; i < rows; ++i) {
      q.addBindValue(i);
      // The comma inside the text makes a comma-separated export meet its separator within a
      // field.
      q.addBindValue(QStringLiteral("text, of row %1").arg(i));
      q.addBindValue(QStringLiteral("other value %1").arg(i * 7));
      q.exec();
    }
    db.commit();
    auto query = std::make_unique<zr::interp::TZRSADOQuery>(nullptr);
    query->SetConnection(db);
    query->SQL = {QStringLiteral("SELECT n, t, u FROM items ORDER BY n")};
    query->Open();
    zr::interp::TiCompiler& c = *run.compiler;
    c.InProduction = true;
    // Name and query go to the same position of two parallel lists, and the count set below equals
    // the one entry added.
    c.SQLQueryName.push_back(QStringLiteral("ROWS"));
    c.SQLQuery.push_back(std::move(query));
    c.NBSQLQueriesProd = 1;
    service.UseDataBase(db);
    service.session.OwnerAccountID = 57;
    service.session.SessionID = QStringLiteral("S1");
    zr::settings::Settings::instance().SetDeployment(QLatin1String(zr::builtins::kCsvLinkHost),
                                                     QStringLiteral("https://files.test"));
  }
  // The queries go first, then the service's handle, then the fixture's own, all while the base
  // class's run and service still exist.
  ~QueryBench() {
    run.compiler->SQLQuery.clear();
    service.DropDataBase();
    db = QSqlDatabase();
  }
  // One call through the executor, as a script makes it.
  QString Call(const char* name, const QStringList& args) {
    return CallTexts(name, args).ResultString;
  }

  QTemporaryDir folder;
  QSqlDatabase db;
};

constexpr int kWalkRows = 10000;

void BM_WalkRowsAgainstLeftStr(benchmark::State& state) {
  QueryBench bench(kWalkRows);
  const auto walk = [&bench] {
    // Going back to the first row lets the walk be repeated on the one open query; the last
    // QUERY_NEXT has stepped past the end.
    bench.Call("QUERY_FIRST", {"rows"});
    for (int i = 0; i < kWalkRows; ++i) {
      for (const char* field : {"n", "t", "u"})
        benchmark::DoNotOptimize(bench.Call("QUERY_FIELDVALUE", {"rows", field}));
      bench.Call("QUERY_NEXT", {"rows"});
    }
  };
  // As many built-in calls of the text family as the walk makes.
  const auto baseline = [&bench] {
    const Clock::time_point start = Clock::now();
    // Three field reads and one step per row make 10,000 * 4 = 40,000 calls; the walk's single
    // QUERY_FIRST is left out.
    for (int i = 0; i < kWalkRows * 4; ++i)
      benchmark::DoNotOptimize(bench.Call("LEFTSTR", {"text, of row", "4"}));
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  zr::bench::MeasureRatio(state, "x_leftstr", baseline, walk);
}
BENCHMARK(BM_WalkRowsAgainstLeftStr)->Iterations(3)->Unit(benchmark::kMillisecond);

constexpr int kCsvRows = 100000;

void BM_CsvExportAgainstFileWrite(benchmark::State& state) {
  QueryBench bench(kCsvRows);
  const QString path = bench.folder.path() + QStringLiteral("/downloads/CSV_57/S1.csv");
  const auto exportRows = [&bench] {
    benchmark::DoNotOptimize(bench.Call("QUERY_TO_CSVFILE", {"rows", ","}));
  };
  // One export before the measuring creates the file whose bytes the baseline will write.
  exportRows();
  QFile written(path);
  written.open(QIODevice::ReadOnly);
  const QByteArray bytes = written.readAll();
  // This also catches a file that could not be opened, since reading it then gives no bytes.
  if (bytes.isEmpty()) return state.SkipWithError("no file written");
  const QString plainPath = bench.folder.path() + QStringLiteral("/plain.csv");
  const auto baseline = [&] {
    // The bytes are already in memory, so the time covers opening, truncating, writing and
    // closing, with no reading.
    const Clock::time_point start = Clock::now();
    QFile file(plainPath);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    file.close();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  zr::bench::MeasureRatio(state, "x_qfile", baseline, exportRows);
}
BENCHMARK(BM_CsvExportAgainstFileWrite)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
