// A probe file written and removed again: permissions alone do not tell
// about read-only mounts, full disks or access rules.
#include "platform/settings/DataFolderCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

#include "platform/settings/PrivateFiles.h"

namespace zr::settings {

QString DataFolderProblem(const QString& folder) {
  if (folder.isEmpty()) return QStringLiteral("no folder is named");
  const QFileInfo info(folder);
  if (info.exists() && !info.isDir()) return QStringLiteral("it is a file, not a folder");
  // An existing folder skips MakePrivateDir, so its mode stays as the user set it. A new one is
  // looked at again after creation, so that success means a folder really stands there.
  if (!info.exists() && (!MakePrivateDir(folder) || !QFileInfo(folder).isDir()))
    return QStringLiteral("it cannot be created");
  // The XXXXXX part becomes a unique name, so two clients starting together do not meet in one
  // file. The probe removes its file when it goes out of scope, on each of the returns below.
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-probe-XXXXXX")));
  if (!probe.open()) return QStringLiteral("it cannot be written (%1)").arg(probe.errorString());
  // The write alone may only fill a buffer; the flush hands the byte to the system, which is where
  // a full disk shows.
  if (probe.write("1", 1) != 1 || !probe.flush())
    return QStringLiteral("it cannot be written (%1)").arg(probe.errorString());
  return {};
}

QString UnusableDataFolderMessage(const QString& folder) {
  const QString problem = DataFolderProblem(folder);
  if (problem.isEmpty()) return {};
  // Both values go in through one arg call, so a "%2" inside the folder's name is not taken for a
  // placeholder.
  return QStringLiteral(
             "The data folder %1 cannot be used: %2.\n\nZandorel cannot remember anything "
             "without it: choose another folder with --data-dir or fix its permissions.")
      .arg(QDir::toNativeSeparators(folder), problem);
}

bool AcceptDataFolder(const QString& folder, const std::function<void(const QString&)>& show) {
  const QString message = UnusableDataFolderMessage(folder);
  if (message.isEmpty()) return true;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  std::fflush(stderr);
  if (show) show(message);
  return false;
}

}  // namespace zr::settings
