// The interpreter's loop: a FOR of many passes, each an addition, a comparison and a string
// concatenation, in statements per second on the prepared road and on the reference road; its
// time at ten times the passes; the same loop in Lua 5.4 and the ratio; a handler-shaped script
// in runs per second.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <chrono>

#include "HandlerScript.h"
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

std::unique_ptr<TiCompiler> NewCompiler(bool reference) {
  zr::interp::TCompilerHost host;
  host.ExecutableName = QStringLiteral("zandorel");
  auto compiler = std::make_unique<TiCompiler>(host);
  compiler->ReferenceRoadOnly = reference;
  return compiler;
}

// Tokenises, binds and evaluates the script; false when a stage fails.
bool RunScript(TiCompiler& compiler, const QString& script) {
  if (!compiler.NormaliserExpression(script).ResultBoolean1) return false;
  if (!compiler.AssignVariables(*compiler.iMainExpression, true).ResultBoolean1) return false;
  const TAllResultTypeExtended result =
      compiler.GetFinalTotalResult(*compiler.iMainExpression, false, false);
  return result.Errors.isEmpty();
}

double SecondsFor(int passes, bool reference) {
  const auto compiler = NewCompiler(reference);
  const QString script = LoopScript(passes);
  const auto start = std::chrono::steady_clock::now();
  if (!RunScript(*compiler, script)) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The Lua loop's own timing of its passes, or -1 when lua5.4 is not there.
double LuaSecondsFor(int passes) {
  QProcess lua;
  lua.start(QStringLiteral("lua5.4"), {QStringLiteral(ZR_BENCH_LUA_LOOP), QString::number(passes)});
  if (!lua.waitForFinished(60000) || lua.exitCode() != 0) return -1;
  bool ok = false;
  const double seconds = QString::fromUtf8(lua.readAllStandardOutput()).trimmed().toDouble(&ok);
  return ok ? seconds : -1;
}

// Arguments: passes, and 1 for the reference road (today's element walk).
void BM_ForLoop(benchmark::State& state) {
  const int passes = int(state.range(0));
  const bool reference = state.range(1) != 0;
  const QString script = LoopScript(passes);
  for (auto _ : state) {
    const auto compiler = NewCompiler(reference);
    if (!RunScript(*compiler, script)) {
      state.SkipWithError("the script failed");
      return;
    }
  }
  state.counters["statements/s"] =
      benchmark::Counter(double(passes) * kStatementsPerPass * double(state.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ForLoop)
    ->Args({100000, 0})
    ->Args({1000000, 0})
    ->Args({100000, 1})
    ->ArgNames({"passes", "reference"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The prepared road against Lua at 1,000,000 passes, and its scaling from 100,000: the goals are
// within 10 times Lua and at most 11 times the time for ten times the passes.
void BM_RatioToLua(benchmark::State& state) {
  double lua = 0, once = 0, tenTimes = 0;
  for (auto _ : state) {
    lua = LuaSecondsFor(1000000);
    once = SecondsFor(100000, false);
    tenTimes = SecondsFor(1000000, false);
  }
  if (lua <= 0 || once <= 0 || tenTimes <= 0) {
    state.SkipWithError("lua5.4 missing or the script failed");
    return;
  }
  state.counters["lua_1M_ms"] = lua * 1000;
  state.counters["zr_1M_ms"] = tenTimes * 1000;
  state.counters["ratio_to_lua"] = tenTimes / lua;
  state.counters["ratio_1M_to_100k"] = tenTimes / once;
}
BENCHMARK(BM_RatioToLua)->Unit(benchmark::kMillisecond)->Iterations(1);

// A handler-shaped script of about 200 statements, tokenised, bound and run per request.
void BM_HandlerScript(benchmark::State& state) {
  const bool reference = state.range(0) != 0;
  const QString script = zr::interp::bench::HandlerScript();
  const auto compiler = NewCompiler(reference);
  for (auto _ : state) {
    compiler->Exited = false;
    if (!RunScript(*compiler, script)) {
      state.SkipWithError("the script failed");
      return;
    }
  }
  state.counters["runs/s"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HandlerScript)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("reference")
    ->Iterations(10000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
