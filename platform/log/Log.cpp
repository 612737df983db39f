// Default sink writes to Qt's message log; the runtime layer may replace it.
#include "platform/log/Log.h"

#include <QDebug>
#include <QMutex>

namespace zr::log {
namespace {

QMutex& sinkMutex() {
  static QMutex mutex;
  return mutex;
}

LogSink& sinkSlot() {
  static LogSink sink;
  return sink;
}

void defaultSink(const LogEntry& e) {
  qInfo().noquote() << "[" + e.category + "]" << e.title << e.text;
}

}  // namespace

void SetSink(LogSink sink) {
  QMutexLocker lock(&sinkMutex());
  sinkSlot() = std::move(sink);
}

void Write(const LogEntry& entry) {
  LogSink sink;
  {
    QMutexLocker lock(&sinkMutex());
    sink = sinkSlot();
  }
  if (sink)
    sink(entry);
  else
    defaultSink(entry);
}

void Write(const QString& category, const QString& title, const QString& text, int importance,
           int colour) {
  Write(LogEntry{category, title, text, importance, colour});
}

QString Redacted(const QString& secret) {
  return QStringLiteral("<redacted %1 chars>").arg(secret.size());
}

QString RedactSecrets(QString text, std::initializer_list<QString> secrets) {
  for (const QString& secret : secrets) {
    if (!secret.isEmpty()) text.replace(secret, Redacted(secret));
  }
  return text;
}

}  // namespace zr::log
