// Registration fields from outside texts: the cleaned phone keeps every character but the
// punctuation, in order, and cleaning again changes nothing; a time zone either reads as its sign
// and a minute of the day or falls back whole; a readable birth date gives a stable age answer.
#include "fuzz/FuzzSupport.h"
#include "script/payments/RegistrationFields.h"

using namespace zr::payments;

namespace {

const QString kPunctuation = QStringLiteral(" .,;:*+/\\-_()&@%$\u00A3\u00A7#^{}[]\"");

void CheckPhone(const QString& phone) {
  const QString cleaned = CleanedPhoneNumber(phone);
  ZR_FUZZ_CHECK(CleanedPhoneNumber(cleaned) == cleaned);
  qsizetype kept = 0;
  for (const QChar c : phone) {
    if (kPunctuation.contains(c)) continue;
    ZR_FUZZ_CHECK(kept < cleaned.size() && cleaned.at(kept) == c);
    ++kept;
  }
  ZR_FUZZ_CHECK(kept == cleaned.size());
}

void CheckTimeZone(const QString& zone, const zr::settings::FormatSettings& formats) {
  const TTimeZoneColumns columns = TimeZoneColumns(zone, formats);
  if (columns.TimeZoneID == QLatin1String("0") && columns.TimeZone == QLatin1String("00:00"))
    return;
  ZR_FUZZ_CHECK(!zone.isEmpty() && columns.TimeZone == zone);
  ZR_FUZZ_CHECK(columns.TimeZoneID.startsWith(zone.left(1)));
  bool ok = false;
  const int minutes = columns.TimeZoneID.mid(zone.left(1).size()).toInt(&ok);
  ZR_FUZZ_CHECK(ok && minutes >= 0 && minutes < 24 * 60);
}

void CheckAge(const QString& birth, const zr::settings::FormatSettings& formats) {
  const QDate today(2026, 6, 15);
  const std::optional<bool> now = OldEnoughToRegister(birth, today, formats);
  const std::optional<bool> later = OldEnoughToRegister(birth, today.addYears(1), formats);
  ZR_FUZZ_CHECK(now.has_value() == later.has_value());
  if (birth.trimmed().isEmpty()) ZR_FUZZ_CHECK(!now);
  // Whoever is old enough now stays so.
  if (now && *now) ZR_FUZZ_CHECK(*later);
}

}  // namespace

// Parts between NUL bytes: phone number, time zone, date of birth.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QList<QString> parts;
  for (const QByteArray& part : zr::fuzz::Parts(data, size)) parts.append(QString::fromUtf8(part));
  while (parts.size() < 3) parts.append(QString());
  const zr::settings::FormatSettings formats = zr::settings::FormatSettings::Invariant();
  CheckPhone(parts[0]);
  CheckTimeZone(parts[1], formats);
  CheckAge(parts[2], formats);
  return 0;
}
