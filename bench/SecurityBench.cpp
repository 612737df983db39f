// One request's worth of the security layer (encrypt, then decrypt): in a
// fresh engine per call, in the engine kept per thread, and natively (the
// shipped script). The last one also prints its ratio to the kept engine
// measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/support/RatioMeasure.h"
#include "platform/js/JsServices.h"
#include "platform/js/SecurityScript.h"

namespace {

enum Road { kFreshEngine, kKeptEngine, kNative };

std::shared_ptr<const zr::js::JsHostConfig> BenchConfig(Road road) {
  zr::js::JsHostConfig config;
  config.CryptoJS = zr::js::LoadCryptoJsText();
  config.ZREndToEndEncryption =
      zr::js::SecurityScriptText(QStringLiteral("BenchSeed-0123456789-abcdefghi"));
  // Any other script text runs in the engine, as before the native road.
  if (road != kNative) config.ZREndToEndEncryption += QStringLiteral("\r\n// engine");
  config.KeepEngines = road != kFreshEngine;
  return std::make_shared<const zr::js::JsHostConfig>(config);
}

const QString& Payload() {
  static const QString payload =
      QStringLiteral("ACCOUNT_BALANCE ") + QString(600, QLatin1Char('A'));
  return payload;
}

bool RoundTrip(const zr::js::JsServices& services) {
  const zr::js::JsResult sealed = services.ZRSecurityEncrypt(Payload(), QStringLiteral("Zandorel"));
  const zr::js::JsResult opened = services.ZRSecurityDecrypt(sealed.ResultString);
  benchmark::DoNotOptimize(opened);
  return opened.ResultString == Payload();
}

void SecurityRoundTrip(benchmark::State& state) {
  const auto config = BenchConfig(Road(state.range(0)));
  if (config->CryptoJS.isEmpty()) {
    state.SkipWithError("crypto-js.min.js is not beside the program");
    return;
  }
  const zr::js::JsServices services(config);
  for (auto _ : state)
    if (!RoundTrip(services)) state.SkipWithError("round trip failed");
}

BENCHMARK(SecurityRoundTrip)
    ->ArgName("road")  // 0 fresh engine, 1 kept engine, 2 native
    ->Arg(kFreshEngine)
    ->Arg(kKeptEngine)
    ->Arg(kNative)
    ->Unit(benchmark::kMicrosecond);

// Mean seconds of one kept-engine round trip, measured over enough calls to
// smooth a loaded machine.
double KeptEngineSeconds() {
  const zr::js::JsServices services(BenchConfig(kKeptEngine));
  RoundTrip(services);  // builds the kept engine
  constexpr int kRounds = 300;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRounds; ++i) RoundTrip(services);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRounds;
}

void NativeToKeptEngine(benchmark::State& state) {
  const zr::js::JsServices services(BenchConfig(kNative));
  double kept = 0;
  zr::bench::MeasureRatio(
      state, "ratio_to_kept_engine", [&] { return kept = KeptEngineSeconds(); },
      [&] {
        for (int i = 0; i < 100; ++i) RoundTrip(services);
      });
  // Rounds are of 100 round trips.
  state.counters["ratio_to_kept_engine"] = state.counters["ratio_to_kept_engine"] / 100;
  state.counters["kept_engine_ms"] = kept * 1000;
  state.counters["speedup"] = 1 / state.counters["ratio_to_kept_engine"];
}

BENCHMARK(NativeToKeptEngine)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
