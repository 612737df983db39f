// The interpreter's loop: a FOR of many passes, each an addition, a comparison and a string
// concatenation, in statements per second; and the time of twice the passes against once.
#include <benchmark/benchmark.h>

#include <chrono>

#include "script/interpreter/Compiler.h"

namespace {

using zr::interp::TAllResultTypeExtended;
using zr::interp::TiCompiler;

// Three statements per pass: the sum, the IF, and the concatenation its branch runs.
constexpr int kStatementsPerPass = 3;

QString LoopScript(int passes) {
  return QStringLiteral(
             "VAR I, T : INTEGER; VAR S, P : STRING; P := 'ab'; "
             "FOR I := 1 TO %1 DO (T := T + I; IF (T > 5) THEN (S := P + 'x';););")
      .arg(passes);
}

std::unique_ptr<TiCompiler> NewCompiler() {
  zr::interp::TCompilerHost host;
  host.ExecutableName = QStringLiteral("zandorel");
  return std::make_unique<TiCompiler>(host);
}

// Tokenises, binds and evaluates the script; false when a stage fails.
bool RunScript(TiCompiler& compiler, const QString& script) {
  if (!compiler.NormaliserExpression(script).ResultBoolean1) return false;
  if (!compiler.AssignVariables(*compiler.iMainExpression, true).ResultBoolean1) return false;
  const TAllResultTypeExtended result =
      compiler.GetFinalTotalResult(*compiler.iMainExpression, false, false);
  return result.Errors.isEmpty();
}

double SecondsFor(int passes) {
  const auto compiler = NewCompiler();
  const QString script = LoopScript(passes);
  const auto start = std::chrono::steady_clock::now();
  if (!RunScript(*compiler, script)) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ForLoop(benchmark::State& state) {
  const int passes = int(state.range(0));
  const QString script = LoopScript(passes);
  for (auto _ : state) {
    const auto compiler = NewCompiler();
    if (!RunScript(*compiler, script)) {
      state.SkipWithError("the script failed");
      return;
    }
  }
  state.counters["statements/s"] = benchmark::Counter(
      double(passes) * kStatementsPerPass * double(state.iterations()),
      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ForLoop)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Twice the passes must take at most 2.5 times as long.
void BM_ForLoopScaling(benchmark::State& state) {
  double ratio = 0;
  for (auto _ : state) {
    const double once = SecondsFor(100000);
    const double twice = SecondsFor(200000);
    if (once <= 0 || twice <= 0) {
      state.SkipWithError("the script failed");
      return;
    }
    ratio = twice / once;
  }
  state.counters["ratio_200k_to_100k"] = ratio;
  if (ratio > 2.5) state.SkipWithError("not linear: 200,000 passes took over 2.5 x 100,000");
}
BENCHMARK(BM_ForLoopScaling)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
