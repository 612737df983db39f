// The interpreter: its state, its construction with a platform role, and its tear-down.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "script/interpreter/CodeModel.h"
#include "script/interpreter/CompilerHost.h"
#include "script/interpreter/ResultRecord.h"
#include "script/interpreter/RunState.h"
#include "script/interpreter/ShortString.h"

class QSqlQuery;

namespace zr::interp {

// The named runtime objects are held by pointer only: a change to the query wrapper, the menu
// model or their companions rebuilds their users, not every stage of the interpreter.
class ICommandLine;
class IMonitorView;
class IServiceObject;
class TUssdMenu;
class TZRSADOQuery;
class TZRSQLConnection;
struct TCSVFileZR;
struct TGridZR;
struct TInputField;
struct TTerminalUserSession;
struct TInputTiming;

namespace prepared {
class TCallLog;
}

// One instance per run. Construction takes the platform role from the
// executable's name, builds the state lists and the catalogue; destruction
// releases everything the instance owns, named objects newest first.
class TiCompiler final : public TRunState {
 public:
  TiCompiler();  // with the process's host
  explicit TiCompiler(const TCompilerHost& host);
  ~TiCompiler() override;
  TiCompiler(const TiCompiler&) = delete;
  TiCompiler& operator=(const TiCompiler&) = delete;

  // False for an instance built under an unknown executable name: it has no
  // code model, lists or catalogue, and a run must refuse it.
  bool PlatformKnown() const { return iMainExpression != nullptr; }
  const TCompilerHost& Host() const { return host_; }

  // Run support every stage uses: lets the user interface breathe (at most once per second, on
  // the desktop platforms); writes an exception text to the run's timing log when LOGS is set;
  // reports a text when DEBUG is set (station log in production or as a stand-alone engine,
  // message box otherwise).
  void RefreshClient();
  void WriteTimingLog(const QString& text);
  void ReportDebugText(const QString& text);

  // Tokeniser: the prepared text of a script into the main code's elements.
  TAllResultTypeExtended NormaliserExpression(const QString& ChaineCode);
  static bool ISOperator(QChar Charactere);
  static bool ISDigit(QChar Charactere);
  static bool ISLettre(QChar Charactere, bool ExcludeSpace);

  // Statement structure and verification. Indices are element positions; the index methods
  // answer -1 for "not found" and 0 while the run is aborted or exited.
  TAllResultTypeExtended VerifierExpression(TiCodeSource& CodeSource);
  int GetNbParentheseOuvertes(const TiCodeSource& CodeSource) const;
  int GetNbParentheseFermees(const TiCodeSource& CodeSource) const;
  int GetParentheseFermee(int IndexParentheseOuverte, TiCodeSource& CodeSource, bool Jump);
  int GetAlors(int IndexSi, TiCodeSource& CodeSource, bool Jump);
  int GetSinon(int IndexSi, TiCodeSource& CodeSource, bool Jump);
  int GetIFInstructionEnd(int IndexSi, TiCodeSource& CodeSource, bool Jump);
  int SkipElseInstructions(int IndexSi, TiCodeSource& CodeSource);
  void MarkJumpCode(TiCodeSource& CodeSource, bool Jump, int StartFrom);
  void AddPointVirgule(TiCodeSource& CodeSource);
  TAllResultTypeExtended GetNBInstructions(const TiCodeSource& CodeSource);
  void AssignSubCodeToMainCode(const TiCodeSource& CodeSource);
  void UpLoadConstructionMessages(const TiCodeSource& CodeSource);
  QString GetErrors(const TiCodeSource& CodeSource) const;
  void ExpressionReload(const TiCodeSource& CodeSource, int EntryIndex, int ExitIndex,
                        bool ShowJumps);

  // Variable binding (scope 1: the main code's variables, 2: the caller's code variables) and
  // access by scope and name.
  TAllResultTypeExtended AssignVariables(TiCodeSource& CodeSource, bool InitCheck);
  TAllResultTypeExtended GetLocalGlobalVariableValue(int VarScope, const QString& VarName);
  TAllResultTypeExtended SetLocalGlobalVariableValue(int VarScope, const QString& VarName,
                                                     const QString& VarValue);

  // Built-in dispatch: whether a built-in may run on this platform; the calls of a range
  // evaluated innermost first; one call, whose element becomes a constant holding the result;
  // the host's executor (without one, a call answers the executor's initial result).
  TAllResultTypeExtended CheckPlatform(const QString& FunctionName);
  // Whether SQL holds one of ListBoxSQLCommands (word and trailing blank, ASCII case ignored)
  // other than ExcludeThis; false on any failure. A plain substring test, no barrier.
  bool HasSQLCommand(const QString& SQL, const QString& ExcludeThis) const;
  void AssignExpressionFunctions(TiCodeSource& CodeSource, int EntryIndex, int ExitIndex,
                                 bool InForDebug);
  void AssignDirectParamFunction(int StartIndex, TiCodeSource& CodeSource, int StopIndex,
                                 bool InForDebug);
  TAllResultTypeExtended AssignFunctions(const QString& FunctionName,
                                         std::vector<TiExpressionRecord>& ParamList,
                                         bool InForDebug);

  // Expression arithmetic and logic, left to right without precedence. SousCalculs fills Value
  // (its type stays when the text does not convert); AddResults applies Operation to Result1
  // in place and empties Operation once applied; LogicalType "-1" is arithmetic mode.
  TAllResultTypeExtended& SousCalculs(int i, TiCodeSource& CodeSource,
                                      TAllResultTypeExtended& Value);
  void AddResults(TAllResultTypeExtended& Result1, const TAllResultTypeExtended& Result2,
                  QString& Operation, QStringView LogicalType);
  TAllResultTypeExtended GetSubResult(int StartIndex, TiCodeSource& CodeSource, int StopIndex,
                                      bool InForDebug);
  TAllResultTypeExtended GetLogicalResult(int EntryIndex, TiCodeSource& CodeSource, int ExitIndex,
                                          bool AssignFunctions);

  // Statement evaluator: a code cut into statements run in order (the last one's result), and
  // one statement.
  TAllResultTypeExtended GetFinalTotalResult(TiCodeSource& iCodeSource, bool ShowResult,
                                             bool InForDebug);
  TAllResultTypeExtended GetFinalResult(TiCodeSource& CodeSource, bool ShowResult, bool InForDebug);

  // Run pipeline: one script from its text to its typed result. Result is the caller's record,
  // initialised by the caller; the run writes the script's value and its outcome into it.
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

  // Asks a person for input: the desktop dialog or a terminal prompt and its wait. Only the
  // fields the answer decides are written into Result.
  void GetCoreInput(const QString& Header, const QString& Inputs, const QString& MenuSentLive,
                    int TimeOut, const QString& FieldsOptions,
                    const QString& FieldsOptionsSeperator,
                    const QString& FieldsValuesReturnSeperator,
                    const QString& FieldsPropertiesSeperator, TAllResultTypeExtended& Result);

  // Runs every script element by element (the reference the prepared road is tested against).
  bool ReferenceRoadOnly = false;
  // Main-code runs the prepared road took to their end (diagnostics and tests).
  int PreparedRoadRuns = 0;
  // While the reference road takes over a run the prepared road began: the calls already made,
  // answered from the log instead of running again.
  prepared::TCallLog* CallReplay = nullptr;
  bool Active = false;
  bool Busy = false;
  int SessionIndex = 0;

  // The catalogue and other name lists; absent (null) where the platform has none.
  TStringListPtr ListBoxFunctions;
  TStringListPtr ListBoxFunctionsPF;
  TStringListPtr ListBoxFunctionsJs;
  TStringListPtr ListBoxFunctionsPFChecked;
  TStringListPtr ListBoxRuntimeVARs;
  TStringListPtr ListBoxFunctionsParams;
  TStringListPtr ListBoxFunctionsResults;
  TStringListPtr ListBoxFunctionsDesc;
  TStringListPtr ListBoxFunctionsJsParams;
  TStringListPtr ListBoxFunctionsJsResults;
  TStringListPtr ListBoxFunctionsJsDesc;
  TStringListPtr ListBoxFunctionsParamsRegistered;
  TStringListPtr ListBoxFunctionsResultsRegistered;
  TStringListPtr ListBoxFunctionsDescRegistered;

  quint32 LastTickCount = 0;
  QString ValueStr;

  // Tear-down tracing (diagnostics and tests): called for every named object
  // released, with the group's count name and the entry's index.
  std::function<void(const QString& group, int index)> OnNamedObjectReleased;

 private:
  void Construct();
  void ApplyPlatformRole();
  void CreateStateLists();
  void ClearNamedObjects();
  void FreeStringLists();
  using TReport = std::function<void(const QString& label, const QString& message)>;
  void ReleaseNamedObjects();
  void ReleaseDatabaseGroups(const TReport& report);
  void ReleaseArrayGroups(const TReport& report);
  void ReleaseObjectGroups(const TReport& report);
  void ReleaseJSONGroup(const TReport& report);
  void ReportTearDownFailure(const QString& label, const QString& message);
  struct TRunClock;
  QString PrepareRunText(const QString& Expression, TRunClock& clock);
  void SupplySystemVariables(const QString& IntExternalParameter, TRunClock& clock);
  void SupplyRunVariable(const QString& Name, const QString& Value);
  void SupplySessionRow(TRunClock& clock);
  void LoadRegisteredFunctions();
  bool RunStages(const QString& prepared, TAllResultTypeExtended& local,
                 TAllResultTypeExtended& Result, TRunClock& clock);
  void ReportElementErrors(TAllResultTypeExtended& Result);
  void HandResultToInput(TAllResultTypeExtended& Result);
  void ReleaseInputRecord(IServiceObject& pooled, int index, const QString& result);
  void RollbackOpenTransaction();
  QString FirstNonEmptyVariable(const QString& Name) const;
  using TQueryParams = QList<QPair<QString, QVariant>>;
  bool LoadVariableRows(const QString& label, const QString& table,
                        const std::function<void(QStringList&, TQueryParams&)>& activeWhere,
                        QStringList& names, QStringList& values, QStringList& groups);
  QStringList SessionFamily(const TTerminalUserSession& session);
  bool TerminalInput(const QString& MenuSentLive, int TimeOut, TAllResultTypeExtended& Result);
  bool WaitForAnswer(int index, int timeOut, const TInputTiming& timing,
                     const TTerminalUserSession& s);
  void SendFirstPrompt(const QString& prompt);
  void DeliverPrompt(const QString& prompt);
  void FinishInput(int index, const QString& reference, bool answered,
                   TAllResultTypeExtended& Result);
  void InputLog(const QString& category, const QString& value);
  bool BindVariableElement(std::vector<TiExpressionRecord>& elements, std::size_t i, bool InitCheck,
                           TAllResultTypeExtended& result);

  TCompilerHost host_;
};

}  // namespace zr::interp
