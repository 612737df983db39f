// The two roads side by side: everything a run leaves that a caller, a monitor or a built-in sees.
#include "tests/script/interpreter/RoadComparison.h"

#include <QRegularExpression>
#include <QStringList>
#include <tuple>

#include "script/builtins/frame/BuiltinFrame.h"
#include "script/interpreter/MonitorView.h"
#include "script/interpreter/PreparedCalls.h"
#include "script/interpreter/PreparedRun.h"
#include "script/startup/BuiltinFamilies.h"
#include "tests/script/interpreter/EvaluatorFixture.h"

namespace zr::interp::test {
namespace {

// Seventeen significant digits tell any two different doubles apart, so a difference in the last
// bit shows in the text: 0.1 prints as 0.10000000000000001.
QString Number(double d) {
  return QString::number(d, 'g', 17);
}

// The fields are joined in a fixed order, so a mismatch can be located by its position between the
// bars. A field left out of this list would go uncompared.
QString ResultText(const TAllResultTypeExtended& r) {
  const QStringList fields{r.Indexe,
                           QString::number(r.ResultBoolean),
                           QString::number(r.ResultBoolean1),
                           QString::number(r.ResultBoolean2),
                           QString::number(r.ResultBoolean3),
                           r.ResultString,
                           r.ResultString1,
                           r.ResultString2,
                           r.ResultString3,
                           r.ResultString4,
                           r.ResultString5,
                           r.ResultStringShort,
                           QString::number(r.ResultInteger),
                           QString::number(r.ResultInteger1),
                           QString::number(r.ResultInteger5),
                           Number(r.ResultDouble),
                           Number(r.ResultDouble1),
                           r.TypeResult,
                           r.Comment,
                           r.Errors};
  return QStringLiteral("result: ") + fields.join(u'|');
}

// Reads the state the run left in the fixture, so it must be called after evaluation and while the
// fixture is alive. Variables, errors, messages and calls keep their stored order, which makes a
// change of order count as a difference.
QString RunText(EvaluatorFixture& fixture, const TAllResultTypeExtended& result) {
  QStringList lines{ResultText(result)};
  const TiCompiler& compiler = *fixture.compiler;
  lines.append(
      QStringLiteral("aborted %1 exited %2").arg(compiler.Aborted.load()).arg(compiler.Exited));
  for (const TiVariableRecord& v : fixture.Main().Variables)
    lines.append(v.Nom + u' ' + v.TypeVariable + QStringLiteral(" = '") + v.Valeur + u'\'');
  // Only expressions that carry an error text add a line, with their index and editor position.
  for (const TiExpressionRecord& e : fixture.Main().Expression)
    if (!e.Error.isEmpty())
      lines.append(QStringLiteral("error at %1 [L=%2,C=%3] ")
                       .arg(e.Index)
                       .arg(e.EditorLine)
                       .arg(e.EditorCol) +
                   e.Error);
  for (const QString& message : fixture.messages)
    lines.append(QStringLiteral("message ") + message);
  // Values and types are both written, parted by a slash, so an argument passed with the same text
  // but another type still shows up.
  for (const RecordedCall& call : fixture.recorder.calls)
    lines.append(QStringLiteral("call ") + call.name + u'(' + call.values.join(u',') + u'/' +
                 call.types.join(u',') + u')');
  return lines.join(u'\n');
}

// Tokenises and binds as a run does; the stages' outcomes are part of what is compared.
bool Parse(EvaluatorFixture& fixture, const QString& script, QString& stages) {
  // ResultBoolean1 is the success flag of both stages. Binding works on what tokenising left in
  // the compiler, hence the order. On failure, stages holds the text up to and including the stage
  // that refused.
  const TAllResultTypeExtended tokens = fixture.compiler->NormaliserExpression(script);
  stages = QStringLiteral("tokenise: ") + tokens.Errors + u'\n';
  if (!tokens.ResultBoolean1) return false;
  const TAllResultTypeExtended bound = fixture.compiler->AssignVariables(fixture.Main(), true);
  stages += QStringLiteral("bind: ") + bound.Errors + u'\n';
  return bound.ResultBoolean1;
}

QString Run(const QString& script, QChar separator, const QStringList& functions,
            bool referenceOnly) {
  // A fresh fixture for each run keeps variables, messages and recorded calls of one road out of
  // the other's text.
  EvaluatorFixture fixture;
  fixture.UseDecimalSeparator(separator);
  for (const QString& name : functions)
    fixture.compiler->ListBoxFunctionsNamesRegistered->append(name);
  // Must be set before evaluation starts. With false the compiler may take the prepared road, but
  // the text returned here does not tell whether it did.
  fixture.compiler->ReferenceRoadOnly = referenceOnly;
  fixture.compiler->DEBUG = true;  // exceptions the walk catches become messages
  QString stages;
  // A script that fails to parse is compared by its stage texts alone, as nothing was evaluated.
  if (!Parse(fixture, script, stages)) return stages;
  const TAllResultTypeExtended result =
      fixture.compiler->GetFinalTotalResult(fixture.Main(), false, false);
  return stages + RunText(fixture, result);
}

// Whether the prepared road takes the script and runs it to its end without handing it back.
bool Prepared(const QString& script, QChar separator, const QStringList& functions) {
  // Uses its own fixture with the same separator and functions as Run, since running the script
  // can change the compiler's state.
  EvaluatorFixture fixture;
  fixture.UseDecimalSeparator(separator);
  for (const QString& name : functions)
    fixture.compiler->ListBoxFunctionsNamesRegistered->append(name);
  QString stages;
  if (!Parse(fixture, script, stages)) return false;
  const std::optional<prepared::TPreparedScript> form = prepared::PrepareScript(fixture.Main());
  TAllResultTypeExtended result;
  prepared::TCallLog calls;
  // An empty form ends the test before it is dereferenced. The result and the call log are
  // dropped; only the yes or no is wanted.
  return form && prepared::RunPrepared(*fixture.compiler, *form, result, calls);
}

// Clear adds a marker instead of emptying the list, so the moment and number of clears are
// compared along with the lines.
class TLinesMonitor final : public IMonitorView {
 public:
  void Clear() override { lines.append(QStringLiteral("<clear>")); }
  void AddLine(const QString& line) override { lines.append(line); }
  QStringList lines;
};

// Also writes OriginVariable, which RunText leaves out.
QStringList VariableLines(const QString& label, const std::vector<TiVariableRecord>& variables) {
  QStringList lines;
  for (const TiVariableRecord& v : variables)
    lines.append(label + v.Nom + u' ' + v.TypeVariable + QStringLiteral(" = '") + v.Valeur +
                 QStringLiteral("' ") + QString::number(v.OriginVariable));
  return lines;
}

QStringList RecordedLines(const FakeServiceObject& service, const FakeRuntimeLayer& layer) {
  QStringList lines;
  for (const QString& m : service.stationMessages) lines.append(QStringLiteral("station ") + m);
  for (const QString& m : service.stationMessagesSec) lines.append(QStringLiteral("sec ") + m);
  for (const QString& m : service.protocol.ussdSent) lines.append(QStringLiteral("ussd ") + m);
  for (const QString& m : layer.logs) lines.append(QStringLiteral("log ") + m);
  // Rows and HTTP writes are compared by count only, rollbacks by their values.
  lines.append(QStringLiteral("rows %1 http %2 rollbacks %3")
                   .arg(service.rows.size())
                   .arg(service.httpWrites.size())
                   .arg(service.rollbacks.join(u',')));
  return lines;
}

// Goes through ExecuteExpression as a whole, where Run calls the stages one by one. The prepared
// argument is an output.
QString PipelineRun(const QString& script, QChar separator, bool referenceOnly, bool& prepared) {
  EvaluatorFixture fixture(&builtins::ProcessBuiltinFrame());
  fixture.UseDecimalSeparator(separator);
  TiCompiler& compiler = *fixture.compiler;
  compiler.ReferenceRoadOnly = referenceOnly;
  compiler.DEBUG = true;  // exceptions the walk catches become messages
  TiCodeSource callers;
  // One caller variable for each of four types. Values are stored as text, so CD0 has to follow
  // the run's separator: "2,5" under a comma. The tuples list type before value, while the record
  // takes the value first.
  for (const auto& [name, type, value] :
       {std::tuple{"CI0", "INTEGER", "7"},
        std::tuple{"CD0", "DOUBLE", separator == u'.' ? "2.5" : "2,5"},
        std::tuple{"CS0", "STRING", "cv"}, std::tuple{"CB0", "BOOLEAN", "True"}})
    callers.Variables.push_back(TiVariableRecord{QString::fromUtf8(name), QString::fromUtf8(value),
                                                 QString::fromUtf8(type), 0});
  TLinesMonitor monitor;
  TAllResultTypeExtended result;
  compiler.ExecuteExpression(script, callers, &fixture.service, nullptr, nullptr, &monitor, false,
                             QString(), nullptr, result);
  // The compiler is new in this call, so a count above zero can only come from this run.
  prepared = compiler.PreparedRoadRuns > 0;
  QStringList lines{RunText(fixture, result)};
  // The caller's variables are written after the run, so changes the script made to them are part
  // of the comparison.
  lines += VariableLines(QStringLiteral("caller "), callers.Variables);
  for (const QString& line : monitor.lines) lines.append(QStringLiteral("monitor ") + line);
  lines += RecordedLines(fixture.service, fixture.layer);
  // Menus are named by fresh identifiers, different in every run.
  static const QRegularExpression kIdentifier(QStringLiteral("[0-9A-F]{30,}"));
  // Replacing in the joined text covers every section at once. Only unbroken runs of at least 30
  // uppercase hexadecimal digits become <id>, so a 17-digit number stays and is still compared.
  return lines.join(u'\n').replace(kIdentifier, QStringLiteral("<id>"));
}

}  // namespace

// The flag of the reference run is dropped; the outcome reports only whether the second run used
// the prepared road.
TRoadOutcome ComparePipelineRoads(const QString& script, QChar decimalSeparator) {
  bool referencePrepared = false, prepared = false;
  TRoadOutcome outcome;
  outcome.reference = PipelineRun(script, decimalSeparator, true, referencePrepared);
  outcome.program = PipelineRun(script, decimalSeparator, false, prepared);
  outcome.prepared = prepared;
  return outcome;
}

TRoadOutcome CompareRoads(const QString& script, QChar decimalSeparator,
                          const QStringList& functions) {
  // Braced initialisers are evaluated left to right, each on its own fixture. The third value is
  // needed because equal texts alone do not prove that the prepared road ran to its end.
  return {Run(script, decimalSeparator, functions, true),
          Run(script, decimalSeparator, functions, false),
          Prepared(script, decimalSeparator, functions)};
}

}  // namespace zr::interp::test
