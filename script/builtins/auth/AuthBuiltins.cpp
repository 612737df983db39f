// The auth family's tables, registered together, and its secret helpers.
#include "script/builtins/auth/AuthBuiltins.h"

#include "platform/crypto/Digest.h"

namespace zr::builtins {

void RegisterAuthBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, AccountKeyRows());
  RegisterRows(Registry, UserCheckRows());
}

QString NewApiKey() {
  const QString hex = QString::fromLatin1(crypto::RandomBytes(16).toHex());
  return hex.mid(0, 8) + u'-' + hex.mid(8, 4) + u'-' + hex.mid(12, 4) + u'-' + hex.mid(16, 4) +
         u'-' + hex.mid(20, 12);
}

}  // namespace zr::builtins
