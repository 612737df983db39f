// Regional date texts through the client's lenient readers, and millisecond moments.
#include "script/builtins/dates/DateWork.h"

#include <QLocale>

#include "core/records/DateIdentifiers.h"
#include "platform/settings/RegionalSettings.h"
#include "script/builtins/frame/BuiltinCall.h"

namespace zr::builtins {
namespace {

// Turns script texts into Qt dates and times and back, and moments into plain millisecond counts.
// The readers raise through NotA when the core reader finds no value, so callers never see an
// empty one. The writers use the regional patterns with the C locale. MillisecondsOf and MomentOf
// are inverses that share kFirstDay as zero point, so both must change together.
constexpr qint64 kDay = 86400000;

const qint64 kFirstDay = QDate(1, 1, 1).toJulianDay();

[[noreturn]] void NotA(const QString& text, const char* what) {
  throw interp::EZRException(u'\'' + text + QStringLiteral("' is not a valid ") +
                             QLatin1String(what));
}

}  // namespace

QDate ReadDate(const QString& Text) {
  const auto date = core::TextToDate(Text, settings::Regional());
  if (!date) NotA(Text, "date");
  return *date;
}

QTime ReadTime(const QString& Text) {
  const auto time = core::TextToTime(Text, settings::Regional());
  if (!time) NotA(Text, "time");
  return *time;
}

QDateTime ReadDateTime(const QString& Text) {
  const auto moment = core::TextToDateTime(Text, settings::Regional());
  if (!moment) NotA(Text, "date and time");
  return *moment;
}

QString DateText(const QDate& Date) {
  return QLocale::c().toString(Date, settings::Regional().ShortDateFormat);
}

QString TimeText(const QTime& Time) {
  return QLocale::c().toString(Time, settings::Regional().LongTimeFormat);
}

QString DateTimeText(const QDateTime& Moment) {
  return DateText(Moment.date()) + u' ' + TimeText(Moment.time());
}

QDateTime OnDayZero(const QTime& Time) {
  return QDateTime(QDate(1899, 12, 30), Time, Qt::UTC);
}

qint64 MillisecondsOf(const QDateTime& Moment) {
  return (Moment.date().toJulianDay() - kFirstDay) * kDay + Moment.time().msecsSinceStartOfDay();
}

// Division truncates toward zero, so a negative count is moved to the day before: -1 becomes day
// -1 with rest 86399999. That day lies before year 1 and is refused.
QDateTime MomentOf(qint64 Milliseconds) {
  qint64 days = Milliseconds / kDay;
  qint64 rest = Milliseconds % kDay;
  if (rest < 0) {
    rest += kDay;
    --days;
  }
  const QDate date = QDate::fromJulianDay(kFirstDay + days);
  if (!date.isValid() || date.year() < 1)
    throw interp::EZRException(QStringLiteral("Date out of range"));
  return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(rest)), Qt::UTC);
}

// Each year has a block of 366 numbers: 740478 is 2023 * 366 + 60, so day 60 of 2024, 29 February.
// The negative branch rounds down, which makes such numbers answer empty.
QString DateTextOfIDDate(int IDDate) {
  // The last number of a year's block (remainder 0) is 31 December of that year.
  const int year = IDDate >= 0 ? IDDate / 366 : (IDDate - 365) / 366;
  const int day = IDDate - year * 366;
  if (year + 1 < 1) return {};
  const QDate date = QDate(year + 1, 1, 1).addDays(day - 1);
  if (!date.isValid() || date.year() < 1) return {};
  return DateText(date);
}

}  // namespace zr::builtins
