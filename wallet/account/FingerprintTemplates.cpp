// Template text and bytes.
#include "wallet/account/FingerprintTemplates.h"

namespace zr::wallet {
namespace {

// Converts fingerprint templates between raw bytes and hexadecimal text. TemplateText writes two
// upper-case digits per byte, and TemplateBytes reads them back through HexDigit, which also
// accepts lower case and returns -1 for anything else.
int HexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  return -1;
}

}  // namespace

QString TemplateText(const devices::FingerprintTemplate& buffer) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  QString text(devices::kTemplateBytes * 2, Qt::Uninitialized);
  QChar* out = text.data();
  for (quint8 byte : buffer) {
    *out++ = QLatin1Char(kDigits[byte >> 4]);
    *out++ = QLatin1Char(kDigits[byte & 0x0F]);
  }
  return text;
}

bool IsTemplate(const QString& text) {
  return !text.isEmpty() && text != QLatin1String("0");
}

int TemplateBytes(const QString& text, devices::FingerprintTemplate& buffer) {
  if (!IsTemplate(text)) return 0;
  // Bytes the text does not reach keep the value 255.
  buffer.fill(255);
  int pairs = 0;
  // A longer text than the buffer holds is cut, never written past it.
  for (qsizetype i = 0; i + 1 < text.size() && pairs < devices::kTemplateBytes; i += 2) {
    const int high = HexDigit(text[i]);
    const int low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) break;
    // "4F" gives 4 and 15, stored as 79. A lone last digit is ignored, so "4F2" converts one pair.
    buffer[pairs++] = quint8(high << 4 | low);
  }
  return pairs;
}

}  // namespace zr::wallet
