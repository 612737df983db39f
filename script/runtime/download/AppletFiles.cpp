// Applet files and the uploader page.
#include "script/runtime/download/AppletFiles.h"

#include <QDir>
#include <QSaveFile>

#include "platform/codec/AnsiCodec.h"
#include "script/runtime/download/PlainName.h"

namespace zr::runtime {
namespace {

// Writes downloaded texts as files below the document root. WriteAppletFile settles the extension
// and checks the names before it creates a folder, so a refused download leaves nothing on disk.
// Both public writers go through MakeFolder and WriteText, which return false and put the reason
// in Error, if the caller passed one.
bool WriteText(const QString& path, const QString& text, QString* Error) {
  // QSaveFile writes to a temporary file and replaces the target only in commit, so a failure at
  // any step leaves an existing file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(codec::UnicodeToAnsi(text + QStringLiteral("\r\n"))) < 0 || !file.commit()) {
    if (Error) *Error = path + QStringLiteral(": ") + file.errorString();
    return false;
  }
  return true;
}

bool MakeFolder(const QString& path, QString* Error) {
  // mkpath also succeeds when the folder already exists, so repeated downloads pass.
  if (QDir().mkpath(path)) return true;
  if (Error) *Error = QStringLiteral("Cannot create folder ") + path;
  return false;
}

}  // namespace

QString AppletExtension(const QString& FileType) {
  static const char* const kExtensions[] = {".html", ".js", ".css", ".php", ".cs",   ".pl", ".lua",
                                            ".bas",  ".py", ".sql", ".xml", ".json", ".ini"};
  bool ok = false;
  const int type = FileType.toInt(&ok);
  // Comparing with the number written back refuses spellings toInt accepts, such as "03" or "+3".
  // "3" passes and picks index 2, ".css".
  if (!ok || type < 1 || type > 13 || QString::number(type) != FileType) return {};
  return QString::fromLatin1(kExtensions[type - 1]);
}

bool WriteAppletFile(const QString& DocumentRoot, const QString& FolderID,
                     const QString& ScriptName, const QString& FileType, const QString& ScriptText,
                     QString* Error) {
  const QString extension = AppletExtension(FileType);
  if (extension.isEmpty()) {
    if (Error) *Error = QStringLiteral("Unknown file type [") + FileType + u']';
    return false;
  }
  // Both names become parts of the path below, so they are checked before it is built.
  if (!IsPlainName(FolderID) || !IsPlainName(ScriptName)) {
    if (Error) *Error = QStringLiteral("Refused file name [") + FolderID + u'/' + ScriptName + u']';
    return false;
  }
  const QDir root(DocumentRoot);
  const QString folder = root.filePath(QStringLiteral("ZRApps/") + FolderID);
  if (!MakeFolder(folder, Error)) return false;
  return WriteText(QDir(folder).filePath(ScriptName + extension), ScriptText, Error);
}

bool WriteUploaderPage(const QString& DocumentRoot, const QString& ScriptText, QString* Error) {
  if (!MakeFolder(DocumentRoot, Error)) return false;
  return WriteText(QDir(DocumentRoot).filePath(QStringLiteral("ZRS-File-Uploader.html")),
                   ScriptText, Error);
}

}  // namespace zr::runtime
