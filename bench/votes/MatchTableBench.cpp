// A 10,000-match reply read into the matches table and shown through its
// rows model, against a QTableWidget filled with the same cells in the same
// run (counter "x_widget": the cost as a multiple of that baseline). While
// the rows show, a 10 ms main-thread timer's longest wait is reported
// ("timer_gap_ms"; it should stay under 200).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <chrono>
#include <functional>

#include "bench/support/RatioMeasure.h"
#include "votes/competitions/MatchTable.h"
#include "votes/competitions/RowsModel.h"

namespace {

using namespace zr::votes;
using Clock = std::chrono::steady_clock;

constexpr int kMatches = 10000;

QString Column(const std::function<QString(int)>& entry) {
  QString text;
  for (int i = 0; i < kMatches; ++i) text += entry(i) + QChar(u'`');
  return text;
}

const QStringList& ReplySlots() {
  static const QStringList slotList = [] {
    QStringList s(18);
    s[0] = QString::number(kMatches);
    for (int slot = 1; slot < 18; ++slot)
      s[slot] = Column([slot](int i) { return QStringLiteral("v%1-%2").arg(slot).arg(i); });
    s[3] = Column([](int i) { return QString::number(i % 2); });
    s[14] = Column([](int i) { return QString::number((i / 2) % 2); });
    return s;
  }();
  return slotList;
}

// The cells the grid shows, as the widget baseline receives them.
const TMatchTable& Loaded() {
  static const TMatchTable table = [] {
    TMatchTable t;
    t.Fill(zr::core::Reply(ReplySlots()));
    return t;
  }();
  return table;
}

double WidgetSeconds() {
  const Clock::time_point start = Clock::now();
  QTableWidget widget(0, kMatchVisibleColumns);
  widget.resize(1024, 600);
  widget.show();
  const TMatchTable& table = Loaded();
  widget.setRowCount(table.Rows());
  for (int row = 0; row < table.Rows(); ++row)
    for (int c = 0; c < kMatchVisibleColumns; ++c)
      widget.setItem(row, c, new QTableWidgetItem(table.Entry(c, row)));
  QApplication::processEvents();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_WidgetBaseline(benchmark::State& state) {
  zr::bench::MeasureRatio(state, "x_widget", &WidgetSeconds,
                          [] { benchmark::DoNotOptimize(WidgetSeconds()); });
}

void BM_MatchesShown(benchmark::State& state) {
  const zr::core::Reply reply(ReplySlots());
  TMatchTable table;
  QTableView view;
  view.resize(1024, 600);
  TRowsModel model(table.Table(), MatchHeaders(),
                   {{MatchAutoUpdate, MatchAutoUpdate, QStringLiteral("1"), false},
                    {MatchTeam1, MatchDisabled, QStringLiteral("0"), true}});
  view.setModel(&model);
  view.show();
  QElapsedTimer since;
  qint64 gap = 0;
  QTimer tick;
  tick.setInterval(10);
  QObject::connect(&tick, &QTimer::timeout, [&] { gap = std::max(gap, since.restart()); });
  since.start();
  tick.start();
  zr::bench::MeasureRatio(state, "x_widget", &WidgetSeconds, [&] {
    table.Fill(reply);
    model.Refresh();
    QApplication::processEvents();
  });
  QApplication::processEvents();
  state.counters["timer_gap_ms"] = double(gap);
  state.counters["matches"] = kMatches;
}

BENCHMARK(BM_WidgetBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchesShown)->Unit(benchmark::kMillisecond);

}  // namespace
