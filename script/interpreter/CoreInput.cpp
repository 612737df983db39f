// Asking a person for input: the desktop dialog, or a terminal prompt registered with the runtime
// layer and waited for by polling its pending-input record.
#include <QThread>

#include "script/interpreter/Compiler.h"
#include "script/interpreter/Errors.h"
#include "script/interpreter/InputRecord.h"
#include "script/interpreter/JsonText.h"
#include "script/interpreter/RuntimeServices.h"
#include "script/interpreter/TerminalUserSession.h"
#include "script/interpreter/UserInputDialog.h"
#include "script/interpreter/ZRSADOQuery.h"

namespace zr::interp {
namespace {

// Gets one answer from a person and puts it in Result. GetCoreInput chooses between the desktop
// dialog and TerminalInput, which registers a record with the runtime layer, writes a matching
// database row, waits in WaitForAnswer and closes both through FinishInput. InputsRequestCounter
// tells the first prompt of a run from later ones, since only the first is sent directly. Aborted
// is the shared stop signal: a timeout, an expired record or a closing application sets it, and
// the wait loop also ends when it is set elsewhere.
const QString kTimeOutText = QStringLiteral("0, TimeOut.");

// Picks the limit by kind of session and only ever shortens the request. Asked for 120 with a
// limit of 60 the result is 60; with a limit of 300 it stays 120.
int CappedTimeOut(int timeOut, const TInputTiming& t, const TTerminalUserSession& s) {
  int limit = t.InputsTimeOutTerminal;
  if (s.GUIType == 0)
    limit = s.VirtualAccountID > 0 ? t.InputsTimeOutUssdVirtual : t.InputsTimeOutUssdNative;
  // An unset limit (0) caps nothing: it would end every prompt at once.
  return limit > 0 && limit < timeOut ? limit : timeOut;
}

QString UnDoubleApostrophes(QString text) {
  // Each pass halves a run of apostrophes, so two passes bring four down to one: '''' becomes ''
  // and then '. A single apostrophe is left as it is.
  for (int pass = 0; pass < 2; ++pass) text.replace(QStringLiteral("''"), QStringLiteral("'"));
  return text;
}

}  // namespace

// Logging needs a runtime layer with DEBUG_Inputs on. A DEBUG_AccountID of 0 lets every account
// through, while another value lets only that account through; without a service object the
// account counts as 0, so such a filter drops the line.
void TiCompiler::InputLog(const QString& category, const QString& value) {
  IRuntimeLayer* layer = host_.RuntimeLayer;
  if (!layer) return;
  const TInputTiming timing = layer->InputTiming();
  if (!timing.DEBUG_Inputs) return;
  const qint64 account = ServerObjectLight ? ServerObjectLight->TerminalUserSession().AccountID : 0;
  if (timing.DEBUG_AccountID != 0 && timing.DEBUG_AccountID != account) return;
  layer->LogObjectAdd(category, value, 1, 0);
}

// When the run is already stopped, or the script is a threaded one, Result stays exactly as the
// caller passed it. Failures caught here are logged and reported but not passed on, so the caller
// cannot learn of them through an exception.
void TiCompiler::GetCoreInput(const QString& Header, const QString& Inputs,
                              const QString& MenuSentLive, int TimeOut,
                              const QString& FieldsOptions, const QString& FieldsOptionsSeperator,
                              const QString& FieldsValuesReturnSeperator,
                              const QString& FieldsPropertiesSeperator,
                              TAllResultTypeExtended& Result) {
  if (Aborted || Exited || IsThreadedScript) return;
  RefreshClient();
  try {
    IRuntimeLayer* layer = host_.RuntimeLayer;
    // Without a layer the default timing is used, which keeps the code below free of null checks.
    const TInputTiming timing = layer ? layer->InputTiming() : TInputTiming{};
    if (ServerObjectLight) {
      const TTerminalUserSession& s = ServerObjectLight->TerminalUserSession();
      InputLog(QStringLiteral("Input Core Entry"),
               QStringLiteral("[GUIType:%1][VirtualAccountID:%2]")
                   .arg(s.GUIType)
                   .arg(s.VirtualAccountID));
    }
    InputLog(QStringLiteral("Input Core Entry"),
             QStringLiteral("[UssdNative:%1][UssdVirtual:%2][Terminal:%3]")
                 .arg(timing.InputsTimeOutUssdNative)
                 .arg(timing.InputsTimeOutUssdVirtual)
                 .arg(timing.InputsTimeOutTerminal));
    // Counted before the road is chosen, so desktop prompts count as well. TerminalInput relies on
    // the value being 1 for the first prompt of the run.
    ++InputsRequestCounter;
    // DisplayInputs forces the dialog even in production or under a stand-alone engine; otherwise
    // either of those two sends the prompt to the terminal.
    if ((!InProduction && StandAloneEngineType <= 0) || DisplayInputs) {
      Result.TypeResult = QStringLiteral("STRING");
      if (host_.UserInput) {
        Result.ResultString = host_.UserInput->GetInput(
            *this, Header, Inputs, TimeOut, FieldsOptions, FieldsOptionsSeperator,
            FieldsValuesReturnSeperator, FieldsPropertiesSeperator);
      } else {
        // Nobody to ask on this desktop: the prompt ends as cancelled.
        Result.ResultString = kInputsCancelled;
        Aborted = true;
      }
      return;
    }
    TerminalInput(MenuSentLive, TimeOut, Result);
  } catch (const EZRException& e) {
    // The queries raise this kind with the database's message.
    const QString message = QStringLiteral("Compiler Input error 2 : ") + e.Message();
    InputLog(QStringLiteral("Compiler Input error 2"), message);
    ReportDebugText(message);
  } catch (const std::exception& e) {
    const QString message = QStringLiteral("Compiler Input error 2 ") + QString::fromUtf8(e.what());
    InputLog(QStringLiteral("Compiler Input error 2"), message);
    ReportDebugText(message);
  }
}

// Returns whether an answer came. Without a layer or a service object it returns false and leaves
// Result alone.
bool TiCompiler::TerminalInput(const QString& MenuSentLive, int TimeOut,
                               TAllResultTypeExtended& Result) {
  IRuntimeLayer* layer = host_.RuntimeLayer;
  if (!layer || !ServerObjectLight) return false;
  const TInputTiming timing = layer->InputTiming();
  const TTerminalUserSession& s = ServerObjectLight->TerminalUserSession();
  const int timeOut = CappedTimeOut(TimeOut, timing, s);
  const bool first = InputsRequestCounter == 1;
  if (first) {
    SendFirstPrompt(MenuSentLive);
    // Compared after capping, so a low configured limit has the same effect as a short request.
    // The rule holds for the first prompt only: a later one with a timeout of 5 is still
    // registered and waited for.
    if (timeOut <= 7) {
      // A closing message: no answer is awaited.
      Aborted = true;
      return false;
    }
  }
  // A second service object is borrowed for the database work, and the session is copied into it
  // so that it acts for the same user.
  IServiceObject* pooled =
      layer->ServerObjectLightGet(ServerObjectLight->ConnectionText(), nullptr, QString());
  pooled->CompilerObjectsCreate();
  pooled->TerminalUserSessionCopy(s);
  // Aborted is not set here: the script goes on and receives this text as though it were the
  // answer.
  if (StandAloneEngineType == 0 && s.IsActiveSession == 0) {
    Result.TypeResult = QStringLiteral("STRING");
    Result.ResultString = QStringLiteral("Not in user active session");
    layer->GarbageCollect(pooled, 1, false);
    return false;
  }
  TInputRecord request;
  // If the script has a variable of this name, its current value travels with the request;
  // otherwise the record keeps its default.
  const int returned = iMainExpression->VariableIndex(QStringLiteral("EXTERNALRETURNEDVALUE"));
  if (returned >= 0)
    request.ExternalReturnedValue = iMainExpression->Variables[std::size_t(returned)].Valeur;
  // The first prompt has already gone out through SendFirstPrompt, so its record carries no text.
  // Later prompts are not sent from here; their menu travels in InputRequest under status 11.
  request.Status = first ? QStringLiteral("0") : QStringLiteral("11");
  request.InputRequest = first ? QString() : MenuSentLive;
  InputLog(QStringLiteral("InputRequest"), request.InputRequest);
  request.SessionID = s.SessionID;
  request.AccountID = s.AccountID;
  request.UserID = s.UserID;
  request.VirtualAccountID = s.VirtualAccountID;
  request.APNEng = s.APNEng;
  request.AppID = s.AppID;
  request.TimeOut = timeOut;
  request.GUIType = qint8(s.GUIType);
  request.ServiceCode = s.serviceCode;
  request.InSubRoutine = InSubRoutine;
  const int index = layer->InputRecordAdd(request);
  // The record is read back because InputReference is not set in the request above, yet it is
  // needed both for the row and for closing it later.
  const std::optional<TInputRecord> record = layer->InputRecord(index);
  if (!record) {
    // Handed back before the throw, as nothing further up knows of the borrowed object.
    // GetCoreInput catches the exception and logs it.
    layer->GarbageCollect(pooled, 1, false);
    throw EZRException(QStringLiteral("the input could not be registered"));
  }
  IServiceProtocol& protocol = pooled->Protocol();
  const QString json = JsonObjectText({{QStringLiteral("InputIndex"), QString::number(index)},
                                       {QStringLiteral("Host"), layer->AppActiveHost()},
                                       {QStringLiteral("Port"), layer->AppActivePort()},
                                       {QStringLiteral("Secured"), layer->AppActiveSecured()},
                                       {QStringLiteral("InputReference"), record->InputReference}},
                                      QStringLiteral(", "));
  // The row is written before the wait begins. Its ReferenceID is the key by which FinishInput
  // later marks it as answered or expired.
  pooled->iTableAppendRow(QStringLiteral("zrussdflow_inputs_references"),
                          {{QStringLiteral("SessionID"), s.SessionID},
                           {QStringLiteral("ReferenceID"), record->InputReference},
                           {QStringLiteral("InputReference"), json},
                           {QStringLiteral("Status"), request.Status.text()},
                           {QStringLiteral("AccountID"), s.AccountID},
                           {QStringLiteral("UserID"), s.UserID},
                           {QStringLiteral("TimeOut"), timeOut},
                           {QStringLiteral("AppID"), s.AppID},
                           {QStringLiteral("DateTime"), protocol.GetDateTime()},
                           {QStringLiteral("IDDate"), protocol.GetIDDate()},
                           {QStringLiteral("IDDateTime"), protocol.GetIDDateTime()}});
  // Returned before the wait, so a slow person does not keep a pooled object occupied.
  layer->GarbageCollect(pooled, 1, false);
  const bool answered = WaitForAnswer(index, timeOut, timing, s);
  FinishInput(index, record->InputReference, answered, Result);
  return answered;
}

bool TiCompiler::WaitForAnswer(int index, int timeOut, const TInputTiming& timing,
                               const TTerminalUserSession& s) {
  IRuntimeLayer* layer = host_.RuntimeLayer;
  // A wait time below 1 falls back to 500 ms, since a zero sleep would turn the polling into a
  // busy loop.
  const int wait = timing.InputsLoopWaitTime < 1 ? 500 : timing.InputsLoopWaitTime;
  std::atomic<int>* waiting = layer->NBInputsCore();
  if (waiting) ++*waiting;
  const QString shape = QStringLiteral("[LoopWaitTime:%1][APIType:%2][GUIType:%3]")
                            .arg(wait)
                            .arg(s.APIType)
                            .arg(s.GUIType);
  InputLog(QStringLiteral("Input Core Loop Entry"),
           QStringLiteral("[ZRTimeOut:%1]").arg(timeOut) + shape);
  int counted = 0;
  bool answered = false;
  // The record is fetched afresh on each pass, because the answer is written to it from elsewhere.
  // Expiry is tested before the received text, so an answer sitting in an expired record is not
  // accepted.
  while (!Aborted) {
    const std::optional<TInputRecord> record = layer->InputRecord(index);
    if (!record || record->Expired == QLatin1StringView("1") || layer->AppCloseRequested()) {
      Aborted = true;
    } else if (!record->InputReceived.isEmpty()) {
      answered = true;
      break;
    } else {
      QThread::msleep(ulong(wait));
      // The limit counts passes, not elapsed time: with a 500 ms wait, a timeOut of 60 allows 120
      // passes, about 60 seconds.
      if (++counted >= 2 * timeOut) Aborted = true;
    }
  }
  // The loop has no return inside it, so each normal way out passes here and evens out the
  // increment made before it.
  if (waiting) --*waiting;
  InputLog(QStringLiteral("Input Core Loop Exit"),
           QStringLiteral("[ZRTimeOut:%1][Counted:%2]").arg(timeOut).arg(counted) + shape);
  return answered;
}

void TiCompiler::FinishInput(int index, const QString& reference, bool answered,
                             TAllResultTypeExtended& Result) {
  IRuntimeLayer* layer = host_.RuntimeLayer;
  QString received;
  // Status or Expired is set in the same update that reads the received text, so closing the
  // record and taking its answer are one step.
  layer->InputRecordUpdate(index, [&](TInputRecord& r) {
    if (answered)
      r.Status = QStringLiteral("3");
    else
      r.Expired = QStringLiteral("1");
    received = r.InputReceived;
  });
  // Result is filled before the database is touched, so a failed row update does not cost the
  // script its answer.
  Result.TypeResult = QStringLiteral("STRING");
  if (answered) {
    Result.ResultString = UnDoubleApostrophes(received);
  } else {
    // Every unanswered ending gets this text, including an expired record or a closing
    // application. It is appended to Errors behind a space, so earlier errors are kept.
    Result.ResultString = kTimeOutText;
    Result.ResultBoolean1 = false;
    Result.Errors += u' ' + kTimeOutText;
    Aborted = true;
  }
  // Declared outside the try block so that the object can still be handed back after a failure
  // that is caught below.
  IServiceObject* pooled = nullptr;
  try {
    pooled = layer->ServerObjectLightGet(ServerObjectLight->ConnectionText(), nullptr, QString());
    pooled->CompilerObjectsCreate();
    if (TZRSADOQuery* query = pooled->GeneralPurposeQuery(3)) {
      // A column name cannot be a bound parameter, so it is joined in from one of two fixed names,
      // while the value and the reference are bound.
      const QString column = answered ? QStringLiteral("Status") : QStringLiteral("Expired");
      query->Close();
      query->SQL = {QStringLiteral("UPDATE zrussdflow_inputs_references SET ") + column +
                        QStringLiteral("=:Value"),
                    QStringLiteral("WHERE ReferenceID=:ReferenceID"), QStringLiteral("LIMIT 1")};
      query->SetParamValue(QStringLiteral("Value"),
                           answered ? QStringLiteral("3") : QStringLiteral("1"));
      query->SetParamValue(QStringLiteral("ReferenceID"), reference);
      query->ExecSQL();
    }
  } catch (const std::exception& e) {
    const QString message =
        QStringLiteral("Compiler Input error 3 :") + QString::fromUtf8(e.what());
    if (DEBUG) ServerObjectLight->WriteStationMessageSec(message, kServerIpw, QString());
    InputLog(QStringLiteral("Compiler Input error 3"), message);
  }
  if (pooled) layer->GarbageCollect(pooled, 1, false);
}

}  // namespace zr::interp
