// Scripts as real runs take them: through the run pipeline with the caller's variables, an errors
// monitor and the process's built-in frame. A table of loop shapes (the same as
// bench/interpreter/shapes.sh times through zr-script-run), each against the same loop in Lua 5.4
// timed in the same run, as a ratio per pass.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <ctime>
#include <iterator>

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

// A loop shape: its name (the Lua file's too) and its loop, %1 standing for the passes.
struct TShape {
  const char* name;
  const char* loop;
};

const TShape kShapes[] = {
    {"for_if_parens",
     "FOR I := 1 TO %1 DO (T := T + I; IF (T > 0) THEN (H := H + 1;); S := 'a' + 'b';);"},
    {"for_if_bare",
     "FOR I := 1 TO %1 DO (T := T + I; IF T > 0 THEN (H := H + 1;); S := 'a' + 'b';);"},
    {"while", "WHILE (I < %1) DO (I := I + 1; T := T + I;);"},
    {"call_in_condition", "FOR I := 1 TO %1 DO (IF LENGTH(P) > 3 THEN H := H + 1;);"},
    {"call_in_expression", "FOR I := 1 TO %1 DO (L := LENGTH(P) + 1;);"},
    {"nested_calls", "FOR I := 1 TO %1 DO (U := UPPERCASE(LEFTSTR(P, 3)););"},
    {"three_calls",
     "FOR I := 1 TO %1 DO (S := LEFTSTR(P, 3); L := LENGTH(S); U := UPPERCASE(S););"},
};

QString ShapeScript(const TShape& shape, int passes) {
  return QStringLiteral("VAR I, T, H, L : INTEGER; VAR S, U, P : STRING; P := 'abcdef';\r\n") +
         QString::fromLatin1(shape.loop).arg(passes);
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
double LuaSeconds(const char* shape, int passes) {
  QProcess lua;
  lua.start(QStringLiteral("lua5.4"), {QStringLiteral(ZR_BENCH_LUA_SHAPES),
                                       QString::fromLatin1(shape), QString::number(passes)});
  if (!lua.waitForFinished(60000) || lua.exitCode() != 0) return -1;
  bool ok = false;
  const double seconds = QString::fromUtf8(lua.readAllStandardOutput()).trimmed().toDouble(&ok);
  return ok ? seconds : -1;
}

// Arguments: the shape's index, passes, and 1 to time the reference road beside (at a tenth of
// the passes).
void BM_PipelineShape(benchmark::State& state) {
  const TShape& shape = kShapes[state.range(0)];
  const int passes = int(state.range(1));
  const bool withReference = state.range(2) != 0;
  double lua = 0, prepared = 0, reference = 0;
  for (auto _ : state) {
    lua = LuaSeconds(shape.name, passes);
    prepared = PipelineSeconds(ShapeScript(shape, passes), false);
    if (withReference) reference = PipelineSeconds(ShapeScript(shape, passes / 10), true) * 10;
  }
  state.SetLabel(shape.name);
  if (lua <= 0 || prepared < 0 || reference < 0) {
    state.SkipWithError("lua5.4 missing or the script failed");
    return;
  }
  state.counters["lua_ms"] = lua * 1000;
  state.counters["zr_ms"] = prepared * 1000;
  state.counters["ratio_to_lua"] = prepared / lua;
  if (withReference) state.counters["reference_ratio_to_lua"] = reference / lua;
}
BENCHMARK(BM_PipelineShape)
    ->Apply([](benchmark::internal::Benchmark* b) {
      for (int k = 0; k < int(std::size(kShapes)); ++k) b->Args({k, 1000000, 1});
    })
    ->ArgNames({"shape", "passes", "reference"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
