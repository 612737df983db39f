// One logger for the program: a category per subsystem, a replaceable sink,
// and redaction of secrets before anything is written.
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace zr::log {

enum class Level { Info, Warning, Error };

struct LogEntry {
  QString category;    // subsystem, e.g. "platform.js", "core.request"
  QString title;       // what happened, e.g. "JSRunScript Exception"
  QString text;        // the detail, already redacted by the caller's choice
  int importance = 1;  // 0 always kept, 1..5 by level switch
  int colour = 0;      // RGB value as the runtime layer shows it
  Level level = Level::Info;
};

using LogSink = std::function<void(const LogEntry&)>;

// Replaces the sink (the runtime layer installs its own at start-up); an
// empty function restores the default, which writes to Qt's message log.
// Warnings and errors reach standard error whatever the sink.
void SetSink(LogSink sink);
// Every entry has its personal fields redacted (RedactFields) first.
void Write(LogEntry entry);
void Write(const QString& category, const QString& title, const QString& text, int importance = 1,
           int colour = 0);
void Warn(const QString& category, const QString& title, const QString& text);

// The latest entries, oldest first, whatever the sink (a log window opened
// late shows them).
inline constexpr size_t kHistorySize = 2000;
std::vector<LogEntry> History();
void ClearHistory();

// A secret shown in a log: its length only.
QString Redacted(const QString& secret);
// A text with every occurrence of each secret replaced by Redacted(secret).
QString RedactSecrets(QString text, std::initializer_list<QString> secrets);
// The one list of personal and secret fields: their values in "Key":"value"
// and Key=value texts are redacted.
QString RedactFields(QString text);

}  // namespace zr::log
