// Preparing a script's text (tabs, blanks, empty lines) against tokenising the prepared text:
// preparing must stay a single pass, linear in the text.
#include <benchmark/benchmark.h>

#include <QString>

#include "script/interpreter/Compiler.h"
#include "script/interpreter/ScriptPreparation.h"

namespace {

// Lines with runs of blanks between every token and inside strings, and empty lines.
QString ScriptWithBlanks(int lines) {
  QString text;
  for (int i = 0; i < lines; ++i) {
    switch (i % 4) {
      case 0:
        text += QStringLiteral("VAR   Total ,   Count   :    INTEGER;     ");
        break;
      case 1:
        text += QStringLiteral("  Total  :=   Total   +    Count  *   2;   ");
        break;
      case 2:
        text += QStringLiteral("Label   :=  'keep   these    blanks'  ;      ");
        break;
      default:
        text += QStringLiteral("    ");
        break;
    }
    text += QStringLiteral("\r\n");
  }
  return text;
}

void PrepareScript(benchmark::State& state) {
  const QString script = ScriptWithBlanks(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(zr::interp::PrepareScriptText(script, {}));
  state.SetComplexityN(state.range(0));
}

void TokenisePrepared(benchmark::State& state) {
  zr::interp::TCompilerHost host;
  host.ExecutableName = QStringLiteral("zandorel");
  zr::interp::TiCompiler compiler(host);
  const QString prepared = zr::interp::PrepareScriptText(ScriptWithBlanks(int(state.range(0))), {});
  for (auto _ : state) {
    compiler.Aborted = false;
    if (!compiler.NormaliserExpression(prepared).ResultBoolean1)
      state.SkipWithError("tokenising failed");
  }
}

BENCHMARK(PrepareScript)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(TokenisePrepared)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
