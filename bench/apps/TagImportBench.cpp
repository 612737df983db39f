// 10,000 numbers imported into the inquiry editor's phone tags and 10,000
// codes into its static codes, each read from a CSV file, against reading
// the same file into a list in the same run (counter "x_read": the cost as a
// multiple of that baseline). Duplicates are looked up by hash, so both stay
// close to the read.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "apps/inquiry/InquiryLists.h"
#include "apps/inquiry/ScriptTexts.h"
#include "bench/support/RatioMeasure.h"

namespace {

using namespace zr::apps::inquiry;

constexpr int kLines = 10000;

const QString& CsvFile() {
  static QTemporaryDir dir;
  static const QString path = [] {
    const QString name = dir.filePath(QStringLiteral("numbers.csv"));
    QFile file(name);
    if (file.open(QIODevice::WriteOnly))
      for (int i = 0; i < kLines; ++i)
        file.write(QByteArray("+2376990") + QByteArray::number(i) + "\r\n");
    return name;
  }();
  return path;
}

QStringList ReadLines() {
  QFile file(CsvFile());
  if (!file.open(QIODevice::ReadOnly)) return {};
  return DecodeImportLines(file.readAll());
}

double ReadSeconds() {
  using Clock = std::chrono::steady_clock;
  const int rounds = 20;
  const Clock::time_point start = Clock::now();
  for (int r = 0; r < rounds; ++r) benchmark::DoNotOptimize(ReadLines());
  return std::chrono::duration<double>(Clock::now() - start).count() / rounds;
}

template <class Round>
void Measure(benchmark::State& state, Round round) {
  zr::bench::MeasureRatio(state, "x_read", &ReadSeconds, round);
  state.counters["lines"] = kLines;
}

void BM_ReadBaseline(benchmark::State& state) {
  Measure(state, [] { benchmark::DoNotOptimize(ReadSeconds()); });
}

void BM_NumbersIntoTags(benchmark::State& state) {
  Measure(state, [] {
    TPhoneTags tags;
    benchmark::DoNotOptimize(tags.Import(ReadLines()));
  });
}

void BM_CodesIntoList(benchmark::State& state) {
  Measure(state, [] {
    TStaticCodes codes;
    benchmark::DoNotOptimize(codes.Import(ReadLines()));
  });
}

BENCHMARK(BM_ReadBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumbersIntoTags)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodesIntoList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
