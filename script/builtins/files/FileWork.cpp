// File, folder and archive operations behind the file built-ins.
#include "script/builtins/files/FileWork.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "platform/zip/Zip.h"
#include "script/builtins/frame/BuiltinCall.h"

namespace zr::builtins {
namespace {

// Does the disk work and the path splitting behind the file built-ins. The operations check their
// preconditions, then act, and send any failure to Raise, which throws, so a normal return means
// the work was done. CopyFolder and CopyFolderEntry call each other to walk a tree. Nothing is
// rolled back: a folder copy that fails midway leaves what it had already copied.
[[noreturn]] void Raise(const QString& what, const QString& path, const QString& reason = {}) {
  QString text = what + QStringLiteral(" \"") + path + u'"';
  // The path a.txt with the reason "Denied" ends in "a.txt": Denied; without a reason the colon is
  // left out too.
  if (!reason.isEmpty()) text += QStringLiteral(": ") + reason;
  throw interp::EZRException(text);
}

// Gives -1 when there is no delimiter, so that adding 1 yields 0: an empty path part and the whole
// text as the name.
qsizetype LastDelimiter(const QString& name) {
  for (qsizetype i = name.size() - 1; i >= 0; --i)
    if (name[i] == u'\\' || name[i] == u'/' || name[i] == u':') return i;
  return -1;
}

void CopyFolderEntry(const QFileInfo& entry, const QString& target) {
  // Tested before isDir, which follows links: a link to a parent folder would otherwise be walked
  // without end.
  if (entry.isSymLink()) return;
  if (entry.isDir()) {
    CopyFolder(entry.absoluteFilePath(), target);
    return;
  }
  // QFile::copy refuses an existing target, so the old file goes first. A folder copy therefore
  // replaces files, unlike CopyFileNoOverwrite.
  QFile::remove(target);
  if (!QFile::copy(entry.absoluteFilePath(), target))
    Raise(QStringLiteral("Cannot copy file"), entry.absoluteFilePath());
}

}  // namespace

QString ExtractFileExt(const QString& FileName) {
  const qsizetype dot = FileName.lastIndexOf(u'.');
  // A dot before the last delimiter belongs to a folder: "a.b/c" has none, while "a/b.tar.gz"
  // gives ".gz".
  if (dot < 0 || dot < LastDelimiter(FileName)) return {};
  return FileName.mid(dot);
}

QString ExtractFilePath(const QString& FileName) {
  // The delimiter stays with the path: in "C:\a\b.txt" it is at 4, so the first 5 characters are
  // "C:\a\" and ExtractFileName returns the rest.
  return FileName.left(LastDelimiter(FileName) + 1);
}

QString ExtractFileName(const QString& FileName) {
  return FileName.mid(LastDelimiter(FileName) + 1);
}

void CopyFileNoOverwrite(const QString& Source, const QString& Destination) {
  if (!QFileInfo(Source).isFile()) Raise(QStringLiteral("File not found"), Source);
  if (QFileInfo::exists(Destination)) Raise(QStringLiteral("File already exists"), Destination);
  QFile file(Source);
  if (!file.copy(Destination))
    Raise(QStringLiteral("Cannot copy file"), Source, file.errorString());
}

void MoveFileNoOverwrite(const QString& Source, const QString& Destination) {
  if (!QFileInfo::exists(Source)) Raise(QStringLiteral("File not found"), Source);
  if (QFileInfo::exists(Destination)) Raise(QStringLiteral("File already exists"), Destination);
  QFile file(Source);
  // When a plain rename is not possible, QFile::rename falls back to copying and removing, so a
  // move between drives can work.
  if (!file.rename(Destination))
    Raise(QStringLiteral("Cannot move file"), Source, file.errorString());
}

void DeleteFileOrRaise(const QString& Path) {
  const QFileInfo info(Path);
  // exists follows links, so a link whose target is gone looks missing; the second test still lets
  // it be deleted.
  if (!info.exists() && !info.isSymLink()) Raise(QStringLiteral("File not found"), Path);
  if (info.isDir() && !info.isSymLink()) Raise(QStringLiteral("Not a file"), Path);
  QFile file(Path);
  if (!file.remove()) Raise(QStringLiteral("Cannot delete file"), Path, file.errorString());
}

void CopyFolder(const QString& Source, const QString& Destination) {
  if (!QFileInfo(Source).isDir()) Raise(QStringLiteral("Directory not found"), Source);
  CreateFolder(Destination);
  const QDir source(Source);
  // Without NoDotAndDotDot the copy would descend into the folder itself and its parent.
  const QFileInfoList entries = source.entryInfoList(
      QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
  for (const QFileInfo& entry : entries)
    CopyFolderEntry(entry, QDir(Destination).filePath(entry.fileName()));
}

void CreateFolder(const QString& Path) {
  // mkpath also succeeds for a folder that is already there, so creating it twice is no error.
  if (!QDir().mkpath(Path)) Raise(QStringLiteral("Cannot create directory"), Path);
}

void DeleteFolder(const QString& Path) {
  const QFileInfo info(Path);
  // isDir follows links, so a link to a folder is refused by its own test.
  if (!info.isDir() || info.isSymLink()) Raise(QStringLiteral("Directory not found"), Path);
  if (!QDir(Path).removeRecursively()) Raise(QStringLiteral("Cannot delete directory"), Path);
}

bool FolderIsEmpty(const QString& Path) {
  if (!QFileInfo(Path).isDir()) Raise(QStringLiteral("Directory not found"), Path);
  return QDir(Path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

void ZipFileOrMask(const QString& InputFileName, const QString& OutPutFileName) {
  const QFileInfo input(InputFileName);
  const QDir base = input.absoluteDir();
  const QStringList names =
      base.entryList({input.fileName()}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  QStringList files;
  // The archive may lie in the folder the mask covers, so it is left out of its own contents;
  // links are skipped too.
  for (const QString& name : names)
    if (!QFileInfo(base.filePath(name)).isSymLink() &&
        base.filePath(name) != QFileInfo(OutPutFileName).absoluteFilePath())
      files.append(name);
  if (files.isEmpty()) Raise(QStringLiteral("File not found"), InputFileName);
  // An empty string means success; any other text becomes the exception's message.
  const QString failure = zip::AddFiles(OutPutFileName, base.absolutePath(), files);
  if (!failure.isEmpty()) Raise(failure, OutPutFileName);
}

void UnzipInto(const QString& FileName, const QString& OutPutPath) {
  if (!QFileInfo(FileName).isFile()) Raise(QStringLiteral("File not found"), FileName);
  const QString failure = zip::AddExtract(FileName, OutPutPath);
  if (!failure.isEmpty()) Raise(failure, FileName);
}

}  // namespace zr::builtins
