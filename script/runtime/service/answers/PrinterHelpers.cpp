// Base64 of bytes and the receipt-printer helpers.
#include "script/runtime/service/answers/PrinterHelpers.h"

#include "platform/crypto/Digest.h"

namespace zr::runtime {

QString EncodeBase64(const QByteArray& Input) {
  return crypto::ToBase64(Input);
}

QByteArray StringToPChar(const QString& s) {
  return s.toUtf8();
}

}  // namespace zr::runtime
