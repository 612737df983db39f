// Date arithmetic and texts of the date picker, with "today" injectable.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/settings/RegionalSettings.h"

namespace zr::core::windows {

using TodayFn = std::function<QDate()>;

// Weekday names indexed from Monday (1) and month names from January (1).
QString DayName(int dayOfWeek);
QString MonthName(int month);

// "Wednesday 31 January 2024" in English (and the C locale), with the
// program's own names; in another language the locale's names, so that the
// header speaks the language of the calendar's day columns.
QString CalendarHeader(const QDate& date, const QLocale& locale = QLocale::c());

// Years offered by the year list: 1900 to the current year + 100.
QStringList CalendarYears(const QDate& today);

// Moves by whole months, clamping the day to the target month's length.
QDate MoveMonths(const QDate& date, int months);

// The date of the picked year, month and day; none when impossible.
std::optional<QDate> ComposeDate(int year, int month, int day);

// Reads a date in the short date format, also without leading zeros.
std::optional<QDate> ParseShortDate(const QString& text, const settings::FormatSettings& fs);
QString ShortDateText(const QDate& date, const settings::FormatSettings& fs);

// What the picker returns when closed without a selection: the given date
// text, or nothing for an empty text or "0".
QString CalendarFallback(const QString& GotoDate);

}  // namespace zr::core::windows
