// 2,000 cached EXTERNALFUNCTION calls of a one-line function against 2,000 runs of that text on
// fresh interpreters, in the same run: milliseconds per call of both and their ratio; and how
// long EXTERNALFUNCTION_THREADED holds its caller.
#include <benchmark/benchmark.h>

#include <chrono>

#include "tests/script/builtins/subscripts/SubscriptFixture.h"

namespace {

using zr::builtins::test::S;

constexpr int kCalls = 2000;
const QString kOneLine = QStringLiteral("VAR RESULT : STRING; RESULT := 'ok';");

double MillisecondsPerCall(const std::function<bool()>& call) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kCalls; ++i)
    if (!call()) return -1;
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
             .count() /
         kCalls;
}

void BM_CachedCallAgainstFreshRuns(benchmark::State& state) {
  zr::builtins::test::SubscriptFixture f;
  // One pooled object for every borrow, as a pool that keeps its objects lends them.
  f.layer.lender = nullptr;
  f.scripts.cache.insert(QStringLiteral("60"), kOneLine);
  double callMs = 0, runMs = 0;
  for (auto _ : state) {
    callMs = MillisecondsPerCall([&f] {
      return f.Call("EXTERNALFUNCTION", {S("60"), S("")}).ResultString == u"ok";
    });
    runMs = MillisecondsPerCall([&f] {
      zr::interp::TiCompiler fresh(f.host);
      zr::interp::TiCodeSource variables;
      zr::interp::TAllResultTypeExtended result;
      fresh.ExecuteExpression(kOneLine, variables, &f.service, nullptr, nullptr, nullptr, true,
                              QString(), nullptr, result);
      return result.ResultString == u"ok";
    });
    if (callMs < 0 || runMs < 0) {
      state.SkipWithError("a run answered wrong");
      break;
    }
    state.SetIterationTime(callMs * kCalls / 1000);
  }
  state.counters["call_ms"] = callMs;
  state.counters["fresh_run_ms"] = runMs;
  state.counters["ratio"] = runMs > 0 ? callMs / runMs : 0;
}
BENCHMARK(BM_CachedCallAgainstFreshRuns)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_ThreadedReturn(benchmark::State& state) {
  zr::builtins::test::SubscriptFixture f;
  f.scripts.cache.insert(QStringLiteral("60"), kOneLine);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    f.Call("EXTERNALFUNCTION_THREADED", {S("60"), S("")});
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  zr::builtins::StopSubRunWorkers();
}
BENCHMARK(BM_ThreadedReturn)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
