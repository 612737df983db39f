// Decimal and prefixed hexadecimal 32-bit integer texts.
#include "script/builtins/frame/IntegerText.h"

#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"

namespace zr::builtins {
namespace {

// The length of a hexadecimal prefix at the start of body; 0 for a decimal text.
int HexPrefixLength(QStringView body) {
  if (body.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) return 2;
  if (body.startsWith(u'$') || body.startsWith(u'x') || body.startsWith(u'X')) return 1;
  return 0;
}

template <typename Unsigned>
bool ReadHex(QStringView digits, Unsigned& value) {
  // At most two digits per byte, 8 for 32 bits and 16 for 64, so the multiplication below cannot
  // overflow. Leading zeros count too: "$000000001" has nine digits and fails for 32 bits.
  if (digits.isEmpty() || digits.size() > qsizetype(2 * sizeof(Unsigned))) return false;
  value = 0;
  for (QChar c : digits) {
    const int digit = c.isDigit()                ? c.unicode() - u'0'
                      : (c >= u'a' && c <= u'f') ? c.unicode() - u'a' + 10
                      : (c >= u'A' && c <= u'F') ? c.unicode() - u'A' + 10
                                                 : -1;
    // The value may be half built at this point, which is why the callers read into a local
    // pattern and leave their own output alone on failure.
    if (digit < 0) return false;
    value = value * 16 + Unsigned(digit);
  }
  return true;
}

}  // namespace

bool TryStrToInt32(const QString& Text, qint32& Value) {
  QStringView text = QStringView(Text);
  while (!text.isEmpty() && text.front() == u' ') text = text.mid(1);
  // The sign stands before the prefix, so "-$10" gives -16.
  const bool negative = text.startsWith(u'-');
  const QStringView body = (negative || text.startsWith(u'+')) ? text.mid(1) : text;
  const int prefix = HexPrefixLength(body);
  if (prefix > 0) {
    quint32 pattern = 0;
    if (!ReadHex(body.mid(prefix), pattern)) return false;
    // Negating the unsigned pattern avoids signed overflow. "$FFFFFFFF" gives -1, and "-$FFFFFFFF"
    // gives 1.
    Value = negative ? qint32(0u - pattern) : qint32(pattern);
    return true;
  }
  // Decimal conversion gets the whole text, with its blanks and sign, not the trimmed view.
  return TryArgToInt32(Text, Value);
}

bool TryStrToInt64(const QString& Text, qint64& Value) {
  QStringView text = QStringView(Text);
  while (!text.isEmpty() && text.front() == u' ') text = text.mid(1);
  const bool negative = text.startsWith(u'-');
  const QStringView body = (negative || text.startsWith(u'+')) ? text.mid(1) : text;
  const int prefix = HexPrefixLength(body);
  if (prefix > 0) {
    quint64 pattern = 0;
    if (!ReadHex(body.mid(prefix), pattern)) return false;
    // "$FFFFFFFF" is 4294967295 here, unlike the 32-bit reading; -1 takes sixteen F digits.
    Value = negative ? qint64(0u - pattern) : qint64(pattern);
    return true;
  }
  // The decimal conversion reports failure by raising, which becomes false here; Value is assigned
  // only once it has returned.
  try {
    Value = ArgToInt64(Text);
    return true;
  } catch (...) {
    return false;
  }
}

qint32 StrToInt32(const QString& Text) {
  qint32 value = 0;
  if (!TryStrToInt32(Text, value))
    throw interp::EZRException(u'\'' + Text + QStringLiteral("' is not a valid integer value"));
  return value;
}

qint64 StrToInt64(const QString& Text) {
  qint64 value = 0;
  if (!TryStrToInt64(Text, value))
    throw interp::EZRException(u'\'' + Text + QStringLiteral("' is not a valid integer value"));
  return value;
}

}  // namespace zr::builtins
