// A 10,000-row confirmed relations list read and shown in the relations
// window, against splitting the reply's 20 columns with
// GetStringFieldsAsList in the same run (counter "x_column_split"), and the
// longest wait of a 10 ms main-thread timer while the rows are shown
// (counter "timer_wait_ms"), first for the visible part, then paged
// through to the last row, where "row_widgets" counts the rows left alive.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <chrono>

#include "bench/support/RatioMeasure.h"
#include "bench/support/TimerWait.h"
#include "core/wire/FieldLists.h"
#include "social/relations/windows/AccountUsersRelations.h"

namespace {

using namespace zr::social::relations;
using Clock = std::chrono::steady_clock;

const int kRows = qEnvironmentVariableIsSet("ZR_BENCH_ROWS")
                      ? qEnvironmentVariableIntValue("ZR_BENCH_ROWS")
                      : 10000;
constexpr int kColumns = 20;

const QStringList& ReplySlots() {
  static const QStringList slotList = [] {
    QStringList s(kColumns + 1);
    s[0] = QString::number(kRows);
    for (int column = 1; column <= kColumns; ++column) {
      QString text;
      for (int i = 0; i < kRows; ++i) {
        text += column == 15 ? QStringLiteral("Relation %1").arg(i) : QString::number(500 + i);
        text += QChar(u'`');
      }
      s[column] = text;
    }
    return s;
  }();
  return slotList;
}

double ColumnSplitSeconds() {
  static const double seconds = [] {
    const Clock::time_point start = Clock::now();
    QStringList column;
    for (int i = 1; i <= kColumns; ++i)
      zr::core::GetStringFieldsAsList(ReplySlots()[i], kRows, column);
    return std::chrono::duration<double>(Clock::now() - start).count();
  }();
  return seconds;
}

std::unique_ptr<TAccountUsersRelations> NewWindow() {
  TRelationsOpeners openers;
  openers.Pictures = [](QLabel*, const zr::core::home::TPictureAsk&) {};
  openers.Message = [](qint64, const QString&) {};
  openers.Invite = [](qint64, qint64) { return -1; };
  auto window = std::make_unique<TAccountUsersRelations>(openers);
  window->show();
  return window;
}

void ShowAll(TAccountUsersRelations& window) {
  const zr::core::Reply reply(ReplySlots());
  window.ShowList(TRelationList::Confirmed, ReadRelationList(reply, TRelationList::Confirmed));
}

void BM_RelationsList(benchmark::State& state) {
  auto window = NewWindow();
  zr::bench::MeasureRatio(state, "x_column_split", &ColumnSplitSeconds, [&] {
    ShowAll(*window);
    while (window->Busy()) QApplication::processEvents();
  });
  state.counters["rows"] = kRows;
}

// Only the rows near the visible part are bound, so the timer keeps its turns.
void BM_RelationsListTimerWait(benchmark::State& state) {
  auto window = NewWindow();
  double longest = 0;
  // The window reads its replies off the main thread: only the showing counts.
  const zr::core::Reply reply(ReplySlots());
  for (auto _ : state) {
    auto rows = ReadRelationList(reply, TRelationList::Confirmed);
    longest =
        std::max(longest, zr::bench::LongestTimerWait(
                              [&] { window->ShowList(TRelationList::Confirmed, std::move(rows)); },
                              [&] { return !window->Busy(); }));
  }
  state.counters["timer_wait_ms"] = longest;
}

// Each step moves the bar a page down, as a user paging through the list
// would, until the last row shows.
bool ScrolledToLastRow(TAccountUsersRelations& window) {
  QScrollBar* bar =
      window.findChild<QScrollArea*>(QStringLiteral("ScrollBoxOK"))->verticalScrollBar();
  bar->setValue(bar->value() + bar->pageStep());
  return bar->value() == bar->maximum() && window.RowsWaiting(TRelationList::Confirmed) == 0 &&
         !window.Busy();
}

void BM_RelationsListScrolledThrough(benchmark::State& state) {
  auto window = NewWindow();
  double longest = 0;
  const zr::core::Reply reply(ReplySlots());
  zr::bench::MeasureRatio(state, "x_column_split", &ColumnSplitSeconds, [&] {
    // Read off the main thread in the window: only the showing is timed.
    auto rows = ReadRelationList(reply, TRelationList::Confirmed);
    longest =
        std::max(longest, zr::bench::LongestTimerWait(
                              [&] { window->ShowList(TRelationList::Confirmed, std::move(rows)); },
                              [&] { return ScrolledToLastRow(*window); }));
  });
  state.counters["timer_wait_ms"] = longest;
  state.counters["rows"] = kRows;
  // The row widgets alive at the end.
  state.counters["row_widgets"] = double(window->Rows(TRelationList::Confirmed).size());
}

BENCHMARK(BM_RelationsList)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RelationsListTimerWait)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RelationsListScrolledThrough)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
