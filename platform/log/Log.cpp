// Default sink writes to Qt's message log; the runtime layer may replace it.
#include "platform/log/Log.h"

#include <QDebug>
#include <QMutex>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <vector>

namespace zr::log {
namespace {

struct LogState {
  QMutex mutex;
  LogSink sink;
  std::deque<LogEntry> history;
  // At exit a pool thread that ended without being joined may have written the
  // last entries: they are dropped under the lock, which orders those writes first.
  ~LogState() {
    QMutexLocker lock(&mutex);
    history.clear();
    sink = nullptr;
  }
};

LogState& state() {
  static LogState s;
  return s;
}

QString Line(const LogEntry& e) {
  return "[" + e.category + "] " + e.title + " " + e.text;
}

void defaultSink(const LogEntry& e) {
  qInfo().noquote() << Line(e);
}

// Fields whose values never reach a log.
const QRegularExpression& FieldPattern() {
  static const QRegularExpression pattern(
      QStringLiteral("(\"?(?:AccountPassword|AccountPasswordInit|AutoLoginPwd|Password|QRCode|"
                     "QRSessionID|QRNEng|UserLoginUUID|UserEmail|SMSAlertNumberUser|"
                     "ConnectionID|QRConnectionID|SecuritySeed|RequestKeyConstant)\"?"
                     "\\s*[:=]\\s*)(\"(?:[^\"\\\\]|\\\\.)*\"|[^\\s,;&}]*)"));
  return pattern;
}

}  // namespace

void SetSink(LogSink sink) {
  QMutexLocker lock(&state().mutex);
  state().sink = std::move(sink);
}

void Write(LogEntry entry) {
  entry.text = RedactFields(std::move(entry.text));
  LogSink sink;
  {
    LogState& s = state();
    QMutexLocker lock(&s.mutex);
    sink = s.sink;
    s.history.push_back(entry);
    if (s.history.size() > kHistorySize) s.history.pop_front();
  }
  if (!sink) {
    defaultSink(entry);
    return;
  }
  sink(entry);
  if (entry.level != Level::Info) std::fprintf(stderr, "%s\n", qPrintable(Line(entry)));
}

void Write(const QString& category, const QString& title, const QString& text, int importance,
           int colour) {
  Write(LogEntry{category, title, text, importance, colour});
}

void Warn(const QString& category, const QString& title, const QString& text) {
  Write(LogEntry{category, title, text, 0, 0, Level::Warning});
}

std::vector<LogEntry> History() {
  QMutexLocker lock(&state().mutex);
  return {state().history.begin(), state().history.end()};
}

void ClearHistory() {
  QMutexLocker lock(&state().mutex);
  state().history.clear();
}

QString Redacted(const QString& secret) {
  return QStringLiteral("<redacted %1 chars>").arg(secret.size());
}

QString RedactSecrets(QString text, std::initializer_list<QString> secrets) {
  // One pass over the line as given: a secret is never looked for inside the
  // mark of another, and where two start at one place the longer one wins.
  std::vector<QStringView> wanted;
  for (const QString& secret : secrets)
    if (!secret.isEmpty()) wanted.push_back(secret);
  if (wanted.empty()) return text;
  std::sort(wanted.begin(), wanted.end(),
            [](QStringView a, QStringView b) { return a.size() > b.size(); });
  QString out;
  qsizetype copied = 0;
  for (qsizetype at = 0; at < text.size();) {
    const auto hit = std::find_if(wanted.begin(), wanted.end(), [&](QStringView s) {
      return QStringView(text).mid(at).startsWith(s);
    });
    if (hit == wanted.end()) {
      ++at;
      continue;
    }
    out += QStringView(text).mid(copied, at - copied);
    out += Redacted(hit->toString());
    at += hit->size();
    copied = at;
  }
  out += QStringView(text).mid(copied);
  return out;
}

QString RedactFields(QString text) {
  QString out;
  qsizetype from = 0;
  auto it = FieldPattern().globalMatch(text);
  if (!it.hasNext()) return text;
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    // A value a caller already redacted keeps its mark whole.
    if (QStringView(text).mid(m.capturedStart(2)).startsWith(u"<redacted ")) continue;
    QString value = m.captured(2);
    const bool quoted = value.startsWith(u'"');
    if (quoted) value = value.mid(1, value.size() - 2);
    out += QStringView(text).mid(from, m.capturedStart(2) - from);
    out += quoted ? u'"' + Redacted(value) + u'"' : Redacted(value);
    from = m.capturedEnd(2);
  }
  out += QStringView(text).mid(from);
  return out;
}

}  // namespace zr::log
