// The fields of an account registration read from outside texts: the phone number, the time zone
// and the age of a person.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "platform/settings/RegionalSettings.h"

namespace zr::payments {

// The phone number without its punctuation: blanks, brackets, signs and the like go; letters,
// digits and every other character stay.
QString CleanedPhoneNumber(const QString& Phone);

struct TTimeZoneColumns {
  QString TimeZone, TimeZoneID;
};
// "+01:00" gives "+01:00" and "+60" (its sign, then minutes); a zone whose time does not read
// gives "00:00" and "0".
TTimeZoneColumns TimeZoneColumns(const QString& TimeZone, const settings::FormatSettings& Formats);

// Whether a person born on the date text is old enough on Today: only the years count. None when
// the text is no date.
std::optional<bool> OldEnoughToRegister(const QString& BirthDate, const QDate& Today,
                                        const settings::FormatSettings& Formats);

}  // namespace zr::payments
