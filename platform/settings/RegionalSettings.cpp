// The process's regional settings; a copy is handed out so readers need no lock.
#include "platform/settings/RegionalSettings.h"

#include <QMutex>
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

}  // namespace

FormatSettings FormatSettings::FromLocale(const QLocale& locale) {
  FormatSettings fs;
  fs.DecimalSeparator = locale.decimalPoint().at(0);
  const QString group = locale.groupSeparator();
  fs.ThousandSeparator = group.isEmpty() ? QChar(' ') : group.at(0);
  fs.ShortDateFormat = locale.dateFormat(QLocale::ShortFormat);
  fs.LongTimeFormat = locale.timeFormat(QLocale::LongFormat);
  fs.ShortTimeFormat = locale.timeFormat(QLocale::ShortFormat);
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
