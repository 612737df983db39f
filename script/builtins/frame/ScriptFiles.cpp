// Resolution first, so a refused path touches nothing.
#include "script/builtins/frame/ScriptFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/settings/ScriptFolders.h"
#include "script/builtins/frame/BuiltinCall.h"

namespace zr::builtins {

// Reads, writes and tests script files, and each function resolves the path again before it
// touches the disk. A path that does not resolve ends as a missing file when reading and as
// "Access denied" when writing, and the messages carry the path as the script gave it.
bool ScriptFileExists(const QString& Path) {
  const std::optional<QString> resolved = settings::ResolveScriptPath(Path);
  return resolved && QFileInfo(*resolved).isFile();
}

QByteArray ReadScriptFile(const QString& Path) {
  const std::optional<QString> resolved = settings::ResolveScriptPath(Path);
  QFile file(resolved.value_or(QString()));
  // An unresolved path stops at the first test, so the empty name given to QFile is not opened.
  if (!resolved || !QFileInfo(*resolved).isFile() || !file.open(QIODevice::ReadOnly))
    throw interp::EZRException(
        QStringLiteral("Cannot open file \"") + Path + QStringLiteral("\". ") +
        (resolved && QFileInfo(*resolved).exists() ? file.errorString()
                                                   : QStringLiteral("No such file or directory")));
  return file.readAll();
}

void WriteScriptFile(const QString& Path, const QByteArray& Bytes) {
  const std::optional<QString> resolved = settings::ResolveScriptPath(Path);
  if (!resolved)
    throw interp::EZRException(QStringLiteral("Cannot create file \"") + Path +
                               QStringLiteral("\". Access denied"));
  // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed write
  // leaves the old file whole.
  QSaveFile file(*resolved);
  if (!file.open(QIODevice::WriteOnly) || file.write(Bytes) != Bytes.size() || !file.commit())
    throw interp::EZRException(QStringLiteral("Cannot create file \"") + Path +
                               QStringLiteral("\". ") + file.errorString());
}

}  // namespace zr::builtins
