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

bool SameSecret(const QString& Left, const QString& Right) {
  const QByteArray left = Left.toUtf8();
  const QByteArray right = Right.toUtf8();
  unsigned difference = unsigned(left.size() ^ right.size());
  const qsizetype length = std::max(left.size(), right.size());
  for (qsizetype i = 0; i < length; ++i) {
    const auto l = i < left.size() ? unsigned(uchar(left[i])) : 0u;
    const auto r = i < right.size() ? unsigned(uchar(right[i])) : 0u;
    difference |= l ^ r;
  }
  return difference == 0;
}

}  // namespace zr::builtins
