// A reader never sees a half-written picture: the file is replaced whole.
#include "core/images/PrivateSave.h"

#include <QFileInfo>
#include <QSaveFile>

#include "platform/settings/PrivateFiles.h"

namespace zr::core {

bool SavePrivateFile(const QString& path, const QByteArray& data) {
  if (!settings::MakePrivateDir(QFileInfo(path).absolutePath())) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  if (file.write(data) != data.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace zr::core
