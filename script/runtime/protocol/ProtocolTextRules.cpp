// Size, list-free text and digest rules of the protocol object.
#include "script/runtime/protocol/ProtocolTextRules.h"

#include <QUrl>
#include <algorithm>
#include <array>

#include "platform/codec/AnsiCodec.h"
#include "platform/crypto/Digest.h"

namespace zr::runtime {
namespace {

// "#.##": at most two decimals, no trailing zeros, no leading zero.
QString TwoDecimals(double value, QChar decimal) {
  // The fixed two decimals guarantee a point, which stops the zero trimming: 100 goes "100.00",
  // "100.", "100" and keeps its own zeros. 0.5 ends as ".5" and 0 as an empty text. The separator
  // is swapped last because the steps before it look for a point.
  QString text = QString::number(value, 'f', 2);
  while (text.endsWith(u'0')) text.chop(1);
  if (text.endsWith(u'.')) text.chop(1);
  if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
  if (text == QLatin1String("0")) text.clear();
  return text.replace(u'.', decimal);
}

// Works on UTF-16 units, so a character outside the basic plane becomes two question marks.
QString Ascii7(const QString& text) {
  QString out = text;
  for (QChar& c : out)
    if (c.unicode() > 127) c = u'?';
  return out;
}

}  // namespace

QString SizeText(qint64 Size, QChar DecimalSeparator) {
  if (Size == 0) return QStringLiteral("0 Octets");
  constexpr double kKo = 1024.0;
  constexpr double kMo = 1048576.0;
  constexpr double kGo = 1073741824.0;
  const auto size = double(Size);
  // Each limit belongs to the smaller unit: 1024 gives "1024 Octets", 1025 gives "1 Ko" and 1536
  // gives "1.5 Ko" with a point as separator. Negative sizes stay in Octets.
  if (size <= kKo) return TwoDecimals(size, DecimalSeparator) + QStringLiteral(" Octets");
  if (size <= kMo) return TwoDecimals(size / kKo, DecimalSeparator) + QStringLiteral(" Ko");
  // Exactly 1073741824 is not above the limit and falls to the last line as "1024 Mo".
  if (size > kGo) return TwoDecimals(size / kGo, DecimalSeparator) + QStringLiteral(" Go");
  return TwoDecimals(size / kMo, DecimalSeparator) + QStringLiteral(" Mo");
}

QString UrlFileName(const QString& Url, const QString& Delimiter) {
  qsizetype last = -1;
  // Delimiter is a set of single characters, not one string, and the rightmost match of any of
  // them wins. Without a match last stays -1 and the whole text is decoded; "a/b%20c" with "/"
  // gives "b c".
  for (const QChar d : Delimiter) last = std::max(last, Url.lastIndexOf(d));
  return QUrl::fromPercentEncoding(Url.mid(last + 1).toUtf8());
}

qint64 HexToInt64(const QString& Text) {
  const QString digits = Text.startsWith(u'$') ? Text.mid(1) : Text;
  if (digits.isEmpty() || digits.size() > 16) return 0;
  bool ok = false;
  // Read unsigned so that all 64 bits fit, then reinterpreted: "FFFFFFFFFFFFFFFF" returns -1. A
  // result of 0 can mean a real zero or unreadable text.
  const quint64 value = digits.toULongLong(&ok, 16);
  return ok ? qint64(value) : 0;
}

std::optional<QString> FormattedAddress(const QString& Reply) {
  const QString open = QStringLiteral("<formatted>");
  const qsizetype start = Reply.indexOf(open);
  if (start < 0) return std::nullopt;
  const qsizetype from = start + open.size();
  // The search starts after the opening tag, so a closing tag that comes earlier is passed over.
  // The text between is returned as it stands, with entities left undecoded.
  const qsizetype end = Reply.indexOf(QStringLiteral("</formatted>"), from);
  if (end < 0) return std::nullopt;
  return Reply.mid(from, end - from);
}

int CountOccurrences(const QString& Substring, const QString& Text) {
  // An empty substring is found at every position and would never move the search forward, so the
  // loop below would not end.
  if (Substring.isEmpty()) return 0;
  int count = 0;
  for (qsizetype at = Text.indexOf(Substring); at >= 0;
       at = Text.indexOf(Substring, at + Substring.size()))
    ++count;
  return count;
}

QString ThroughEncoding(const QString& Text, const QString& Encoding) {
  // Case does not matter but the spelling does: the names have no hyphen, so "UTF-8" counts as
  // unknown and takes the ANSI round trip at the end.
  const QString name = Encoding.toUpper();
  if (name == QLatin1String("ASCII")) return Ascii7(Text);
  // UTF-8, UTF-7 and both UTF-16 orders hold every character.
  for (const char* lossless : {"UTF8", "UTF7", "BIGENDIANUNICODE", "UNICODE"})
    if (name == QLatin1String(lossless)) return Text;
  return codec::AnsiToUnicode(codec::UnicodeToAnsi(Text));
}

QString SqlQuoted(const QString& Text) {
  QString inner = Text;
  // Character 96 is the backtick. It is dropped, while a single quote is doubled: it's becomes
  // 'it''s' with the outer quotes.
  inner.remove(QChar(96));
  inner.replace(u'\'', QLatin1String("''"));
  return u'\'' + inner + u'\'';
}

QString MySqlCompatible(const QString& Text) {
  QString out = Text;
  // Backslashes are doubled first; later, this would also double the one added before each double
  // quote.
  out.replace(u'\\', QLatin1String("\\\\"));
  out.replace(u'\'', QLatin1String("''"));
  out.replace(u'"', QLatin1String("\\\""));
  return out;
}

QString StripTags(const QString& Text) {
  QString out;
  qsizetype from = 0;
  while (from < Text.size()) {
    const qsizetype open = Text.indexOf(u'<', from);
    if (open < 0) return out + Text.mid(from);
    out += Text.mid(from, open - from);
    const qsizetype close = Text.indexOf(u'>', open);
    // A "<" that is never closed drops the rest of the text: "a<b>c" gives "ac", but "a<b" gives
    // "a".
    if (close < 0) return out;
    from = close + 1;
  }
  return out;
}

QString Md5Ascii7(const QString& Text) {
  // After Ascii7 each character fits one byte, so the Latin-1 conversion loses nothing and the
  // digest depends only on the 7-bit text.
  return crypto::Md5Hex(Ascii7(Text).toLatin1());
}

QString FrenchLetters(QString Text, TFrenchForm Form) {
  struct Row {
    char16_t letter;
    const char* entity;
  };
  static constexpr std::array<Row, 15> kRows{{{u'\u00e0', "agrave"},
                                              {u'\u00e2', "acirc"},
                                              {u'\u00e4', "auml"},
                                              {u'\u00e7', "ccedil"},
                                              {u'\u00e8', "egrave"},
                                              {u'\u00e9', "eacute"},
                                              {u'\u00ea', "ecirc"},
                                              {u'\u00eb', "euml"},
                                              {u'\u00ee', "icirc"},
                                              {u'\u00ef', "iuml"},
                                              {u'\u00f4', "ocirc"},
                                              {u'\u00f6', "ouml"},
                                              {u'\u00f9', "ugrave"},
                                              {u'\u00fb', "ucirc"},
                                              {u'\u00fc', "uuml"}}};
  for (const Row& row : kRows) {
    const QString pattern =
        Form == TFrenchForm::UnicodeEscape
            ? QStringLiteral("\\u%1").arg(int(row.letter), 4, 16, QLatin1Char('0'))
            : u'&' + QString::fromLatin1(row.entity) + u';';
    Text.replace(pattern, QString(QChar(row.letter)));
  }
  return Text;
}

}  // namespace zr::runtime
