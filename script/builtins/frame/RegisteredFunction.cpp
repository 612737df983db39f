// Registered functions: look-up, the code by either road, the child run and the hand-backs.
#include "script/builtins/frame/RegisteredFunction.h"

#include <QStringList>
#include <memory>

#include "platform/settings/Settings.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/SubroutineReply.h"
#include "script/runtime/protocol/JsonHelpers.h"
#include "script/services/PlatformAccount.h"
#include "script/services/RunService.h"
#include "script/services/ScriptServiceRequest.h"

namespace zr::builtins {
namespace {

using interp::IServiceObject;
using interp::TTerminalUserSession;

// Children run on the caller's thread, so the nesting of one chain is counted per thread.
thread_local int tSubRoutineDepth = 0;

// Counts one running child for as long as the object lives, so the depth drops again when an
// exception unwinds the call. A copy would lower the count twice, hence no copying.
class TDepthScope final {
 public:
  TDepthScope() { ++tSubRoutineDepth; }
  ~TDepthScope() { --tSubRoutineDepth; }
  TDepthScope(const TDepthScope&) = delete;
  TDepthScope& operator=(const TDepthScope&) = delete;
};

// The setting is read on each call. Text that is no number, zero and negative values all fall back
// to 32, so a bad setting cannot switch the limit off or block every call.
int MaxDepth() {
  bool ok = false;
  const int depth = settings::Settings::instance()
                        .Deployment(QString::fromLatin1(kSubRoutineMaxDepth), QStringLiteral("32"))
                        .toInt(&ok);
  return ok && depth > 0 ? depth : 32;
}

// Messages are written only with DEBUG on, and then in production or under a stand-alone engine
// with a type above 0.
bool StationCondition(const TRunState& compiler) {
  return (compiler.InProduction || compiler.StandAloneEngineType > 0) && compiler.DEBUG;
}

void LogStation(TRunState& compiler, const QString& prefix, const QString& message) {
  if (StationCondition(compiler) && compiler.ServerObjectLight)
    compiler.ServerObjectLight->WriteStationMessage(prefix + message, QStringLiteral("Server ipw"),
                                                    QString());
}

// The failure form of this road: scripts see "0," plus the message as a string result, while
// Errors holds the bare message.
void Fail(TAllResultTypeExtended& result, const QString& message) {
  result.TypeResult = QStringLiteral("STRING");
  result.ResultString = QStringLiteral("0,") + message;
  result.Errors = message;
  result.ResultBoolean1 = false;
}

// The position also selects the script ID in the parallel list ListBoxFunctionsScriptsRegistered,
// so both lists must keep the same order. With duplicate names the first wins.
int RegisteredIndex(const TRunState& compiler, const QString& name) {
  if (!compiler.ListBoxFunctionsNamesRegistered) return -1;
  const QStringList& names = *compiler.ListBoxFunctionsNamesRegistered;
  for (qsizetype i = 0; i < names.size(); ++i)
    if (names.at(i).compare(name, Qt::CaseInsensitive) == 0) return int(i);
  return -1;
}

// What one call holds; every borrowed service object goes back, each release on its own.
struct TSubCall {
  // Caller and Result are references, so both must outlive this object. Sub and Input are only set
  // through Layer, so a non-null one implies that Layer is set too.
  TRunState& Caller;
  TAllResultTypeExtended& Result;
  interp::IRuntimeLayer* Layer = nullptr;
  IServiceObject* Sub = nullptr;
  IServiceObject* Input = nullptr;

  // Runs on every way out of CallRegisteredFunction, including refusals and failed fetches. An
  // exception leaving a destructor would end the process, so each release catches its own.
  ~TSubCall() {
    for (IServiceObject* object : {Sub, Input}) {
      if (!object) continue;
      try {
        Layer->GarbageCollect(object, 1, false);
      } catch (...) {
        // The next release still runs.
      }
    }
  }
  TTerminalUserSession& CallerSession() { return SessionOf(Caller); }
  TTerminalUserSession& SubSession() { return Sub->TerminalUserSession(); }
};

// A service object for the child acting for the caller's session, no API consumer yet.
void BorrowSub(TSubCall& call, const QString& connection) {
  // Layer is stored before anything is borrowed, because the destructor needs it to give Sub back.
  call.Layer = call.Caller.Host().RuntimeLayer;
  if (!call.Layer) throw interp::EZRException(QStringLiteral("No runtime layer for this run"));
  call.Sub = call.Layer->ServerObjectLightGet(connection, nullptr, QString());
  const TTerminalUserSession& caller = call.CallerSession();
  call.Sub->TerminalUserSessionCopy(caller);
  TTerminalUserSession& sub = call.SubSession();
  // The child's own script-service calls go to the caller's platform.
  sub.ServerAdress = caller.ServerAdress;
  // The session copy may carry the caller's own consumer, which must not pass for the child's.
  // Zero also means "no consumer" to CopyVariables.
  sub.APIConsumerAccountID = sub.APIConsumerAppID = sub.APIConsumerFunctionID = 0;
}

// The caller's owner, application and function become the child's consumer. It reads only the
// caller's session, so it can run before or after the child's own owner is set.
void NameCallerAsConsumer(TSubCall& call) {
  const TTerminalUserSession& caller = call.CallerSession();
  TTerminalUserSession& sub = call.SubSession();
  sub.APIConsumerAccountID = caller.OwnerAccountID;
  sub.APIConsumerAppID = caller.AppID;
  sub.APIConsumerFunctionID = caller.APNEng;
}

// Service road; false when the call ends here (a failure or a "-1" refusal).
bool FetchByService(TSubCall& call, const QString& scriptID, const QString& parameters) {
  // Borrowed before the request, because the reply's header is written into the child's session.
  // The connection text is empty on this road, as the code does not come from a database here.
  BorrowSub(call, QString());
  const QString user = QString::number(call.CallerSession().UserID);
  if (!PostScriptService(call.Caller,
                         {QStringLiteral("/ZR/BUSINESS/COMPILER/SUBROUTINE/CODE"),
                          QStringLiteral("&UserID=") + user, scriptID + u'&' + parameters, true},
                         call.Result)) {
    call.Result.ResultBoolean1 = false;
    return false;
  }
  // A reply that cannot be read ends the call here with the failure form, without the station
  // message that Prepare writes for other exceptions.
  try {
    const TSubroutineReply reply = ReadSubroutineReply(call.Result.ResultString);
    // ResultString carries the code from the fetch to RunChild, which later replaces it with the
    // child's result.
    call.Result.ResultString = reply.Code;
    // Without a header the child keeps the caller's owner and function, and its consumer fields
    // stay zero.
    if (reply.HasHeader) {
      NameCallerAsConsumer(call);
      call.SubSession().OwnerAccountID = HonouredOwner(call.Caller, reply.OwnerAccountID);
      call.SubSession().APNEng = reply.FunctionID;
    }
  } catch (...) {
    Fail(call.Result, CurrentException().Message);
    return false;
  }
  // Only the start of the text is tested. The refusal stays in ResultString for the script to
  // read, and Errors is not set.
  if (!call.Result.ResultString.startsWith(QStringLiteral("-1"))) return true;
  call.Result.ResultBoolean = false;
  return false;
}

// Database road; false when the call ends with a refusal.
bool FetchFromDatabase(TSubCall& call, const QString& scriptID) {
  // The child's service object gets the caller's own connection text, so both work on the same
  // database.
  BorrowSub(call, ServiceObjectOf(call.Caller).ConnectionText());
  interp::TZRSADOQuery& query = GeneralQuery(call.Caller);
  const QStringList lines{
      QStringLiteral("SELECT NEng, AccountID, StaticText, ExposedAsAPI, FolderID FROM "
                     "zrussdaccesspoints"),
      QStringLiteral("WHERE NEng IN (:ScriptID)"), QStringLiteral("LIMIT 1")};
  TAllResultTypeExtended& result = call.Result;
  // Refusals on this road are ordinary results: "0," and a reason in ResultString with
  // ResultBoolean false, while Errors stays untouched.
  if (OpenLines(query, lines, {{QStringLiteral("ScriptID"), scriptID}}) == 0) {
    result.ResultString = QStringLiteral("0, Sub Routine not found.");
    result.ResultBoolean = false;
    return false;
  }
  const qint64 owner = query.FieldByNameInt64(QStringLiteral("AccountID"));
  // An account may call its own functions whether exposed or not; the "0" mark refuses only
  // callers from other accounts.
  if (owner != call.CallerSession().OwnerAccountID &&
      query.FieldByName(QStringLiteral("ExposedAsAPI")) == QLatin1StringView("0")) {
    result.ResultString = QStringLiteral("0, Sub Routine not exposed as API.");
    result.ResultBoolean = false;
    return false;
  }
  // The child's session now names the called function and its folder, which CopyVariables then
  // hands to the script as CURRENTFUNCTIONID and CURRENTAPPID.
  TTerminalUserSession& sub = call.SubSession();
  sub.AppID = query.FieldByNameInt64(QStringLiteral("FolderID"));
  sub.APNEng = query.FieldByNameInt64(QStringLiteral("NEng"));
  result.ResultString = query.FieldByName(QStringLiteral("StaticText"));
  result.ResultBoolean = true;
  // On this road the consumer is named for each accepted call, even when caller and owner are the
  // same account.
  NameCallerAsConsumer(call);
  sub.OwnerAccountID = owner;
  return true;
}

// The caller run's variables, with the ones that tell the child who owns and who calls it.
void CopyVariables(TSubCall& call, const QString& parameters, interp::TiCodeSource& into) {
  // Must run after the fetch, since it reads the owner, application and consumer that the fetch
  // put into the child's session. A caller without variables gives the child an empty set.
  if (!call.Caller.CodeVariables) return;
  const TTerminalUserSession& sub = call.SubSession();
  const bool consumer = sub.APIConsumerAccountID != 0;
  for (const interp::TiVariableRecord& v : call.Caller.CodeVariables->Variables) {
    // A fresh record per variable, so the new values below never reach the caller's own variables.
    interp::TiVariableRecord copy{v.Nom, v.Valeur, v.TypeVariable, 0};
    const QString name = v.Nom.toUpper();
    // Only variables the caller already has are given new values, matched without regard to case;
    // none is added when missing.
    if (name == u"EXTERNALFUNCTIONPARAMETERS") copy.Valeur = parameters;
    if (name == u"CURRENTCODEOWNERACCOUNTID") copy.Valeur = QString::number(sub.OwnerAccountID);
    if (name == u"CURRENTAPPID") copy.Valeur = QString::number(sub.AppID);
    if (name == u"CURRENTFUNCTIONID") copy.Valeur = QString::number(sub.APNEng);
    // Without a consumer, these three keep the values they have in the caller's run.
    if (consumer && name == u"APICONSUMERACCOUNTID")
      copy.Valeur = QString::number(sub.APIConsumerAccountID);
    if (consumer && name == u"APICONSUMERAPPID")
      copy.Valeur = QString::number(sub.APIConsumerAppID);
    if (consumer && name == u"APICONSUMERFUNCTIONID")
      copy.Valeur = QString::number(sub.APIConsumerFunctionID);
    into.Variables.push_back(copy);
  }
}

void RunChild(TSubCall& call, interp::TiCodeSource& variables) {
  TRunState& caller = call.Caller;
  const std::unique_ptr<TRunState> child = MakeChildCompiler(caller);
  // The child writes into a result of its own, because the code it runs is read from the caller's
  // ResultString. Only the result text is handed back below; the child's Errors and flags are
  // dropped.
  TAllResultTypeExtended childResult;
  child->ExecuteExpression(call.Result.ResultString, variables, call.Sub, caller.iExpressionMonitor,
                           caller.iExpressionVarMonitor, caller.iExpressionErrorsMonitor, true,
                           QString(), nullptr, childResult);
  call.Result.ResultString = childResult.ResultString;
  // MakeChildCompiler started the child from the caller's counter, so handing it back lets the
  // caller count on from where the child stopped.
  caller.InputsRequestCounter = child->InputsRequestCounter.load();
}

// The session's latest input reference names the caller's application again.
void UpdateInputReference(TSubCall& call) {
  // A second service object, separate from the child's, with the caller's connection text. Storing
  // it in the call lets the destructor give it back.
  call.Input = call.Layer->ServerObjectLightGet(ServiceObjectOf(call.Caller).ConnectionText(),
                                                nullptr, QString());
  call.Input->CompilerObjectsCreate();
  interp::TZRSADOQuery* query = call.Input->GeneralPurposeQuery(1);
  if (!query) return;
  const TTerminalUserSession& caller = call.CallerSession();
  query->Close();
  // The descending order with LIMIT 1 changes just the session's row with the highest NEng;
  // without them every input reference of the session would be rewritten.
  query->SQL = QStringList{QStringLiteral("UPDATE zrussdflow_inputs_references SET AppID=:AppID"),
                           QStringLiteral("WHERE SessionID=:SessionID"),
                           QStringLiteral("ORDER BY NEng DESC"), QStringLiteral("LIMIT 1")};
  query->SetParamValue(QStringLiteral("AppID"), QString::number(caller.AppID));
  query->SetParamValue(QStringLiteral("SessionID"), caller.SessionID);
  query->ExecSQL();
}

// Fetches the code and builds the child's variables; false when the call has ended.
bool Prepare(TSubCall& call, const QString& scriptID, const std::vector<TiExpressionRecord>& args,
             interp::TiCodeSource& variables) {
  try {
    const QString parameters = RegisteredParametersText(args);
    // Checked before anything is borrowed or fetched. With a limit of 32 the outermost call sees 0
    // and the 32nd nested call sees 31, so the 33rd is refused. This stops a function that calls
    // itself without end.
    if (tSubRoutineDepth >= MaxDepth())
      throw interp::EZRException(QStringLiteral("Sub Routine nesting deeper than ") +
                                 QString::number(MaxDepth()));
    // Only production reads the code from the database; a run under a stand-alone engine asks the
    // service.
    const bool fetched = call.Caller.InProduction ? FetchFromDatabase(call, scriptID)
                                                  : FetchByService(call, scriptID, parameters);
    if (!fetched) return false;
    CopyVariables(call, parameters, variables);
    return true;
  } catch (...) {
    // Whatever the fetch raises ends here as a failed result, so the calling script receives an
    // error text, not an exception.
    const TCaughtException caught = CurrentException();
    LogStation(call.Caller, QStringLiteral("Compiler Subroutine Main : "), caught.Message);
    Fail(call.Result, caught.Message);
    return false;
  }
}

}  // namespace

qint64 HonouredOwner(TRunState& Caller, qint64 Named) {
  // Without a known platform account the built-in constant stands in for it.
  const qint64 platform = PlatformAccountOf(Caller).value_or(kPlatformAccountID);
  const qint64 caller = SessionOf(Caller).OwnerAccountID;
  // A reply cannot give a child the platform's account unless the caller already has it. With
  // platform 1 and caller 7, a named owner 1 becomes 7, while a named owner 9 stays 9.
  return Named == platform && caller != platform ? caller : Named;
}

QString RegisteredParametersText(const std::vector<TiExpressionRecord>& ParamList) {
  QStringList items;
  // Names count from 1, so two arguments give {"Parameters":[{"Param1":...},{"Param2":...}]}, and
  // no arguments give an empty list.
  for (std::size_t i = 0; i < ParamList.size(); ++i)
    items.append(QStringLiteral("{\"Param") + QString::number(i + 1) + QStringLiteral("\":") +
                 runtime::JSonFormating(ParamList[i].ElementValeur) + u'}');
  return QStringLiteral("{\"Parameters\":[") + items.join(u',') + QStringLiteral("]}");
}

std::unique_ptr<TRunState> MakeChildCompiler(TRunState& Caller) {
  auto child = interp::TRunState::Make(Caller.Host());
  child->InputsRequestCounter = Caller.InputsRequestCounter.load();
  child->StandAloneEngineType = Caller.StandAloneEngineType;
  child->IsServerScript = Caller.IsServerScript;
  child->IsThreadedScript = Caller.IsThreadedScript;
  child->ExecutionID = Caller.ExecutionID;
  child->DisplayInputs = Caller.DisplayInputs;
  child->Silent = Caller.Silent;
  // Every level of a nested chain points at the outermost run, not at its direct caller. The
  // pointer does not own that run, so it must outlive the child.
  child->CompilerRoot = Caller.CompilerRoot ? Caller.CompilerRoot : &Caller;
  return child;
}

bool CallRegisteredFunction(TRunState& Compiler, const QString& FunctionName,
                            std::vector<TiExpressionRecord>& ParamList,
                            TAllResultTypeExtended& Result) {
  const int index = RegisteredIndex(Compiler, FunctionName);
  // False means the name is not registered, with Result untouched. From here on the answer is
  // true, even for a refused or failed call, whose outcome is in Result.
  if (index < 0) return false;
  Result.TypeResult = QStringLiteral("STRING");
  TSubCall call{Compiler, Result};
  interp::TiCodeSource variables;
  const QString scriptID = Compiler.ListBoxFunctionsScriptsRegistered
                               ? Compiler.ListBoxFunctionsScriptsRegistered->value(index)
                               : QString();
  // Prepare has already written the refusal or failure into Result, so nothing may run after it.
  if (!Prepare(call, scriptID, ParamList, variables)) return true;
  // Counted only once the code is at hand, so a refused call never adds to the depth. Declared
  // after the call object, it is destroyed first, before the service objects go back.
  const TDepthScope depth;
  try {
    RunChild(call, variables);
    // Runs after the child, which may have added input references of its own. If it raises, the
    // child's result is already in Result and stands; the exception goes no further than the
    // station log.
    UpdateInputReference(call);
  } catch (...) {
    LogStation(Compiler, QStringLiteral("Compiler Subroutine Root : "), CurrentException().Message);
  }
  return true;
}

}  // namespace zr::builtins
