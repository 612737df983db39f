// FDO_QUERY_SELECT of 100,000 rows against a bare QSqlQuery running the same statement and reading
// every value, in the same run on the test database (MariaDB's sequence table, so nothing is
// written). Needs the test database: tests/db/test-db start DIR, then source DIR/env; without it
// the benchmark is skipped.
#include <benchmark/benchmark.h>

#include <QSqlQuery>
#include <chrono>

#include "bench/support/RatioMeasure.h"
#include "tests/script/builtins/connections/ConnectionFixture.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRows = 100000;
const QString kFields = QStringLiteral("seq AS n, CONCAT('row ', seq) AS t");
const QString kTable = QStringLiteral("seq_1_to_100000");

void BM_FdoSelectAgainstBareQuery(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("ZR_TEST_DB_NAME")) {
    state.SkipWithError("no test database: tests/db/test-db start DIR; source DIR/env");
    for (auto _ : state) {
    }
    return;
  }
  zr::builtins::test::ConnectionFixture f(9);
  f.Lines(QStringLiteral("P"), zr::builtins::test::TestDatabaseLines());
  f.CallTexts("FDO_DATABASE", {"c", "p"});
  const QStringList args{"q", kTable, kFields, "", "", QString::number(kRows), "", "", "c"};
  const auto select = [&f, &args] {
    const QString rows = f.CallTyped("FDO_QUERY_SELECT", args, 5).ResultString;
    if (rows != QStringLiteral("100000 Row(s)")) throw std::runtime_error(rows.toStdString());
  };
  const QSqlDatabase db = f.run.compiler->SQLDatabase[0]->DataBase();
  const auto bare = [&db] {
    const Clock::time_point start = Clock::now();
    QSqlQuery query(db);
    query.exec(QStringLiteral("SELECT ") + kFields + QStringLiteral(" FROM ") + kTable +
               QStringLiteral(" LIMIT ") + QString::number(kRows));
    while (query.next()) {
      benchmark::DoNotOptimize(query.value(0).toString());
      benchmark::DoNotOptimize(query.value(1).toString());
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  zr::bench::MeasureRatio(state, "x_bare_query", bare, select);
}
BENCHMARK(BM_FdoSelectAgainstBareQuery)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
