// Owner-only permissions through Qt, so no OS header is needed here.
#include "platform/settings/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace zr::settings {

namespace {

constexpr QFileDevice::Permissions kPrivateFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

}  // namespace

bool MakePrivateDir(const QString& path) {
  // Every folder made here is private, not only the last: mkpath would leave
  // the parents it makes open to everyone.
  const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
  // A file standing where the folder should be keeps its mode: it is not ours to change.
  if (const QFileInfo target(absolute); target.exists() && !target.isDir()) return false;
  QStringList missing;
  for (QFileInfo info(absolute); !info.exists() && !info.isSymLink();
       info = QFileInfo(info.absolutePath()))
    missing.prepend(info.absoluteFilePath());
  for (const QString& folder : missing) {
    if (!QDir().mkdir(folder) && !QFileInfo(folder).isDir()) return false;
    QFile::setPermissions(folder, kPrivateFolder);
  }
  return QFile::setPermissions(absolute, kPrivateFolder);
}

bool MakePrivateFile(const QString& path) {
  return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace zr::settings
