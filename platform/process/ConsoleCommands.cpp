// Console commands through "/bin/sh" and process ending over /proc.
#include "platform/process/ConsoleCommands.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>

namespace zr::process {
namespace {

QString OneLine(QByteArray bytes) {
  bytes.replace('\0', QByteArray());
  QString text = QString::fromLocal8Bit(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  text.replace(u'\n', u' ');
  return text;
}

QString ProcFile(qint64 pid, const char* name) {
  return QStringLiteral("/proc/") + QString::number(pid) + u'/' + QString::fromLatin1(name);
}

// The executable's file name, else the kernel's short name of the process.
QStringList ExecutableNames(qint64 pid) {
  QStringList names;
  const QString exe = QFileInfo(ProcFile(pid, "exe")).symLinkTarget();
  if (!exe.isEmpty()) names << QFileInfo(exe).fileName();
  QFile comm(ProcFile(pid, "comm"));
  if (comm.open(QIODevice::ReadOnly)) names << QString::fromLocal8Bit(comm.readAll()).trimmed();
  return names;
}

bool OwnedByUs(qint64 pid) {
  struct stat info {};
  const QByteArray path = QFile::encodeName(QStringLiteral("/proc/") + QString::number(pid));
  return ::stat(path.constData(), &info) == 0 && info.st_uid == ::getuid();
}

std::vector<qint64> ProcessIds() {
  std::vector<qint64> ids;
  const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
  for (const QString& entry : entries) {
    bool number = false;
    const qint64 pid = entry.toLongLong(&number);
    if (number && pid > 0) ids.push_back(pid);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace

QString GetDosOutput(const QString& CommandLine, const QString& Work) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.setWorkingDirectory(Work);
  process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), CommandLine});
  if (!process.waitForStarted()) return {};
  process.closeWriteChannel();
  process.waitForFinished(-1);
  return OneLine(process.readAll());
}

bool KillProcess(const QString& ProcessName) {
  const qint64 self = ::getpid();
  for (const qint64 pid : ProcessIds()) {
    // Never the client itself, whatever name a script gives.
    if (pid == self || !OwnedByUs(pid)) continue;
    const QStringList names = ExecutableNames(pid);
    const bool match = std::any_of(names.begin(), names.end(), [&](const QString& name) {
      return name.compare(ProcessName, Qt::CaseInsensitive) == 0;
    });
    if (match) return ::kill(pid_t(pid), SIGKILL) == 0;
  }
  return false;
}

}  // namespace zr::process
