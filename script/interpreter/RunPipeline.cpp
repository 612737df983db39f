// The run pipeline: one script from its text through preparing, the system variables and the
// four stages to its result, the hand-over to a waiting input, the rollback and the USSD jump.
#include <QDir>
#include <QFile>

#include "script/interpreter/Compiler.h"
#include "script/interpreter/MonitorView.h"
#include "script/interpreter/RunClock.h"
#include "script/interpreter/RuntimeServices.h"
#include "script/interpreter/ScriptPreparation.h"

namespace zr::interp {

namespace {

// On this platform PrepareRunText neither looks up nor names a cache entry.
bool IsClientPlatform(const QString& platform) {
  return platform == QLatin1StringView("PF_COUNTER_DESK");
}

// PF_HUBHOST takes its root from a text file in the current directory. When that file is missing,
// cannot be opened or yields no root, the runtime layer's root is used as on other platforms. An
// empty answer, as without a layer, makes the caller skip the cache lookup.
QString CacheRoot(const QString& platform, IRuntimeLayer* layer) {
  if (platform == QLatin1StringView("PF_HUBHOST")) {
    QFile env(QDir::current().filePath(QStringLiteral("ZRUssdServerEnv.txt")));
    if (env.exists() && env.open(QIODevice::ReadOnly)) {
      const QString root = HubHostCacheRoot(QString::fromUtf8(env.readAll()));
      if (!root.isEmpty()) {
        // The root is the operator's folder; the cache below it is private.
        QDir().mkpath(root);
        // The parent folder comes first in the list, ahead of the two folders inside it.
        for (const char* sub : {"Compiler", "Compiler/Optimised", "Compiler/Binary"})
          MakePrivateFolder(QDir(root).filePath(QString::fromLatin1(sub)));
        return root;
      }
    }
  }
  return layer ? layer->CompiletRoot() : QString();
}

}  // namespace

// Returns the prepared text either from the cache, keyed by the MD5 of the raw script, or by
// preparing it now. Any change to the script text changes the key, so an edited script does not
// meet its old entry.
QString TiCompiler::PrepareRunText(const QString& Expression, TRunClock& clock) {
  const bool simulation = ServerObjectLight->TerminalUserSession().IsSimulationSession == 1;
  const bool cached = !IsClientPlatform(ZRPlatform) && !simulation;
  TPreparedCacheEntry entry;
  if (cached) {
    QString error;
    // A failing lookup does not end the run: the exception becomes a debug message and the text is
    // prepared from the script below.
    try {
      const QString key = ServerObjectLight->Protocol().GetMD5String(Expression);
      const QString root = CacheRoot(ZRPlatform, host_.RuntimeLayer);
      if (!root.isEmpty()) entry = PreparedCacheLookup(root, key, &error);
    } catch (const std::exception& e) {
      error = QString::fromUtf8(e.what());
    }
    if (!error.isEmpty() && DEBUG)
      ServerObjectLight->WriteStationMessageSec(
          QStringLiteral("----Optimised Compliler : ") + error, kServerIpw, QString());
  }
  WriteTimingLog(QStringLiteral("Here 002 (") + clock.Start() + QStringLiteral(") : ") +
                 clock.Elapsed());
  if (!entry.Prepared.isEmpty()) return entry.Prepared;
  IServiceProtocol& protocol = ServerObjectLight->Protocol();
  const QString prepared = PrepareScriptText(Expression, [&protocol](const QString& text) {
    return protocol.ZRScriptCommentsFilter(text);
  });
  QString error;
  // DEBUG has to stay last in this condition. The save is part of the test, so with DEBUG in front
  // of it a run without debugging would no longer store its prepared text.
  if (entry.SaveAfter && !PreparedCacheSave(entry.FilePath, prepared, &error) && DEBUG)
    ServerObjectLight->WriteStationMessageSec(
        QStringLiteral("----Optimised Compliler Update : ") + error, kServerIpw, QString());
  return prepared;
}

// Takes one script through preparation, variables, stages and clean-up, in that order. The helpers
// read the run's state from members, so the members are set before the first helper is called.
// After an early return Result is exactly as the caller passed it.
void TiCompiler::ExecuteExpression(const QString& Expression, TiCodeSource& CodeVariables,
                                   IServiceObject* ServerObjectLight,
                                   IMonitorView* iExpressionMonitor,
                                   IMonitorView* iExpressionVarMonitor,
                                   IMonitorView* iExpressionErrorsMonitor, bool InSubRoutine,
                                   const QString& IntExternalParameter, IMonitorView* MemoLogs,
                                   TAllResultTypeExtended& Result) {
  if (Aborted || Expression.isEmpty() || !ServerObjectLight || !iMainExpression) return;
  TRunClock clock;
  RefreshClient();
  // A run without an ID is named after its start tick: tick 81234 gives ExeID-Auto81234.
  if (ExecutionID.isEmpty()) ExecutionID = QStringLiteral("ExeID-Auto") + clock.Start();
  // The parameters hide members of the same name, hence the explicit this. Unqualified names
  // further down mean the parameters, while the other methods see these copies.
  this->ServerObjectLight = ServerObjectLight;
  this->InSubRoutine = InSubRoutine;
  this->CodeVariables = &CodeVariables;
  try {
    ServerObjectLight->CompilerObjectsCreate();
    // Noted before the script can open a transaction of its own; RollbackOpenTransaction relies on
    // it to leave the caller's transaction open.
    if (ServerObjectLight->HasDataBase()) InheritedTransaction = ServerObjectLight->InTransaction();
  } catch (...) {
    // A service object that cannot prepare leaves the run to fail where it needs it.
  }
  WriteTimingLog(QStringLiteral("Here 0 (") + clock.Start() + QStringLiteral(") : ") +
                 clock.Elapsed());
  const QString prepared = PrepareRunText(Expression, clock);
  if (prepared.isEmpty()) return;
  if (ExecutionID == QLatin1StringView("Debug")) {
    if (host_.ShowMessage) host_.ShowMessage(prepared);
  }
  WriteTimingLog(QStringLiteral("Here 01 (") + clock.Start() + QStringLiteral(") : ") +
                 clock.Elapsed());
  // Both calls come before RunStages, so the stages find the system variables and the registered
  // functions already in place.
  SupplySystemVariables(IntExternalParameter, clock);
  LoadRegisteredFunctions();
  // A null monitor argument keeps the monitor the run already has, so all the later code tests the
  // members and not the parameters.
  if (iExpressionMonitor) this->iExpressionMonitor = iExpressionMonitor;
  if (iExpressionVarMonitor) this->iExpressionVarMonitor = iExpressionVarMonitor;
  if (iExpressionErrorsMonitor) this->iExpressionErrorsMonitor = iExpressionErrorsMonitor;
  if (MemoLogs) this->MemoLogs = MemoLogs;
  WriteTimingLog(QStringLiteral("Here (") + clock.Start() + QStringLiteral(") 40 : ") +
                 clock.Elapsed());
  if (ListBoxRuntimeVARs) {
    ListBoxRuntimeVARs->clear();
    // OriginVariable 1 is the mark SupplyRunVariable puts on the variables it adds.
    for (const TiVariableRecord& v : CodeVariables.Variables)
      if (v.OriginVariable == 1) ListBoxRuntimeVARs->append(v.Nom);
  }
  WriteTimingLog(QStringLiteral("Here (") + clock.Start() + QStringLiteral(") 401 : ") +
                 clock.Elapsed());

  // Two records are kept apart: local carries the outcome of the checking stages, Result the value
  // of the script.
  TAllResultTypeExtended local;
  const bool staged = RunStages(prepared, local, Result, clock);
  if (!staged && this->iExpressionErrorsMonitor) {
    this->iExpressionErrorsMonitor->AddLine(local.Comment);
    this->iExpressionErrorsMonitor->AddLine(local.Errors);
  }
  // Whatever the evaluation left in these two fields is dropped. From here on ResultInteger5 is 0,
  // -1 once an input was found to take the result, or -2 for a USSD jump in production.
  Result.Errors.clear();
  Result.ResultInteger5 = 0;
  if (!staged) {
    // The caller learns of the failure also without an errors monitor.
    Result.ResultBoolean1 = false;
    Result.Errors = local.Errors.isEmpty() ? local.Comment : local.Errors;
  }
  ResetAllResultTypeExtended(local);
  // Element errors are reported before the hand-over. If a RESULT variable exists,
  // HandResultToInput then sets ResultBoolean and ResultString anew, while the text in Errors
  // remains.
  ReportElementErrors(Result);
  HandResultToInput(Result);
  RollbackOpenTransaction();
  // The jump is for main runs whose result did not go to a waiting input. In production a
  // GOTOUSSDCODE of *123# gives ResultInteger5 -2 and ResultString *123#; outside production only
  // ResultBoolean is set.
  if (!InSubRoutine && Result.ResultInteger5 != -1) {
    const QString code = FirstNonEmptyVariable(QStringLiteral("GOTOUSSDCODE"));
    if (!code.isEmpty()) {
      Result.ResultBoolean = true;
      if (InProduction) {
        Result.ResultInteger5 = -2;
        Result.ResultString = code;
      }
    }
  }
  WriteTimingLog(QStringLiteral("Here (") + clock.Start() + QStringLiteral(") 7 : ") +
                 clock.Elapsed());
}

// Each of the first three stages overwrites local and must leave ResultBoolean1 true for the next
// to start; on false, local keeps that stage's Comment and Errors for ExecuteExpression to report.
// The fourth stage writes to Result, and its outcome does not change the return value.
bool TiCompiler::RunStages(const QString& prepared, TAllResultTypeExtended& local,
                           TAllResultTypeExtended& Result, TRunClock& clock) {
  const QString start = clock.Start();
  local = NormaliserExpression(prepared);
  if (!local.ResultBoolean1) return false;
  WriteTimingLog(QStringLiteral("NormaliserExpression (") + start + QStringLiteral(") (lines=") +
                 QString::number(prepared.size()) + QStringLiteral(") (Expressions=") +
                 QString::number(iMainExpression->Expression.size()) + QStringLiteral(") 41 : ") +
                 clock.Elapsed() + QStringLiteral(", Result ") + local.ResultString);
  local = AssignVariables(*iMainExpression, true);
  if (!local.ResultBoolean1) return false;
  WriteTimingLog(QStringLiteral("AssignVariables (") + start + QStringLiteral(") 42 : ") +
                 clock.Elapsed() + QStringLiteral(", Result=") + local.ResultString);
  local = VerifierExpression(*iMainExpression);
  if (!local.ResultBoolean1) return false;
  WriteTimingLog(QStringLiteral("VerifierExpression (") + start + QStringLiteral(") 5 : ") +
                 clock.Elapsed() + QStringLiteral(", Result=") + local.ResultString);
  // When the evaluation throws, the assignment does not take place and Result keeps its earlier
  // content. The run still counts as staged, so the hand-over and the rollback follow as usual.
  try {
    Result = GetFinalTotalResult(*iMainExpression, false, false);
  } catch (const std::exception& e) {
    if ((InProduction || StandAloneEngineType > 0) && DEBUG)
      ServerObjectLight->WriteStationMessageSec(
          QStringLiteral("Compiler GetFinalTotalResult: ") + QString::fromUtf8(e.what()),
          kServerIpw, QString());
  }
  WriteTimingLog(QStringLiteral("GetFinalTotalResult (") + start + QStringLiteral(") 6 : ") +
                 clock.Elapsed() + QStringLiteral(", Result=") + Result.ResultString);
  if (!Silent) ExpressionReload(*iMainExpression, 0, -1, true);
  return true;
}

// Works only with an errors monitor, which gets one line for each failing element; Result ends up
// with the line of the last one.
void TiCompiler::ReportElementErrors(TAllResultTypeExtended& Result) {
  if (!iExpressionErrorsMonitor) return;
  for (const TiExpressionRecord& e : iMainExpression->Expression) {
    if (e.Error.isEmpty()) continue;
    const QString line = QStringLiteral("[L=") + QString::number(e.EditorLine) +
                         QStringLiteral(",C=") + QString::number(e.EditorCol) + u']' + e.Error;
    iExpressionErrorsMonitor->AddLine(line);
    Result.Errors = Result.Comment + QStringLiteral("\r\n") + line;
    Result.ResultBoolean = false;
    Result.ResultString.clear();
  }
}

// Several records may bear the same name, so an empty one is passed over and the search goes on.
// The comparison is case-sensitive; an empty answer means no such variable or none with a value.
QString TiCompiler::FirstNonEmptyVariable(const QString& Name) const {
  for (const TiVariableRecord& v : iMainExpression->Variables)
    if (v.Nom == Name && !v.Valeur.isEmpty()) return v.Valeur;
  return {};
}

// Ends a transaction the script left open. Nothing happens when the transaction was already open
// at the start of the run, or when the script has closed its own.
void TiCompiler::RollbackOpenTransaction() {
  if (InheritedTransaction || !ServerObjectLight) return;
  try {
    if (!ServerObjectLight->HasDataBase() || !ServerObjectLight->InTransaction()) return;
    const int tag = ServerObjectLight->DataBaseTag();
    // A connection with a nonzero tag is rolled back by that tag, the others through the call
    // without one.
    if (tag != 0)
      ServerObjectLight->DataBaseRollbackTranZR(tag);
    else
      ServerObjectLight->DataBaseRollbackTranZR2();
  } catch (...) {
    // The connection's owner sees a broken connection on its next use.
  }
}

}  // namespace zr::interp
