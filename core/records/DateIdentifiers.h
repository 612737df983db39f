// Date, time and date-time identifiers (plain integers that sort in time
// order) and the conversion of the platform's date texts to local texts.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

#include "platform/clock/Clock.h"
#include "platform/settings/RegionalSettings.h"

namespace zr::core {

// (year - 1) * 366 + day of the year: every year spans 366 numbers.
int IDDateOf(const QDate& date);
// hour * 60 + minute.
int IDHeureOf(const QTime& time);
// ((IDDate * 1440) + IDHeure) * 60 + second.
qint64 IDDateTimeOf(const QDate& date, const QTime& time);

// 0 for an empty text, -1 when the text is not a date of the short date format.
int GetIDDate(const QString& Unedate, const settings::FormatSettings& fs = settings::Regional());
// -1 when the text is not a time.
int GetIDHeure(const QString& Heure, const settings::FormatSettings& fs = settings::Regional());
// The identifier of the given moment (of now without an argument).
qint64 GetIDDateTime(const QDateTime& moment);
qint64 GetIDDateTime();

// True unless the identifier text is empty or "0".
bool ValidIndex(const QString& Indexe);

// Locale texts, read leniently (one or two digit fields, two-digit years
// within fifty years of now) and written as the short date, then the long
// time when the time is not midnight.
std::optional<QDate> TextToDate(const QString& text, const settings::FormatSettings& fs);
std::optional<QTime> TextToTime(const QString& text, const settings::FormatSettings& fs);
std::optional<QDateTime> TextToDateTime(const QString& text, const settings::FormatSettings& fs);
QString DateTimeToText(const QDateTime& moment, const settings::FormatSettings& fs);

// Platform date "d/m/y" to local text; empty stays empty, none when it does not parse.
std::optional<QString> GetZRDateToLocalDate(
    const QString& ZRDate, const settings::FormatSettings& fs = settings::Regional());
// Platform date-time "d/m/yyyy h:n:ss" to local text; empty stays empty.
std::optional<QString> GetZRDateTimeToLocalDateTime(
    const QString& ZRDateTime, const settings::FormatSettings& fs = settings::Regional());

// A date-time shifted by the location's offset from the server ("+hh:nn" or
// "-hh:nn"); an empty text gives now; on failure the text comes back unchanged.
QString GetZRDateTime(const QString& DateTime, bool FromZRServer, const QString& TimeZone,
                      const QDateTime& now = clock::Now(),
                      const settings::FormatSettings& fs = settings::Regional());

}  // namespace zr::core
