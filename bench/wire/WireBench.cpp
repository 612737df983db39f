// Request road costs: a round trip to the in-process simulator with the outer
// layer on, and unpacking long column slots.
#include <benchmark/benchmark.h>

#include "core/login/Login.h"
#include "core/login/SessionRequestContext.h"
#include "core/request/ServerObject.h"
#include "core/wire/FieldLists.h"
#include "platform/js/JsServices.h"
#include "platform/js/SecurityScript.h"
#include "tools/platform-sim/PlatformSim.h"

namespace {

// Times two separate costs with Google Benchmark. The round trip starts a simulator in this
// process, gives it a canned reply, points the session at it and then sends one request object per
// iteration. The column benchmark needs no simulator: it packs a column once and unpacks the same
// text in the loop. Variables that already hold a value are kept.
void EnsureDevDeployment() {
  if (qEnvironmentVariableIsEmpty("ZR_REQUESTKEYCONSTANT"))
    qputenv("ZR_REQUESTKEYCONSTANT", "12345678901234567");
  if (qEnvironmentVariableIsEmpty("ZR_SECURITYSEED"))
    qputenv("ZR_SECURITYSEED", "ZandorelDevelopmentSeed-00029");
}

void BM_RequestRoundTrip(benchmark::State& state) {
  EnsureDevDeployment();
  zr::js::JsHostConfig js = zr::js::HostConfigFromSettings();
  // Set before the two uses below, so the process and the simulator run with the same script host
  // settings.
  js.KeepEngines = true;
  zr::js::SetProcessConfig(js);
  zr::sim::SimConfig config = zr::sim::SimConfig::FromSettings();
  config.Js = std::make_shared<const zr::js::JsHostConfig>(js);
  zr::sim::PlatformSim sim(config);
  if (!sim.Start(0)) {
    state.SkipWithError("simulator did not start");
    return;
  }
  sim.SetReply("ACCOUNT_BALANCE", {"3", "XAF`EUR`USD`", "125000`85.50`40.00`"});
  zr::core::Login().SetActiveHost(sim.HostPort());
  // An empty SSL host makes the request go over plain http to the host set just above.
  zr::core::Login().SetActiveHostSSL({});
  for (auto _ : state) {
    zr::core::TServerObject request{zr::core::SessionRequestContext()};
    request.ZRDataHeader = "ACCOUNT_BALANCE";
    QStringList slotList{"1001", "", "", "", ""};
    request.WriteReadBuffer(slotList, 0, true, true);
    // The list goes in with five request slots and comes back with the three reply slots; a failed
    // exchange leaves it empty.
    if (slotList.size() != 3) state.SkipWithError("no reply");
    sim.ClearRequests();
  }
  sim.Stop();
}
BENCHMARK(BM_RequestRoundTrip)->Unit(benchmark::kMillisecond);

void BM_UnpackColumn(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  QStringList column;
  for (int i = 0; i < rows; ++i) column << QStringLiteral("Row %1 product name").arg(i);
  const QString slot = zr::core::GetFieldListAsString(column);
  QStringList out;
  for (auto _ : state) {
    zr::core::GetStringFieldsAsList(slot, rows, out);
    benchmark::DoNotOptimize(out.size());
  }
  state.SetComplexityN(rows);
}
BENCHMARK(BM_UnpackColumn)->Arg(10000)->Arg(20000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
