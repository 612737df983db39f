// 10,000 recharges from a list reply through the column table into the grid
// (read, formatted, the table model set once and painted) against splitting
// the same columns with GetStringFieldsAsList in the same run (counter
// "x_split_columns"), and the longest wait of a 10 ms main-thread timer while
// the list is read on the pool and shown (counter "timer_wait_ms").
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <QThreadPool>
#include <atomic>
#include <chrono>

#include "apps/common/GridModel.h"
#include "bench/support/RatioMeasure.h"
#include "bench/support/TimerWait.h"
#include "core/wire/FieldLists.h"
#include "wallet/money/MoneyLists.h"

namespace {

using namespace zr::wallet;
using Clock = std::chrono::steady_clock;

constexpr int kRows = 10000;

QString Column(const std::function<QString(int)>& entry) {
  QString text;
  for (int i = 0; i < kRows; ++i) text += entry(i) + QChar(u'`');
  return text;
}

const zr::core::Reply& Reply() {
  static const zr::core::Reply reply = [] {
    QStringList s(16);
    s[0] = QString::number(kRows);
    s[1] = Column([](int i) { return QStringLiteral("Customer %1").arg(i); });
    s[2] = Column([](int i) { return QString::number(1500 + i * 3.25, 'f', 2); });
    s[3] = Column([](int) { return QStringLiteral("XAF"); });
    s[4] = Column([](int i) { return QStringLiteral("15/3/2024 10:%1:00").arg(i % 60); });
    s[5] = Column([](int) { return QStringLiteral("71"); });
    s[7] =
        Column([](int i) { return i % 2 ? QStringLiteral("Principal") : QStringLiteral("Calls"); });
    s[8] = Column([](int i) { return QString::number(770000 + i); });
    s[9] = Column([](int i) { return QString::number(i / 7.0, 'f', 5); });
    s[10] = QStringLiteral("1");
    s[11] = Column([](int i) { return QString::number(i % 7); });
    s[12] = Column([](int i) { return QStringLiteral("Item %1").arg(i % 50); });
    s[13] = Column([](int) { return QStringLiteral("Sack of rice"); });
    s[14] = Column([](int i) { return QString::number(i % 2); });
    s[15] = Column([](int i) { return QStringLiteral("EXT-%1").arg(i); });
    return zr::core::Reply(s);
  }();
  return reply;
}

std::vector<zr::apps::TGridRow> Rows() {
  return ReadListPage(RechargesColumns(), Reply(), zr::settings::FormatSettings::Invariant()).Rows;
}

struct TShownGrid {
  TShownGrid() : model(RechargesColumns().Headers()) {
    view.setModel(&model);
    view.resize(1000, 500);
    view.show();
  }
  zr::apps::TGridModel model;
  QTableView view;
};

// Seconds per round of the baseline: the same columns split, nothing shown.
double SplitSeconds() {
  static const double seconds = [] {
    const int rounds = 3;
    const Clock::time_point start = Clock::now();
    for (int r = 0; r < rounds; ++r) {
      for (const int slot : RechargesColumns().ReplySlots()) {
        QStringList column;
        zr::core::GetStringFieldsAsList(Reply().Text(slot), kRows, column);
        benchmark::DoNotOptimize(column);
      }
    }
    return std::chrono::duration<double>(Clock::now() - start).count() / rounds;
  }();
  return seconds;
}

void BM_MoneyListGrid(benchmark::State& state) {
  TShownGrid grid;
  zr::bench::MeasureRatio(state, "x_split_columns", &SplitSeconds, [&] {
    grid.model.SetRows(Rows());
    QApplication::processEvents();
  });
  state.counters["rows"] = kRows;
}

// As the window does it: read on the pool, shown by one queued step.
void BM_MoneyListTimerWait(benchmark::State& state) {
  TShownGrid grid;
  double longest = 0;
  for (auto _ : state) {
    std::atomic<bool> shown{false};
    const auto start = [&] {
      QThreadPool::globalInstance()->start([&] {
        auto rows = std::make_shared<std::vector<zr::apps::TGridRow>>(Rows());
        QMetaObject::invokeMethod(
            &grid.view,
            [&, rows] {
              grid.model.SetRows(std::move(*rows));
              shown = true;
            },
            Qt::QueuedConnection);
      });
    };
    longest = std::max(longest, zr::bench::LongestTimerWait(start, [&] { return shown.load(); }));
    QApplication::processEvents();
  }
  state.counters["timer_wait_ms"] = longest;
}

BENCHMARK(BM_MoneyListGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoneyListTimerWait)->Unit(benchmark::kMillisecond);

}  // namespace
