// Shell opening under the script folder rules, the message loop and the file-open question.
#include "script/builtins/files/SystemWork.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include "core/windows/logic/DialogProvider.h"
#include "platform/settings/ScriptFolders.h"
#include "platform/shell/Shell.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/HostGuards.h"

namespace zr::builtins {
namespace {

// Opens links, documents and programs for scripts, runs pending events and asks for a file.
// ShellOpen tries its name in a fixed order: a link, an existing path that passed ScriptPath, then
// a bare name searched for as a program. A document inside the script folders therefore wins over
// a program of the same name.
bool IsLink(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  // Only these three schemes count as links; "file:" addresses and drive paths go on to the folder
  // rules.
  return url.isValid() && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https") ||
                           scheme == QStringLiteral("mailto"));
}

bool IsBareName(const QString& text) {
  return !text.contains(u'/') && !text.contains(u'\\');
}

QString WorkingFolder(const QString& Directory) {
  // value(0) gives an empty text instead of failing when there are no roots.
  if (Directory.isEmpty()) return settings::ScriptFileRoots().value(0);
  return ScriptPath(Directory);
}

}  // namespace

bool ShellOpen(const QString& FileName, const QString& Parameters, const QString& Directory) {
  shell::IShell& desktop = shell::CurrentShell();
  if (IsLink(FileName)) return desktop.OpenUrl(QUrl(FileName));
  const QString path = ScriptPath(FileName);
  const QFileInfo document(path);
  // On Unix a folder normally carries the execute permission, so it is excluded from the program
  // test and can be opened.
  if (document.exists()) {
    // Opened, never started: a program file inside the folders stays where it is.
    if (document.isExecutable() && !document.isDir())
      throw interp::EZRException(QStringLiteral("\"") + FileName +
                                 QStringLiteral("\" is a program: it is not started"));
    return desktop.OpenUrl(QUrl::fromLocalFile(path));
  }
  // A path with a slash that does not exist ends here and is never searched for as a program.
  if (!IsBareName(FileName)) return false;
  const QString program = shell::FindProgram(FileName);
  if (program.isEmpty()) return false;
  return desktop.StartProgram(program, shell::SplitArguments(Parameters), WorkingFolder(Directory));
}

void ProcessPendingEvents() {
  QCoreApplication* app = QCoreApplication::instance();
  if (app && QThread::currentThread() == app->thread()) QCoreApplication::processEvents();
}

QString AskOpenFileName() {
  return core::windows::DialogProvider()->OpenFileName();
}

QString PickedFilesStatus(const QString& Path) {
  // Slashes are turned before quoting, so C:\a becomes "C:/a" with no escaped backslash;
  // JsonQuoted supplies the quotes.
  const QString quoted = interp::JsonQuoted(QString(Path).replace(u'\\', u'/'));
  return QStringLiteral("{\"Status\":\"Success\", \"FilesNames\":") + quoted + u'}';
}

}  // namespace zr::builtins
