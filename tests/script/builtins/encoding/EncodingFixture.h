// An interpreter whose built-ins run through the frame executor over the encoding family, with a
// service object and protocol object answering from the platform's digest, zlib and AES code.
#pragma once

#include <QStringList>

#include "platform/crypto/Digest.h"
#include "platform/crypto/RequestCipher.h"
#include "script/builtins/encoding/EncodingBuiltins.h"
#include "script/services/EncodingServices.h"
#include "tests/support/script/BuiltinsFixture.h"

namespace zr::builtins::test {

class EncodingProtocolDouble final : public IServiceProtocol, public IEncodingProtocol {
 public:
  QString CreateGuidZR2() override { return {}; }
  QString ZRScriptCommentsFilter(const QString& s) override { return s; }
  QString USSD_NEXT(interp::TUssdMenu&, bool) override { return QStringLiteral("01.Next"); }
  QString GetMD5String(const QString& s) const override { return crypto::Md5Hex(s.toUtf8()); }
  // The characters of the zlib stream, one per byte.
  QString ZCompressString(const QString& s, int level) const override {
    return QString::fromLatin1(qCompress(s.toUtf8(), level).mid(4));
  }
  QString ZDecompressString(const QString& s) const override {
    // qUncompress wants a big-endian size hint first; it grows past a short one.
    const quint32 hint = quint32(s.size()) * 4 + 16;
    QByteArray stream;
    for (int shift = 24; shift >= 0; shift -= 8) stream += char((hint >> shift) & 0xFF);
    return QString::fromUtf8(qUncompress(stream + s.toLatin1()));
  }
  std::optional<QString> EncryptBase64(const QString& text, const QString& key) const override {
    return crypto::EncryptBase64(text, key);
  }
  std::optional<QString> DecryptBase64(const QString& text, const QString& key) const override {
    return crypto::DecryptBase64(text, key);
  }
};

class EncodingServiceObject final : public interp::test::FakeServiceObject,
                                    public IEncodingService {
 public:
  EncodingServiceObject() { UseProtocol(encodingProtocol); }

  QString EncodeBase64(const QByteArray& input) override { return crypto::ToBase64(input); }
  // AES-CBC, the key's UTF-8 bytes as key and (their first 16) as IV.
  std::optional<QString> NativeAESEncrypt(const QString& data, const QString& key) override {
    const QByteArray k = key.toUtf8();
    const auto cipher = crypto::AesCbcEncrypt(data.toUtf8(), k, k.left(16));
    if (!cipher) return std::nullopt;
    return crypto::ToBase64(*cipher);
  }
  std::optional<QString> NativeAESDecrypt(const QString& data, const QString& key) override {
    const QByteArray k = key.toUtf8();
    const auto bytes = crypto::FromBase64(data);
    const auto clear = bytes ? crypto::AesCbcDecrypt(*bytes, k, k.left(16)) : std::nullopt;
    if (!clear) return std::nullopt;
    return QString::fromUtf8(*clear);
  }

  EncodingProtocolDouble encodingProtocol;
};

struct EncodingFixture : FamilyFixture<EncodingServiceObject> {
  EncodingFixture() : FamilyFixture(&RegisterEncodingBuiltins) {}
};

}  // namespace zr::builtins::test
