// Loading a module from the program's own folder, whatever the working folder and with or
// without an application object.
#include "platform/process/ProgramModule.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace zr::process {

QFunctionPointer ProgramModuleEntry(const char* fileName, const char* entry, QString* error) {
  const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
  QLibrary module(QDir(folder).filePath(QString::fromLatin1(fileName)));
  const QFunctionPointer found = module.resolve(entry);
  if (found || !error) return found;
  // Qt leaves "Unknown error" for a missing entry of a module that loaded.
  *error =
      module.isLoaded()
          ? QStringLiteral("%1 has no entry %2").arg(module.fileName(), QString::fromLatin1(entry))
          : module.errorString();
  return found;
}

}  // namespace zr::process
