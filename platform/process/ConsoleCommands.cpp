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

constexpr int kStopCheckMs = 50;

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
  return GetDosOutput(CommandLine, Work, {});
}

QString GetDosOutput(const QString& CommandLine, const QString& Work,
                     const std::function<bool()>& Stop) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.setWorkingDirectory(Work);
  // A group of its own, so a stop ends what the shell started as well.
  process.setChildProcessModifier([] { ::setpgid(0, 0); });
  process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), CommandLine});
  if (!process.waitForStarted()) return {};
  process.closeWriteChannel();
  QByteArray printed;
  // Reading as it comes keeps a chatty command from filling the pipe while it is waited for.
  while (!process.waitForFinished(kStopCheckMs)) {
    printed += process.readAll();
    if (process.state() == QProcess::NotRunning) break;
    if (Stop && Stop()) {
      ::kill(-pid_t(process.processId()), SIGKILL);
      process.kill();
      process.waitForFinished(kStopCheckMs);
      break;
    }
  }
  printed += process.readAll();
  return OneLine(printed);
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
