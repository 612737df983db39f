// The end of a run: RESULT handed to the session's waiting input and the input released.
#include "script/interpreter/Compiler.h"
#include "script/interpreter/InputRecord.h"
#include "script/interpreter/RuntimeServices.h"
#include "script/interpreter/TerminalUserSession.h"
#include "script/interpreter/ZRSADOQuery.h"

namespace zr::interp {
namespace {

// Rounds value / 100 to the nearest integer, halves to even.
qint64 PercentRoundedHalfEven(qint64 value) {
  const bool negative = value < 0;
  // The sign is taken off first so that the remainder is never negative and a negative value
  // rounds as its positive counterpart does: -350 gives -4 just as 350 gives 4.
  const qint64 magnitude = negative ? -value : value;
  qint64 quotient = magnitude / 100;
  const qint64 rest = magnitude % 100;
  // 250 leaves rest 50 on the even quotient 2 and stays 2; 350 leaves rest 50 on the odd quotient
  // 3 and becomes 4; 251 has rest 51 and becomes 3.
  if (rest > 50 || (rest == 50 && quotient % 2 == 1)) ++quotient;
  return negative ? -quotient : quotient;
}

// A GUIType above 0 decides alone; VirtualAccountID is looked at only for the other sessions.
int ReUsePercentage(const TInputTiming& timing, const TTerminalUserSession& session) {
  if (session.GUIType > 0) return timing.InputsReUseTimeOutPercentageTerminal;
  return session.VirtualAccountID > 0 ? timing.InputsReUseTimeOutPercentageUssdVirtual
                                      : timing.InputsReUseTimeOutPercentageUssd;
}

}  // namespace

// Result takes the RESULT variable in every kind of run, but only a main run in production or on a
// stand-alone engine goes on to look for an input of its session. ExecuteExpression must have
// zeroed ResultInteger5 before this call, because the -1 set here tells it to skip the USSD jump.
void TiCompiler::HandResultToInput(TAllResultTypeExtended& Result) {
  const int index = iMainExpression->VariableIndex(QStringLiteral("RESULT"));
  if (index < 0) return;
  Result.ResultBoolean = true;
  Result.ResultString = iMainExpression->Variables[std::size_t(index)].Valeur;
  IRuntimeLayer* layer = host_.RuntimeLayer;
  if (InSubRoutine || !(InProduction || StandAloneEngineType > 0) || !layer) return;
  IServiceObject* pooled = nullptr;
  try {
    pooled = layer->ServerObjectLightGet(ServerObjectLight->ConnectionText(), nullptr, QString());
    pooled->CompilerObjectsCreate();
    const QString session = ServerObjectLight->TerminalUserSession().SessionID;
    const int input = layer->InputRecordGetBySession(session);
    const std::optional<TInputRecord> record = layer->InputRecord(input);
    // An input that is gone, has status -1 or is already terminated is left untouched, and
    // ResultInteger5 then stays 0.
    if (record && record->Status.text() != QLatin1StringView("-1") && !record->Terminated) {
      // Set ahead of the release, so the jump stays suppressed even when the release throws.
      Result.ResultInteger5 = -1;
      ReleaseInputRecord(*pooled, input, Result.ResultString);
    }
  } catch (...) {
    // The input is left to expire.
  }
  try {
    // Outside the first try block, so the borrowed object goes back to the pool after a failed
    // release too.
    if (pooled) layer->GarbageCollect(pooled, 1, false);
  } catch (...) {
    // A failed hand-back is the pool's matter.
  }
}

// The table row is written first and the record in memory last. If the statement throws, the
// exception leaves for HandResultToInput and the record in memory is not marked as terminated.
void TiCompiler::ReleaseInputRecord(IServiceObject& pooled, int index, const QString& result) {
  IRuntimeLayer* layer = host_.RuntimeLayer;
  const TInputTiming timing = layer->InputTiming();
  const QString gotoCode = FirstNonEmptyVariable(QStringLiteral("GOTOUSSDCODE"));
  const QString returned = FirstNonEmptyVariable(QStringLiteral("EXTERNALRETURNEDVALUE"));
  const std::optional<TInputRecord> record = layer->InputRecord(index);
  if (!record) return;
  // A DEBUG_AccountID of 0 logs for any account, another value only for that one.
  if (Aborted && timing.DEBUG_Inputs &&
      (timing.DEBUG_AccountID == 0 ||
       timing.DEBUG_AccountID == pooled.TerminalUserSession().AccountID))
    layer->LogObjectAdd(QStringLiteral("Compiler Terminated Release input"), QString::number(index),
                        1, 0);
  // Without a query object the row is skipped, yet the record in memory is still released below.
  if (TZRSADOQuery* query = pooled.GeneralPurposeQuery(3)) {
    query->Close();
    query->SQL = {QStringLiteral("UPDATE zrussdflow_inputs_references SET Status=:Status, "
                                 "GotoUssdCode=:GotoUssdCode"),
                  QStringLiteral("WHERE ReferenceID=:ReferenceID"), QStringLiteral("LIMIT 1")};
    query->SetParamValue(QStringLiteral("Status"), QStringLiteral("2"));
    query->SetParamValue(QStringLiteral("GotoUssdCode"), gotoCode);
    query->SetParamValue(QStringLiteral("ReferenceID"), record->InputReference);
    query->ExecSQL();
  }
  const TTerminalUserSession& session = ServerObjectLight->TerminalUserSession();
  // The release mark is the present IDDateTime plus a share of the time-out: a TimeOut of 60 at 75
  // percent gives 4500 / 100 = 45, and 30 at 75 percent gives 22.5, rounded to the even 22. The
  // cast makes the multiplication 64 bits wide.
  const qint64 release =
      ServerObjectLight->Protocol().GetIDDateTime() +
      PercentRoundedHalfEven(qint64(record->TimeOut) * ReUsePercentage(timing, session));
  layer->InputRecordUpdate(index, [&](TInputRecord& r) {
    r.Terminated = true;
    r.Status = QStringLiteral("2");
    r.CodeResponse = result;
    r.GotoUssdCode = gotoCode;
    r.ExternalReturnedValue = returned;
    r.IDDateTimeRelease = release;
  });
}

}  // namespace zr::interp
