// Windows-1252 table for 0x80..0x9F; every other byte is its own code point.
#include "platform/codec/AnsiCodec.h"

#include <QHash>
#include <array>

namespace zr::codec {
namespace {

// Converts between Windows-1252 bytes and UTF-16 one unit at a time, so input and output have the
// same length. Both directions rest on this one table, indexed by the byte minus 0x80; the reverse
// lookup is built from it, so an edit here changes both.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

char16_t toUnicode(unsigned char b) {
  return (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : char16_t(b);
}

const QHash<char16_t, char>& reverseHigh() {
  static const QHash<char16_t, char> table = [] {
    QHash<char16_t, char> t;
    for (int i = 0; i < 32; ++i) t.insert(kHigh[i], char(0x80 + i));
    return t;
  }();
  return table;
}

}  // namespace

QString AnsiToUnicode(const QByteArray& bytes) {
  QString out(bytes.size(), Qt::Uninitialized);
  QChar* dst = out.data();
  // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and miss
  // the table.
  for (char c : bytes) *dst++ = QChar(toUnicode(static_cast<unsigned char>(c)));
  return out;
}

QByteArray UnicodeToAnsi(const QString& text) {
  QByteArray out(text.size(), Qt::Uninitialized);
  char* dst = out.data();
  const auto& high = reverseHigh();
  for (QChar ch : text) {
    const char16_t u = ch.unicode();
    // U+20AC is found in the table and gives 0x80, while U+0080 is not there and gives '?'. A
    // surrogate pair gives two question marks.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
      *dst++ = char(u);
    else
      *dst++ = high.value(u, '?');
  }
  return out;
}

}  // namespace zr::codec
