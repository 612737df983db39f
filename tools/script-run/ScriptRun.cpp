// The command-line run: layer and frame as the program has them, the layer's service object (or
// the run's own until the layer lends one), comments removed and CR LF line ends as the pipeline
// delivers scripts, then tokenise, bind and evaluate.
#include "tools/script-run/ScriptRun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <memory>

#include "script/builtins/frame/BuiltinFrame.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/CompilerHost.h"
#include "script/interpreter/MonitorView.h"
#include "script/interpreter/PlatformRole.h"
#include "script/runtime/layer/MultipurposeLayer.h"
#include "script/startup/BuiltinFamilies.h"
#include "tools/script-run/RunServiceObject.h"

namespace zr::tools {
namespace {

class TLinesMonitor final : public interp::IMonitorView {
 public:
  void Clear() override { lines.clear(); }
  void AddLine(const QString& line) override { lines.append(line); }
  QStringList lines;
};

// Lines ended by CR LF, whatever the file had.
QString PipelineLineEnds(QString script) {
  script.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return script.replace(u'\n', QLatin1String("\r\n"));
}

// The layer with no start: no files, timers or role set-up of the program it would serve.
std::unique_ptr<runtime::TMultipurposeLayer> RunLayer() {
  runtime::TLayerEnvironment env;
  env.ExecutableName = QStringLiteral("zr-script-run");
  env.ShowMessage = [](const QString&) {};
  env.RequestTermination = [] {};
  return std::make_unique<runtime::TMultipurposeLayer>(std::move(env));
}

TScriptRunOutcome Collect(interp::TiCompiler& compiler, const interp::TAllResultTypeExtended& r) {
  TScriptRunOutcome outcome;
  outcome.ResultString = r.ResultString;
  outcome.ResultBoolean1 = r.ResultBoolean1;
  outcome.Errors = r.Errors;
  if (compiler.iMainExpression)
    for (const interp::TiVariableRecord& v : compiler.iMainExpression->Variables)
      outcome.Variables.append({v.Nom, v.Valeur});
  return outcome;
}

// The run's own error, then each failing element's monitor line, one a line.
QString JoinedErrors(const QString& runErrors, const QStringList& monitorLines) {
  QStringList lines;
  if (!runErrors.isEmpty()) lines.append(runErrors);
  for (const QString& line : monitorLines)
    if (!lines.contains(line)) lines.append(line);
  return lines.join(u'\n');
}

interp::TAllResultTypeExtended Run(interp::TiCompiler& compiler, const QString& script) {
  interp::TAllResultTypeExtended result = compiler.NormaliserExpression(script);
  if (!result.ResultBoolean1) return result;
  result = compiler.AssignVariables(*compiler.iMainExpression, true);
  if (!result.ResultBoolean1) return result;
  return compiler.GetFinalTotalResult(*compiler.iMainExpression, false, false);
}

}  // namespace

QString ExecutableForRole(const QString& Role) {
  static constexpr std::array<const char*, 7> kNames{
      "ZANDOREL.EXE",  "KIOSKAPP.EXE", "HUBHOST.EXE",  "CASHWORKER.EXE",
      "JOBWORKER.EXE", "CODEHOST.EXE", "SCRIPTBOX.EXE"};
  for (const char* name : kNames)
    if (interp::PlatformRoleFromExecutable(QString::fromLatin1(name)).ZRPlatform == Role)
      return QString::fromLatin1(name);
  return {};
}

TScriptRunOutcome RunScriptText(const QString& Script, const TScriptRunOptions& Options) {
  settings::SetRegional(Options.Formats);
  std::unique_ptr<runtime::TMultipurposeLayer> layer = RunLayer();
  interp::TCompilerHost host;
  host.RuntimeLayer = layer.get();
  builtins::UseBuiltinFrame(host);
  host.ExecutableName = ExecutableForRole(Options.Role);
  host.ShowMessage = [](const QString&) {};
  auto compiler = std::make_unique<interp::TiCompiler>(host);

  TRunServiceObject own;
  interp::IServiceObject* lent = layer->ServerObjectLightGet(Options.Database, nullptr, QString());
  interp::IServiceObject* service = lent ? lent : &own;
  TLinesMonitor monitor;
  compiler->ServerObjectLight = service;
  compiler->iExpressionErrorsMonitor = &monitor;

  const QString script = own.protocol.ZRScriptCommentsFilter(PipelineLineEnds(Script));
  TScriptRunOutcome outcome = Collect(*compiler, Run(*compiler, script));
  outcome.MonitorLines = monitor.lines;
  outcome.Errors = JoinedErrors(outcome.Errors, monitor.lines);
  compiler.reset();
  if (lent) layer->GarbageCollect(lent, 1, false);
  return outcome;
}

QByteArray OutcomeJson(const TScriptRunOutcome& Outcome) {
  QJsonObject variables;
  for (const auto& [name, value] : Outcome.Variables) variables.insert(name, value);
  QJsonObject json;
  json.insert(QStringLiteral("ResultString"), Outcome.ResultString);
  json.insert(QStringLiteral("ResultBoolean1"), Outcome.ResultBoolean1);
  json.insert(QStringLiteral("Errors"), Outcome.Errors);
  json.insert(QStringLiteral("variables"), variables);
  return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

}  // namespace zr::tools
