// Normalising archive entry names so extraction never leaves the target folder.
#include "platform/zip/EntryPath.h"

#include <QStringList>

namespace zr::zip {

namespace {

// Expects backslashes already turned into slashes, so one test for a leading slash also catches
// "\dir" and network names.
bool IsAbsolute(const QString& name) {
  if (name.startsWith(u'/')) return true;
  return name.size() >= 2 && name[1] == u':' && name[0].isLetter();  // "C:..." on Windows
}

}  // namespace

std::optional<EntryPath> SafeEntryPath(const QString& entryName) {
  QString name = entryName;
  name.replace(u'\\', u'/');
  if (name.isEmpty() || IsAbsolute(name)) return std::nullopt;
  QStringList parts;
  // Resolves the name on a stack of parts: "a/./b//../c" becomes "a/c", while "a/../../b" is
  // refused when the second ".." finds the stack empty.
  for (const QString& part : name.split(u'/', Qt::SkipEmptyParts)) {
    if (part == u'.') continue;
    if (part == QLatin1String("..")) {
      if (parts.isEmpty()) return std::nullopt;
      parts.removeLast();
      continue;
    }
    parts.append(part);
  }
  EntryPath result{parts.join(u'/'), name.endsWith(u'/')};
  // "./" means the target folder itself and passes; "a/.." leaves no file name and is refused.
  if (result.relative.isEmpty() && !result.isFolder) return std::nullopt;
  return result;
}

}  // namespace zr::zip
