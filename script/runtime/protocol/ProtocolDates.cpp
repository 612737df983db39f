// Date and time identifiers of the protocol object, on the client's one formula.
#include <QLocale>

#include "core/records/DateIdentifiers.h"
#include "script/runtime/protocol/ServerObjectProtocol.h"

namespace zr::runtime {

// Any negative result of the core reading becomes 0, so callers get no negative identifier.
int TServerObjectProtocol::GetIDDate(const QString& Unedate) const {
  return std::max(0, core::GetIDDate(Unedate, Formats()));
}

int TServerObjectProtocol::GetIDHeure(const QString& Heure) const {
  return std::max(0, core::GetIDHeure(Heure, Formats()));
}

int TServerObjectProtocol::GetIDDate() const {
  return core::IDDateOf(Clock().date());
}

qint64 TServerObjectProtocol::GetIDDateTime() const {
  return GetIDDateTime(Clock());
}

qint64 TServerObjectProtocol::GetIDDateTime(const QDateTime& DateTime) const {
  // An invalid moment stands for now. Date and time come from the same value, so a reading around
  // midnight cannot mix two days.
  const QDateTime moment = DateTime.isValid() ? DateTime : Clock();
  return core::IDDateTimeOf(moment.date(), moment.time());
}

QString TServerObjectProtocol::GetDateFromIDDate(int UnIDDate) const {
  // The last number of a year's block (remainder 0) is 31 December of that year.
  const int year = UnIDDate >= 0 ? UnIDDate / 366 : (UnIDDate - 365) / 366;
  // Identifiers count 366 per year, with the day of the year as remainder. 740844 gives year 2024
  // and day 60, which is 1 March 2025; 740784 gives day 0, which steps back to 31 December 2024.
  const int day = UnIDDate - year * 366;
  // Negative identifiers end here, since the division above rounds down for them. Identifier 0
  // passes but lands before year 1, and the check below returns empty.
  if (year + 1 < 1) return {};
  const QDate date = QDate(year + 1, 1, 1).addDays(day - 1);
  if (!date.isValid() || date.year() < 1) return {};
  return QLocale::c().toString(date, Formats().ShortDateFormat);
}

QTime TServerObjectProtocol::GetTemps() const {
  return Clock().time();
}

QString TServerObjectProtocol::GetDateTime() const {
  // The clock is read once, so both halves of the text describe the same moment.
  const QDateTime now = Clock();
  const settings::FormatSettings fs = Formats();
  const QLocale c = QLocale::c();
  return c.toString(now.date(), fs.ShortDateFormat) + u' ' +
         c.toString(now.time(), fs.LongTimeFormat);
}

QString TServerObjectProtocol::GetTimeStamp() const {
  // The C locale keeps the digits plain, and the fixed widths make these texts sort in time order
  // for four-digit years.
  return QLocale::c().toString(Clock(), QStringLiteral("yyyyMMddHHmmss"));
}

}  // namespace zr::runtime
