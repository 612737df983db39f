// Any thread may write: the walk, the watchdog and the program's own hooks.
#include "tools/robot/RobotLog.h"

#include <QFile>
#include <QMutex>
#include <cstdio>

namespace zr::robot {
namespace {

QMutex logMutex;

QFile& LogFile() {
  static QFile file;
  return file;
}

}  // namespace

bool OpenLog(const QString& path) {
  QMutexLocker lock(&logMutex);
  LogFile().setFileName(path);
  return LogFile().open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
}

void Note(const QString& line, bool shown) {
  const QByteArray bytes = line.toUtf8() + '\n';
  QMutexLocker lock(&logMutex);
  if (LogFile().isOpen()) LogFile().write(bytes);
  if (shown || !LogFile().isOpen()) {
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
  }
}

}  // namespace zr::robot
