// The protocol object's text rules as pure functions.
#pragma once

#include <QString>
#include <optional>

namespace zr::runtime {

// "0 Octets", "N Octets", "N Ko", "N Mo", "N Go"; N by the pattern "#.##".
QString SizeText(qint64 Size, QChar DecimalSeparator);
// The part after the last delimiter character, URL-decoded.
QString UrlFileName(const QString& Url, const QString& Delimiter);
// Hexadecimal with an optional "$"; 0 when empty or unreadable.
qint64 HexToInt64(const QString& Text);
// The text between the first "<formatted>" and the next "</formatted>"; none without both.
std::optional<QString> FormattedAddress(const QString& Reply);
// Non-overlapping, case-sensitive; 0 for an empty substring.
int CountOccurrences(const QString& Substring, const QString& Text);
// The text as the named encoding holds it (ANSI for unknown names; lost characters are '?').
QString ThroughEncoding(const QString& Text, const QString& Encoding);
QString SqlQuoted(const QString& Text);
QString MySqlCompatible(const QString& Text);
QString StripTags(const QString& Text);
// MD5 of the 7-bit ASCII bytes (other characters as '?'), 32 lower-case hex digits.
QString Md5Ascii7(const QString& Text);

enum class TFrenchForm { UnicodeEscape, HtmlEntity };
QString FrenchLetters(QString Text, TFrenchForm Form);

}  // namespace zr::runtime
