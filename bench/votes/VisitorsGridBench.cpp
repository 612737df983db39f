// 10,000 visitors from a list reply into the grid (read on the pool, the
// table model set once and painted) against a QTableWidget filled cell by
// cell with the same texts in the same run (counter "x_table_widget"), and
// the longest wait of a 10 ms main-thread timer while the list is read and
// shown (counter "timer_wait_ms").
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTableWidget>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <chrono>

#include "apps/common/GridModel.h"
#include "bench/support/RatioMeasure.h"
#include "votes/statistics/StatisticsRequests.h"
#include "votes/statistics/StatisticsTexts.h"

namespace {

using namespace zr::votes;
using Clock = std::chrono::steady_clock;

constexpr int kVisitors = 10000;

QString Column(const std::function<QString(int)>& entry) {
  QString text;
  for (int i = 0; i < kVisitors; ++i) text += entry(i) + QChar(u'`');
  return text;
}

const zr::core::Reply& Reply() {
  static const zr::core::Reply reply = [] {
    QStringList s(22);
    s[0] = QString::number(kVisitors);
    s[2] = Column([](int i) { return QStringLiteral("Visitor number %1").arg(i); });
    s[3] = Column([](int) { return QStringLiteral("Cameroon"); });
    s[4] = Column([](int i) { return i % 2 ? QStringLiteral("Douala") : QStringLiteral("Buea"); });
    s[6] = Column([](int i) { return QStringLiteral("+237699%1").arg(100000 + i); });
    s[7] = Column([](int i) { return QString::number(i % 3); });
    s[8] = Column([](int i) { return QStringLiteral("4/3/2024 10:%1:00").arg(i % 60); });
    s[12] = Column([](int i) { return QString::number(i % 2); });
    return zr::core::Reply(s);
  }();
  return reply;
}

std::vector<zr::apps::TGridRow> Rows() {
  std::vector<zr::apps::TGridRow> rows;
  for (QStringList& cells : VisitorsCells(*ReadVisitors(Reply(), false)))
    rows.push_back({QString(), std::move(cells)});
  return rows;
}

struct TShownGrid {
  TShownGrid() : model(VisitorsHeaders()) {
    view.setModel(&model);
    view.resize(1000, 500);
    view.show();
  }
  zr::apps::TGridModel model;
  QTableView view;
};

// Seconds per round of the baseline: the same texts set cell by cell.
double TableWidgetSeconds() {
  static const double seconds = [] {
    const auto cells = VisitorsCells(*ReadVisitors(Reply(), false));
    QTableWidget table(0, int(VisitorsHeaders().size()));
    table.resize(1000, 500);
    table.show();
    const int rounds = 3;
    const Clock::time_point start = Clock::now();
    for (int r = 0; r < rounds; ++r) {
      table.setRowCount(0);
      for (const QStringList& row : cells) {
        const int at = table.rowCount();
        table.insertRow(at);
        for (int c = 0; c < row.size(); ++c) table.setItem(at, c, new QTableWidgetItem(row[c]));
      }
      QApplication::processEvents();
    }
    return std::chrono::duration<double>(Clock::now() - start).count() / rounds;
  }();
  return seconds;
}

void BM_VisitorsGrid(benchmark::State& state) {
  TShownGrid grid;
  zr::bench::MeasureRatio(state, "x_table_widget", &TableWidgetSeconds, [&] {
    grid.model.SetRows(Rows());
    QApplication::processEvents();
  });
  state.counters["visitors"] = kVisitors;
}

// As the window does it: read on the pool, shown by one queued step.
void BM_VisitorsTimerWait(benchmark::State& state) {
  TShownGrid grid;
  double longest = 0;
  for (auto _ : state) {
    QElapsedTimer gap;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout,
                     [&] { longest = std::max(longest, double(gap.restart())); });
    std::atomic<bool> shown{false};
    gap.start();
    tick.start();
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
    while (!shown) QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();
    tick.stop();
  }
  state.counters["timer_wait_ms"] = longest;
}

BENCHMARK(BM_VisitorsGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VisitorsTimerWait)->Unit(benchmark::kMillisecond);

}  // namespace
