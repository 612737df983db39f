// The editor's test run without widgets: what runs, under which session, through which runner.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "script/interpreter/TerminalUserSession.h"
#include "script/runtime/editor/EditorVariables.h"

namespace zr::interp {
class IMonitorView;
}

namespace zr::runtime::editor {

class TResultPages;

// Where a test run logs and shows its progress; any may be null.
struct TTestRunViews {
  interp::IMonitorView* expressions = nullptr;  // ListBoxExpression
  interp::IMonitorView* variables = nullptr;    // CheckListBoxVariables
  interp::IMonitorView* errors = nullptr;       // CheckListBoxConstruction
  interp::IMonitorView* logs = nullptr;         // MemoLogs
};

struct TTestRunRequest {
  QString code;
  std::vector<TCodeVariable> variables;
  interp::TTerminalUserSession session;
  QString executionID;
  TTestRunViews views;
};

// The seam to the interpreter's run pipeline (ExecuteExpression): one run, its ResultString back.
// It may throw; the test run swallows what it throws.
class IEditorRunner {
 public:
  virtual ~IEditorRunner() = default;
  virtual QString Run(const TTestRunRequest& request) = 0;
};

// The session every test run uses: the platform's own account on the simulation server, whatever
// account is signed in (the user's real password never goes into test requests).
struct TTestRunIdentity {
  qint64 platformAccountID = 9;  // the runtime layer's ZRHO
  QString simulationHost;
  QString simulationPassword;  // secret: never logged
  int simulationPort = 82;

  // Deployment values "SimulationHost" and "SimulationPassword".
  static TTestRunIdentity FromSettings();
};

// One blank or nothing does not run; two blanks do.
bool ShouldRun(const QString& code);
QString MakeExecutionID(quint32 tickCount);
interp::TTerminalUserSession TestRunSession(const TTestRunIdentity& identity);

// The steps of "Execute": frees the previous run's result tabs, builds the code source from the
// variable lists and runs. Returns the run's result text, or none when the code does not run.
// An exception of the runner gives an empty result.
std::optional<QString> ExecuteTestRun(const QString& code, const TVariableValues& values,
                                      const TTestRunIdentity& identity, quint32 tickCount,
                                      TResultPages& pages, IEditorRunner& runner,
                                      const TTestRunViews& views, QString& executionID);

}  // namespace zr::runtime::editor
