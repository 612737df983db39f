// Date picker arithmetic and texts.
#include "core/windows/logic/CalendarLogic.h"

#include <array>

namespace zr::core::windows {
namespace {

// The texts are the system's own, spelling included.
const std::array<const char*, 7> kDays = {"Monday", "Tuesday",  "Wednesday", "ThursDay",
                                          "Friday", "Saturday", "Sunday"};
const std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};

// Turns "dd/MM/yyyy" into "d/M/yyyy", the second pattern ParseShortDate tries.
QString withoutLeadingZeros(QString format) {
  format.replace(QLatin1String("dd"), QLatin1String("d"));
  format.replace(QLatin1String("MM"), QLatin1String("M"));
  return format;
}

}  // namespace

QString DayName(int dayOfWeek) {
  // An invalid QDate has weekday 0, so it gets an empty name instead of an index of -1.
  if (dayOfWeek < 1 || dayOfWeek > 7) return {};
  return QString::fromLatin1(kDays[dayOfWeek - 1]);
}

QString MonthName(int month) {
  if (month < 1 || month > 12) return {};
  return QString::fromLatin1(kMonths[month - 1]);
}

QString CalendarHeader(const QDate& date, const QLocale& locale) {
  // The C locale is the default argument of CalendarHeader, so a call without a locale uses the
  // program's own names.
  const bool english = locale.language() == QLocale::C || locale.language() == QLocale::English;
  return QStringLiteral("%1 %2 %3 %4")
      .arg(english ? DayName(date.dayOfWeek())
                   : locale.dayName(date.dayOfWeek(), QLocale::LongFormat))
      .arg(date.day())
      .arg(english ? MonthName(date.month()) : locale.monthName(date.month(), QLocale::LongFormat))
      .arg(date.year());
}

QStringList CalendarYears(const QDate& today) {
  QStringList years;
  // Both ends are included: for 2024 the list runs from 1900 to 2124, which is 225 entries.
  for (int y = 1900; y <= today.year() + 100; ++y) years << QString::number(y);
  return years;
}

QDate MoveMonths(const QDate& date, int months) {
  // 31 January 2024 plus one month is 29 February. The original day is not remembered, so one more
  // month from there gives 29 March, not 31. Negative counts move back.
  return date.addMonths(months);
}

std::optional<QDate> ComposeDate(int year, int month, int day) {
  // 29 February passes for 2024 and gives nothing for 2023.
  if (!QDate::isValid(year, month, day)) return std::nullopt;
  return QDate(year, month, day);
}

std::optional<QDate> ParseShortDate(const QString& text, const settings::FormatSettings& fs) {
  const QString trimmed = text.trimmed();
  QDate date = QDate::fromString(trimmed, fs.ShortDateFormat);
  // The exact format comes first. "5/3/2024" fails against "dd/MM/yyyy", which wants two digits,
  // and is then read by "d/M/yyyy".
  if (!date.isValid()) date = QDate::fromString(trimmed, withoutLeadingZeros(fs.ShortDateFormat));
  if (!date.isValid()) return std::nullopt;
  return date;
}

QString ShortDateText(const QDate& date, const settings::FormatSettings& fs) {
  // An invalid date gives an empty text.
  return date.toString(fs.ShortDateFormat);
}

QString CalendarFallback(const QString& GotoDate) {
  // The comparison is exact: "00" or a blank is handed back unchanged.
  if (GotoDate.isEmpty() || GotoDate == QLatin1String("0")) return {};
  return GotoDate;
}

}  // namespace zr::core::windows
