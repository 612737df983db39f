// Scripts as real runs take them: through the run pipeline with the caller's variables, an errors
// monitor and the process's built-in frame. (a) the FOR loop of one addition, one comparison and
// one concatenation per pass; (b) a loop of LEFTSTR, LENGTH and UPPERCASE per pass; each against
// the same loop in Lua 5.4 timed in the same run, as a ratio per pass.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <ctime>

#include "script/interpreter/Compiler.h"
#include "script/interpreter/MonitorView.h"
#include "script/startup/BuiltinFamilies.h"
#include "tests/support/script/FakeRuntime.h"

namespace {

using zr::interp::TAllResultTypeExtended;
using zr::interp::TiCodeSource;
using zr::interp::TiCompiler;

class TLinesMonitor final : public zr::interp::IMonitorView {
 public:
  void Clear() override { lines.clear(); }
  void AddLine(const QString& line) override { lines.append(line); }
  QStringList lines;
};

QString ForLoop(int passes) {
  return QStringLiteral(
             "VAR I, T : INTEGER; VAR S, P : STRING; P := 'ab';\r\n"
             "FOR I := 1 TO %1 DO (T := T + I; IF (T > 5) THEN (S := P + 'x';););")
      .arg(passes);
}

QString BuiltinLoop(int passes) {
  return QStringLiteral(
             "VAR I, L : INTEGER; VAR S, P, U : STRING; P := 'abcdef';\r\n"
             "FOR I := 1 TO %1 DO (S := LEFTSTR(P, 3); L := LENGTH(S); U := UPPERCASE(S););")
      .arg(passes);
}

// Seconds for one run through the pipeline; -1 when it reports an error.
double PipelineSeconds(const QString& script, bool reference) {
  zr::interp::TCompilerHost host;
  host.ExecutableName = QStringLiteral("zandorel");
  zr::builtins::UseBuiltinFrame(host);
  zr::interp::test::FakeServiceObject service;
  TiCompiler compiler(host);
  compiler.ReferenceRoadOnly = reference;
  TiCodeSource callers;
  callers.Variables.push_back(
      {QStringLiteral("CALLERID"), QStringLiteral("42"), QStringLiteral("INTEGER"), 0});
  TLinesMonitor monitor;
  TAllResultTypeExtended result;
  // Processor time, as Lua's os.clock counts its loop: other work on the machine stays out.
  const std::clock_t start = std::clock();
  compiler.ExecuteExpression(script, callers, &service, nullptr, nullptr, &monitor, false,
                             QString(), nullptr, result);
  const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
  return monitor.lines.isEmpty() && result.Errors.isEmpty() ? seconds : -1;
}

// The Lua loop's own timing of its passes, or -1 when lua5.4 is not there.
double LuaSeconds(const char* file, int passes) {
  QProcess lua;
  lua.start(QStringLiteral("lua5.4"), {QString::fromUtf8(file), QString::number(passes)});
  if (!lua.waitForFinished(60000) || lua.exitCode() != 0) return -1;
  bool ok = false;
  const double seconds = QString::fromUtf8(lua.readAllStandardOutput()).trimmed().toDouble(&ok);
  return ok ? seconds : -1;
}

// Arguments: passes, and 1 to time the reference road beside (at a tenth of the passes).
void RatioToLua(benchmark::State& state, QString (*script)(int), const char* luaFile) {
  const int passes = int(state.range(0));
  const bool withReference = state.range(1) != 0;
  double lua = 0, prepared = 0, reference = 0;
  for (auto _ : state) {
    lua = LuaSeconds(luaFile, passes);
    prepared = PipelineSeconds(script(passes), false);
    if (withReference) reference = PipelineSeconds(script(passes / 10), true) * 10;
  }
  if (lua <= 0 || prepared < 0 || reference < 0) {
    state.SkipWithError("lua5.4 missing or the script failed");
    return;
  }
  state.counters["lua_ms"] = lua * 1000;
  state.counters["zr_ms"] = prepared * 1000;
  state.counters["ratio_to_lua"] = prepared / lua;
  if (withReference) state.counters["reference_ratio_to_lua"] = reference / lua;
}

void BM_PipelineForLoop(benchmark::State& state) {
  RatioToLua(state, ForLoop, ZR_BENCH_LUA_FOR_LOOP);
}
BENCHMARK(BM_PipelineForLoop)
    ->Args({1000000, 1})
    ->ArgNames({"passes", "reference"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PipelineBuiltinLoop(benchmark::State& state) {
  RatioToLua(state, BuiltinLoop, ZR_BENCH_LUA_BUILTIN_LOOP);
}
BENCHMARK(BM_PipelineBuiltinLoop)
    ->Args({200000, 1})
    ->ArgNames({"passes", "reference"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
