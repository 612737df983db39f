// The date family's table: one row per built-in, the work of each above it.
#include "script/builtins/dates/DateBuiltins.h"

#include <array>

#include "core/records/DateIdentifiers.h"
#include "script/builtins/dates/DateWork.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinRow.h"
#include "script/builtins/frame/DateClock.h"
#include "script/builtins/frame/IntegerText.h"

namespace zr::builtins {
namespace {

// Answers the script's date and time calls. DateRows ties each script name to its argument rules,
// its messages and the function that does the work, and RegisterDateBuiltins hands those rows to
// the registry. A work function takes its arguments as texts through c.Text, calculates with Qt
// dates or with millisecond counts from DateWork, and leaves type and value in c.Result. Failures
// take different routes: some functions fill Errors, the date parts and increments answer "-1",
// and others let the exception leave the function, so check the route before changing a reader or
// a catch.
const QString kString = QStringLiteral("STRING");
const QString kInteger = QStringLiteral("INTEGER");

QDateTime Now() {
  return DateClock().Now();
}

void SetInteger(TBuiltinCall& c, qint64 value) {
  c.Result.TypeResult = kInteger;
  c.Result.ResultInteger = value;
}

void NowText(TBuiltinCall& c) {
  c.Result.TypeResult = kString;
  const QDate date = Now().date();
  const QTime time = Now().time();
  c.Result.ResultString = DateText(date) + u' ' + TimeText(time);
}

void NowTime(TBuiltinCall& c) {
  c.Result.TypeResult = kString;
  c.Result.ResultString = TimeText(Now().time());
}

void NowDate(TBuiltinCall& c) {
  c.Result.TypeResult = kString;
  c.Result.ResultString = DateText(Now().date());
}

// The row sets no upper limit, so the maximum of two arguments is checked here. With no argument
// the current moment is used; with one, the current time is written as text and appended to the
// date, so both cases with arguments pass through the same reader. The identifier is answered as
// decimal text, and a text that cannot be read raises out of this function.
void GetIdDateTime(TBuiltinCall& c) {
  if (c.Count() > 2) {
    c.Result.Errors = QStringLiteral("2 paramaters max for function call [") + c.Name +
                      QStringLiteral(" (Date : String; Time : String)); //Return Integer]");
    c.Result.ResultBoolean1 = false;
    return;
  }
  c.Result.TypeResult = kString;
  QDateTime moment;
  if (c.Count() == 0)
    moment = Now();
  else if (c.Count() == 1)
    moment = ReadDateTime(c.Text(0) + u' ' + TimeText(Now().time()));
  else
    moment = ReadDateTime(c.Text(0) + u' ' + c.Text(1));
  c.Result.ResultString = QString::number(core::IDDateTimeOf(moment.date(), moment.time()));
}

// The catch covers both the reading of the date and its conversion, so either failure is reported
// with the argument as the script gave it.
void GetIdDate(TBuiltinCall& c) {
  c.Result.TypeResult = kInteger;
  try {
    c.Result.ResultInteger = core::IDDateOf(ReadDate(c.Text(0)));
  } catch (...) {
    c.Result.Errors = QStringLiteral("Invalid Adate value [") + c.Text(0) + u']';
    c.Result.TypeResult = c.Result.Errors;
    c.Result.ResultBoolean1 = false;
  }
}

void GetDateFromIdDate(TBuiltinCall& c) {
  c.Result.TypeResult = kString;
  try {
    c.Result.ResultString = DateTextOfIDDate(StrToInt32(c.Text(0)));
  } catch (...) {
    c.Result.Errors = QStringLiteral("Invalid IDDate value [") + c.Text(0) + u']';
    c.Result.TypeResult = c.Result.Errors;
    c.Result.ResultBoolean1 = false;
  }
}

// Calls the core reader directly instead of ReadTime, because an unreadable time answers 0 here
// and raises nothing.
void GetIdHeure(TBuiltinCall& c) {
  const auto time = core::TextToTime(c.Text(0), settings::Regional());
  SetInteger(c, time ? core::IDHeureOf(*time) : 0);
}

// A fixed pattern in the C locale keeps the stamp independent of the regional formats and sortable
// as text: 5 March 2024, 14:07:09 gives 20240305140709.
void GetTimeStamp(TBuiltinCall& c) {
  c.Result.TypeResult = kString;
  c.Result.ResultString = QLocale::c().toString(Now(), QStringLiteral("yyyyMMddHHmmss"));
}

// The clock is read before SetInteger runs, so if it throws, the result keeps the type and value
// it had.
void GetTickCount(TBuiltinCall& c) {
  try {
    SetInteger(c, DateClock().TickCount());
  } catch (...) {
    // The tick count has no failure to report.
  }
}

struct TDurationUnit {
  const char* Category;
  qint64 Milliseconds;
};

// Months and years are average lengths, not calendar ones. A new unit also has to be named in the
// error text of DurationBetween.
constexpr std::array kDurationUnits{
    TDurationUnit{"MILLISECONDS", 1},    TDurationUnit{"SECONDS", 1000},
    TDurationUnit{"MINUTES", 60000},     TDurationUnit{"HOURS", 3600000},
    TDurationUnit{"WEEKS", 604800000},   TDurationUnit{"MONTHS", 2629800000},  // 30.4375 days
    TDurationUnit{"YEARS", 31557600000},                                       // 365.25 days
};

// The difference is absolute, so the order of the two moments does not matter, and the division
// drops the remainder: 90 seconds in MINUTES is 90000 / 60000 = 1. Average units can surprise: 1
// February to 1 March 2023 is 28 days, or 2419200000 ms, which is 0 MONTHS, and 1 January 2023 to
// 1 January 2024 is 365 days, which is 0 YEARS.
void DurationBetween(TBuiltinCall& c) {
  c.Result.TypeResult = kInteger;
  const QString category = c.Text(2).toUpper();
  for (const TDurationUnit& unit : kDurationUnits) {
    // The category is matched before the dates are read, so an unknown category answers -1 even
    // when the dates are unreadable, while a known one lets a bad date raise.
    if (category != QLatin1String(unit.Category)) continue;
    const qint64 a = MillisecondsOf(ReadDateTime(c.Text(0)));
    const qint64 b = MillisecondsOf(ReadDateTime(c.Text(1)));
    c.Result.ResultInteger = (a > b ? a - b : b - a) / unit.Milliseconds;
    return;
  }
  c.Result.Errors = QStringLiteral(
      "Category MUST be in list [MilliSeconds,Seconds,Minutes,Hours,Weeks,Months,Years]");
  c.Result.ResultInteger = -1;
}

// Date parts: one text in, one number out as text; any failure answers "-1".
using TDatePart = int (*)(const QString& text);

// The part is a template argument, not a run-time one, so each instantiation is a plain function
// whose address fits a row's work field. The readers' exceptions all end in the catch here, which
// lets the part functions below go without checks.
template <TDatePart Part>
void DatePart(TBuiltinCall& c) {
  c.Result.TypeResult = kString;
  try {
    c.Result.ResultString = QString::number(Part(c.Text(0)));
  } catch (...) {
    c.Result.ResultString = QStringLiteral("-1");
  }
}

int DayOfWeek(const QString& t) {
  return ReadDate(t).dayOfWeek();  // Monday 1 to Sunday 7
}
int DayOfMonth(const QString& t) {
  return ReadDate(t).day();
}
int DayOfYear(const QString& t) {
  return ReadDate(t).dayOfYear();
}
int MonthOf(const QString& t) {
  return ReadDate(t).month();
}
int YearOf(const QString& t) {
  return ReadDate(t).year();
}
int HourOf(const QString& t) {
  return ReadTime(t).hour();
}
int MinuteOf(const QString& t) {
  return ReadTime(t).minute();
}
int SecondOf(const QString& t) {
  return ReadTime(t).second();
}

// Takes year and month as numbers and answers the last second of that month: 2024 and 2 give 29
// February 2024, 23:59:59, in the regional formats.
void EndOfAMonth(TBuiltinCall& c) {
  c.Result.TypeResult = kString;
  try {
    const qint32 year = StrToInt32(c.Text(0));
    const qint32 month = StrToInt32(c.Text(1));
    const QDate first(year, month, 1);
    // QDate also accepts years before 1 and after 9999, hence the explicit range; isValid then
    // rejects a month outside 1 to 12.
    if (year < 1 || year > 9999 || !first.isValid())
      throw interp::EZRException(QStringLiteral("Invalid date"));
    const QDate last(year, month, first.daysInMonth());
    c.Result.ResultString = DateTimeText(QDateTime(last, QTime(23, 59, 59, 999), Qt::UTC));
  } catch (...) {
    c.Result.ResultString = QStringLiteral("-1");
  }
}

// Increments: a text and a count in, a text out; any failure of the work answers "-1".
using TIncrement = QString (*)(const QString& text, qint32 n);

// Multiplies in 32 bits and raises on overflow instead of wrapping to a wrong date. With factor 12
// the largest count is 178956970; one more raises, and Incremented turns that into "-1".
qint32 Times(qint32 factor, qint32 n) {
  qint32 product = 0;
  if (__builtin_mul_overflow(factor, n, &product))
    throw interp::EZRException(QStringLiteral("Integer overflow"));
  return product;
}

// 31 January 2024 plus 1 month gives 29 February 2024. Negative counts go back, and a result
// before year 1 is refused.
QString AddMonths(const QString& text, qint32 months) {
  const QDate date = ReadDate(text).addMonths(months);  // a missing day becomes the last one
  if (!date.isValid() || date.year() < 1)
    throw interp::EZRException(QStringLiteral("Date out of range"));
  return DateText(date);
}

// Starts from midnight in UTC, so no daylight saving change can move the result to a neighbouring
// day.
QString ShiftedDate(const QString& text, qint64 milliseconds) {
  const QDateTime moment(ReadDate(text), QTime(0, 0), Qt::UTC);
  return DateText(MomentOf(MillisecondsOf(moment) + milliseconds).date());
}

// Places the time on a fixed day, shifts it and drops the date, so the clock wraps at midnight:
// 23:30 plus 1 hour gives 00:30. A shift back past year 1 raises in MomentOf.
QString ShiftedTime(const QString& text, qint64 milliseconds) {
  return TimeText(MomentOf(MillisecondsOf(OnDayZero(ReadTime(text))) + milliseconds).time());
}

QString DayIncYear(const QString& t, qint32 n) {
  return AddMonths(t, Times(12, n));
}
QString DayIncMonth(const QString& t, qint32 n) {
  return AddMonths(t, n);
}
// The count is turned into hours in 32 bits first, so more than 89478485 days in either direction
// raises; only the step to milliseconds is done in 64 bits.
QString DayIncDay(const QString& t, qint32 n) {
  return ShiftedDate(t, qint64(Times(24, n)) * 3600000);
}
// The first factor is 64-bit, which makes the whole product 64-bit; no 32-bit count can overflow
// it.
QString TimeIncHour(const QString& t, qint32 n) {
  return ShiftedTime(t, qint64(60) * n * 60000);
}
QString TimeIncMinute(const QString& t, qint32 n) {
  return ShiftedTime(t, qint64(60) * n * 1000);
}
QString TimeIncSecond(const QString& t, qint32 n) {
  return ShiftedTime(t, qint64(1000) * n);
}

// Used both for the row's messages and for the type error in Incremented, so the two agree. The
// choice rests on the name's prefix alone: a new date increment must begin with DAYINC to be
// described as taking a date.
QString IncrementSignature(const QString& name) {
  return name.startsWith(QLatin1String("DAYINC"))
             ? QStringLiteral("(ADate : String, Increment : Integer)]")
             : QStringLiteral("(ATime : String, Increment : Integer)]");
}

template <TIncrement Increment>
void Incremented(TBuiltinCall& c) {
  // The row checks the type of the first argument only, so the increment's type is checked here.
  // Args[1] exists because the row demands exactly two arguments. A wrong type is reported as an
  // error, whereas a failure in the work itself is answered as "-1".
  if (c.Args[1].TypeVariable.text() != kInteger) {
    c.Result.Errors = QStringLiteral("Invalid Increment parameters type for function call [") +
                      c.Name + IncrementSignature(c.Name);
    c.Result.ResultBoolean1 = false;
    return;
  }
  c.Result.TypeResult = kString;
  try {
    c.Result.ResultString = Increment(c.Text(0), StrToInt32(c.Text(1)));
  } catch (...) {
    c.Result.ResultString = QStringLiteral("-1");
  }
}

using enum TCountRule;
using enum TExceptionForm;

// Fills in the two fields that have the same value throughout this family, the 0 and
// TCountExtra::None.
TBuiltinRow Row(QStringList names, TCountRule rule, int count, TNamedText countMessage,
                std::vector<TTypeCheck> types, TNamedText typeMessage, TExceptionForm form,
                TRowWork work) {
  return {std::move(names),       rule, count, std::move(countMessage), std::move(types),
          std::move(typeMessage), form, 0,     TCountExtra::None,       work};
}

TNamedText NoArgument() {
  return {QStringLiteral("Function call needs no argument ["), QStringLiteral("()]")};
}

// The part and increment helpers keep the rows of one kind alike: same count, same type check on
// the first argument, same exception form.
std::vector<TBuiltinRow> DateRows() {
  const std::vector<TTypeCheck> text{{0, {kString}}};
  const TNamedText stringType = TypeText(QStringLiteral("(String)]"));
  const auto part = [&](const char* name, const char* signature, TRowWork work) {
    return Row({name}, Exactly, 1, CountText(QString::fromLatin1(signature)), text, stringType,
               Outer, work);
  };
  const auto increment = [&](const char* name, TRowWork work) {
    const QString signature = IncrementSignature(QString::fromLatin1(name));
    return Row({name}, Exactly, 2, CountText(signature), text,
               {QStringLiteral("Invalid Date parameters type for function call ["), signature},
               Outer, work);
  };
  const char* dmy = "(ADate : String) //DD/MM/YYY]";
  // Rows with AtLeast and 0 carry no count message because no count can break that rule. Where the
  // type list is empty, the function has to cope with what it gets: ENDOFAMONTH answers "-1" for a
  // text that is no number, while DURATIONBETWEEN lets an unreadable date raise.
  return {
      Row({"NOW"}, None, 0, NoArgument(), {}, {}, ZeroComma, &NowText),
      Row({"NOWTIME"}, None, 0, NoArgument(), {}, {}, ZeroComma, &NowTime),
      Row({"NOWDATE"}, None, 0, NoArgument(), {}, {}, ZeroComma, &NowDate),
      Row({"GETIDDATETIME"}, AtLeast, 0, {}, {}, {}, ZeroComma, &GetIdDateTime),
      Row({"GETIDDATE"}, Exactly, 1, CountText("(ADate : String); //Return Integer]"), text,
          TypeText("(ADate : String)]"), Outer, &GetIdDate),
      Row({"GETDATEFROMIDDATE"}, Exactly, 1, CountText("(IDDate : Integer); //Return Integer]"), {},
          {}, Outer, &GetDateFromIdDate),
      Row({"GETIDHEURE"}, Exactly, 1, CountText("(ATime : String) //Return Integer]"), text,
          stringType, Outer, &GetIdHeure),
      Row({"GETTIMESTAMP"}, None, 0, CountText("]"), {}, {}, TripleColon, &GetTimeStamp),
      Row({"GETTICKCOUNT"}, AtLeast, 0, {}, {}, {}, Outer, &GetTickCount),
      Row({"DURATIONBETWEEN"}, Exactly, 3,
          CountText("(ANow, AThen : DateTimeString, Category : String)]"), {}, {}, Outer,
          &DurationBetween),
      part("DAYOFTHEWEEK", dmy, &DatePart<&DayOfWeek>),
      part("DAYOFTHEMONTH", dmy, &DatePart<&DayOfMonth>),
      part("DAYOFTHEYEAR", dmy, &DatePart<&DayOfYear>),
      part("MONTHOFTHEYEAR", "(ADate : String) //DD/MM/YYYY]", &DatePart<&MonthOf>),
      part("DAYOFDATE", "(String)]", &DatePart<&DayOfMonth>),
      part("MONTHOFDATE", "(String)]", &DatePart<&MonthOf>),
      part("YEAROFDATE", "(String)]", &DatePart<&YearOf>),
      part("HOUROFTIME", "(String)]", &DatePart<&HourOf>),
      part("MINOFTIME", "(String)]", &DatePart<&MinuteOf>),
      part("SECOFTIME", "(String)]", &DatePart<&SecondOf>),
      Row({"ENDOFAMONTH"}, Exactly, 2, CountText("(AYear, AMonth : Integer) //DD/MM/YYYY]"), {}, {},
          Outer, &EndOfAMonth),
      increment("DAYINCYEAR", &Incremented<&DayIncYear>),
      increment("DAYINCMONTH", &Incremented<&DayIncMonth>),
      increment("DAYINCDAY", &Incremented<&DayIncDay>),
      increment("TIMEINCHOUR", &Incremented<&TimeIncHour>),
      increment("TIMEINCMINUTE", &Incremented<&TimeIncMinute>),
      increment("TIMEINCSECOND", &Incremented<&TimeIncSecond>),
  };
}

}  // namespace

void RegisterDateBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, DateRows());
}

}  // namespace zr::builtins
