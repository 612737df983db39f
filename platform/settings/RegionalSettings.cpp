// The process's regional settings; a copy is handed out so readers need no lock.
#include "platform/settings/RegionalSettings.h"

#include <QMutex>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace zr::settings {
namespace {

QMutex& regionalMutex() {
  static QMutex mutex;
  return mutex;
}

FormatSettings& regionalSlot() {
  static FormatSettings current = FormatSettings::FromLocale(QLocale::system());
  return current;
}

QChar firstSeparatorIn(const QString& format, const QString& letters, QChar fallback) {
  for (QChar c : format)
    if (!letters.contains(c) && !c.isLetterOrNumber() && c != '\'') return c;
  return fallback;
}

// The locale's order of day, month and year in numbers only, with a
// four-digit year: month names and two-digit years do not read back.
QString NumericDate(const QString& format) {
  QStringList fields;
  QString seen;
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    qsizetype run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    i += run;
    if (seen.contains(c) || (c == u'd' && run > 2)) continue;  // "ddd" is a day name
    if (c == u'd')
      fields << QString(run, c);
    else if (c == u'M')
      fields << QString(std::min<qsizetype>(run, 2), c);
    else if (c == u'y')
      fields << QStringLiteral("yyyy");
    else
      continue;
    seen += c;
  }
  if (fields.size() != 3) return FormatSettings::Invariant().ShortDateFormat;
  QChar separator = firstSeparatorIn(format, QStringLiteral("dMy"), '/');
  if (separator.isSpace() || separator == u',') separator = u'/';
  return fields.join(separator);
}

// Without the zone name ("t"): the time of a record has none.
QString WithoutZone(QString format) {
  static const QRegularExpression zone(QStringLiteral("\\s*t+\\s*"));
  return format.replace(zone, QStringLiteral(" ")).trimmed();
}

}  // namespace

FormatSettings FormatSettings::FromLocale(const QLocale& locale) {
  FormatSettings fs;
  fs.DecimalSeparator = locale.decimalPoint().at(0);
  const QString group = locale.groupSeparator();
  fs.ThousandSeparator = group.isEmpty() ? QChar(' ') : group.at(0);
  // The C locale has no customs of its own ("d MMM yyyy"): it keeps the invariant forms.
  if (locale.language() != QLocale::C) {
    fs.ShortDateFormat = NumericDate(locale.dateFormat(QLocale::ShortFormat));
    fs.LongTimeFormat = WithoutZone(locale.timeFormat(QLocale::LongFormat));
    fs.ShortTimeFormat = WithoutZone(locale.timeFormat(QLocale::ShortFormat));
  }
  fs.DateSeparator = firstSeparatorIn(fs.ShortDateFormat, QStringLiteral("dMy"), '/');
  fs.TimeSeparator = firstSeparatorIn(fs.ShortTimeFormat, QStringLiteral("hHmsap"), ':');
  return fs;
}

FormatSettings FormatSettings::Invariant() {
  return FormatSettings{};
}

FormatSettings Regional() {
  QMutexLocker lock(&regionalMutex());
  return regionalSlot();
}

void SetRegional(const FormatSettings& settings) {
  QMutexLocker lock(&regionalMutex());
  regionalSlot() = settings;
}

QString FloatToText(double value, const FormatSettings& fs) {
  if (!std::isfinite(value)) return QString::number(value);
  QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
  // Plain digits rather than exponent form for ordinary magnitudes.
  if (text.contains('e') && std::fabs(value) < 1e15 && std::fabs(value) >= 1e-4)
    text = QString::number(value, 'f', QLocale::FloatingPointShortest);
  if (fs.DecimalSeparator != '.') text.replace('.', fs.DecimalSeparator);
  return text;
}

std::optional<double> TextToFloat(const QString& text) {
  QString normal = text.trimmed();
  normal.replace(',', '.');
  bool ok = false;
  const double value = QLocale::c().toDouble(normal, &ok);
  if (!ok) return std::nullopt;
  return value;
}

}  // namespace zr::settings
