// The request-layer cipher: AES-256-ECB with a leniently read base64 key, base64 text out.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zr::crypto {

// The key text read as base64 leniently (characters outside the base64
// alphabet skipped, a trailing 2/3-character group decoded, a single one
// dropped), then cut or zero-padded to 32 bytes.
QByteArray RequestKeyBytes(const QString& keyText);

// UTF-8 plaintext, PKCS#7 padding, standard base64 without line breaks.
QString EncryptBase64(const QString& text, const QString& keyText);

// Inverse of EncryptBase64. Bad base64, bad padding or invalid UTF-8 is a
// failure, never a text.
std::optional<QString> DecryptBase64(const QString& base64Text, const QString& keyText);

}  // namespace zr::crypto
