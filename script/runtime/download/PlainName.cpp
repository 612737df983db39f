// Plain names and identifiers.
#include "script/runtime/download/PlainName.h"

namespace zr::runtime {

bool IsPlainName(const QString& text) {
  if (text.isEmpty() || text.size() > 128 || text.startsWith(u'.') || text.trimmed() != text)
    return false;
  for (const QChar c : text) {
    const bool ok = (c.unicode() < 128 && c.isLetterOrNumber()) || c == u' ' || c == u'_' ||
                    c == u'-' || c == u'.';
    if (!ok) return false;
  }
  return true;
}

bool IsPlainIdentifier(const QString& text) {
  if (text.isEmpty() || text.size() > 64) return false;
  for (const QChar c : text)
    if (!((c.unicode() < 128 && c.isLetterOrNumber()) || c == u'_')) return false;
  return true;
}

}  // namespace zr::runtime
