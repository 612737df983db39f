// 10,000 imported serial numbers shown in the serial-number window's grid,
// then the save's slots built from them, against splitting the same import
// texts with GetIDListDyn in the same run (counter "x_split": the cost as a
// multiple of that baseline).
#include <benchmark/benchmark.h>

#include "bench/support/RatioMeasure.h"
#include "core/wire/FieldLists.h"
#include "market/catalogue/SerialNumberRequests.h"
#include "market/catalogue/windows/ProductSNList.h"
#include "wallet/neighbours/CsvImporter.h"

namespace {

using namespace zr::market;

constexpr int kRows = 10000;

const QStringList& ImportTexts() {
  // Built once and shared by the baseline and the import, so both work on identical text and its
  // making is paid only on first use.
  static const QStringList texts = [] {
    QString refs, serials, expiries;
    for (int i = 0; i < kRows; ++i) {
      // Each text is one column, with a comma after every item, the last included. Row 7 adds
      // "REF-7,", "SN-00000007," and "31/12/2030,".
      refs += QStringLiteral("REF-%1,").arg(i);
      serials += QStringLiteral("SN-%1,").arg(i, 8, 10, QLatin1Char('0'));
      expiries += QStringLiteral("31/12/2030,");
    }
    // The fourth text names the columns, in the order of the three before it.
    return QStringList{refs, serials, expiries, QStringLiteral("Reference,SerialNumber,Expiry")};
  }();
  return texts;
}

class TBenchImporter final : public zr::wallet::neighbours::ICsvImporter {
 public:
  // Hands over the prepared texts and reports success, so no file is read during the measurement.
  bool DoImport(QStringList& fields, QStringList&, int, qint64, bool) override {
    fields = ImportTexts();
    return true;
  }
};

void SplitOnce() {
  // Only the three data columns are split; the text at index 3 holds the column names.
  for (int c = 0; c < 3; ++c) {
    QStringList items;
    zr::core::GetIDListDyn(ImportTexts()[c], items, u",", false, false, false);
    benchmark::DoNotOptimize(items);
  }
}

double SplitSeconds() {
  using Clock = std::chrono::steady_clock;
  // The average of 20 rounds steadies the baseline that the ratio divides by.
  const int rounds = 20;
  const Clock::time_point start = Clock::now();
  for (int r = 0; r < rounds; ++r) SplitOnce();
  return std::chrono::duration<double>(Clock::now() - start).count() / rounds;
}

void BM_SplitBaseline(benchmark::State& state) {
  // The baseline measured against itself: a ratio far from 1 shows how noisy the run is.
  zr::bench::MeasureRatio(state, "x_split", &SplitSeconds, &SplitOnce);
}

void BM_ImportIntoGridAndSave(benchmark::State& state) {
  // Must be in place before ActionImport runs, and is taken out again at the end of the function.
  zr::wallet::neighbours::SetCsvImporter(std::make_shared<TBenchImporter>());
  zr::bench::MeasureRatio(state, "x_split", &SplitSeconds, [] {
    // A new window for each run, so imported rows do not pile up. Its construction and destruction
    // are part of the measured step.
    TProductSNList window;
    window.ActionImport();
    const QStringList slotList = SaveSerialNumbersSlots({}, 601, window.Rows().Changes());
    benchmark::DoNotOptimize(slotList);
  });
  state.counters["rows"] = kRows;
  zr::wallet::neighbours::SetCsvImporter(nullptr);
}

BENCHMARK(BM_SplitBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportIntoGridAndSave)->Unit(benchmark::kMillisecond);

}  // namespace
