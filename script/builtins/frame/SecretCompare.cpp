// Constant-time comparison of secret texts.
#include "script/builtins/frame/SecretCompare.h"

#include <QByteArray>
#include <algorithm>

namespace zr::builtins {

// Gathers the XOR of the lengths and of each byte pair in one value, with no early exit.
bool SameSecret(const QString& Left, const QString& Right) {
  const QByteArray left = Left.toUtf8();
  const QByteArray right = Right.toUtf8();
  unsigned difference = unsigned(left.size() ^ right.size());
  const qsizetype length = std::max(left.size(), right.size());
  for (qsizetype i = 0; i < length; ++i) {
    // Zero stands in past the shorter end; "a" and "a" plus a zero byte then differ by length
    // alone.
    const auto l = i < left.size() ? unsigned(uchar(left[i])) : 0u;
    const auto r = i < right.size() ? unsigned(uchar(right[i])) : 0u;
    difference |= l ^ r;
  }
  return difference == 0;
}

}  // namespace zr::builtins
