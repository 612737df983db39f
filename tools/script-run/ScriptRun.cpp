// The command-line run: the layer started as the program starts it (without files or timers) and
// made the process's, the frame, the layer's service object carrying the options' session, CR LF
// line ends as the pipeline receives scripts, then the run pipeline; the answers, screens and
// time-out around it.
#include "tools/script-run/ScriptRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <array>
#include <memory>

#include "script/builtins/frame/BuiltinFrame.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/CompilerHost.h"
#include "script/interpreter/MonitorView.h"
#include "script/interpreter/PlatformRole.h"
#include "script/payments/PaymentServices.h"
#include "script/runtime/layer/MultipurposeLayer.h"
#include "script/runtime/startup/LayerCurrent.h"
#include "script/startup/BuiltinFamilies.h"
#include "tools/script-run/RunAnswers.h"
#include "tools/script-run/RunDeadline.h"
#include "tools/script-run/RunPlatform.h"
#include "tools/script-run/TerminalStandIn.h"

namespace zr::tools {
namespace {

class TLinesMonitor final : public interp::IMonitorView {
 public:
  void Clear() override { lines.clear(); }
  void AddLine(const QString& line) override { lines.append(line); }
  QStringList lines;
};

// The process's interpreter host for the run (sub-scripts build theirs from it); then the old one.
class TScopedCompilerHost final {
 public:
  explicit TScopedCompilerHost(interp::TCompilerHost host) : previous_(interp::CompilerHost()) {
    interp::SetCompilerHost(std::move(host));
  }
  ~TScopedCompilerHost() { interp::SetCompilerHost(previous_); }
  TScopedCompilerHost(const TScopedCompilerHost&) = delete;
  TScopedCompilerHost& operator=(const TScopedCompilerHost&) = delete;

 private:
  interp::TCompilerHost previous_;
};

// Lines ended by CR LF, whatever the file had.
QString PipelineLineEnds(QString script) {
  script.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return script.replace(u'\n', QLatin1String("\r\n"));
}

// The layer of the role, with the process's deployment values and the run's platform address.
std::unique_ptr<runtime::TMultipurposeLayer> RunLayer(
    const TScriptRunOptions& options, const std::optional<TPlatformAddress>& platform) {
  runtime::TLayerEnvironment env = runtime::TLayerEnvironment::FromProcess();
  env.ExecutableName = ExecutableForRole(options.Role);
  env.ShowMessage = [](const QString&) {};
  env.RequestTermination = [] {};
  if (platform) {
    env.Protocol3Endpoints = {platform->Url};
    env.ScriptEndpointBase = platform->Url;
  }
  auto layer = std::make_unique<runtime::TMultipurposeLayer>(std::move(env));
  layer->StartInMemory();
  return layer;
}

interp::TTerminalUserSession RunSession(const TScriptRunOptions& options,
                                        const std::optional<TPlatformAddress>& platform,
                                        interp::IServiceObject& service,
                                        TTerminalStandIn& terminal) {
  interp::TTerminalUserSession s;
  s.AccountID = options.AccountID;
  s.UserID = options.UserID;
  s.OwnerAccountID = options.OwnerAccountID;
  s.OwnerPwd = options.Password;
  s.GUIType = options.GUIType;
  s.LanguageID = options.Language;
  if (platform) s.ServerAdress = platform->HostPort();
  if (options.LiveSession) {
    // An HTTP terminal: its prompts come back as the answers to its requests.
    s.IsActiveSession = 1;
    s.SessionID = service.Protocol().CreateGuidZR2();
    s.APIType = 1;
    s.HttpConnection = &terminal.Connection;
  }
  return s;
}

// A line of the pipeline's element report, "[L=7,C=1]text": the text without its position.
QString WithoutPosition(const QString& line) {
  static const QRegularExpression kPosition(QStringLiteral("^\\[L=\\d+,C=\\d+\\]"));
  return QString(line).remove(kPosition);
}

// Each text once, in order; the pipeline's own errors may hold several lines. An element's
// position-stamped copy of a line the monitor already holds adds nothing.
QString JoinedErrors(const QString& runErrors, const QStringList& monitorLines) {
  QStringList lines;
  const auto add = [&lines, &monitorLines](const QString& line) {
    if (line.trimmed().isEmpty() || lines.contains(line)) return;
    const QString bare = WithoutPosition(line);
    if (bare != line && monitorLines.contains(bare)) return;
    lines.append(line);
  };
  for (const QString& line :
       QString(runErrors).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n'))
    add(line);
  for (const QString& line : monitorLines) add(line);
  return lines.join(u'\n');
}

void AppendError(QString& errors, const QString& line) {
  errors += (errors.isEmpty() ? QString() : QStringLiteral("\n")) + line;
}

TScriptRunOutcome Collect(interp::TiCompiler& compiler, const interp::TAllResultTypeExtended& r,
                          const QStringList& monitorLines, bool production) {
  TScriptRunOutcome outcome;
  outcome.ResultString = r.ResultString;
  outcome.ResultBoolean1 = r.ResultBoolean1;
  outcome.MonitorLines = monitorLines;
  outcome.Errors = production ? r.Errors : JoinedErrors(r.Errors, monitorLines);
  if (compiler.iMainExpression)
    for (const interp::TiVariableRecord& v : compiler.iMainExpression->Variables)
      outcome.Variables.append({v.Nom, v.Valeur});
  return outcome;
}

// What is safe to read while the run may still be going: the screens.
TScriptRunOutcome StuckOutcome(const TScriptRunOptions& options, const TRunAnswers& answers) {
  TScriptRunOutcome outcome;
  outcome.Errors = TimedOutText(options.TimeoutSeconds);
  outcome.Screens = answers.Screens();
  outcome.TimedOut = true;
  return outcome;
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

QString TimedOutText(int Seconds) {
  return QStringLiteral("The run did not end within %1 seconds and was stopped.").arg(Seconds);
}

TScriptRunOutcome RunScriptText(const QString& Script, const TScriptRunOptions& Options) {
  settings::SetRegional(Options.Formats);
  payments::RegisterPaymentServices();
  const std::optional<TPlatformAddress> platform = ParsePlatformAddress(Options.Platform);
  const TScopedScriptServer scriptServer(platform);
  std::unique_ptr<runtime::TMultipurposeLayer> layer = RunLayer(Options, platform);
  runtime::MakeLayerCurrent(*layer);
  const bool databaseOpen =
      Options.Database.isEmpty() || layer->ConnectDatabaseZR(Options.Database);

  TRunAnswers answers(Options.Answers);
  TRunUserInput userInput(answers);
  const core::windows::TScopedDialogProvider dialogs(std::make_shared<TRunDialogProvider>(answers));
  TTerminalStandIn terminal(*layer, answers);
  interp::TCompilerHost host;
  host.RuntimeLayer = layer.get();
  builtins::UseBuiltinFrame(host);
  host.ExecutableName = ExecutableForRole(Options.Role);
  host.ShowMessage = [](const QString&) {};
  host.UserInput = &userInput;
  const TScopedCompilerHost processHost(host);
  auto compiler = std::make_unique<interp::TiCompiler>(host);
  if (Options.Production) compiler->InProduction = true;

  interp::IServiceObject* service =
      layer->ServerObjectLightGet(Options.Database, nullptr, QString());
  service->TerminalUserSession() = RunSession(Options, platform, *service, terminal);
  if (Options.AdjustSession) Options.AdjustSession(service->TerminalUserSession());
  TLinesMonitor monitor;
  interp::TiCodeSource code;
  interp::TAllResultTypeExtended result;
  bool timedOut = false;
  {
    interp::TiCompiler* running = compiler.get();
    TRunDeadline deadline(
        Options.TimeoutSeconds, [running] { running->Aborted = true; },
        [&Options, &answers] {
          if (Options.Stuck) Options.Stuck(StuckOutcome(Options, answers));
        });
    compiler->ExecuteExpression(PipelineLineEnds(Script), code, service, nullptr, nullptr, &monitor,
                                false, QString(), nullptr, result);
    timedOut = deadline.Passed();
  }
  TScriptRunOutcome outcome = Collect(*compiler, result, monitor.lines, Options.Production);
  if (!databaseOpen)
    AppendError(outcome.Errors, QStringLiteral("The database could not be opened."));
  // The run ends silently at an unanswered prompt; the terminal saw it time out.
  for (int prompt = terminal.TimedOutPrompts(); prompt > 0; --prompt)
    AppendError(outcome.Errors, QStringLiteral("0, TimeOut."));
  if (timedOut) AppendError(outcome.Errors, TimedOutText(Options.TimeoutSeconds));
  outcome.TimedOut = timedOut;
  outcome.Screens = answers.Screens();
  compiler.reset();
  layer->GarbageCollect(service, 1, false);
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
  json.insert(QStringLiteral("screens"), QJsonArray::fromStringList(Outcome.Screens));
  return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

}  // namespace zr::tools
