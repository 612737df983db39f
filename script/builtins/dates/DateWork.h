// Date and time texts of the regional formats, the date identifiers, and moments as milliseconds
// since 1 January of year 1 for exact increments and durations.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace zr::builtins {

// Readings with the regional formats; each raises EZRException when the text does not convert.
QDate ReadDate(const QString& Text);
QTime ReadTime(const QString& Text);
// A date, or a date, one blank and a time.
QDateTime ReadDateTime(const QString& Text);

// Writings with the regional short date and long time formats.
QString DateText(const QDate& Date);
QString TimeText(const QTime& Time);
// Date, one blank, time.
QString DateTimeText(const QDateTime& Moment);

// The moment a time read without a date lies on.
QDateTime OnDayZero(const QTime& Time);
// Milliseconds since 1 January of year 1 (wall clock, no time zone) and back.
qint64 MillisecondsOf(const QDateTime& Moment);
QDateTime MomentOf(qint64 Milliseconds);

// The date text of a date identifier; empty when no date can be formed.
QString DateTextOfIDDate(int IDDate);

}  // namespace zr::builtins
