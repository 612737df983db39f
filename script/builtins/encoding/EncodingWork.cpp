// URL form coding, HTML entities and the code-page readings of the encoding built-ins.
#include "script/builtins/encoding/EncodingWork.h"

#include <QByteArray>

#include "platform/codec/AnsiCodec.h"
#include "script/builtins/frame/BuiltinCall.h"

namespace zr::builtins {
namespace {

// Converts text for the encoding built-ins: URL form coding and HTML entities in both directions,
// and ANSI bytes read again as UTF-8. URL coding goes through UTF-8 bytes, while HTML coding works
// on characters. The decoders walk the text by index and stop at the first bad sequence with an
// exception from FailAt, so no partial result is returned. The functions share no changing state.
bool UrlUnchanged(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) return true;
  return QStringView(u"!$'()*-._@").contains(QChar(c));
}

void AppendPercent(QString& out, const QByteArray& bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  for (const char b : bytes) {
    // Where char is signed, a byte such as 0xC3 would be negative and index outside kHex; as
    // quint8 it gives "%C3".
    const auto v = quint8(b);
    out += u'%';
    out += QLatin1Char(kHex[v >> 4]);
    out += QLatin1Char(kHex[v & 0x0F]);
  }
}

int HexValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  return -1;
}

[[noreturn]] void FailAt(const char* what, qsizetype index) {
  // Callers pass a zero-based index; the message counts from one.
  throw interp::EZRException(QString::fromLatin1(what) + QStringLiteral(" at position ") +
                             QString::number(index + 1));
}

// "&#" digits ";" starting at index; returns the characters and moves index past the ";".
QString DecimalReference(const QString& text, qsizetype& index) {
  // Without a ";" the digits become empty, which fails below like any other bad number.
  const qsizetype end = text.indexOf(u';', index + 2);
  const QStringView digits = QStringView(text).mid(index + 2, end < 0 ? 0 : end - index - 2);
  bool ok = false;
  // Seven digits are enough for the highest code point, 1114111. When the conversion is skipped,
  // ok stays false and the reference is refused.
  const uint code = digits.isEmpty() || digits.size() > 7 ? 0 : digits.toUInt(&ok);
  if (!ok || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    FailAt("Invalid HTML character reference", index);
  index = end + 1;
  const char32_t c = char32_t(code);
  // A code above 0xFFFF becomes two QChars, hence the string result.
  return QString::fromUcs4(&c, 1);
}

}  // namespace

QString UrlFormEncode(const QString& Text) {
  QString out;
  out.reserve(Text.size() * 3);
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const QChar c = Text.at(i);
    if (UrlUnchanged(c.unicode())) {
      out += c;
    } else if (c == u' ') {
      out += u'+';
    } else if (c.isHighSurrogate() && i + 1 < Text.size() && Text.at(i + 1).isLowSurrogate()) {
      // A pair is one character: encoded alone, each half would turn into a replacement sign.
      AppendPercent(out, Text.mid(i, 2).toUtf8());
      // Steps over the low half, already written with the high one.
      ++i;
    } else {
      AppendPercent(out, QString(c).toUtf8());
    }
  }
  return out;
}

QString UrlFormDecode(const QString& Text) {
  // Bytes are gathered first and decoded at the end, since one character can span several escapes:
  // "%C3%A9" is a single "é".
  QByteArray bytes;
  bytes.reserve(Text.size());
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const QChar c = Text.at(i);
    if (c == u'+') {
      bytes += ' ';
    } else if (c != u'%') {
      bytes += c.unicode() < 128 ? QByteArray(1, char(c.unicode())) : QString(c).toUtf8();
    } else if (i + 1 < Text.size() && Text.at(i + 1) == u'%') {
      bytes += '%';
      ++i;
    } else {
      // Guards the two reads below; "%4" at the end of the text fails here.
      if (i + 2 >= Text.size()) FailAt("Incomplete escape sequence", i);
      const int high = HexValue(Text.at(i + 1));
      const int low = HexValue(Text.at(i + 2));
      if (high < 0 || low < 0) FailAt("Invalid escape sequence", i);
      // "%41" gives 4 * 16 + 1 = 65, "A".
      bytes += char(high * 16 + low);
      i += 2;
    }
  }
  return QString::fromUtf8(bytes);
}

QString HtmlEncode(const QString& Text) {
  QString out;
  out.reserve(Text.size());
  // One pass over the input, so the "&" of an inserted entity is not encoded again.
  for (const QChar c : Text) {
    switch (c.unicode()) {
      case u'&':
        out += QStringLiteral("&amp;");
        break;
      case u'<':
        out += QStringLiteral("&lt;");
        break;
      case u'>':
        out += QStringLiteral("&gt;");
        break;
      case u'"':
        out += QStringLiteral("&quot;");
        break;
      default:
        out += c;
    }
  }
  return out;
}

QString HtmlDecode(const QString& Text) {
  static const struct {
    QStringView entity;
    QChar character;
  } kEntities[] = {{u"&amp;", u'&'}, {u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&quot;", u'"'}};
  QString out;
  out.reserve(Text.size());
  qsizetype i = 0;
  // Decoded output is not scanned again: "&amp;lt;" becomes "&lt;", not "<".
  while (i < Text.size()) {
    if (Text.at(i) != u'&') {
      out += Text.at(i++);
      continue;
    }
    if (QStringView(Text).mid(i).startsWith(u"&#")) {
      out += DecimalReference(Text, i);
      continue;
    }
    bool known = false;
    for (const auto& e : kEntities) {
      if (!QStringView(Text).mid(i).startsWith(e.entity)) continue;
      out += e.character;
      i += e.entity.size();
      known = true;
      break;
    }
    if (!known) FailAt("Unknown HTML entity", i);
  }
  return out;
}

QString Utf8ReadOfAnsi(const QString& Text) {
  // In a Western code page "Ã©" gives the bytes C3 A9, which read as "é".
  return QString::fromUtf8(codec::UnicodeToAnsi(Text));
}

}  // namespace zr::builtins
