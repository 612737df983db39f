// A 2,000-item graphic terminal screen read, dispatched and built as rows,
// against 2,000 plain labels put into one layout in the same run (counter
// "x_labels": the cost as a multiple of that baseline).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <chrono>

#include "apps/terminal/ScreenReader.h"
#include "apps/terminal/ScreenRows.h"
#include "apps/terminal/TerminalRequests.h"
#include "apps/terminal/windows/PhoneUSSD.h"
#include "bench/support/RatioMeasure.h"

namespace {

using namespace zr::apps::terminal;
using Clock = std::chrono::steady_clock;

// Times a generated screen reply on two paths: text to rows without a window, and text to a
// terminal window on show. ScreenReply joins parallel columns into one text, built on first use
// and then shared by both. Measure sets each round against LabelsSeconds, which fills a plain
// layout with the same number of items, and reports the multiple as x_labels.
constexpr int kItems = 2000;
const QString kSeparator = QStringLiteral("**1ZREOLZR1**");

// Menu rows with selections and margins; every tenth one a coloured, blinking heading.
const QString& ScreenReply() {
  static const QString reply = [] {
    QString columns[kColumnCount];
    for (int i = 0; i < kItems; ++i) {
      columns[kText] += QStringLiteral("Menu item %1`").arg(i);
      // Items without a value still add their backtick, so that entry i belongs to item i in every
      // column; leaving one out would shift all later items.
      columns[kRawText] += u'`';
      columns[kSelectID] += QStringLiteral("%1:1:0:0`").arg(i + 1);
      columns[kHint] += u'`';
      columns[kInput] += u'`';
      // Items 0, 10, 20 and so on get the colours and the blink flag, 200 of the 2,000.
      columns[kColor] +=
          i % 10 == 0 ? QStringLiteral("-2302756:-1:-16777077`") : QStringLiteral("`");
      columns[kBlink] += i % 10 == 0 ? QStringLiteral("1`") : QStringLiteral("0`");
      columns[kHeight] += QStringLiteral("1:1:11:7`");
      columns[kTextAlign] += QStringLiteral("left`");
      columns[kImageDetails] += u'`';
    }
    QString text = QStringLiteral("OK|*GUI*") + kSeparator + QString::number(kItems) + kSeparator;
    // A column left empty still adds its separator, which keeps the columns after it in their
    // places.
    for (const QString& column : columns) text += column + kSeparator;
    return text;
  }();
  return reply;
}

double LabelsSeconds() {
  const int rounds = 3;
  const Clock::time_point start = Clock::now();
  for (int r = 0; r < rounds; ++r) {
    // The host lives for one round, so the baseline includes destroying the 2,000 labels as well
    // as building and showing them.
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    for (int i = 0; i < kItems; ++i)
      layout->addWidget(new QLabel(QStringLiteral("Menu item %1").arg(i)));
    host.show();
    QApplication::processEvents();
  }
  return std::chrono::duration<double>(Clock::now() - start).count() / rounds;
}

template <class Round>
void Measure(benchmark::State& state, Round round) {
  zr::bench::MeasureRatio(state, "x_labels", &LabelsSeconds, round);
  state.counters["items"] = kItems;
}

void BM_LabelsBaseline(benchmark::State& state) {
  // A round is one LabelsSeconds call, three passes, so it costs about three times the mean
  // returned.
  Measure(state, [] { benchmark::DoNotOptimize(LabelsSeconds()); });
}

void BM_ScreenRead(benchmark::State& state) {
  Measure(state, [] {
    const TProxyReply reply = ReadProxyReply(ScreenReply());
    benchmark::DoNotOptimize(BuildScreenRows(ReadGraphicScreen(reply.Text), {}));
  });
}

void BM_ScreenBuilt(benchmark::State& state) {
  // One window serves all rounds, so after the first, each reply is shown over the screen left by
  // the one before.
  TPhoneUSSD window;
  window.show();
  Measure(state, [&window] {
    window.ShowReply(kOpReply, ScreenReply());
    // Brings the layout and paint events queued by the new screen into the measured round, as the
    // label baseline does.
    QApplication::processEvents();
  });
}

BENCHMARK(BM_LabelsBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenBuilt)->Unit(benchmark::kMillisecond);

}  // namespace
