// The value formatter and the flat member reader on the JSON layer.
#include "script/runtime/protocol/JsonHelpers.h"

#include <limits>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace zr::runtime {
namespace {

// Quotes count at both ends, brackets and braces only in their own direction: "[" counts at the
// start and "]" at the end, not the other way round.
bool IsJsonEdge(QChar c, bool start) {
  return c == u'"' || c == u'\'' || c == (start ? u'[' : u']') || c == (start ? u'{' : u'}');
}

// Backslashes as "\/" (read back as a slash), then double quotes escaped, then quoted.
QString QuoteEscaped(const QString& inside) {
  QString text = inside;
  // Backslashes go first: done after the quotes, this would also rewrite the backslash just put
  // before each double quote.
  text.replace(u'\\', QStringLiteral("\\/"));
  text.replace(u'"', QStringLiteral("\\\""));
  return u'"' + text + u'"';
}

// Takes digits whose sign and prefix ReadsAsInt64 has already removed. An empty text fails, and so
// does a value past 64 bits, through toULongLong's flag.
bool ReadDigits(QStringView digits, int base, bool negative) {
  if (digits.isEmpty()) return false;
  bool ok = false;
  const quint64 value = digits.toULongLong(&ok, base);
  if (!ok) return false;
  for (QChar c : digits)  // toULongLong would take a sign or blanks here too
    if (!c.isLetterOrNumber() || c.unicode() > 127) return false;
  if (base == 16) return true;  // a hexadecimal text may set the sign bit
  // The negative range reaches one further: 9223372036854775808 passes after "-" and fails without
  // it.
  const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
  return value <= limit;
}

}  // namespace

// Only leading blanks are skipped; one after the digits makes ReadDigits refuse the text. "$1F",
// "x1F" and "-0x1F" all read as integers.
bool ReadsAsInt64(const QString& Text) {
  QStringView rest(Text);
  while (!rest.isEmpty() && rest.front() == u' ') rest = rest.mid(1);
  bool negative = false;
  if (!rest.isEmpty() && (rest.front() == u'+' || rest.front() == u'-')) {
    negative = rest.front() == u'-';
    rest = rest.mid(1);
  }
  if (rest.startsWith(u'$') || rest.startsWith(u'x', Qt::CaseInsensitive))
    return ReadDigits(rest.mid(1), 16, negative);
  if (rest.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
    return ReadDigits(rest.mid(2), 16, negative);
  return ReadDigits(rest, 10, negative);
}

QString JSonFormating(const QString& aText) {
  // This test precedes the others, so 42 comes out as "42" in quotes, with leading blanks or a
  // sign kept as written.
  if (ReadsAsInt64(aText)) return u'"' + aText + u'"';
  if (aText.isEmpty()) return QStringLiteral("\"\"");
  if (aText.size() == 1) {
    if (aText == u"\"") return QStringLiteral("\"\\\"\"");
    if (aText == u"\\") return QStringLiteral("\"\\/\"");
    return u'"' + aText + u'"';
  }
  if (!IsJsonEdge(aText.front(), true) && !IsJsonEdge(aText.back(), false))
    return QuoteEscaped(aText);
  // The inside is escaped afresh between new outer quotes. A bare pair of quotes has size 2 and
  // falls through unchanged.
  if (aText.size() > 2 && aText.front() == u'"' && aText.back() == u'"')
    return QuoteEscaped(aText.mid(1, aText.size() - 2));
  return aText;
}

bool GetSimpleJSonValue(const QString& JSONString, const QString& AName, QString& AValue,
                        const QString& DefaultAValue, int FilterType) {
  if (!DefaultAValue.isEmpty()) AValue = DefaultAValue;
  QString text = JSONString;
  // Masking both characters before the parse keeps the reader from decoding escapes, so a\/b comes
  // back as a\/b. With any other filter type the reader sees the text as it is.
  if (FilterType == 0) text.replace(u'/', kJsonSlashMarker).replace(u'\\', kJsonBackslashMarker);
  const json::TJsonReadResult read = json::ReadJson(text);
  // A text that is not an object gives false even with a default, although AValue already holds
  // that default. Without a default AValue keeps the caller's value.
  if (!read.Value || read.Value->Kind != json::TJsonKind::Object) return false;
  const json::TJsonValue* member = read.Value->Member(AName);
  if (!member) return !DefaultAValue.isEmpty();
  AValue = json::ValueText(*member);
  // A member with no value text is taken as written JSON instead. An empty string then shows as
  // two quotes, which the next step turns back into an empty value.
  if (AValue.isEmpty()) AValue = json::WriteFull(*member);
  if (AValue == u"\"\"") AValue.clear();
  if (FilterType == 0)
    AValue.replace(kJsonSlashMarker, QStringLiteral("/"))
        .replace(kJsonBackslashMarker, QStringLiteral("\\"));
  return true;
}

}  // namespace zr::runtime
