// What the encoding built-ins hand to the run's service object and its protocol object. Those
// implement these beside IServiceObject and IServiceProtocol; bodies find them through the run.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zr::interp {
class IServiceProtocol;
class TRunState;
}  // namespace zr::interp

namespace zr::builtins {

// The protocol object's digest, zlib and AES-layer helpers. An empty optional is a failure.
class IEncodingProtocol {
 public:
  virtual ~IEncodingProtocol() = default;
  // ZlibLevel: 0 to 9, or -1 for the library's default.
  virtual QString ZCompressString(const QString& InputStr, int ZlibLevel) const = 0;
  virtual QString ZDecompressString(const QString& InputStr) const = 0;
  virtual std::optional<QString> EncryptBase64(const QString& Text, const QString& Key) const = 0;
  virtual std::optional<QString> DecryptBase64(const QString& Text, const QString& Key) const = 0;
};

// The service object's base64 and native AES. An empty optional is a failure.
class IEncodingService {
 public:
  virtual ~IEncodingService() = default;
  virtual QString EncodeBase64(const QByteArray& Input) = 0;
  virtual std::optional<QString> NativeAESEncrypt(const QString& Data, const QString& Key) = 0;
  virtual std::optional<QString> NativeAESDecrypt(const QString& Data, const QString& Key) = 0;
};

// The run's protocol object, and its helpers; raise EZRException when the run has no service object
// or it has none.
interp::IServiceProtocol& ServiceProtocolOf(interp::TRunState& Compiler);
IEncodingProtocol& EncodingProtocolOf(interp::TRunState& Compiler);
IEncodingService& EncodingServiceOf(interp::TRunState& Compiler);

}  // namespace zr::builtins
