// Message digests, HMAC, AES-CBC and base64 helpers over OpenSSL EVP.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zr::crypto {

QByteArray Md5(const QByteArray& data);
QString Md5Hex(const QByteArray& data);  // 32 lower-case hex digits
QString Md5Hex(const QString& text);     // of the UTF-8 bytes
QByteArray Sha1(const QByteArray& data);
QString Sha1Hex(const QByteArray& data);
QByteArray HmacSha1(const QByteArray& key, const QByteArray& data);

QString ToBase64(const QByteArray& data);  // standard alphabet, padded, one line
// Strict decode: whitespace is ignored, anything else outside the alphabet fails.
std::optional<QByteArray> FromBase64(const QString& text);

// AES-CBC with PKCS#7 padding; the key length (16, 24 or 32) picks the variant.
// Empty optional on a wrong key/IV size or, when decrypting, bad padding.
std::optional<QByteArray> AesCbcEncrypt(const QByteArray& plain, const QByteArray& key,
                                        const QByteArray& iv);
std::optional<QByteArray> AesCbcDecrypt(const QByteArray& cipher, const QByteArray& key,
                                        const QByteArray& iv);

// Cryptographically strong random bytes.
QByteArray RandomBytes(int count);

}  // namespace zr::crypto
