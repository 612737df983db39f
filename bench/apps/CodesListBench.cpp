// 10,000 access codes from a list reply into the grid (rows read, then the
// table view's model rebuilt and painted), against splitting the same
// columns with GetStringFieldsAsList in the same run (counter "x_split":
// the cost as a multiple of that baseline).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <QVBoxLayout>
#include <chrono>
#include <functional>

#include "apps/codes/CodeRequests.h"
#include "apps/common/windows/PagedGrid.h"
#include "bench/support/RatioMeasure.h"
#include "core/wire/FieldLists.h"

namespace {

using namespace zr::apps;
using Clock = std::chrono::steady_clock;

// Builds one synthetic list reply and times three rounds over it: the plain split, the reply
// turned into grid rows, and those rows shown in a live table. ReplySlots supplies the same data
// to all three, and Measure pairs each round with SplitSeconds, which gives the baseline for the
// x_split counter. The difference between the last two benchmarks is the cost of the view.
constexpr int kCodes = 10000;
const std::vector<int> kColumns{1, 2, 3, 4, 5, 6, 7, 8};

// Every entry is followed by a backtick, the last one too: slot 1 reads 7000`7001` and so on up to
// 16999`. An entry must not contain a backtick itself, or the later entries would shift against
// the other columns.
QString Column(const std::function<QString(int)>& entry) {
  QString text;
  for (int i = 0; i < kCodes; ++i) text += entry(i) + QChar(u'`');
  return text;
}

const QStringList& ReplySlots() {
  static const QStringList slotList = [] {
    // Slots 9 to 18 stay empty; slot 0 carries the entry count, which must agree with the length
    // of the columns.
    QStringList s(20, QString());
    s[0] = QString::number(kCodes);
    s[1] = Column([](int i) { return QString::number(7000 + i); });
    s[2] = Column([](int i) { return QStringLiteral("*8%1#").arg(i); });
    s[3] = Column([](int i) { return QStringLiteral("Access code number %1").arg(i); });
    s[4] = Column([](int i) { return i % 2 ? QStringLiteral("3") : QStringLiteral("1"); });
    s[5] = Column([](int) { return QStringLiteral("31/12/2030"); });
    s[6] = Column([](int i) { return QString::number(i % 2); });
    s[7] = Column([](int) { return QStringLiteral("237"); });
    s[8] = Column([](int) { return QStringLiteral("1"); });
    s[19] = QStringLiteral("1");
    return s;
  }();
  return slotList;
}

// Seconds per round of the baseline: every column the grid reads, split once.
double SplitSeconds() {
  const int rounds = 20;
  const Clock::time_point start = Clock::now();
  for (int r = 0; r < rounds; ++r) {
    for (const int slot : kColumns) {
      QStringList entries;
      zr::core::GetStringFieldsAsList(ReplySlots()[slot], kCodes, entries);
      benchmark::DoNotOptimize(entries);
    }
  }
  // The mean of 20 rounds, each splitting eight columns of 10,000 entries, 80,000 in all.
  return std::chrono::duration<double>(Clock::now() - start).count() / rounds;
}

template <class Round>
void Measure(benchmark::State& state, Round round) {
  zr::bench::MeasureRatio(state, "x_split", &SplitSeconds, round);
  state.counters["codes"] = kCodes;
}

void BM_SplitBaseline(benchmark::State& state) {
  // One round here is a whole SplitSeconds call, so it costs about 20 times the per-round mean
  // that call returns.
  Measure(state, [] { benchmark::DoNotOptimize(SplitSeconds()); });
}

void BM_CodesRows(benchmark::State& state) {
  const zr::core::Reply reply(ReplySlots());
  Measure(state, [&reply] { benchmark::DoNotOptimize(CodesGridRows(ReadCodesList(reply))); });
}

void BM_CodesGrid(benchmark::State& state) {
  const zr::core::Reply reply(ReplySlots());
  QWidget host;
  host.resize(650, 466);
  auto* layout = new QVBoxLayout(&host);
  auto* view = new QTableView(&host);
  layout->addWidget(view);
  auto* pagerPlace = new QHBoxLayout;
  layout->addLayout(pagerPlace);
  TPagedGrid grid(view, pagerPlace, kCodesGridHeaders, [](int) {});
  // Shown before measuring, since a hidden widget gets no paint events.
  host.show();
  Measure(state, [&] {
    const TPagedReply list = ReadCodesList(reply);
    grid.Show(CodesGridRows(list), list.Pages);
    // Runs the pending layout and paint inside the round; otherwise their cost would fall outside
    // the work being timed.
    QApplication::processEvents();
  });
}

BENCHMARK(BM_SplitBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodesRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodesGrid)->Unit(benchmark::kMillisecond);

}  // namespace
