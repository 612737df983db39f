// 500 activity items built and filled (a product of 4 pictures) against the
// row description built 500 times unfilled in the same run (counter
// "x_bare_rows"), and the longest wait of a 10 ms main-thread timer while
// 500 fills are queued (counter "timer_wait_ms").
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFrame>
#include <chrono>

#include "bench/support/RatioMeasure.h"
#include "bench/support/TimerWait.h"
#include "social/feed/windows/CommentThread.h"
#include "social/feed/windows/DataRepeaterSocialActitity.h"
#include "ui_ActivityItem.h"

namespace {

using namespace zr::social::feed;
using Clock = std::chrono::steady_clock;

constexpr int kItems = 500;

using TItems = std::vector<std::unique_ptr<TDataRepeaterSocialActitity>>;

TItems QueueFills(QWidget& container) {
  TItems items;
  TActivityItemServices services;
  services.Pictures = [](QLabel*, const zr::core::home::TPictureAsk&) {};
  // The fills alone: no comment pages are asked.
  services.Comments = std::make_shared<zr::social::feed::TCommentServices>();
  for (int i = 0; i < kItems; ++i) {
    auto item = std::make_unique<TDataRepeaterSocialActitity>(&container, &container, true, false,
                                                              false, services);
    TActivityRecord& r = item->Record;
    r.ActivityType = 3;
    r.NBImages = 4;
    r.ImagesIDs = QStringLiteral("11,12,13,14");
    r.ItemText = QStringLiteral("sells");
    r.NEng = 1000 + i;
    r.DateTime = QStringLiteral("15/3/2024 9:30:00");
    item->FillActivity();
    items.push_back(std::move(item));
  }
  return items;
}

bool AllFilled(const TItems& items) {
  for (const auto& item : items)
    if (!item->Plan()) return false;
  return true;
}

double BareRowsSeconds() {
  static const double seconds = [] {
    QWidget container;
    const Clock::time_point start = Clock::now();
    std::vector<std::unique_ptr<QFrame>> rows;
    for (int i = 0; i < kItems; ++i) {
      auto row = std::make_unique<QFrame>(&container);
      Ui::ActivityItem ui;
      ui.setupUi(row.get());
      rows.push_back(std::move(row));
    }
    QApplication::processEvents();
    return std::chrono::duration<double>(Clock::now() - start).count();
  }();
  return seconds;
}

void BM_ActivityItems(benchmark::State& state) {
  QWidget container;
  zr::bench::MeasureRatio(state, "x_bare_rows", &BareRowsSeconds, [&] {
    TItems items = QueueFills(container);
    while (!AllFilled(items)) QApplication::processEvents();
  });
  state.counters["items"] = kItems;
}

// Fills run one per queued step, so the timer gets its turns between them.
void BM_ActivityItemsTimerWait(benchmark::State& state) {
  QWidget container;
  double longest = 0;
  for (auto _ : state) {
    TItems items;
    longest = std::max(longest, zr::bench::LongestTimerWait([&] { items = QueueFills(container); },
                                                            [&] { return AllFilled(items); }));
  }
  state.counters["timer_wait_ms"] = longest;
}

BENCHMARK(BM_ActivityItems)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ActivityItemsTimerWait)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
