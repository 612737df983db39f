// Tokenising scripts of growing length: the cost must grow linearly with the number of lines.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include "script/interpreter/Compiler.h"

namespace {

// A mix of the lines scripts are made of: declarations, assignments, strings with doubled
// quotes, calls, conditions, loops and comments.
QString ScriptOfLines(int lines) {
  // The eight shapes are taken in turn. The registered sizes 2000, 4000 and 8000 are multiples of
  // eight, so each size holds the same mix (2000 lines give 250 of each shape) and only the length
  // changes between runs.
  const QStringList shapes = {
      QStringLiteral("VAR Total, Count, Rate : DOUBLE;"),
      QStringLiteral("Total := Total + Rate * (Count - 1) / 2;"),
      QStringLiteral("Label := 'Customer''s balance: ' + FloatToStr(Total);"),
      QStringLiteral(
          "IF (Count >= 10) AND (Rate <> 0) THEN (Count := 0;) ELSE (Count := Count + 1;);"),
      QStringLiteral("// settle the pending amount before the next customer"),
      QStringLiteral("FOR I := 1 TO 25 DO (Sum := Sum + I;);"),
      QStringLiteral(
          "{ a comment in braces } Reference := UpperCase(Trim(Code)) + '-' + IntToStr(I);"),
      QStringLiteral("WHILE Count < 3.75 DO (Count := Count + 0.25;);"),
  };
  QString text;
  text.reserve(qsizetype(lines) * 64);
  for (int i = 0; i < lines; ++i) {
    text += shapes[i % shapes.size()];
    text += QStringLiteral("\r\n");
  }
  return text;
}

void TokeniseScript(benchmark::State& state) {
  zr::interp::TCompilerHost host;
  host.ExecutableName = QStringLiteral("zandorel");
  zr::interp::TiCompiler compiler(host);
  // Built before the loop, so the timings cover the tokenising and not the making of the text.
  const QString script = ScriptOfLines(int(state.range(0)));
  std::size_t elements = 0;
  for (auto _ : state) {
    // One compiler serves all iterations, so the flag is cleared before each run and cannot carry
    // over from the one before.
    compiler.Aborted = false;
    const auto result = compiler.NormaliserExpression(script);
    if (!result.ResultBoolean1) state.SkipWithError("tokenising failed");
    // The tokens are read from the compiler's main expression, as the returned result is used only
    // for success or failure.
    elements = compiler.iMainExpression->Expression.size();
    benchmark::DoNotOptimize(elements);
  }
  state.counters["elements"] = double(elements);
  // The fit is made against the number of lines, not characters.
  state.SetComplexityN(state.range(0));
}

BENCHMARK(TokeniseScript)
    ->ArgName("lines")
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
