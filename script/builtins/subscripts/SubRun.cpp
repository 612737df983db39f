// The sub-run steps shared by the four built-ins and their workers.
#include "script/builtins/subscripts/SubRun.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/services/RunService.h"

namespace zr::builtins {

void BorrowSubObject(TBuiltinFrame& Frame, TRunState& Caller, TSubDatabase Database) {
  interp::IServiceObject& caller = ServiceObjectOf(Caller);
  // Kept in the frame before anything is borrowed, because EndSubRun hands objects back through
  // this layer and skips them without it.
  Frame.Layer = Caller.Host().RuntimeLayer;
  if (!Frame.Layer) throw interp::EZRException(QStringLiteral("No runtime layer for this run"));
  QString connection;
  QSqlDatabase* shared = nullptr;
  // With None the connection text stays empty, and the child's object is asked for without a
  // database.
  if (Database != TSubDatabase::None) {
    if (!caller.HasDataBase())
      throw interp::EZRException(QStringLiteral("No database connection for the sub routine"));
    connection = caller.ConnectionText();
  }
  if (Database == TSubDatabase::Shared) shared = caller.SharedDataBase();
  Frame.ServerObjectLightSub = Frame.Layer->ServerObjectLightGet(connection, shared, QString());
  Frame.ServerObjectLightSub->TerminalUserSessionCopy(caller.TerminalUserSession());
  interp::TTerminalUserSession& sub = Frame.ServerObjectLightSub->TerminalUserSession();
  // The session copy leaves the server address out; the child's own requests go there too.
  sub.ServerAdress = caller.TerminalUserSession().ServerAdress;
  // A caller that is itself a sub-run may carry consumer numbers in its session. They are cleared
  // here, so only CallerAsConsumer sets them for this child.
  sub.APIConsumerAccountID = sub.APIConsumerAppID = sub.APIConsumerFunctionID = 0;
}

void CopyCodeVariables(TBuiltinFrame& Frame, const TRunState& Caller, const QString& Parameters) {
  // Made before the early return, so the frame has a variable list, if an empty one, for the run
  // that dereferences it.
  Frame.CodeVariablesSub = std::make_unique<interp::TiCodeSource>();
  if (!Caller.CodeVariables || !Frame.ServerObjectLightSub) return;
  const interp::TTerminalUserSession& sub = Frame.ServerObjectLightSub->TerminalUserSession();
  const bool consumer = sub.APIConsumerAccountID != 0;
  const struct {
    const char16_t* name;
    QString value;
    bool applies;
  } replaced[] = {
      {u"EXTERNALFUNCTIONPARAMETERS", Parameters, true},
      {u"CURRENTCODEOWNERACCOUNTID", QString::number(sub.OwnerAccountID), true},
      {u"CURRENTAPPID", QString::number(sub.AppID), true},
      {u"CURRENTFUNCTIONID", QString::number(sub.APNEng), true},
      {u"APICONSUMERACCOUNTID", QString::number(sub.APIConsumerAccountID), consumer},
      {u"APICONSUMERAPPID", QString::number(sub.APIConsumerAppID), consumer},
      {u"APICONSUMERFUNCTIONID", QString::number(sub.APIConsumerFunctionID), consumer},
  };
  // Only variables the caller already has are copied or replaced; a missing system name is not
  // added. Names match in any case: with AppID 7, a variable spelled CurrentAppID keeps its
  // spelling and gets "7". Without a consumer the APICONSUMER variables keep the caller's values.
  for (const interp::TiVariableRecord& v : Caller.CodeVariables->Variables) {
    interp::TiVariableRecord copy{v.Nom, v.Valeur, v.TypeVariable, 0};
    Frame.ValueStr = v.Nom.toUpper();
    for (const auto& r : replaced)
      if (r.applies && Frame.ValueStr == QStringView(r.name)) copy.Valeur = r.value;
    Frame.CodeVariablesSub->Variables.push_back(copy);
  }
}

// Needs the child interpreter, its variables and the borrowed object in the frame. Of the child's
// result only the text is returned.
QString RunChildHere(TBuiltinFrame& Frame, TRunState& Caller, const QString& Text,
                     bool WithMonitors, interp::IMonitorView* MemoLogs) {
  TRunState& child = *Frame.iCompilerSub;
  TAllResultTypeExtended result;
  child.ExecuteExpression(Text, *Frame.CodeVariablesSub, Frame.ServerObjectLightSub,
                          WithMonitors ? Caller.iExpressionMonitor : nullptr,
                          WithMonitors ? Caller.iExpressionVarMonitor : nullptr,
                          WithMonitors ? Caller.iExpressionErrorsMonitor : nullptr, true, QString(),
                          MemoLogs, result);
  // Assigned, not added: a child ending at 3 leaves the caller at 3. The abort below is only ever
  // raised, so a child that ended normally does not clear an abort of the caller.
  Caller.InputsRequestCounter = child.InputsRequestCounter.load();
  if (child.Aborted) Caller.Aborted = true;
  return result.ResultString;
}

void RestoreInputReference(TBuiltinFrame& Frame, const QString& ConnectionText,
                           const interp::TTerminalUserSession& Session) {
  if (!Frame.Layer || ConnectionText.isEmpty()) return;
  // Stored in the frame rather than a local, so EndSubRun still hands it back when the statement
  // throws.
  Frame.ServerObjectLightInput = Frame.Layer->ServerObjectLightGet(ConnectionText, nullptr, {});
  Frame.ServerObjectLightInput->CompilerObjectsCreate();
  interp::TZRSADOQuery* query = Frame.ServerObjectLightInput->GeneralPurposeQuery(1);
  if (!query) return;
  query->Close();
  // The order and limit confine the update to one row: with NEng 4 and 9 for the session, only 9
  // changes.
  query->SQL = QStringList{QStringLiteral("UPDATE zrussdflow_inputs_references SET AppID=:AppID"),
                           QStringLiteral("WHERE SessionID=:SessionID"),
                           QStringLiteral("ORDER BY NEng DESC"), QStringLiteral("LIMIT 1")};
  query->SetParamValue(QStringLiteral("AppID"), QString::number(Session.AppID));
  query->SetParamValue(QStringLiteral("SessionID"), Session.SessionID);
  query->ExecSQL();
}

// Works on a half-filled frame, as after a failed Prepare, and may be called twice. The child goes
// before the objects, since it ran with one of them.
void EndSubRun(TBuiltinFrame& Frame) {
  try {
    Frame.CodeVariablesSub.reset();
  } catch (...) {
    // The child still goes.
  }
  try {
    Frame.iCompilerSub.reset();
  } catch (...) {
    // The objects still go back.
  }
  // Walks the addresses of the pointers so that each can be set to null, even when its hand-back
  // throws; a second call then finds nothing to return twice.
  for (interp::IServiceObject** object :
       {&Frame.ServerObjectLightSub, &Frame.ServerObjectLightInput}) {
    if (!*object || !Frame.Layer) continue;
    try {
      Frame.Layer->GarbageCollect(*object, 1, false);
    } catch (...) {
      // The next one still goes back.
    }
    *object = nullptr;
  }
}

}  // namespace zr::builtins
