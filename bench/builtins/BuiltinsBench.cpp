// The frame's cost: a loop of 100,000 LEFTSTR calls through the process's frame against the same
// loop assigning a constant; the ratio is reported beside both times. The constant loop is also
// timed on the reference road, where scripts with built-in calls ran before the prepared road took
// them.
// The terminal and JSON builders: 200 MENUITEMADD then MENUITEMCLEAR, and 200 JSONITEMBUILD
// without the object text, each against 200 LEFTSTR calls in the same run.
#include <benchmark/benchmark.h>

#include <chrono>

#include "script/builtins/frame/BuiltinFrame.h"
#include "script/interpreter/Compiler.h"
#include "script/startup/BuiltinFamilies.h"
#include "tests/support/script/FakeRuntime.h"

namespace {

using zr::interp::TiCompiler;

constexpr int kPasses = 100000;

QString LoopScript(const char* body, int passes = kPasses, const char* after = "") {
  return QStringLiteral(
             "VAR I : INTEGER; VAR S, P : STRING; P := 'abcdef'; "
             "FOR I := 1 TO %1 DO (%2); %3")
      .arg(passes)
      .arg(QLatin1String(body), QLatin1String(after));
}

// Seconds for one run of the script (tokenise, bind, evaluate); -1 when a stage fails.
double SecondsFor(const QString& script, bool referenceRoad) {
  zr::interp::TCompilerHost host;
  host.ExecutableName = QStringLiteral("zandorel");
  host.BuiltinExecutor = &zr::builtins::ProcessBuiltinFrame();
  zr::interp::test::FakeServiceObject service;  // the session the menus are made for
  TiCompiler compiler(host);
  compiler.ServerObjectLight = &service;
  compiler.ReferenceRoadOnly = referenceRoad;
  const auto start = std::chrono::steady_clock::now();
  if (!compiler.NormaliserExpression(script).ResultBoolean1) return -1;
  if (!compiler.AssignVariables(*compiler.iMainExpression, true).ResultBoolean1) return -1;
  if (!compiler.GetFinalTotalResult(*compiler.iMainExpression, false, false).Errors.isEmpty())
    return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LeftStrLoopAgainstConstant(benchmark::State& state) {
  const QString calls = LoopScript("S := LEFTSTR(P, 3);");
  const QString constant = LoopScript("S := 'abc';");
  double callSeconds = 0;
  double constantSeconds = 0;
  double constantReferenceSeconds = 0;
  for (auto _ : state) {
    callSeconds = SecondsFor(calls, false);
    constantSeconds = SecondsFor(constant, false);
    constantReferenceSeconds = SecondsFor(constant, true);
    if (callSeconds < 0 || constantSeconds < 0 || constantReferenceSeconds < 0) {
      state.SkipWithError("a script stage failed");
      return;
    }
    state.SetIterationTime(callSeconds);
  }
  state.counters["leftstr_ms"] = callSeconds * 1000;
  state.counters["constant_ms"] = constantSeconds * 1000;
  state.counters["constant_reference_ms"] = constantReferenceSeconds * 1000;
  state.counters["ratio"] = callSeconds / constantSeconds;
  state.counters["ratio_same_road"] = callSeconds / constantReferenceSeconds;
  state.counters["frame_ns_per_call"] = (callSeconds - constantReferenceSeconds) * 1e9 / kPasses;
}
BENCHMARK(BM_LeftStrLoopAgainstConstant)->UseManualTime()->Unit(benchmark::kMillisecond);

constexpr int kBuilderCalls = 200;

// Seconds of the builder script against the LEFTSTR loop of as many calls, in the same run.
void BuilderAgainstLeftStr(benchmark::State& state, const QString& builder) {
  const QString leftStr = LoopScript("S := LEFTSTR(P, 3);", kBuilderCalls);
  double builderSeconds = 0;
  double leftStrSeconds = 0;
  for (auto _ : state) {
    builderSeconds = SecondsFor(builder, false);
    leftStrSeconds = SecondsFor(leftStr, false);
    if (builderSeconds < 0 || leftStrSeconds < 0) {
      state.SkipWithError("a script stage failed");
      return;
    }
    state.SetIterationTime(builderSeconds);
  }
  state.counters["builder_ms"] = builderSeconds * 1000;
  state.counters["leftstr_ms"] = leftStrSeconds * 1000;
  state.counters["ratio"] = builderSeconds / leftStrSeconds;
}

void BM_MenuItemAddThenClearAgainstLeftStr(benchmark::State& state) {
  BuilderAgainstLeftStr(state, LoopScript("S := MENUITEMADD('m', '1) Tea', 'Tea', '1', '', '', "
                                          "'', '', 'left');",
                                          kBuilderCalls, "S := MENUITEMCLEAR('m');"));
}
BENCHMARK(BM_MenuItemAddThenClearAgainstLeftStr)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_JsonItemBuildAgainstLeftStr(benchmark::State& state) {
  BuilderAgainstLeftStr(state,
                        LoopScript("S := JSONITEMBUILD('order', P, I, '0', '1');", kBuilderCalls));
}
BENCHMARK(BM_JsonItemBuildAgainstLeftStr)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
