// Per-run folders and folder snapshots for the fuzz targets.
#include "fuzz/FuzzSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

namespace zr::fuzz {

QString FreshFolder() {
  static QTemporaryDir root;
  static int run = 0;
  const QString folder = root.filePath(QString::number(run++));
  // Only the previous run's folder is kept, so a long run does not fill the disk.
  QDir(root.filePath(QString::number(run - 2))).removeRecursively();
  QDir().mkpath(folder);
  return folder;
}

QList<QPair<QString, QByteArray>> Tree(const QString& folder) {
  QList<QPair<QString, QByteArray>> tree;
  QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info = it.fileInfo();
    QByteArray content = info.isSymLink() ? QByteArray("@") : QByteArray("/");
    if (!info.isSymLink() && !info.isDir()) {
      QFile file(path);
      content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?");
    }
    tree.append({QDir(folder).relativeFilePath(path), content});
  }
  std::sort(tree.begin(), tree.end());
  return tree;
}

}  // namespace zr::fuzz
