// The session, environment and value rows: the run's environment as JSON, the session's flags,
// the database switch, pauses, reverse geocoding and number texts.
#include <QThread>
#include <algorithm>

#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/values/ValueBuiltins.h"
#include "script/services/ActiveDatabase.h"
#include "script/services/LayerValues.h"
#include "script/services/ValueProtocol.h"

namespace zr::builtins {
namespace {

// Answers script calls about the run and its session and offers a few small value helpers. The
// bodies read the run state or ask a service, then fill the call's record with a type name and a
// value. The row builders at the end describe each call: Row sets the name, count and failure
// form, and Typed adds argument type checks on top. Several bodies signal bad input by an
// exception and leave the failure answer to their row.
const QString kString = QStringLiteral("STRING");
const QString kInteger = QStringLiteral("INTEGER");

// True is written as the text "-1" and false as "0", so a reader must not test for "1".
QString Flag(bool value) {
  return value ? QStringLiteral("-1") : QStringLiteral("0");
}

void Environment(TBuiltinCall& c) {
  const TRunState& compiler = c.Compiler;
  // The layer is used twice in the answer below, so a null pointer is turned into an exception
  // before anything is written to the result.
  interp::IRuntimeLayer* layer = compiler.Host().RuntimeLayer;
  if (!layer) throw interp::EZRException(QStringLiteral("No runtime layer for this run"));
  const QString build = LayerValuesOf(c.Compiler).AppBuildNumber();
  c.Result.TypeResult = kString;
  // The pairs form one flat object: the dot in "Self.CanCode" is part of the key, not a nested
  // object.
  c.Result.ResultString = interp::JsonObjectText({
      {QStringLiteral("Compiler_Source_Version"), QStringLiteral("256")},
      {QStringLiteral("Compiler_Commercial_Version"), QStringLiteral("2.0")},
      {QStringLiteral("CompilerPlatform"), compiler.ZRPlatform},
      {QStringLiteral("CompilerPlatform1"), compiler.ZRPlatform1},
      {QStringLiteral("Self.CanCode"), Flag(compiler.CanCode)},
      {QStringLiteral("InDevelopment"), Flag(compiler.InDevelopment)},
      {QStringLiteral("AppActiveHost"), layer->AppActiveHost()},
      {QStringLiteral("AppActivePort"), layer->AppActivePort()},
      {QStringLiteral("AppBuildNumber"), build},
  });
}

// The value is given both as a number and as text, unchanged from the session field, so it is not
// reduced to 0 or 1.
void SessionFlag(TBuiltinCall& c, int value) {
  c.Result.TypeResult = kInteger;
  c.Result.ResultInteger = value;
  c.Result.ResultString = QString::number(value);
}

void ActiveSession(TBuiltinCall& c) {
  SessionFlag(c, SessionOf(c.Compiler).IsActiveSession);
}

void SimulationSession(TBuiltinCall& c) {
  SessionFlag(c, SessionOf(c.Compiler).IsSimulationSession);
}

// The success answer follows the switch, so an exception from the service leaves only the type
// set.
void SetActiveDatabase(TBuiltinCall& c) {
  c.Result.TypeResult = kString;
  ActiveDatabaseOf(c.Compiler).SetActiveDatabase(c.Text(0));
  c.Result.ResultString = QStringLiteral("1, Done");
  c.Result.ResultInteger = 1;
}

// A negative duration does not wait; an aborted run stops waiting.
void Sleep(TBuiltinCall& c) {
  const qint32 duration = ArgToInt32(c.Text(0));
  constexpr qint32 kSlice = 20;
  // Waits in slices of at most 20 ms so that an abort is noticed after about one slice. A duration
  // of 50 sleeps 20, 20 and 10; left then reaches -10 and the loop ends.
  for (qint32 left = duration; left > 0 && !c.Compiler.Aborted; left -= kSlice)
    QThread::msleep(ulong(std::min(left, kSlice)));
  c.Result.TypeResult = kInteger;
  // Returns the requested duration, not the time waited, even when the wait was cut short or the
  // duration was negative.
  c.Result.ResultInteger = duration;
}

// Every exception is caught here and answered with "0", so a failing lookup does not reach the
// exception form of the row.
void ReverseGeocode(TBuiltinCall& c) {
  // Compared as a whole with the service's answer, so this text must match the one the service
  // returns, character for character.
  static const QString kExtractionError = QStringLiteral("-3, Extraction Error");
  try {
    const TAllResultTypeExtended found =
        ValueProtocolOf(c.Compiler).ReverseGeocode(c.Text(0), c.Text(1));
    // A failed request leaves the flag as the platform check set it.
    if (found.ResultBoolean || found.ResultString == kExtractionError)
      c.Result.ResultBoolean = found.ResultBoolean;
    c.Result.ResultString = found.ResultString;
    c.Result.TypeResult = kString;
  } catch (...) {
    c.Result.TypeResult = kString;
    c.Result.ResultString = QStringLiteral("0");
  }
}

// Only the number's validity is answered, with the regional decimal separator.
void ValidDigit(TBuiltinCall& c) {
  // The converted value is dropped; the call matters for the exception that keeps an invalid text
  // from reaching the "1" below.
  ArgToFloat(c.Text(0));
  c.Result.TypeResult = kString;
  c.Result.ResultString = QStringLiteral("1");
}

// Accepts one optional leading "$" and then 1 to 16 digits, as 16 hexadecimal digits fill 64 bits.
// "$FF" and "ff" pass; "", "$", "0xFF" and a signed number fail.
bool IsHexadecimal(const QString& text) {
  // A view avoids copying the text; it stays valid because the caller's string outlives the
  // function.
  const QStringView digits = text.startsWith(u'$') ? QStringView(text).mid(1) : QStringView(text);
  if (digits.isEmpty() || digits.size() > 16) return false;
  return std::all_of(digits.begin(), digits.end(), [](QChar d) {
    return (d >= u'0' && d <= u'9') || (d >= u'a' && d <= u'f') || (d >= u'A' && d <= u'F');
  });
}

// The text is checked first and then passed on complete, including a leading "$".
void HexaToUInt64(TBuiltinCall& c) {
  if (!IsHexadecimal(c.Text(0)))
    throw interp::EZRException(u'\'' + c.Text(0) +
                               QStringLiteral("' is not a valid hexadecimal value"));
  c.Result.TypeResult = kInteger;
  c.Result.ResultInteger = ValueProtocolOf(c.Compiler).HexaToUInt64(c.Text(0));
}

// The row is filled by position, so the values must follow the field order of TBuiltinRow. The
// empty braces leave the type checks and their message unset, which Typed fills in when needed.
TBuiltinRow Row(const char* name, TCountRule rule, int count, TNamedText countMessage,
                TExceptionForm form, TRowWork work, qint64 formValue = 0) {
  TBuiltinRow row{
      {QString::fromLatin1(name)}, rule, count, std::move(countMessage), {}, {}, form, formValue,
      TCountExtra::None,           work};
  return row;
}

// Takes the row by value and returns it changed, so it can be wrapped directly around a Row call
// in the table.
TBuiltinRow Typed(TBuiltinRow row, std::vector<TTypeCheck> checks, const QString& signature) {
  row.TypeChecks = std::move(checks);
  row.TypeMessage = TypeText(signature);
  return row;
}

TNamedText Count(const char* signature) {
  return CountText(QString::fromLatin1(signature));
}

}  // namespace

// A type check pairs an argument index with the accepted type names: {0, {kString}} demands a
// STRING as first argument. The rows with the Integer form also pass -1 as their form value.
std::vector<TBuiltinRow> SessionValueRows() {
  using enum TCountRule;
  using enum TExceptionForm;
  const TNamedText noArgument{QStringLiteral("Function call needs no argument ["),
                              QStringLiteral("()]")};
  const QString digit = QStringLiteral("(String)]");
  return {
      Row("GETZRENVIRONMENTVARIABLES", None, 0,
          {QStringLiteral("No parameters for function call ["), QStringLiteral("]")},
          ZeroCommaFailure, &Environment),
      Row("ISACTIVESESSION", None, 0, noArgument, Integer, &ActiveSession, -1),
      Row("ISSIMULATIONSESSION", None, 0, noArgument, Integer, &SimulationSession, -1),
      Row("SESSIONSETACTIVEDATABASE", Exactly, 1,
          Count("(DatabaseName : String); //Return  Integer]"), ZeroComma, &SetActiveDatabase),
      Typed(Row("SLEEP", Exactly, 1, Count("(ADuration : Integer); //Return ADuration Integer]"),
                ZeroComma, &Sleep),
            {{0, {kInteger}}}, QStringLiteral("(ADuration : Integer)]")),
      Typed(Row("REVERSEGEOCODE", AtLeast, 2,
                Count("(latitude, Longitude : String)] : Return String"), Outer, &ReverseGeocode),
            {{0, {kString}}, {1, {kString}}}, QStringLiteral("(latitude, Longitude : String)]")),
      Typed(Row("ISVALIDDIGIT", Exactly, 1, Count("(String)] : Return String (1=Digit)"), ZeroComma,
                &ValidDigit),
            {{0, {kString}}}, digit),
      Typed(Row("GETFLOATVALUE", Exactly, 1, Count("(String)] : Return String"), ZeroComma,
                &ValidDigit),
            {{0, {kString}}}, digit),
      Row("HEXATOUINT64", Exactly, 1, Count("(ADuration : String); //Return  Integer]"), Integer,
          &HexaToUInt64, -1),
  };
}

}  // namespace zr::builtins
