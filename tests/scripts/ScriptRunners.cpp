// Script-test runners: "tokeniser" lists the elements under the line they come from; "front"
// tokenises, binds and verifies as a run does before evaluating, and lists the stages, elements and
// variables; "evaluator" runs the script and lists its result and final variables; "text" does the
// same with the text built-ins behind the executor frame and lists the errors monitor's lines too;
// "pipeline" runs the whole pipeline (preparing included) and lists the prepared text, the result
// record and the errors monitor.
// "runtime" runs as zr-script-run does (the process's frame with every family, the layer, the real
// protocol object, regional settings pinned) and lists its errors and variables.
// "encoding" does what "text" does with the encoding built-ins.
// "terminal" runs the terminal, JSON and text built-ins on a development desktop whose dialogs
// answer at once, and lists the dialogs asked after the variables and monitor lines.
// "maths", "dates", "xml" and "csv" run as "runtime" does with the date built-ins' clock pinned to
// 07/03/2024 09:05:03 (tick count 4294967295); a script whose first line is
// "// decimal separator: ," runs with the comma as decimal separator.
// "menus" and "grids" run as "maths" does.
// "production" runs as zr-script-run does with --production on the test database (its own file).
#include "tests/scripts/ScriptRunners.h"

#include <QStringList>

#include "script/builtins/frame/DateClock.h"
#include "script/interpreter/ElementTags.h"
#include "script/interpreter/MonitorView.h"
#include "tests/script/builtins/encoding/EncodingFixture.h"
#include "tests/script/interpreter/CompilerFixture.h"
#include "tests/script/interpreter/EvaluatorFixture.h"
#include "tests/scripts/RunnerLines.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"
#include "tests/support/script/BuiltinsFixture.h"
#include "tests/support/script/TerminalFixture.h"
#include "tools/script-run/ScriptRun.h"

namespace zr::interp::test {
namespace {

QString StageLine(const char* stage, const TAllResultTypeExtended& result) {
  QString line = QString::fromLatin1(stage) + QStringLiteral(": ") +
                 (result.ResultBoolean1 ? QStringLiteral("ok") : QStringLiteral("failed"));
  if (!result.Errors.isEmpty()) line += QStringLiteral(": ") + Visible(result.Errors);
  return line;
}

// One element per line in columns: index, tag, text (=value when it differs), type, binding
// (@scope:slot), position, error.
QString ElementLine(const TiExpressionRecord& e) {
  QString line = QString::number(e.Index).rightJustified(5) + QStringLiteral("  ") +
                 e.TypeElement.text().leftJustified(13) + u' ';
  QString text = Visible(e.Element.text());
  if (e.ElementValeur != e.Element.text()) text += u'=' + Visible(e.ElementValeur);
  line += text.leftJustified(24) + u' ' + e.TypeVariable.text().leftJustified(8);
  line += (e.IndiceVariable >= 0 ? QStringLiteral(" @") + QString::number(e.ScopeVariable) + u':' +
                                       QString::number(e.IndiceVariable)
                                 : QString())
              .leftJustified(7);
  line += QStringLiteral(" [L=") + QString::number(e.EditorLine) + QStringLiteral(",C=") +
          QString::number(e.EditorCol) + u']';
  if (e.IsSystemVAR) line += QStringLiteral(" system");
  if (!e.Error.isEmpty()) line += QStringLiteral(" ! ") + Visible(e.Error);
  while (line.endsWith(u' ')) line.chop(1);
  return line;
}

// The elements grouped by statement (each group ends with a ";"), labelled with its number and the
// tokeniser's line of its first element, then the variables.
void AppendCode(QStringList& lines, const TiCodeSource& code) {
  lines.append(QString());
  lines.append(QStringLiteral("elements: index, tag, text=value, type, @scope:slot, position"));
  int statement = 0;
  bool open = false;
  for (const TiExpressionRecord& e : code.Expression) {
    if (!open)
      lines.append(QStringLiteral("-- statement ") + QString::number(++statement) +
                   QStringLiteral(", L=") + QString::number(e.EditorLine));
    lines.append(ElementLine(e));
    open = e.TypeElement != tag::POINTVIRGULE;
  }
  lines.append(QString());
  lines.append(QStringLiteral("variables: name, type = value"));
  for (const TiVariableRecord& v : code.Variables)
    lines.append(QStringLiteral("  ") + v.Nom + u' ' + v.TypeVariable + QStringLiteral(" = '") +
                 Visible(v.Valeur) + u'\'');
}

QString RunTokeniser(const QString& script) {
  CompilerFixture fixture;
  QStringList lines{StageLine("tokenise", fixture.compiler->NormaliserExpression(script))};
  AppendCode(lines, fixture.Main());
  return lines.join(u'\n') + u'\n';
}

QString RunFront(const QString& script) {
  CompilerFixture fixture;
  TiCompiler& compiler = *fixture.compiler;
  TAllResultTypeExtended result = compiler.NormaliserExpression(script);
  QStringList lines{StageLine("tokenise", result)};
  if (result.ResultBoolean1) {
    result = compiler.AssignVariables(fixture.Main(), true);
    lines.append(StageLine("bind", result));
  }
  if (result.ResultBoolean1)
    lines.append(StageLine("verify", compiler.VerifierExpression(fixture.Main())));
  AppendCode(lines, fixture.Main());
  return lines.join(u'\n') + u'\n';
}

QStringList RunAndList(EvaluatorFixture& fixture, const QString& script) {
  fixture.UseDecimalSeparator(u'.');
  const QByteArray utf8 = script.toUtf8();
  const TAllResultTypeExtended result = fixture.RunScript(utf8.constData());
  return ErrorsAndVariables(result.Errors, fixture.Main());
}

QString RunEvaluator(const QString& script) {
  EvaluatorFixture fixture;
  return RunAndList(fixture, script).join(u'\n') + u'\n';
}

// A family's fixture runs the script; the errors monitor's lines follow the variables.
template <typename Fixture>
QString RunFamily(const QString& script) {
  Fixture fixture;
  QStringList lines = RunAndList(fixture.run, script);
  for (const QString& line : fixture.monitor.lines)
    lines.append(QStringLiteral("monitor: ") + line);
  return lines.join(u'\n') + u'\n';
}

class MonitorLines final : public IMonitorView {
 public:
  void Clear() override { lines.clear(); }
  void AddLine(const QString& line) override { lines.append(line); }
  QStringList lines;
};

QString RunPipeline(const QString& script) {
  CompilerFixture fixture;
  fixture.compiler->ExecutionID = QStringLiteral("Debug");  // shows the prepared text
  MonitorLines monitor;
  TiCodeSource code;
  TAllResultTypeExtended result;
  result.ResultString = QStringLiteral("(untouched)");
  fixture.compiler->ExecuteExpression(script, code, &fixture.service, nullptr, nullptr, &monitor,
                                      false, QString(), nullptr, result);
  QStringList lines;
  for (const QString& shown : fixture.messages)
    lines.append(QStringLiteral("prepared: ") + Visible(shown));
  lines.append(QStringLiteral("boolean: ") +
               (result.ResultBoolean ? QStringLiteral("true") : QStringLiteral("false")));
  lines.append(QStringLiteral("string: '") + Visible(result.ResultString) + u'\'');
  lines.append(QStringLiteral("errors: ") + Visible(result.Errors));
  for (const QString& line : monitor.lines) lines.append(QStringLiteral("monitor: ") + line);
  return lines.join(u'\n') + u'\n';
}

void RegisterTerminalScriptFamilies(TBuiltinRegistry& registry) {
  builtins::test::RegisterTerminalTestFamilies(registry);
  builtins::RegisterTextBuiltins(registry);
}

QString RunTerminal(const QString& script) {
  auto dialogs = std::make_shared<core::windows::TScriptedDialogProvider>();
  const core::windows::TScopedDialogProvider scope(dialogs);
  builtins::test::TerminalFixture fixture(&RegisterTerminalScriptFamilies);
  QStringList lines = RunAndList(fixture.run, script);
  for (const QString& line : fixture.monitor.lines)
    lines.append(QStringLiteral("monitor: ") + line);
  for (const core::windows::TDialogCall& call : dialogs->Calls())
    lines.append(QStringLiteral("dialog: ") + call.Kind + u' ' + Visible(call.Texts.join(u'|')));
  return lines.join(u'\n') + u'\n';
}

QString RunRuntime(const QString& script) {
  const settings::FormatSettings saved = settings::Regional();
  const tools::TScriptRunOutcome outcome = tools::RunScriptText(script, {});
  settings::SetRegional(saved);
  return ListOutcome(outcome);
}

QString RunBuiltinFamilies(const QString& script) {
  const settings::FormatSettings saved = settings::Regional();
  tools::TScriptRunOptions options;
  if (script.startsWith(QLatin1String("// decimal separator: ,"))) {
    options.Formats.DecimalSeparator = u',';
    options.Formats.ThousandSeparator = u'.';
  }
  builtins::SetDateClock({[] { return QDateTime(QDate(2024, 3, 7), QTime(9, 5, 3)); },
                          [] { return quint32(4294967295u); }});
  const tools::TScriptRunOutcome outcome = tools::RunScriptText(script, options);
  builtins::SetDateClock(builtins::SystemDateClock());
  settings::SetRegional(saved);
  return ListOutcome(outcome);
}

}  // namespace

TScriptRunner ScriptRunnerFor(const QString& concern) {
  struct Entry {
    const char* concern;
    TScriptRunner runner;
  };
  // "arrays" and "json" run as "text": its fixture registers those families too.
  static const Entry kRunners[] = {
      {"tokeniser", &RunTokeniser},
      {"front", &RunFront},
      {"evaluator", &RunEvaluator},
      {"text", &RunFamily<builtins::test::BuiltinsFixture>},
      {"encoding", &RunFamily<builtins::test::EncodingFixture>},
      {"pipeline", &RunPipeline},
      {"runtime", &RunRuntime},
      {"arrays", &RunFamily<builtins::test::BuiltinsFixture>},
      {"json", &RunFamily<builtins::test::BuiltinsFixture>},
      {"maths", &RunBuiltinFamilies},
      {"dates", &RunBuiltinFamilies},
      {"xml", &RunBuiltinFamilies},
      {"csv", &RunBuiltinFamilies},
      {"terminal", &RunTerminal},
      {"menus", &RunBuiltinFamilies},
      {"scriptservice", &RunScriptService},
      {"statements", &RunStatements},
      {"listviews", &RunListViews},
      {"connections", &RunDatabaseScript},
      {"production", &RunProductionScript},
      {"grids", &RunBuiltinFamilies},
  };
  for (const Entry& entry : kRunners)
    if (concern == QLatin1StringView(entry.concern)) return entry.runner;
  return nullptr;
}

}  // namespace zr::interp::test
