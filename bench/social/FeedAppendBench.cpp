// A 30-row page appended to a feed of 3,000 built items: each row read into
// its record and lifted by the reposition walk, against a deep copy of the
// page's 61 column lists in the same run (counter "x_column_copy").
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/support/RatioMeasure.h"
#include "core/request/RequestResult.h"
#include "social/feed/ActivityColumns.h"
#include "social/feed/FeedPaging.h"

namespace {

using namespace zr::social::feed;
using Clock = std::chrono::steady_clock;

constexpr int kFeed = 3000;
constexpr int kPage = 30;

TActivityColumns PageColumns() {
  QStringList slotList(kActivityColumnCount);
  slotList[0] = QString::number(kPage);
  for (int slot = 2; slot < kActivityColumnCount; ++slot)
    for (int row = 0; row < kPage; ++row)
      slotList[slot] +=
          (slot == kSlotNEng ? QString::number(9000 + row) : QStringLiteral("12")) + u'`';
  return zr::apps::neighbours::ReadActivityReply(zr::core::Reply(slotList))->Columns;
}

std::vector<TItemPlace> Feed() {
  std::vector<TItemPlace> places;
  places.reserve(kFeed + kPage);
  for (int i = 0; i < kFeed; ++i) places.push_back({true, 8000 - i, 1 + i * 300});
  return places;
}

void AppendPage(const TActivityColumns& columns, std::vector<TItemPlace>& places) {
  places.resize(kFeed);
  std::vector<TActivityRecord> records(kPage);
  for (int row = 0; row < kPage; ++row) {
    ReadActivityRow(columns, row, records[std::size_t(row)]);
    places.push_back({true, records[std::size_t(row)].NEng, 1 + (kFeed + row) * 300});
  }
  for (int index = kFeed; index < kFeed + kPage; ++index)
    if (const auto y = RepositionY(places, index)) places[std::size_t(index)].Y = *y;
  benchmark::DoNotOptimize(records.data());
}

// Every cell's text copied, as a store that copies its page would.
double DeepCopySeconds(const TActivityColumns& columns) {
  constexpr int kRounds = 200;
  const Clock::time_point start = Clock::now();
  for (int round = 0; round < kRounds; ++round) {
    TActivityColumns copy;
    for (int slot = 0; slot < kActivityColumnCount; ++slot)
      for (const QString& cell : columns[std::size_t(slot)])
        copy[std::size_t(slot)].append(QString(cell.constData(), cell.size()));
    benchmark::DoNotOptimize(copy.data());
  }
  return std::chrono::duration<double>(Clock::now() - start).count() / kRounds;
}

void BM_FeedAppend(benchmark::State& state) {
  const TActivityColumns columns = PageColumns();
  std::vector<TItemPlace> places = Feed();
  zr::bench::MeasureRatio(
      state, "x_column_copy", [&] { return DeepCopySeconds(columns); },
      [&] { AppendPage(columns, places); });
}

BENCHMARK(BM_FeedAppend)->Unit(benchmark::kMicrosecond);

}  // namespace
