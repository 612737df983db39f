/*
 * Decides which folders scripts may use, and turns a path given by a script into an absolute one
 * inside them or into nothing. The path is first made absolute and clean as text, then a second
 * form is built with its links resolved. Both forms have to lie inside the same root, and the
 * first form is the one returned. IsInsideFolder compares text only, so it needs clean absolute
 * paths.
 */
#include "platform/settings/ScriptFolders.h"

#include <QDir>
#include <QFileInfo>

#include "platform/settings/Settings.h"

namespace zr::settings {

namespace {

// The path with every existing part's links resolved: the deepest existing
// ancestor is made canonical and the missing tail appended unchanged.
QString ResolvedThroughLinks(const QString& cleanAbsolute) {
  QString existing = cleanAbsolute;
  QString tail;
  while (!QFileInfo::exists(existing)) {
    const int slash = existing.lastIndexOf('/');
    // No part of the path below the top exists, so there is no link to resolve.
    if (slash <= 0) return cleanAbsolute;
    tail = existing.mid(slash) + tail;
    existing = existing.left(slash);
  }
  const QString canonical = QFileInfo(existing).canonicalFilePath();
  if (canonical.isEmpty()) return cleanAbsolute;
  return QDir::cleanPath(canonical + tail);
}

bool LooksLikeDrivePath(const QString& path) {
  return path.size() >= 2 && path[1] == ':' && path[0].isLetter();
}

}  // namespace

bool IsInsideFolder(const QString& path, const QString& root) {
  if (path == root) return true;
  // The closing slash keeps a sibling out: "/data/FilesOld" is not inside "/data/Files".
  const QString prefix = root.endsWith('/') ? root : root + '/';
  return path.startsWith(prefix);
}

QStringList ScriptFileRoots(const Settings& settings) {
  QStringList roots;
  const QString first = QDir::cleanPath(settings.LocalDataRoot() + "/Zandorel/Files");
  QDir().mkpath(first);
  roots << first;
  const QStringList extra = settings.Deployment(kScriptFileRoots).split(';', Qt::SkipEmptyParts);
  for (const QString& entry : extra) {
    const QString trimmed = entry.trimmed();
    // Relative entries are dropped, as their meaning would change with the working folder.
    if (QDir::isAbsolutePath(trimmed)) roots << QDir::cleanPath(trimmed);
  }
  return roots;
}

QStringList ScriptFileRoots() {
  return ScriptFileRoots(Settings::instance());
}

std::optional<QString> ResolveScriptPath(const QString& path, const QStringList& roots) {
  if (roots.isEmpty() || path.trimmed().isEmpty() || path.contains(QChar(0))) return std::nullopt;
  if (LooksLikeDrivePath(path)) return std::nullopt;
  QString slashed = path;
  slashed.replace('\\', '/');
  // cleanPath folds ".." here, so the root test below sees where the path really leads.
  const QString absolute =
      QDir::cleanPath(QDir::isAbsolutePath(slashed) ? slashed : roots.first() + '/' + slashed);
  const QString resolved = ResolvedThroughLinks(absolute);
  for (const QString& root : roots) {
    // A root may itself be reached through a link, so the resolved path is compared with the
    // resolved root.
    const QString realRoot = ResolvedThroughLinks(root);
    if (IsInsideFolder(absolute, root) && IsInsideFolder(resolved, realRoot)) return absolute;
  }
  return std::nullopt;
}

std::optional<QString> ResolveScriptPath(const QString& path) {
  return ResolveScriptPath(path, ScriptFileRoots());
}

}  // namespace zr::settings
