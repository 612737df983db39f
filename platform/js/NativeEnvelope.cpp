// The envelope on OpenSSL. Each step copies what CryptoJS does with the same
// input; where CryptoJS would throw, the engine is asked instead so that the
// error text stays its own.
#include "platform/js/NativeEnvelope.h"

#include <array>

#include "platform/crypto/Digest.h"

namespace zr::js {
namespace {

// Builds and opens the ID1..ID5 envelope without the script engine. Sealing makes the message key
// from the MD5 of a message identifier, encrypts the payload with it into ID2, and encrypts the
// digest itself with the shared key into ID1. Opening goes the other way: EnvelopeReader sorts the
// text by shape and fills the fields, then ID5 and ID3 are checked, ID1 gives back the digest and
// ID2 the payload. An empty optional is not an error but a request that the caller run the script.
const QString kRefusal = QStringLiteral("Oopss, forbiden, you are a genius, come again please");

const QString& VersionHex() {
  static const QString hex = zr::crypto::Md5Hex(QByteArrayLiteral("00.03.06.03"));
  return hex;
}
// Any number but 2 gives the hash of "3". NativeOpen needs both, since a known but unimplemented
// algorithm gets a different refusal from an unknown one.
const QString& AlgorithmHex(int algorithm) {
  static const QString two = zr::crypto::Md5Hex(QByteArrayLiteral("2"));
  static const QString three = zr::crypto::Md5Hex(QByteArrayLiteral("3"));
  return algorithm == 2 ? two : three;
}

// CryptoJS's Base64.parse: the text ends at the first '=', a character
// outside the alphabet counts as zero, and a lone last character is dropped.
QByteArray CryptoJsBase64(QStringView text) {
  static const auto values = [] {
    std::array<quint8, 128> table{};
    constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (quint8 i = 0; i < 64; ++i) table[quint8(kAlphabet[i])] = i;
    return table;
  }();
  qsizetype length = text.indexOf(u'=');
  if (length < 0) length = text.size();
  const auto value = [&](qsizetype i) -> unsigned {
    const char16_t c = text[i].unicode();
    return c < 128 ? values[c] : 0;
  };
  QByteArray bytes;
  bytes.reserve(length * 3 / 4 + 1);
  // Each character but the first of a group of four completes one byte from itself and the one
  // before it. "TWFu" has the values 19, 22, 5, 46: 19 << 2 | 22 >> 4 is 77, 'M'; 22 << 4 | 5 >> 2
  // is 353, which the mask cuts to 97, 'a'.
  for (qsizetype i = 1; i < length; ++i) {
    const int step = int(i % 4);
    if (step == 0) continue;
    bytes.append(char(((value(i - 1) << (step * 2)) | (value(i) >> (6 - step * 2))) & 0xff));
  }
  return bytes;
}

// CBC with IV = the key's first 16 bytes; nothing where the script throws.
std::optional<QByteArray> OpenWithKey(const QString& cipherText, const QByteArray& key) {
  const QByteArray cipher = CryptoJsBase64(cipherText);
  if (cipher.isEmpty() || cipher.size() % 16 != 0) return std::nullopt;
  return zr::crypto::AesCbcDecrypt(cipher, key, key.left(16));
}

// The members of a JSON object whose values are all strings, read as
// JSON.parse reads them (the last of repeated names wins).
struct EnvelopeFields {
  std::optional<QString> ids[5];  // ID1..ID5
};

// NotAnObject covers broken text and non-object values alike, because the script answers both with
// the text itself. Unsure is whatever opens with '{' but is not plainly an object of strings, such
// as {"ID1":5}, even when it is valid JSON.
enum class Shape { NotAnObject, StringObject, Unsure };

class EnvelopeReader {
 public:
  explicit EnvelopeReader(QStringView text) : text_(text) {}

  Shape Read(EnvelopeFields& fields) {
    SkipSpace();
    if (!Take(u'{')) return Shape::NotAnObject;  // a parse error or another value
    SkipSpace();
    if (!Take(u'}')) {
      do {
        SkipSpace();
        QString name, value;
        if (!String(name)) return Shape::Unsure;
        SkipSpace();
        if (!Take(u':')) return Shape::Unsure;
        SkipSpace();
        if (!String(value)) return Shape::Unsure;
        Store(fields, name, std::move(value));
        SkipSpace();
      } while (Take(u','));
      if (!Take(u'}')) return Shape::Unsure;
    }
    SkipSpace();
    return at_ == text_.size() ? Shape::StringObject : Shape::Unsure;
  }

 private:
  static void Store(EnvelopeFields& fields, const QString& name, QString value) {
    if (name.size() == 3 && name.startsWith(u"ID") && name[2] >= u'1' && name[2] <= u'5')
      fields.ids[name[2].unicode() - u'1'] = std::move(value);
  }

  void SkipSpace() {
    while (at_ < text_.size()) {
      const char16_t c = text_[at_].unicode();
      if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') return;
      ++at_;
    }
  }

  bool Take(char16_t c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  bool String(QString& out) {
    if (!Take(u'"')) return false;
    const qsizetype start = at_;
    while (at_ < text_.size()) {
      const char16_t c = text_[at_].unicode();
      if (c == u'"') {
        out = text_.mid(start, at_ - start).toString();
        ++at_;
        return true;
      }
      // The character at at_ is left unread: EscapedString copies what precedes it and then meets
      // it itself. A raw control character fails there.
      if (c == u'\\' || c < 0x20) return EscapedString(start, out);
      ++at_;
    }
    return false;
  }

  // The slower road, only for strings with escapes.
  bool EscapedString(qsizetype start, QString& out) {
    out = text_.mid(start, at_ - start).toString();
    while (at_ < text_.size()) {
      const char16_t c = text_[at_++].unicode();
      if (c == u'"') return true;
      if (c < 0x20) return false;
      if (c != u'\\') {
        out += QChar(c);
        continue;
      }
      if (at_ >= text_.size()) return false;
      const char16_t e = text_[at_++].unicode();
      switch (e) {
        case u'"':
        case u'\\':
        case u'/':
          out += QChar(e);
          break;
        case u'b':
          out += QChar(u'\b');
          break;
        case u'f':
          out += QChar(u'\f');
          break;
        case u'n':
          out += QChar(u'\n');
          break;
        case u'r':
          out += QChar(u'\r');
          break;
        case u't':
          out += QChar(u'\t');
          break;
        case u'u': {
          if (at_ + 4 > text_.size()) return false;
          char16_t unit = 0;
          for (const qsizetype end = at_ + 4; at_ < end; ++at_) {
            const int digit = HexDigit(text_[at_].unicode());
            if (digit < 0) return false;
            unit = char16_t(unit * 16 + digit);
          }
          out += QChar(unit);
          break;
        }
        default:
          return false;
      }
    }
    return false;
  }

  static int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
  }

  QStringView text_;
  qsizetype at_ = 0;
};

}  // namespace

QString NewMessageUuid() {
  static constexpr char kHex[] = "0123456789abcdef";
  const QByteArray random = zr::crypto::RandomBytes(16);
  QString uuid = QStringLiteral("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx");
  // The pattern has 31 places to fill, so the byte index ends at 30 / 2 = 15, inside the 16 random
  // bytes. The high half of a byte goes first. A 'y' place keeps two bits and sets the 8: 14
  // becomes 2 | 8 = 10, 'a'.
  int nibble = 0;
  for (QChar& c : uuid) {
    if (c != u'x' && c != u'y') continue;
    const int byte = quint8(random.at(nibble / 2));
    const int r = nibble++ % 2 ? byte & 15 : byte >> 4;
    c = QLatin1Char(kHex[c == u'x' ? r : (r & 3) | 8]);
  }
  return uuid;
}

std::optional<QString> NativeSeal(const QString& payload, const QString& payloadRef,
                                  const QByteArray& sharedKey, const QString& messageUuid) {
  // CryptoJS cannot read a lone surrogate as UTF-8: the script answers undefined.
  if (!payload.isValidUtf16() || !messageUuid.isValidUtf16()) return std::nullopt;
  const QByteArray digest = zr::crypto::Md5(messageUuid.toUtf8());
  // The hex text itself, 32 bytes, is the key, hence AES-256, while ID1 carries the 16 raw digest
  // bytes; NativeOpen must turn them into hex again.
  const QByteArray messageKey = digest.toHex();
  const auto id2 = zr::crypto::AesCbcEncrypt(payload.toUtf8(), messageKey, messageKey.left(16));
  const auto id1 = zr::crypto::AesCbcEncrypt(digest, sharedKey, sharedKey.left(16));
  if (!id1 || !id2) return std::nullopt;
  QString id4 = payloadRef;
  id4.remove(u'"').remove(u'\'');
  QString envelope;
  // Field names and punctuation take 46 characters and the two hashes 64, which leaves 82 of the
  // 192 for ID1.
  envelope.reserve(id2->size() * 4 / 3 + id4.size() + 192);
  envelope += u"{\"ID1\":\"";
  envelope += QLatin1StringView(id1->toBase64());
  envelope += u"\",\"ID2\":\"";
  envelope += QLatin1StringView(id2->toBase64());
  envelope += u"\",\"ID3\":\"";
  envelope += AlgorithmHex(2);
  envelope += u"\",\"ID4\":\"";
  envelope += id4;
  envelope += u"\",\"ID5\":\"";
  envelope += VersionHex();
  envelope += u"\"}";
  return envelope;
}

std::optional<QString> NativeOpen(const QString& text, const QByteArray& sharedKey) {
  EnvelopeFields fields;
  switch (EnvelopeReader(text).Read(fields)) {
    case Shape::NotAnObject:
      return text;
    case Shape::Unsure:
      return std::nullopt;
    case Shape::StringObject:
      break;
  }
  const auto& [id1, id2, id3, id4, id5] = fields.ids;
  // The tests keep the script's order, as the first one to fail picks the message. A missing ID5
  // compares unequal, like undefined there. These refusals are returned as the reply, not as an
  // empty optional.
  if (id5 != VersionHex()) return QStringLiteral("Invalid security version:") + kRefusal;
  if (id3 != AlgorithmHex(2) && id3 != AlgorithmHex(3))
    return QStringLiteral("Invalid security AlgoID:") + kRefusal;
  if (id3 != AlgorithmHex(2)) return QStringLiteral("Security rule not implemented:") + kRefusal;
  if (!id1 || !id2) return std::nullopt;
  const auto digest = OpenWithKey(*id1, sharedKey);
  // The message key is the digest's hex: only 8, 12 or 16 bytes make an AES key.
  if (!digest || (digest->size() != 8 && digest->size() != 12 && digest->size() != 16))
    return std::nullopt;
  const QByteArray messageKey = digest->toHex();
  const auto clear = OpenWithKey(*id2, messageKey);
  if (!clear) return std::nullopt;
  // fromUtf8 puts U+FFFD in place of bad bytes, so encoding the result again shows the damage: a
  // lone 0xFF would come back as EF BF BD.
  QString payload = QString::fromUtf8(*clear);
  // Not strict UTF-8: CryptoJS throws "Malformed UTF-8 data".
  if (payload.toUtf8() != *clear) return std::nullopt;
  return payload;
}

}  // namespace zr::js
