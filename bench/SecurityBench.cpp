// One request's worth of the security layer (encrypt, then decrypt) with a
// fresh engine per call and with the engine kept per thread.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/js/JsServices.h"
#include "platform/js/SecurityScript.h"

namespace {

std::shared_ptr<const zr::js::JsHostConfig> BenchConfig(bool keepEngines) {
  zr::js::JsHostConfig config;
  config.CryptoJS = zr::js::LoadCryptoJsText();
  config.ZREndToEndEncryption =
      zr::js::SecurityScriptText(QStringLiteral("BenchSeed-0123456789-abcdefghi"));
  config.KeepEngines = keepEngines;
  return std::make_shared<const zr::js::JsHostConfig>(config);
}

void SecurityRoundTrip(benchmark::State& state) {
  const auto config = BenchConfig(state.range(0) != 0);
  if (config->CryptoJS.isEmpty()) {
    state.SkipWithError("crypto-js.min.js is not beside the program");
    return;
  }
  const zr::js::JsServices services(config);
  const QString payload = QStringLiteral("ACCOUNT_BALANCE ") + QString(600, QLatin1Char('A'));
  for (auto _ : state) {
    const zr::js::JsResult sealed = services.ZRSecurityEncrypt(payload, QStringLiteral("Zandorel"));
    const zr::js::JsResult opened = services.ZRSecurityDecrypt(sealed.ResultString);
    if (opened.ResultString != payload) state.SkipWithError("round trip failed");
    benchmark::DoNotOptimize(opened);
  }
}

BENCHMARK(SecurityRoundTrip)->ArgName("kept")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
