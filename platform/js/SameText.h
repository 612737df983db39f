// Equality of texts that are usually the same shared QString: the pointer
// test settles almost every comparison without reading the text.
#pragma once

#include <QString>

namespace zr::js {

inline bool SameText(const QString& a, const QString& b) {
  return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

}  // namespace zr::js
