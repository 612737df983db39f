// Request-layer AES-256-ECB: the peer reads the key text as base64 leniently.
#include "platform/crypto/RequestCipher.h"

#include <openssl/evp.h>

#include <memory>

#include "platform/crypto/Digest.h"

namespace zr::crypto {
namespace {

// Encrypts request text to base64 and back with AES-256 in ECB mode. The key text is first turned
// into exactly 32 bytes, a step that accepts any text, while the ciphertext is decoded strictly
// through FromBase64. This helper serves the key reading only and returns -1 for a character to
// skip. Nothing is kept between calls.
int base64Value(char16_t c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The key must hold 32 bytes, since OpenSSL reads that many whatever the array's size;
// RequestKeyBytes ensures it. ECB takes no IV, hence the null pointer.
std::optional<QByteArray> ecb(bool encrypt, const QByteArray& in, const QByteArray& key) {
  CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  QByteArray out(in.size() + 16, Qt::Uninitialized);
  int len1 = 0, len2 = 0;
  auto* dst = reinterpret_cast<unsigned char*>(out.data());
  const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
  const auto* src = reinterpret_cast<const unsigned char*>(in.constData());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, k, nullptr, encrypt) != 1 ||
      EVP_CipherUpdate(ctx.get(), dst, &len1, src, int(in.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), dst + len1, &len2) != 1)
    return std::nullopt;
  out.truncate(len1 + len2);
  return out;
}

}  // namespace

QByteArray RequestKeyBytes(const QString& keyText) {
  QByteArray bytes;
  bytes.reserve(32);
  quint32 group = 0;
  int count = 0;
  for (QChar ch : keyText) {
    const int v = base64Value(ch.unicode());
    // Padding signs are skipped here too, so "QUI=" leaves three values: 16, 20 and 8.
    if (v < 0) continue;
    group = (group << 6) | quint32(v);
    if (++count == 4) {
      bytes.append(char(group >> 16)).append(char(group >> 8)).append(char(group));
      group = 0;
      count = 0;
    }
  }
  // Two characters carry 12 bits, one byte and 4 spare bits; three carry 18, two bytes and 2
  // spare. For "QUI=" the group is 66824, which gives 65 and 66, the bytes of "AB".
  if (count == 2) bytes.append(char(group >> 4));
  if (count == 3) bytes.append(char(group >> 10)).append(char(group >> 2));
  bytes.resize(32, '\0');
  return bytes;
}

QString EncryptBase64(const QString& text, const QString& keyText) {
  auto cipher = ecb(true, text.toUtf8(), RequestKeyBytes(keyText));
  // Even empty text is padded to a full block, so an empty result can only mean failure.
  return cipher ? ToBase64(*cipher) : QString();
}

std::optional<QString> DecryptBase64(const QString& base64Text, const QString& keyText) {
  auto cipher = FromBase64(base64Text);
  // Padded ciphertext is at least one block long and always whole blocks.
  if (!cipher || cipher->isEmpty() || cipher->size() % 16 != 0) return std::nullopt;
  auto plain = ecb(false, *cipher, RequestKeyBytes(keyText));
  if (!plain) return std::nullopt;
  // fromUtf8 does not fail on bad bytes but puts U+FFFD in their place. That character counts as
  // an error unless the plaintext holds its own three-byte encoding.
  QString text = QString::fromUtf8(*plain);
  // A wrong key that happens to pass the padding check almost always breaks UTF-8.
  if (text.contains(QChar::ReplacementCharacter) && !plain->contains("\xEF\xBF\xBD"))
    return std::nullopt;
  return text;
}

}  // namespace zr::crypto
