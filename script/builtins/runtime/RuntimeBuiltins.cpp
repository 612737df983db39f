// The runtime family's table: one row per built-in, the work of each above it.
#include "script/builtins/runtime/RuntimeBuiltins.h"

#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/BuiltinRow.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/HostGuards.h"
#include "script/builtins/runtime/MemoQueue.h"
#include "script/services/HostServices.h"
#include "script/services/RunService.h"

namespace zr::builtins {
namespace {

// Gives scripts access to the services around a run: translation, logs, transactions and the
// runtime layer's values. Each handler reads its arguments from the call, asks the host services,
// the service object or the runtime layer, and writes the answer into the call's result.
// RuntimeRows binds the handlers to their script names with argument counts, type checks and the
// form an uncaught exception takes, and RegisterRuntimeBuiltins hands those rows to the registry.
// Memo lines are the exception to this direct path: they are queued and written after the call.
const QString kString = QStringLiteral("STRING");
const QString kInteger = QStringLiteral("INTEGER");

// Leaves ResultString alone, so a handler that also wants text must set it separately.
void SetInteger(TBuiltinCall& c, qint64 value) {
  c.Result.TypeResult = kInteger;
  c.Result.ResultInteger = value;
}

// Production is enough on any platform. Outside it, both the stand-alone platform and an enabled
// database are required.
bool TranslationEnabled(const TBuiltinCall& c) {
  return c.Compiler.InProduction ||
         (OnPlatform(c, interp::PF_STAND_ALONE) && c.Compiler.DatabaseEnabled);
}

void VarTextTranslation(TBuiltinCall& c) {
  // With translation off nothing is written, so the result keeps what it held when the call began.
  if (!TranslationEnabled(c)) return;
  const QString language = c.Count() > 1 ? c.Text(1) : QString();
  qint32 insert = 0;
  // A third argument that is not a number counts as 0 and does not fail the call.
  if (c.Count() > 2 && !TryArgToInt32(c.Text(2), insert)) insert = 0;
  const QString fallback = c.Count() > 3 ? c.Text(3) : QString();
  const QString suffix = c.Count() > 4 ? c.Text(4) : QString();
  // Must follow the parsing above: a script of another account that passes 1 still reaches the
  // service with 0, so only the platform account's runs can ask for an insert.
  if (!IsPlatformAccountRun(c)) insert = 0;
  const interp::TAllResultTypeExtended translated =
      HostServicesOf(c.Compiler)
          .LanguageDOVarTextTranslation(c.Text(0), language, insert, fallback, suffix);
  SetString(c, translated.ResultString);
}
void AddTransVar(TBuiltinCall& c) {
  SetString(c, HostServicesOf(c.Compiler).LanguageADDTransVar(c.Text(0), ArgToInt32(c.Text(1))));
}
void DebugLevel(TBuiltinCall& c) {
  SetIntegerAndText(c, HostServicesOf(c.Compiler).LayerDebugLevel());
}
// Writes the refusal itself, the same text in Errors and ResultString, so a caller only has to
// stop on false.
bool StandAloneOnly(TBuiltinCall& c) {
  if (OnPlatform(c, interp::PF_STAND_ALONE)) return true;
  const QString text = QStringLiteral("Platform not supported");
  c.Result.Errors = text;
  c.Result.ResultString = text;
  c.Result.ResultBoolean1 = false;
  return false;
}
void RootAccountId(TBuiltinCall& c) {
  // The service is asked only after the platform test has passed.
  if (StandAloneOnly(c)) SetString(c, QString::number(HostServicesOf(c.Compiler).ZRHO()));
}
void Configs(TBuiltinCall& c) {
  if (StandAloneOnly(c)) SetString(c, HostServicesOf(c.Compiler).LayerConfigs());
}
void WriteLogs(TBuiltinCall& c) {
  // Only the exact text "0" silences the line, and the result is then left untouched; "00" or an
  // empty second argument still writes.
  if (c.Count() > 1 && c.Text(1) == QStringLiteral("0")) return;
  c.Result.TypeResult = kString;
  // A run without a log memo is answered in the text alone, with no entry in Errors and nothing
  // queued.
  if (!c.Compiler.MemoLogs) {
    c.Result.ResultString = QStringLiteral("0, Done. No canevas");
    return;
  }
  c.Result.ResultString = QStringLiteral("1, Done");
  // The "1, Done" above means queued, not written: the line appears when the main thread gets to
  // it and is dropped if the run has ended by then. The shared frame is passed because the call
  // itself may be gone.
  QueueMemoWrite(c.Frame, c.Text(0));
}
void WriteLogs2(TBuiltinCall& c) {
  // Stands while the arguments are converted and the entry is handed over; the last line replaces
  // it.
  SetString(c, QStringLiteral("0, Write Failed"));
  const qint32 importance = ArgToInt32(c.Text(2));
  const qint32 colour = ArgToInt32(c.Text(3));
  if (interp::IRuntimeLayer* layer = c.Compiler.Host().RuntimeLayer)
    layer->LogObjectAdd(c.Text(0), c.Text(1), importance, colour);
  c.Result.ResultString = QStringLiteral("1, Done");
}
void SkipCacheRefresh(TBuiltinCall& c) {
  try {
    SetString(c, HostServicesOf(c.Compiler).SkipCacheRefresh(c.Text(0)));
  } catch (...) {
    // On an exception the script gets its own text back unchanged, and the reason is found only in
    // Errors.
    SetString(c, c.Text(0));
    c.Result.Errors = CurrentException().Message;
  }
}
void BeginTransaction(TBuiltinCall& c) {
  SetInteger(c, HostServicesOf(c.Compiler).DataBaseBeginTransZR());
}
void InTransaction(TBuiltinCall& c) {
  try {
    // Sets the type and the answer "no" first; the query below only raises it to 1.
    SetInteger(c, 0);
    if (ServiceObjectOf(c.Compiler).InTransaction()) c.Result.ResultInteger = 1;
  } catch (...) {
    c.Result.Errors = CurrentException().Message;
    c.Result.ResultString = QStringLiteral("0,") + c.Result.Errors;
    // Puts the integer back to 0 next to the "0," text, so both forms of the answer agree after a
    // failure.
    SetInteger(c, 0);
  }
}
void CommitTransaction(TBuiltinCall& c) {
  // Converted before the service is called, so an exception from the conversion means no commit is
  // attempted.
  const qint32 id = ArgToInt32(c.Text(0));
  SetInteger(c, HostServicesOf(c.Compiler).DataBaseCommitTranZR(id));
}
void RollbackTransaction(TBuiltinCall& c) {
  const qint32 id = ArgToInt32(c.Text(0));
  // Goes to the service object, the same one InTransaction asks, while begin and commit go through
  // the host services.
  SetInteger(c, ServiceObjectOf(c.Compiler).DataBaseRollbackTranZR(id));
}
void DatabaseName(TBuiltinCall& c) {
  SetString(c, HostServicesOf(c.Compiler).LayerDatabaseName());
}
void PlatformName(TBuiltinCall& c) {
  SetString(c, HostServicesOf(c.Compiler).LayerPlatformName());
}
void PlatformBuildId(TBuiltinCall& c) {
  SetString(c, QString::number(HostServicesOf(c.Compiler).LayerPlatformBuildID()));
}

constexpr auto None = TCountRule::None;
constexpr auto Exactly = TCountRule::Exactly;
constexpr auto AtLeast = TCountRule::AtLeast;
constexpr auto ZeroComma = TExceptionForm::ZeroComma;

// For built-ins that take nothing. The signature stays empty because the row gets its own count
// message, whose closing part shows the empty parentheses.
TBuiltinRow NoArgumentRow(const char* name, TRowWork work) {
  TBuiltinRow row = UntypedRow({QString::fromLatin1(name)}, None, 0, {}, ZeroComma, work);
  row.CountMessage = {QStringLiteral("Function call needs no argument ["), QStringLiteral("()]")};
  return row;
}

// Each check pairs a zero-based argument index with the types it accepts: {1, {kInteger}} demands
// an INTEGER as second argument. The row is taken by value, so it can be built in place and
// returned with the checks added.
TBuiltinRow Typed(TBuiltinRow row, std::vector<TTypeCheck> checks, const QString& signature) {
  row.TypeChecks = std::move(checks);
  row.TypeMessage = TypeText(signature);
  return row;
}

std::vector<TBuiltinRow> RuntimeRows() {
  const QString translate = QStringLiteral(
      "(TextToTranslate : String, LanguageID : String = ', InsertForTranslate : Integer = 0, "
      "DefautTransLate : String =', TransLateSurfix : String =')]");
  const QString transVar = QStringLiteral("(VARValue : String; VARPosition : Integer = 1)]");
  const QString noParameters = QStringLiteral("(No parameters); //Return Integer]");
  const QString transactionId = QStringLiteral("(TransactionID : Integer); //Return Integer]");
  TBuiltinRow debugLevel = NoArgumentRow("DEBUGLEVEL", &DebugLevel);
  // Replaces the ZeroComma form that NoArgumentRow sets, so an exception in this built-in is
  // reported in integer form, in keeping with its integer answer.
  debugLevel.Form = TExceptionForm::Integer;
  // Rows without Typed accept arguments of any type, so their handlers convert the text
  // themselves, as WriteLogs2 does for importance and colour. WRITELOGS and WRITECONSOLE are two
  // names for one handler.
  return {
      Typed(UntypedRow({"LANGUAGEDOVARTEXTTRANSLATION"}, AtLeast, 1, translate, ZeroComma,
                       &VarTextTranslation),
            {{0, {kString}}}, translate),
      Typed(UntypedRow({"LANGUAGEADDTRANSVAR"}, Exactly, 2, transVar, ZeroComma, &AddTransVar),
            {{0, {kString}}, {1, {kInteger}}}, transVar),
      debugLevel,
      NoArgumentRow("GETZRSROOTACCOUNTID", &RootAccountId),
      NoArgumentRow("GETZRSCONFIGS", &Configs),
      Typed(UntypedRow({"WRITELOGS", "WRITECONSOLE"}, AtLeast, 1,
                       "(Str : String, DebugMode : Integer)]", ZeroComma, &WriteLogs),
            {{0, {kString}}}, QStringLiteral("(Str : String)]")),
      UntypedRow({"WRITELOGS2"}, AtLeast, 4,
                 "(LogTitle, LogBody : String; Importance, Color : Integer)]", ZeroComma,
                 &WriteLogs2),
      UntypedRow({"SKIPCACHEREFRESH"}, Exactly, 1, "(String)]", ZeroComma, &SkipCacheRefresh),
      UntypedRow({"DATABASEBEGINTRANSACTION"}, None, 0, noParameters, ZeroComma, &BeginTransaction),
      UntypedRow({"DATABASEINTRANSACTION"}, None, 0, noParameters, ZeroComma, &InTransaction),
      UntypedRow({"DATABASECOMMITTRANSACTION"}, Exactly, 1, transactionId, ZeroComma,
                 &CommitTransaction),
      UntypedRow({"DATABASEROLLBACKTRAN"}, Exactly, 1, transactionId, ZeroComma,
                 &RollbackTransaction),
      UntypedRow({"SYSTEMDATABASENAME"}, None, 0, noParameters, ZeroComma, &DatabaseName),
      UntypedRow({"SYSTEMPLATFORMNAME"}, None, 0, noParameters, ZeroComma, &PlatformName),
      UntypedRow({"SYSTEMPLATFORMBUILDID"}, None, 0, noParameters, ZeroComma, &PlatformBuildId),
  };
}

}  // namespace

void RegisterRuntimeBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, RuntimeRows());
}

}  // namespace zr::builtins
