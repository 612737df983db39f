// 2,000 product rows in 200 publications displayed in the market window
// against as many plain labels built and shown in the same run (counter
// "x_plain_labels"), and the longest wait of a 10 ms main-thread timer
// while a display is built (counter "timer_wait_ms"). The session is
// offline, so the rows' counters loads end at once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <chrono>

#include "bench/support/RatioMeasure.h"
#include "bench/support/TimerWait.h"
#include "core/login/Login.h"
#include "market/market/windows/Market.h"

namespace {

using namespace zr::market;
using Clock = std::chrono::steady_clock;

constexpr int kPublications = 200;
// With 200 publications this gives the 2,000 rows that both the display and the plain labels use,
// so the ratio compares equal counts.
constexpr int kProductsEach = 10;
constexpr int kRows = kPublications * kProductsEach;

TMarketResult Result() {
  TMarketResult result;
  for (int p = 0; p < kPublications; ++p) {
    TMarketPublication pub;
    pub.PubID = 100 + p;
    pub.AccountID = 1042;
    pub.PubName = QStringLiteral("Market week %1").arg(p);
    pub.AccountName = QStringLiteral("Mama Ngo Foods");
    pub.Validity = QStringLiteral("1/3/2024 - 31/3/2024");
    pub.Location = QStringLiteral("Douala->Akwa");
    for (int i = 0; i < kProductsEach; ++i) {
      TMarketProduct product;
      product.PubID = pub.PubID;
      // The numbers run on across publications so that no two products share one: publication 3,
      // product 4 gets 40034 here and 30034 below.
      product.PubProdID = 40000 + p * kProductsEach + i;
      product.ProdID = 30000 + p * kProductsEach + i;
      product.SellerAccountID = pub.AccountID;
      product.Designation = QStringLiteral("Palm oil 5 L");
      product.Cost = QStringLiteral("6500");
      product.Currency = QStringLiteral("XAF");
      product.QuantityNote = QStringLiteral("can");
      // Products at even positions manage their stock. The stock equals the position, so the first
      // product of each publication is a managed one with none left.
      product.ManageStocks = i % 2 == 0;
      product.Stock = QString::number(i);
      pub.Products.push_back(std::move(product));
    }
    result.Publications.push_back(std::move(pub));
  }
  result.Rows = kRows;
  result.Blocks = 1;
  return result;
}

std::unique_ptr<TMarket> OpenMarket() {
  // Set before the window is built, so that opening it already finds the session offline.
  zr::core::Login().InternetConnection = false;
  TMarketHooks hooks;
  // The picture hook does nothing, which keeps image loading out of the timings. The fixed day, 5
  // March 2024, falls inside the publications' validity, so the result does not depend on the date
  // of the run.
  hooks.Pictures = [](QLabel*, const zr::core::home::TPictureAsk&) {};
  hooks.SignIn = [] { return true; };
  hooks.Today = [] { return QDate(2024, 3, 5); };
  auto market = std::make_unique<TMarket>(hooks);
  market->resize(1200, 900);
  market->show();
  // Runs the events of the first showing now, so they do not fall into the first measurement.
  QApplication::processEvents();
  return market;
}

// The call may return while the window is still building, so events are run until Busy() clears.
// Without that loop only the start of the display would be measured.
void Display(TMarket& market, const TMarketResult& result) {
  market.DisPlayPublishes2(result);
  while (market.Busy()) QApplication::processEvents();
}

double PlainLabelsSeconds() {
  // Measured on the first call only; later calls return the same figure, so one baseline serves
  // the whole run.
  static const double seconds = [] {
    QWidget container;
    auto* layout = new QVBoxLayout(&container);
    container.show();
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kRows; ++i) layout->addWidget(new QLabel(QStringLiteral("Palm oil 5 L")));
    // The labels join a container already on screen, and running the events lets them be shown
    // before the clock is read. The container deletes them after that reading.
    QApplication::processEvents();
    return std::chrono::duration<double>(Clock::now() - start).count();
  }();
  return seconds;
}

void BM_MarketDisplay(benchmark::State& state) {
  const std::unique_ptr<TMarket> market = OpenMarket();
  const TMarketResult result = Result();
  // The window and the result are made beforehand, so the measured step is the display alone.
  zr::bench::MeasureRatio(state, "x_plain_labels", &PlainLabelsSeconds,
                          [&] { Display(*market, result); });
  state.counters["rows"] = kRows;
}

void BM_MarketDisplayTimerWait(benchmark::State& state) {
  const std::unique_ptr<TMarket> market = OpenMarket();
  const TMarketResult result = Result();
  // Keeps the worst wait over the iterations, not an average. The second function passed below
  // tells the measurement when the display has ended.
  double longest = 0;
  for (auto _ : state)
    longest =
        std::max(longest, zr::bench::LongestTimerWait([&] { market->DisPlayPublishes2(result); },
                                                      [&] { return !market->Busy(); }));
  state.counters["timer_wait_ms"] = longest;
}

// The iteration counts are fixed here, so the library does not choose its own number of repeats.
BENCHMARK(BM_MarketDisplay)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_MarketDisplayTimerWait)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
