// Registration fields: phone punctuation, time-zone minutes and the age by year.
#include "script/payments/RegistrationFields.h"

#include "core/records/DateIdentifiers.h"

namespace zr::payments {
namespace {

constexpr int kMinimumAge = 12;

}  // namespace

QString CleanedPhoneNumber(const QString& Phone) {
  // Built once and shared by later calls. As an example, "+33 (0)6-12" becomes "330612".
  static const QString kRemoved = QStringLiteral(" .,;:*+/\\-_()&@%$\u00A3\u00A7#^{}[]\"");
  QString cleaned;
  cleaned.reserve(Phone.size());
  for (const QChar c : Phone)
    if (!kRemoved.contains(c)) cleaned.append(c);
  return cleaned;
}

TTimeZoneColumns TimeZoneColumns(const QString& TimeZone, const settings::FormatSettings& Formats) {
  // Only the five characters after the sign are read: "-05:30" gives 330 minutes and so "-330",
  // while the zone text itself is kept whole.
  const int minutes = core::GetIDHeure(TimeZone.mid(1, 5), Formats);
  if (TimeZone.isEmpty() || minutes < 0) return {QStringLiteral("00:00"), QStringLiteral("0")};
  return {TimeZone, TimeZone.left(1) + QString::number(minutes)};
}

std::optional<bool> OldEnoughToRegister(const QString& BirthDate, const QDate& Today,
                                        const settings::FormatSettings& Formats) {
  const std::optional<QDate> born = core::TextToDate(BirthDate, Formats);
  if (!born || !born->isValid()) return std::nullopt;
  // Someone born on 31 December 2012 passes on 1 January 2024, since 2024 - 2012 = 12.
  return Today.year() - born->year() >= kMinimumAge;
}

}  // namespace zr::payments
