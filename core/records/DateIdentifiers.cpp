// Date identifiers and date text conversions.
#include "core/records/DateIdentifiers.h"

#include <QLocale>
#include <algorithm>
#include <array>

namespace zr::core {
namespace {

// A field of digits only, as a number.
std::optional<int> Number(QStringView text) {
  // Nine digits at most keep the value below the int maximum (999999999 against 2147483647), so
  // toInt cannot overflow. A sign, a blank or an empty field gives none.
  if (text.isEmpty() || text.size() > 9) return std::nullopt;
  // isDigit also accepts the digits of other scripts; the comparison with '9' turns those away and
  // leaves ASCII digits.
  for (QChar c : text)
    if (!c.isDigit() || c.unicode() > u'9') return std::nullopt;
  return text.toInt();
}

// Places a two-digit year in the hundred years from thisYear - 50 to thisYear + 49, so each pair
// of digits has one answer. In 2024, 73 gives 2073 and 74 gives 1974; in 2080, 10 first gives
// 2010, then 2110.
int WindowedYear(int twoDigits, int thisYear) {
  int year = thisYear / 100 * 100 + twoDigits;
  if (year > thisYear + 49) year -= 100;
  if (year < thisYear - 50) year += 100;
  return year;
}

// Positions of day, month and year as the short date format orders them.
std::array<int, 3> DateOrder(const QString& format) {
  // Each letter's first place in the format is paired with its field number (0 day, 1 month, 2
  // year); sorting by place yields the fields in written order. "M/d/yyyy" gives {1, 0, 2}.
  std::array<std::pair<qsizetype, int>, 3> at{
      {{format.indexOf(u'd'), 0}, {format.indexOf(u'M'), 1}, {format.indexOf(u'y'), 2}}};
  // A format lacking one of the letters falls back to day, month, year.
  if (at[0].first < 0 || at[1].first < 0 || at[2].first < 0) return {0, 1, 2};
  std::sort(at.begin(), at.end());
  return {at[0].second, at[1].second, at[2].second};
}

// Reads the part after the sign: "05:30", or hours alone, as "5" for 5:00. QTime's range caps it
// at 23:59.
std::optional<QTime> ParseOffset(QStringView text) {
  const auto parts = text.split(u':');
  if (parts.size() < 1 || parts.size() > 2) return std::nullopt;
  const auto hours = Number(parts[0]);
  const auto minutes = parts.size() == 2 ? Number(parts[1]) : std::optional<int>(0);
  if (!hours || !minutes) return std::nullopt;
  QTime time(*hours, *minutes);
  if (!time.isValid()) return std::nullopt;
  return time;
}

}  // namespace

// After a year of 365 days one number stays unused: 31 December 2023 is 740417 and 1 January 2024
// is 740419. Order holds, but differences across years are not day counts.
int IDDateOf(const QDate& date) {
  return (date.year() - 1) * 366 + date.dayOfYear();
}

int IDHeureOf(const QTime& time) {
  return time.hour() * 60 + time.minute();
}

// The widening comes before the multiplications: 740419 * 1440 * 60 is 63972201600, beyond an int.
// Milliseconds are dropped.
qint64 IDDateTimeOf(const QDate& date, const QTime& time) {
  return (static_cast<qint64>(IDDateOf(date)) * 1440 + IDHeureOf(time)) * 60 + time.second();
}

std::optional<QDate> TextToDate(const QString& text, const settings::FormatSettings& fs) {
  const auto parts = QStringView(text).trimmed().split(fs.DateSeparator);
  if (parts.size() != 3) return std::nullopt;
  const auto order = DateOrder(fs.ShortDateFormat);
  std::array<int, 3> value{};  // day, month, year
  for (int i = 0; i < 3; ++i) {
    const auto number = Number(parts[i]);
    if (!number) return std::nullopt;
    value[order[i]] = *number;
  }
  // The width comes from the text, as the number alone cannot tell "24" from "0024"; only the
  // first is windowed.
  const qsizetype yearDigits =
      parts[std::find(order.begin(), order.end(), 2) - order.begin()].size();
  if (yearDigits <= 2) value[2] = WindowedYear(value[2], clock::Today().year());
  const QDate date(value[2], value[1], value[0]);
  if (!date.isValid() || value[2] < 1) return std::nullopt;
  return date;
}

std::optional<QTime> TextToTime(const QString& text, const settings::FormatSettings& fs) {
  const auto parts = QStringView(text).trimmed().split(fs.TimeSeparator);
  // Seconds may be missing and then stay 0. Fields hold digits only, so a trailing AM or PM gives
  // none.
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  std::array<int, 3> value{};
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const auto number = Number(parts[i]);
    if (!number) return std::nullopt;
    value[i] = *number;
  }
  const QTime time(value[0], value[1], value[2]);
  if (!time.isValid()) return std::nullopt;
  return time;
}

std::optional<QDateTime> TextToDateTime(const QString& text, const settings::FormatSettings& fs) {
  const QString trimmed = text.trimmed();
  const qsizetype blank = trimmed.indexOf(u' ');
  const auto date = TextToDate(blank < 0 ? trimmed : trimmed.left(blank), fs);
  if (!date) return std::nullopt;
  // Wall-clock arithmetic: no daylight-saving jumps.
  if (blank < 0) return QDateTime(*date, QTime(0, 0), Qt::UTC);
  const auto time = TextToTime(trimmed.mid(blank + 1), fs);
  if (!time) return std::nullopt;
  return QDateTime(*date, *time, Qt::UTC);
}

QString DateTimeToText(const QDateTime& moment, const settings::FormatSettings& fs) {
  const QLocale c = QLocale::c();
  QString text = c.toString(moment.date(), fs.ShortDateFormat);
  // TextToDateTime reads a missing time as midnight, so leaving it out loses nothing.
  if (moment.time() != QTime(0, 0)) text += u' ' + c.toString(moment.time(), fs.LongTimeFormat);
  return text;
}

int GetIDDate(const QString& Unedate, const settings::FormatSettings& fs) {
  if (Unedate.isEmpty()) return 0;
  const auto date = TextToDate(Unedate, fs);
  // A date accepted by TextToDate has an identifier of at least 1, so 0 and -1 stay free as
  // markers.
  return date ? IDDateOf(*date) : -1;
}

int GetIDHeure(const QString& Heure, const settings::FormatSettings& fs) {
  const auto time = TextToTime(Heure, fs);
  // 0 is midnight here, so an empty text gives -1, unlike in GetIDDate.
  return time ? IDHeureOf(*time) : -1;
}

qint64 GetIDDateTime(const QDateTime& moment) {
  return IDDateTimeOf(moment.date(), moment.time());
}

qint64 GetIDDateTime() {
  return GetIDDateTime(clock::Now());
}

bool ValidIndex(const QString& Indexe) {
  return !Indexe.isEmpty() && Indexe != u"0";
}

std::optional<QString> GetZRDateToLocalDate(const QString& ZRDate,
                                            const settings::FormatSettings& fs) {
  if (ZRDate.isEmpty()) return ZRDate;
  // The order is fixed whatever the locale, and the year is taken as written, without the
  // two-digit window.
  const auto parts = QStringView(ZRDate).split(u'/');
  if (parts.size() != 3) return std::nullopt;
  const auto day = Number(parts[0]);
  const auto month = Number(parts[1]);
  const auto year = Number(parts[2]);
  if (!day || !month || !year) return std::nullopt;
  const QDate date(*year, *month, *day);
  if (!date.isValid()) return std::nullopt;
  return DateTimeToText(QDateTime(date, QTime(0, 0), Qt::UTC), fs);
}

std::optional<QString> GetZRDateTimeToLocalDateTime(const QString& ZRDateTime,
                                                    const settings::FormatSettings& fs) {
  if (ZRDateTime.isEmpty()) return ZRDateTime;
  const auto halves = QStringView(ZRDateTime).split(u' ');
  if (halves.size() != 2) return std::nullopt;
  const auto date = halves[0].split(u'/');
  const auto time = halves[1].split(u':');
  // Stricter than the date-only form: the year needs four digits and the seconds two, while the
  // other fields may have one.
  if (date.size() != 3 || time.size() != 3 || date[2].size() != 4 || time[2].size() != 2)
    return std::nullopt;
  std::array<int, 6> v{};
  const std::array<QStringView, 6> fields{date[0], date[1], date[2], time[0], time[1], time[2]};
  for (int i = 0; i < 6; ++i) {
    const auto number = Number(fields[i]);
    if (!number) return std::nullopt;
    v[i] = *number;
  }
  const QDateTime moment(QDate(v[2], v[1], v[0]), QTime(v[3], v[4], v[5]), Qt::UTC);
  if (!moment.date().isValid() || !moment.time().isValid()) return std::nullopt;
  return DateTimeToText(moment, fs);
}

QString GetZRDateTime(const QString& DateTime, bool FromZRServer, const QString& TimeZone,
                      const QDateTime& now, const settings::FormatSettings& fs) {
  const QLocale c = QLocale::c();
  if (DateTime.isEmpty())
    return c.toString(now.date(), fs.ShortDateFormat) + u' ' +
           c.toString(now.time(), fs.LongTimeFormat);
  // Platform text is first rewritten in the local formats, so one parser serves both sources.
  const auto local = FromZRServer ? GetZRDateTimeToLocalDateTime(DateTime, fs) : DateTime;
  if (!local) return DateTime;
  auto moment = TextToDateTime(*local, fs);
  if (!moment) return DateTime;
  // Without a leading sign the moment is not shifted, only rewritten.
  const QChar sign = TimeZone.isEmpty() ? QChar() : TimeZone.front();
  if (sign == u'+' || sign == u'-') {
    const auto offset = ParseOffset(QStringView(TimeZone).mid(1));
    if (!offset) return DateTime;
    // "+05:30" gives 19800 seconds, so 20:00 on 14 March becomes 01:30 on 15 March.
    const qint64 seconds = offset->msecsSinceStartOfDay() / 1000;
    *moment = moment->addSecs(sign == u'+' ? seconds : -seconds);
  }
  return DateTimeToText(*moment, fs);
}

}  // namespace zr::core
