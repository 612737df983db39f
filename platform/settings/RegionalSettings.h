// Regional settings (separators and date/time formats): taken from the
// system locale at start, injectable, pinned in tests.
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>
#include <optional>

namespace zr::settings {

struct FormatSettings {
  QChar DecimalSeparator = '.';
  QChar ThousandSeparator = ',';
  QChar DateSeparator = '/';
  QChar TimeSeparator = ':';
  QString ShortDateFormat = QStringLiteral("dd/MM/yyyy");  // Qt format syntax
  QString LongTimeFormat = QStringLiteral("HH:mm:ss");
  QString ShortTimeFormat = QStringLiteral("HH:mm");

  static FormatSettings FromLocale(const QLocale& locale);
  static FormatSettings Invariant();  // "." decimal, "," thousands, dd/MM/yyyy
};

// The process's regional settings (a copy; safe from any thread).
FormatSettings Regional();
void SetRegional(const FormatSettings& settings);

// A floating-point value as text with the given decimal separator, shortest
// form that reads back exactly, no thousands separator.
QString FloatToText(double value, const FormatSettings& fs = Regional());
// Reads a number written with "." or "," as decimal separator.
std::optional<double> TextToFloat(const QString& text);

}  // namespace zr::settings
