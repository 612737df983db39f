// What a built-in sees of the run it is called in: the run's role and course, its session, the
// named objects its script made, its monitors, the catalogue lists a built-in consults, and the
// few interpreter services a built-in asks for. The interpreter's class derives from it; the
// evaluator, the prepared road, the parser and the catalogue's other lists stay private.
#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <vector>

#include "script/interpreter/CodeModel.h"
#include "script/interpreter/CompilerHost.h"
#include "script/interpreter/ResultRecord.h"
#include "script/interpreter/ShortString.h"

class QSqlQuery;

namespace zr::interp {

class ICommandLine;
class IUserInput;
class IMonitorView;
class IServiceObject;
class TUssdMenu;
class TZRSADOQuery;
class TZRSQLConnection;
struct TCSVFileZR;
struct TGridZR;
struct TInputField;

using TStringListPtr = std::unique_ptr<QStringList>;

// The system tick count in milliseconds (wraps like a 32-bit counter).
quint32 TickCount();

// What the run is and where it runs: set when it starts, read by built-ins.
struct TRunRole {
  bool IsServerScript = false;
  bool IsThreadedScript = false;
  bool InProduction = false;
  bool InSubRoutine = false;
  bool Silent = true;
  bool DatabaseEnabled = false;
  bool InDevelopment = false;
  bool CanCode = false;
  QString ZRPlatform;
  QString ZRPlatform1;
  int StandAloneEngineType = 0;  // 0 keeps the user interface responsive during a run
  QString ExecutionID;
  bool DisplayInputs = false;
  bool DEBUG = false;
  bool LOGS = false;
};

// The run's course: its end flags and what sub-runs write back while it goes on.
struct TRunCourse {
  // Set from other threads too (the session destroyer, an ended input wait).
  std::atomic<bool> Aborted{false};
  bool Exited = false;
  // Written back by threaded sub-runs while the run goes on.
  std::atomic<int> InputsRequestCounter{0};
};

// The session the run serves: its service object, the caller's variables, the session and
// application variables, the console prompt.
struct TRunSession {
  TRunSession();
  ~TRunSession();
  TRunSession(const TRunSession&) = delete;
  TRunSession& operator=(const TRunSession&) = delete;
  IServiceObject* ServerObjectLight = nullptr;  // lent to the run, not owned
  TiCodeSource* CodeVariables = nullptr;        // the caller's, not owned
  TStringListPtr SessionVariablesNames;
  TStringListPtr SessionVariablesValues;
  TStringListPtr SessionVariablesGroups;
  TStringListPtr SessionAppVariablesNames;
  TStringListPtr SessionAppVariablesValues;
  TStringListPtr SessionAppVariablesGroups;
  std::unique_ptr<ICommandLine> CommandLinePrompt;
};

// Named runtime objects a script makes: a count and parallel arrays per group; entry i of every
// array of a group belongs to the same object.
struct TRunObjects {
  TRunObjects();
  ~TRunObjects();
  TRunObjects(const TRunObjects&) = delete;
  TRunObjects& operator=(const TRunObjects&) = delete;
  int NBSQLDatabaseProd = 0;
  std::vector<TShortName> SQLDatabaseName;
  std::vector<std::unique_ptr<TZRSQLConnection>> SQLDatabase;
  int NBSQLQueriesProd = 0;
  std::vector<TShortName> SQLQueryName;
  std::vector<std::unique_ptr<TZRSADOQuery>> SQLQuery;
  int NBSQLQueriesProd1 = 0;
  std::vector<TShortName> SQLQueryName1;
  std::vector<std::unique_ptr<TZRSADOQuery>> SQLQuery1;
  int NBSQLQueriesProdFDO = 0;
  std::vector<TShortName> SQLQueryNameFDO;
  std::vector<std::unique_ptr<QSqlQuery>> SQLQueryFDO;
  int NBArrays = 0;
  std::vector<TShortName> ArraysNames;
  std::vector<TStringListPtr> ArraysObjects;
  std::vector<TStringListPtr> ArraysObjects2D;
  std::vector<TStringListPtr> ArraysObjects3D;
  int NBMenus = 0;
  std::vector<TShortName> MenusNames;
  std::vector<std::unique_ptr<TUssdMenu>> MenuObjects;
  int NBJSONs = 0;
  std::vector<TShortName> JSONsNames;
  std::vector<TStringListPtr> JSONsObjectsItems;
  std::vector<TStringListPtr> JSONsObjectsValues;
  int NBInputFields = 0;
  std::vector<std::unique_ptr<TInputField>> InputFieldsObjects;
  int NBGrids = 0;
  std::vector<std::unique_ptr<TGridZR>> Grids;
  int NBCSVFiles = 0;
  std::vector<std::unique_ptr<TCSVFileZR>> CSVFiles;
  int NBDataBaseExternal = 0;
  std::vector<std::unique_ptr<TZRSQLConnection>> DataBaseExternal;
  int NBArraysGrids = 0;
  std::vector<TShortName> ArraysGridsNames;
  std::vector<int> NBArraysGridsColumns;
  std::vector<std::vector<TStringListPtr>> ArraysGridsObjects;  // per grid, one list per column

  // The caller's open transaction a sub-run works in.
  bool InheritedTransaction = false;
  TZRSQLConnection* SQLDatabaseInherited = nullptr;  // the caller's, not owned
  QString SQLDatabaseInheritedName;
};

// Where the run shows its elements, variables, errors and log lines; none owned.
struct TRunMonitors {
  IMonitorView* iExpressionMonitor = nullptr;
  IMonitorView* iExpressionVarMonitor = nullptr;
  IMonitorView* iExpressionErrorsMonitor = nullptr;
  IMonitorView* MemoLogs = nullptr;
};

// The catalogue lists built-ins consult; absent (null) where the platform has none.
struct TRunCatalogue {
  TStringListPtr ListBoxSQLCommands;
  TStringListPtr ListBoxFunctionsNamesRegistered;
  TStringListPtr ListBoxFunctionsScriptsRegistered;
};

class TiCompiler;
class TRunState;
using TRunPtr = std::unique_ptr<TRunState>;

// The run as built-ins see it. Its services are answered by the interpreter.
class TRunState : public TRunRole,
                  public TRunCourse,
                  public TRunSession,
                  public TRunObjects,
                  public TRunMonitors,
                  public TRunCatalogue {
 public:
  virtual ~TRunState();
  TRunState(const TRunState&) = delete;
  TRunState& operator=(const TRunState&) = delete;

  // A new run on Host, for a sub-script or a registered function.
  static TRunPtr Make(const TCompilerHost& Host);

  const TCompilerHost& Host() const;
  // The main code, null before the run's text is read.
  std::unique_ptr<TiCodeSource> iMainExpression;
  // First run of a chain of sub-scripts, null for the first itself.
  TRunState* CompilerRoot = nullptr;

  // Lets the user interface breathe (at most once per second, on the desktop platforms).
  void RefreshClient();
  // Whether a built-in may run on this platform.
  TAllResultTypeExtended CheckPlatform(const QString& FunctionName);
  // Whether SQL holds one of ListBoxSQLCommands other than ExcludeThis; false on any failure.
  bool HasSQLCommand(const QString& SQL, const QString& ExcludeThis) const;

  // One script from its text to its typed result, written into Result.
  void ExecuteExpression(const QString& Expression, TiCodeSource& CodeVariables,
                         IServiceObject* ServerObjectLight, IMonitorView* iExpressionMonitor,
                         IMonitorView* iExpressionVarMonitor,
                         IMonitorView* iExpressionErrorsMonitor, bool InSubRoutine,
                         const QString& IntExternalParameter, IMonitorView* MemoLogs,
                         TAllResultTypeExtended& Result);

  // Session and application variables: loaded from the platform's tables, removed in memory.
  bool SessionVariableSynchronise(bool Refresh);
  bool SessionAppVariableSynchronise(bool Refresh);
  bool SessionObjectDel(const QString& Name, const QString& GroupID);
  int SessionObjectDelGroup(const QString& GroupID);

  // Asks a person for input; only the fields the answer decides are written into Result.
  void GetCoreInput(const QString& Header, const QString& Inputs, const QString& MenuSentLive,
                    int TimeOut, const QString& FieldsOptions,
                    const QString& FieldsOptionsSeperator,
                    const QString& FieldsValuesReturnSeperator,
                    const QString& FieldsPropertiesSeperator, TAllResultTypeExtended& Result);
  // The desktop dialog's answer for this run (see IUserInput::GetInput).
  QString DialogInput(IUserInput& Dialog, const QString& Header, const QString& Inputs, int TimeOut,
                      const QString& FieldsOptions, const QString& FieldsOptionsSeperator,
                      const QString& FieldsValuesReturnSeperator,
                      const QString& FieldsPropertiesSeperator);

 private:
  friend class TiCompiler;  // the only run there is
  TRunState();
};

// The run state of the interpreter the executor's interface hands over.
TRunState& RunStateOf(TiCompiler& Compiler);

}  // namespace zr::interp
