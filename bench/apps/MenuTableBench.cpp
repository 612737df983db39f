// A 10,000-item menu reply into the model and into the tab, normalised and
// written, against splitting the same slots with GetIDListDyn in the same run
// (counter "x_split": the cost as a multiple of that baseline).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <functional>

#include "apps/menu/InquiryMenu.h"
#include "apps/menu/windows/InquiryMenuTab.h"
#include "apps/record/AccessPointSlots.h"
#include "bench/support/RatioMeasure.h"
#include "core/wire/FieldLists.h"

namespace {

using namespace zr::apps;
using Clock = std::chrono::steady_clock;
using R = TAccessPointReplySlots;

// Generates a large menu reply and takes it through fill, normalise and write, once on the bare
// model and once through a visible tab. Both benchmarks read the same ReplySlots, built on first
// use, and write into a new slot list in each round. Measure sets every round against
// SplitSeconds, so x_split tells how much the menu work costs beyond cutting the text apart.
constexpr int kItems = 10000;

// Commas stand only between entries, with none after the last, so no entry text may contain a
// comma or the columns would fall out of step.
QString Joined(const std::function<QString(int)>& entry) {
  QStringList entries;
  entries.reserve(kItems);
  for (int i = 0; i < kItems; ++i) entries << entry(i);
  return entries.join(u',');
}

const QStringList& ReplySlots() {
  static const QStringList slotList = [] {
    QStringList s(122, QString());
    s[0] = "OK";
    s[R::MenuTexts] = Joined([](int i) { return QStringLiteral("Menu item %1").arg(i); });
    s[R::MenuIDs] = Joined([](int i) { return QString::number(i + 1); });
    s[R::MenuDescriptions] = Joined([](int i) { return QStringLiteral("About %1").arg(i); });
    s[R::MenuStates] = Joined([](int i) { return QString::number(i % 2); });
    s[R::PrimaryCosts] = Joined([](int i) { return QString::number(i % 7); });
    s[R::AccessLimits] = Joined([](int) { return QStringLiteral("0"); });
    s[R::ActivityIDs] = Joined([](int i) { return QString::number(i % 3); });
    s[R::Links] = Joined([](int) { return QStringLiteral("*801#"); });
    s[R::ImageIDs] = Joined([](int i) { return QString::number(i); });
    s[R::Hints] = Joined([](int) { return QStringLiteral("Hint"); });
    // The IDs cycle through the five in the catalogues below, so each item's reference has a name
    // there: item 7 gets vote 5302, named V2, and inquiry 5102, named I2.
    s[R::SubVoteIDs] = Joined([](int i) { return QString::number(5300 + i % 5); });
    s[R::SubInquiryIDs] = Joined([](int i) { return QString::number(5100 + i % 5); });
    s[R::VoteCatalogueIDs] = "5300,5301,5302,5303,5304";
    s[R::VoteCatalogueNames] = "V0,V1,V2,V3,V4";
    s[R::InquiryCatalogueIDs] = "5100,5101,5102,5103,5104";
    s[R::InquiryCatalogueNames] = "I0,I1,I2,I3,I4";
    return s;
  }();
  return slotList;
}

// Seconds per round of the baseline: every slot the fill reads, split once.
double SplitSeconds() {
  const int rounds = 20;
  const Clock::time_point start = Clock::now();
  for (int r = 0; r < rounds; ++r) {
    // Goes through all 122 slots, empty ones included; the twelve columns of 10,000 entries make
    // up the bulk of the work.
    for (const QString& slot : ReplySlots()) {
      QStringList entries;
      zr::core::GetIDListDyn(slot, entries, u",", true, false, false);
      benchmark::DoNotOptimize(entries);
    }
  }
  return std::chrono::duration<double>(Clock::now() - start).count() / rounds;
}

template <class Round>
void Measure(benchmark::State& state, Round round) {
  zr::bench::MeasureRatio(state, "x_split", &SplitSeconds, round);
  state.counters["items"] = kItems;
}

void BM_SplitBaseline(benchmark::State& state) {
  // One round is a full SplitSeconds call of 20 passes, so it costs about 20 times the baseline's
  // mean.
  Measure(state, [] { benchmark::DoNotOptimize(SplitSeconds()); });
}

void BM_MenuModel(benchmark::State& state) {
  const zr::core::Reply reply(ReplySlots());
  Measure(state, [&reply] {
    // A new menu in each round, so no round starts with the items of the one before.
    TInquiryMenu menu;
    menu.Fill(reply);
    menu.Normalise();
    QStringList slotList = NewAccessPointSlots();
    menu.Write(slotList);
    benchmark::DoNotOptimize(slotList);
  });
}

void BM_MenuTab(benchmark::State& state) {
  const zr::core::Reply reply(ReplySlots());
  // The tab is made and shown once, outside the timing; each later round fills a tab that still
  // holds the previous round's menu.
  TInquiryMenuTab tab;
  tab.resize(1240, 520);
  tab.show();
  Measure(state, [&] {
    tab.Fill(reply);
    // Handles the events of the fill before normalising, so the tab's updates for the two steps
    // are not merged into one pass.
    QApplication::processEvents();
    tab.Normalise();
    QStringList slotList = NewAccessPointSlots();
    tab.Menu().Write(slotList);
    QApplication::processEvents();
    benchmark::DoNotOptimize(slotList);
  });
}

BENCHMARK(BM_SplitBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuTab)->Unit(benchmark::kMillisecond);

}  // namespace
