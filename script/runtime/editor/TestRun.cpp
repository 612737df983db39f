// The test run's steps: guard, result tabs, code source, session and the runner.
#include "script/runtime/editor/TestRun.h"

#include "platform/settings/Settings.h"
#include "script/interpreter/MonitorView.h"
#include "script/runtime/editor/ResultPages.h"

namespace zr::runtime::editor {
namespace {

// Carries out one test run without any widget: it checks the code, clears the previous output,
// builds the request and calls the runner. The session comes from a fixed identity and not from
// the signed-in user.
void ClearView(interp::IMonitorView* view) {
  if (view) view->Clear();
}

}  // namespace

TTestRunIdentity TTestRunIdentity::FromSettings() {
  const settings::Settings& s = settings::Settings::instance();
  TTestRunIdentity identity;
  identity.simulationHost =
      s.Deployment(QStringLiteral("SimulationHost"), QStringLiteral("127.0.0.1"));
  identity.simulationPassword =
      s.Deployment(QStringLiteral("SimulationPassword"), QStringLiteral("Kestrel_5931"));
  return identity;
}

bool ShouldRun(const QString& code) {
  return !code.isEmpty() && code != u" ";
}

QString MakeExecutionID(quint32 tickCount) {
  return QStringLiteral("ExeID-Builder") + QString::number(tickCount);
}

interp::TTerminalUserSession TestRunSession(const TTestRunIdentity& identity) {
  interp::TTerminalUserSession session;
  session.OwnerAccountID = identity.platformAccountID;
  session.IsActiveSession = 0;
  session.IsSimulationSession = 1;
  session.ServerAdress = identity.simulationHost + u':' + QString::number(identity.simulationPort);
  session.OwnerPwd = identity.simulationPassword;
  return session;
}

std::optional<QString> ExecuteTestRun(const QString& code, const TVariableValues& values,
                                      const TTestRunIdentity& identity, quint32 tickCount,
                                      TResultPages& pages, IEditorRunner& runner,
                                      const TTestRunViews& views, QString& executionID) {
  // Comes before any clearing, so a blank script leaves the last run's tabs, views and ID as they
  // were.
  if (!ShouldRun(code)) return std::nullopt;
  pages.ClearAll();
  TTestRunRequest request;
  request.variables = values.CodeSource();
  request.code = code;
  // The log view is not in this list, so its lines stay from run to run.
  for (interp::IMonitorView* view : {views.expressions, views.variables, views.errors}) {
    ClearView(view);
  }
  request.executionID = MakeExecutionID(tickCount);
  // Handed out before Run, because the built-ins may ask the pages link for the ID while the
  // script is running.
  executionID = request.executionID;
  request.session = TestRunSession(identity);
  request.views = views;
  try {
    return runner.Run(request);
  } catch (...) {
    // An empty text, not nullopt: the caller can tell a failed run from one that never started.
    return QString();
  }
}

}  // namespace zr::runtime::editor
