// Decimal and regional floating-point conversion of argument texts.
#include "script/builtins/frame/ArgumentConversion.h"

#include <QLocale>
#include <cmath>
#include <limits>

#include "platform/settings/RegionalSettings.h"
#include "script/builtins/frame/BuiltinCall.h"

namespace zr::builtins {
namespace {

// Turns argument texts into numbers under strict rules. The integer functions all pass through
// ReadInt64, and the 32-bit ones add a range check; the floating-point ones follow the regional
// decimal separator. The Try functions report failure by returning false, while the ArgTo
// functions throw an EZRException that quotes the text.
QString NotInteger(const QString& text) {
  return u'\'' + text + QStringLiteral("' is not a valid integer value");
}

// Accepts leading blanks, one optional sign and then digits: "  -42" gives -42, while "", "-", "42
// " and "4x" fail.
bool ReadInt64(const QString& text, qint64& value) {
  QStringView digits = QStringView(text);
  while (!digits.isEmpty() && digits.front() == u' ') digits = digits.mid(1);
  if (digits.isEmpty()) return false;
  // toLongLong would also accept blanks after the number and a leading "+" twice over.
  const QChar first = digits.front();
  const QStringView body = (first == u'+' || first == u'-') ? digits.mid(1) : digits;
  if (body.isEmpty()) return false;
  for (QChar c : body)
    if (c < u'0' || c > u'9') return false;
  bool ok = false;
  value = digits.toLongLong(&ok, 10);
  // False when the digits exceed 64 bits; value has then been overwritten with 0.
  return ok;
}

}  // namespace

qint64 ArgToInt64(const QString& Text) {
  qint64 value = 0;
  if (!ReadInt64(Text, value)) throw interp::EZRException(NotInteger(Text));
  return value;
}

bool TryArgToInt64(const QString& Text, qint64& Value) {
  return ReadInt64(Text, Value);
}

bool TryArgToInt32(const QString& Text, qint32& Value) {
  qint64 value = 0;
  // 2147483647 passes and 2147483648 fails. Value is assigned after this test, so a failure leaves
  // the caller's variable as it was.
  if (!ReadInt64(Text, value) || value < std::numeric_limits<qint32>::min() ||
      value > std::numeric_limits<qint32>::max())
    return false;
  Value = qint32(value);
  return true;
}

qint32 ArgToInt32(const QString& Text) {
  qint32 value = 0;
  if (!TryArgToInt32(Text, value)) throw interp::EZRException(NotInteger(Text));
  return value;
}

bool TryArgToFloat(const QString& Text, double& Value) {
  const QChar separator = settings::Regional().DecimalSeparator;
  QString text = Text.trimmed();
  if (text.isEmpty()) return false;
  if (separator != u'.') {
    // With "," as separator, "1,5" becomes "1.5", but a text already holding "." is refused rather
    // than read as a decimal point.
    if (text.contains(u'.')) return false;
    text.replace(separator, u'.');
  }
  // Keeps out words such as "inf" and "nan" as well as group separators, which the conversion
  // below might accept.
  for (QChar c : text)
    if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+' || c == u'e' ||
          c == u'E'))
      return false;
  bool ok = false;
  Value = QLocale::c().toDouble(text, &ok);
  // The finite test also rejects a number too large for a double, such as 1e999.
  return ok && std::isfinite(Value);
}

double ArgToFloat(const QString& Text) {
  double value = 0;
  if (!TryArgToFloat(Text, value))
    throw interp::EZRException(u'\'' + Text +
                               QStringLiteral("' is not a valid floating point value"));
  return value;
}

}  // namespace zr::builtins
