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

QString SPRT_Error_Codes(int Code) {
  switch (Code) {
    case -1:
      return QStringLiteral("POS_ES_INVALIDPARA");
    case -2:
      return QStringLiteral("POS_ES_WRITEFAIL");
    case -3:
      return QStringLiteral("POS_ES_READFAIL");
    case -5:
      return QStringLiteral("POS_ES_OVERTIME");
    default:
      return QStringLiteral("POS_ES_OTHERERRORS");
  }
}

}  // namespace zr::runtime
