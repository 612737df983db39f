// Owner-only permissions through Qt, so no OS header is needed here.
#include "platform/settings/PrivateFiles.h"

#include <QDir>
#include <QFile>

namespace zr::settings {

bool MakePrivateDir(const QString& path) {
  QDir dir(path);
  if (!dir.exists() && !QDir().mkpath(path)) return false;
  return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ExeOwner);
}

bool MakePrivateFile(const QString& path) {
  return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace zr::settings
