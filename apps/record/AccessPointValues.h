// The value encodings of the access point record and their readers: flags,
// indexes, dates, times, colours, margins, lists, expression entries, the
// requirement and display option sets, and the access code and currency choice.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>
#include <optional>

#include "platform/settings/RegionalSettings.h"

namespace zr::apps {

QString FlagText(bool on);
// On for exactly "1".
bool ReadFlag(const QString& text);
// On for anything but "0" (reply slots 4 and 70 of the inquiry editor).
bool ReadFlagUnlessZero(const QString& text);

QString IndexText(int index);
// The index when the text is a number inside 0..count-1.
std::optional<int> ReadIndex(const QString& text, int count);

// day/month/year without leading zeros; empty for an invalid date.
QString DateText(const QDate& date);
// Dates and times travel in the platform's forms whatever the locale:
// day/month/year and hours:minutes:seconds.
std::optional<QDate> ReadDate(const QString& text);
QString TimeText(const QTime& time);
std::optional<QTime> ReadTime(const QString& text);

// "$AARRGGBB", upper case.
QString ColourText(qint32 argb);
// Decimal or "$"/"0x" hexadecimal, read through 64 bits and narrowed to the
// colour's 32 ("$FFFFFFFF" is -1); none when it is no number.
std::optional<qint32> ReadColour(const QString& text);

struct TMargins {
  QString Left, Top, Right, Bottom;
  bool operator==(const TMargins&) const = default;
};
// Empty unless all four hold text.
QString MarginsText(const TMargins& margins);
// Four empty fields unless the text has exactly four ":" parts.
TMargins ReadMargins(const QString& text);

// One entry per item from the column, joined by ","; a missing entry is empty.
QString PerItemList(const QStringList& column, int items);
// Each entry unchanged when it is a 32-bit integer, else "0".
QString IntegerList(const QStringList& column, int items);
// A reply list split at ",": no entries for an empty text, entries kept as they are.
QStringList ReadList(const QString& text);
// A whole number of 64 bits, as the editors normalise image identifiers.
bool IsInt64(const QString& text);
bool IsInt32(const QString& text);

// "," travels as "{$}" and a line break as "[$]" inside a list entry.
QString ExpressionEntry(const QString& expression);
QString ReadExpressionEntry(const QString& entry);

// Name, city, age, gender, e-mail, PIN.
using TRequirements = std::array<bool, 6>;
QString RequirementsText(const TRequirements& on);
TRequirements ReadRequirements(const QString& text);

// Navigation bar, account image header, its details, social counters, social activity.
using TDisplayOptions = std::array<bool, 5>;
QString DisplayOptionsText(const TDisplayOptions& on);
// All on, then off where the entry is exactly "0".
TDisplayOptions ReadDisplayOptions(const QString& text);

// The entry beginning with the stored code (any case); otherwise the first
// entry when FirstWhenNone (inquiry editor), else none (vote editor).
std::optional<int> ChooseAccessCode(const QStringList& entries, const QString& stored,
                                    bool FirstWhenNone);
// The first entry beginning with the stored currency (any case), or none.
std::optional<int> ChooseCurrency(const QStringList& entries, const QString& stored);
// The first three characters of the chosen entry; empty when none is chosen.
QString CurrencyText(const QStringList& entries, std::optional<int> chosen);

}  // namespace zr::apps
