// Digests, HMAC, AES-CBC, base64 and random bytes on OpenSSL 3 EVP.
#include "platform/crypto/Digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>

namespace zr::crypto {
namespace {

// Wraps OpenSSL's one-shot digests, HMAC, AES-CBC and random generator, plus Qt's base64, as
// functions on byte arrays. The digest functions pass through this helper and the hex forms build
// on the raw ones, while both AES directions share one routine that differs only by a flag.
// Failure is reported by value: an empty array from digests, HMAC and random bytes, an empty
// optional from AES and base64 decoding. The only shared state is the fetched algorithms, set once
// in function-local statics.
QByteArray digest(const EVP_MD* md, const QByteArray& data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_Digest(data.constData(), size_t(data.size()), out, &len, md, nullptr) != 1) return {};
  return QByteArray(reinterpret_cast<const char*>(out), int(len));
}

// Fetched once: OpenSSL 3 otherwise looks each algorithm up in its providers
// on every use, which costs more than a short message itself. Kept for the
// life of the process.
const EVP_CIPHER* cbcFor(qsizetype keySize) {
  static const EVP_CIPHER* const aes128 = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
  static const EVP_CIPHER* const aes192 = EVP_CIPHER_fetch(nullptr, "AES-192-CBC", nullptr);
  static const EVP_CIPHER* const aes256 = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
  // The size is in bytes. Any other length gives nullptr, which aesCbc turns into an empty
  // optional.
  switch (keySize) {
    case 16:
      return aes128;
    case 24:
      return aes192;
    case 32:
      return aes256;
    default:
      return nullptr;
  }
}

const EVP_MD* md5() {
  static const EVP_MD* const fetched = EVP_MD_fetch(nullptr, "MD5", nullptr);
  return fetched;
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

}  // namespace

QByteArray Md5(const QByteArray& data) {
  return digest(md5(), data);
}
QString Md5Hex(const QByteArray& data) {
  return QString::fromLatin1(Md5(data).toHex());
}
QString Md5Hex(const QString& text) {
  return Md5Hex(text.toUtf8());
}
QByteArray Sha1(const QByteArray& data) {
  return digest(EVP_sha1(), data);
}
QString Sha1Hex(const QByteArray& data) {
  return QString::fromLatin1(Sha1(data).toHex());
}

QByteArray HmacSha1(const QByteArray& key, const QByteArray& data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  // HMAC returns a null pointer on failure. On success len is 20, so only that part of the larger
  // buffer is returned.
  if (!HMAC(EVP_sha1(), key.constData(), key.size(),
            reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()), out,
            &len))
    return {};
  return QByteArray(reinterpret_cast<const char*>(out), int(len));
}

QString ToBase64(const QByteArray& data) {
  return QString::fromLatin1(data.toBase64());
}

std::optional<QByteArray> FromBase64(const QString& text) {
  QByteArray compact = text.toLatin1();
  compact.removeIf([](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; });
  // Without the abort option Qt would skip invalid characters and return damaged data as a
  // success. Empty text is valid and decodes to an empty array, so a caller that needs data must
  // check for it.
  auto result = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
  if (!result) return std::nullopt;
  return *result;
}

namespace {

std::optional<QByteArray> aesCbc(bool encrypt, const QByteArray& in, const QByteArray& key,
                                 const QByteArray& iv) {
  const EVP_CIPHER* cipher = cbcFor(key.size());
  // CBC needs an IV of exactly one 16-byte block. OpenSSL reads it through a bare pointer without
  // knowing its length, so the size must be checked before the call.
  if (!cipher || iv.size() != 16) return std::nullopt;
  CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one spare block is enough for any input.
  QByteArray out(in.size() + 16, Qt::Uninitialized);
  int len1 = 0, len2 = 0;
  auto* dst = reinterpret_cast<unsigned char*>(out.data());
  // The order is fixed: initialise, update, finish, each run only if the one before succeeded.
  // When decrypting, the final call checks the padding, so bad padding ends here.
  if (!ctx ||
      EVP_CipherInit_ex(ctx.get(), cipher, nullptr,
                        reinterpret_cast<const unsigned char*>(key.constData()),
                        reinterpret_cast<const unsigned char*>(iv.constData()), encrypt) != 1 ||
      EVP_CipherUpdate(ctx.get(), dst, &len1,
                       reinterpret_cast<const unsigned char*>(in.constData()),
                       int(in.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), dst + len1, &len2) != 1)
    return std::nullopt;
  // Encrypting 20 bytes, the update writes 16 and the final call 16 more, so the 36-byte buffer is
  // cut to 32.
  out.truncate(len1 + len2);
  return out;
}

}  // namespace

std::optional<QByteArray> AesCbcEncrypt(const QByteArray& plain, const QByteArray& key,
                                        const QByteArray& iv) {
  return aesCbc(true, plain, key, iv);
}

std::optional<QByteArray> AesCbcDecrypt(const QByteArray& cipherText, const QByteArray& key,
                                        const QByteArray& iv) {
  return aesCbc(false, cipherText, key, iv);
}

QByteArray RandomBytes(int count) {
  QByteArray out(count, Qt::Uninitialized);
  // An empty result means the generator failed; callers must check for it before using the bytes
  // as a key or IV.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), count) != 1) return {};
  return out;
}

}  // namespace zr::crypto
