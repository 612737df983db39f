// A file named below a folder, refused when the name would leave it.
#pragma once

#include <QDir>
#include <QString>

namespace zr::sim {

// The file below `folder` that `relative` names ("a/b.JPG"); empty for an
// absolute name, a backslash, an empty, "." or ".." part.
inline QString FileBelow(const QString& folder, const QString& relative) {
  if (relative.isEmpty() || relative.startsWith(u'/') || relative.contains(u'\\')) return {};
  for (const QString& part : relative.split(u'/'))
    if (part.isEmpty() || part == u"." || part == u"..") return {};
  return QDir(folder).filePath(relative);
}

}  // namespace zr::sim
