// A 1,000-row actors page shown in the window against the same rows' form
// built unfilled in the same run (counter "x_bare_rows"), and the longest
// wait of a 10 ms main-thread timer while the page is read on the pool and
// shown (counter "timer_wait_ms").
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFrame>
#include <QThreadPool>
#include <atomic>
#include <chrono>

#include "bench/support/RatioMeasure.h"
#include "bench/support/TimerWait.h"
#include "social/feed/actors/windows/SocialActors.h"
#include "ui_ActorRow.h"

namespace {

using namespace zr::social::actors;
using Clock = std::chrono::steady_clock;

// The count in slot 0, the entries in each column and the number Shown waits for all come from
// this one constant. If they differed, the waiting loop in BM_ActorsPage would not end.
constexpr int kRows = 1000;

// Each entry is closed by a backquote, the last one included, so three zeros would read 0`0`0`.
QString Column(const std::function<QString(int)>& entry) {
  QString text;
  for (int i = 0; i < kRows; ++i) text += entry(i) + QChar(u'`');
  return text;
}

// Built on the first call and shared afterwards. In a run of the timer benchmark alone that first
// call comes from the pool thread, which the static's one-time initialisation allows.
const zr::core::Reply& Reply() {
  static const zr::core::Reply reply = [] {
    QStringList s(32);
    s[0] = QString::number(kRows);
    s[1] = QStringLiteral("1");
    const auto zero = Column([](int) { return QStringLiteral("0"); });
    for (int k : {4, 5, 9, 13, 15, 20, 22, 23, 24}) s[k] = zero;
    // The viewer's own user: no relationship look-ups leave the bench.
    s[2] = zero;
    s[3] = Column([](int i) { return QStringLiteral("Listed person %1").arg(i); });
    s[6] = Column([](int i) { return QString::number(100 * (i + 1)); });
    s[7] = Column([](int i) { return QString::number(5000 + i); });
    // The minute wraps and is not padded: row 75 gives 10:15:00, row 5 gives 10:5:00.
    s[8] = Column([](int i) { return QStringLiteral("15/03/2024 10:%1:00").arg(i % 60); });
    s[10] = Column([](int) { return QStringLiteral("Go team, keep it up -<:8"); });
    s[11] = Column([](int) { return QStringLiteral("XAF"); });
    s[12] = Column([](int i) { return QString::number(i % 2); });
    s[14] = Column([](int) { return QStringLiteral("4"); });
    s[16] = Column([](int) { return QStringLiteral("1001"); });
    // Alternates in step with slot 12: even rows carry 0 there and 1 here, odd rows 1 and 2.
    s[17] = Column([](int i) { return QString::number(i % 2 + 1); });
    s[18] = Column([](int) { return QStringLiteral("1"); });
    s[19] = Column([](int) { return QStringLiteral("Online"); });
    return zr::core::Reply(s);
  }();
  return reply;
}

TActorsServices NoOutside() {
  TActorsServices s;
  s.Rows.Pictures = [](QLabel*, const zr::core::home::TPictureAsk&) {};
  return s;
}

// Measured once per process. The clock is read before the frames are destroyed, so only building
// them and one pass of events count.
double BareRowsSeconds() {
  static const double seconds = [] {
    QWidget container;
    const Clock::time_point start = Clock::now();
    std::vector<std::unique_ptr<QFrame>> rows;
    for (int i = 0; i < kRows; ++i) {
      auto row = std::make_unique<QFrame>(&container);
      Ui::TActorRowForm ui;
      ui.setupUi(row.get());
      rows.push_back(std::move(row));
    }
    QApplication::processEvents();
    return std::chrono::duration<double>(Clock::now() - start).count();
  }();
  return seconds;
}

bool Shown(const TSocialActors& window) {
  return window.RowCount() == kRows;
}

void BM_ActorsPage(benchmark::State& state) {
  TSocialActors window(nullptr, NoOutside());
  window.show();
  // Read before the rounds start, so the ratio covers the showing alone.
  const TActorsPage page = *ReadActorsPage(Reply());
  zr::bench::MeasureRatio(state, "x_bare_rows", &BareRowsSeconds, [&] {
    window.ShowActorsPage(page);
    while (!Shown(window)) QApplication::processEvents();
    // One more pass, so that events still queued when the row count is reached fall inside the
    // round's time.
    QApplication::processEvents();
  });
  state.counters["rows"] = kRows;
}

// As the window does it: read on the pool, shown from the main thread.
void BM_ActorsPageTimerWait(benchmark::State& state) {
  TSocialActors window(nullptr, NoOutside());
  window.show();
  double longest = 0;
  for (auto _ : state) {
    // Shown looks only at the row count and cannot tell an earlier round's rows from new ones, so
    // each round begins with an empty page.
    window.ShowActorsPage({});
    std::atomic<bool> read{false};
    longest = std::max(longest, zr::bench::LongestTimerWait(
                                    [&] {
                                      QThreadPool::globalInstance()->start([&] {
                                        // The queued call runs after this task may have ended, so
                                        // it holds its own share of the page.
                                        auto page =
                                            std::make_shared<TActorsPage>(*ReadActorsPage(Reply()));
                                        QMetaObject::invokeMethod(
                                            &window, [&, page] { window.ShowActorsPage(*page); },
                                            Qt::QueuedConnection);
                                        // The task's last use of the round's locals. The finishing
                                        // test needs this flag as well as the rows, so the round
                                        // cannot end while the task still refers to them.
                                        read = true;
                                      });
                                    },
                                    [&] { return read && Shown(window); }));
  }
  state.counters["timer_wait_ms"] = longest;
}

// The ratio rests on the mean of two rounds: 30 ms and 50 ms against bare rows of 20 ms give 2.
BENCHMARK(BM_ActorsPage)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ActorsPageTimerWait)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
