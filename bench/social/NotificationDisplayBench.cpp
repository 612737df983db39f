// The notification centre's display of a 40-row page with 10,000 rows in
// use, each new row walked above the older ones, against splitting the same
// reply's 36 columns in the same run (counter "x_split_only").
#include <benchmark/benchmark.h>

#include <QStringList>
#include <chrono>

#include "bench/support/RatioMeasure.h"
#include "core/request/RequestResult.h"
#include "social/relations/notifications/NotificationReplies.h"
#include "social/relations/notifications/windows/ZRNotifications.h"

namespace {

using namespace zr::social::relations;
using Clock = std::chrono::steady_clock;

constexpr int kInUse = 10000;
constexpr int kPage = 40;

// A list reply of `rows` shares of relevance 2, newer from `first` on.
zr::core::Reply Page(int rows, qint64 first) {
  // Slot 0 holds the row count and slot 1 stays empty. The loop appends slots 2 to 39 in order, so
  // a column's place in the list is its slot number; skipping one would shift all that follow.
  QStringList slotList{QString::number(rows), QString()};
  for (int slot = 2; slot <= 39; ++slot) {
    QString column;
    for (int i = 0; i < rows; ++i) {
      switch (slot) {
        case 5:
          column += QStringLiteral("3");
          break;
        case 8:
          column += QStringLiteral("1");
          break;
        case 13:
          column += QStringLiteral("2102");
          break;
        case 14:
          column += QStringLiteral("1/12/2024 9:30:00");
          break;
        case 15:
          column += QStringLiteral("Jean Mbarga shared your product");
          break;
        case 24:
          column += QString::number(first + i);
          break;
        case 26:
          column += QStringLiteral("2");
          break;
        default:
          column += QStringLiteral("0");
      }
      column += QLatin1Char('`');
    }
    slotList << column;
  }
  return zr::core::Reply(slotList);
}

// Holds the centre with its first 10,000 rows displayed, and in next the first number not yet used
// in slot 24, which is 10001 after construction.
struct TCentre {
  TZRNotifications centre{TNotificationsContext{}};
  qint64 next = 1;
  TCentre() {
    centre.FieldsSocial = ReadListReply(Page(kInUse, next), TReplyKind::SocialList);
    next += kInUse;
    centre.DisPlayAlertsSocials();
  }
};

// Shared by repeated runs of the benchmark. The benchmark fetches it before its rounds, so the
// large first display is not timed.
TCentre& Centre() {
  static TCentre centre;
  return centre;
}

// The mean of 200 reads of one page, taken once per process; the reply is built before the clock
// starts.
double SplitOnlySeconds() {
  static const double seconds = [] {
    const zr::core::Reply reply = Page(kPage, 1);
    constexpr int kRounds = 200;
    int rows = 0;
    const Clock::time_point start = Clock::now();
    for (int round = 0; round < kRounds; ++round)
      rows += ReadListReply(reply, TReplyKind::SocialList)->Rows;
    benchmark::DoNotOptimize(rows);
    return std::chrono::duration<double>(Clock::now() - start).count() / kRounds;
  }();
  return seconds;
}

void BM_NotificationDisplay(benchmark::State& state) {
  TCentre& c = Centre();
  std::vector<zr::core::Reply> pages;
  // Pages are built ahead to keep their cost out of the rounds. With next at 10001, the first page
  // carries 10001 to 10040 and the tenth 10361 to 10400.
  for (int round = 0; round < 10; ++round) pages.push_back(Page(kPage, c.next + round * kPage));
  int round = 0;
  zr::bench::MeasureRatio(state, "x_split_only", SplitOnlySeconds, [&] {
    // The read is timed together with the display, so a round contains one split like the
    // baseline's.
    c.centre.FieldsSocial = ReadListReply(pages[std::size_t(round++)], TReplyKind::SocialList);
    benchmark::DoNotOptimize(c.centre.DisPlayAlertsSocials());
  });
  // Ten rounds move next from 10001 to 10401, so a repeated run continues with unused numbers.
  c.next += qint64(round) * kPage;
  state.counters["rows_in_use"] = double(c.centre.NotifRows.size());
}
// The iteration count must not exceed the ten pages prepared, since each round takes the next one
// by index.
BENCHMARK(BM_NotificationDisplay)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
