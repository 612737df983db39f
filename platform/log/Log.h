// One logger for the program: a category per subsystem, a replaceable sink,
// and redaction of secrets before anything is written.
#pragma once

#include <QString>

#include <functional>

namespace zr::log {

struct LogEntry {
  QString category;   // subsystem, e.g. "platform.js", "core.request"
  QString title;      // what happened, e.g. "JSRunScript Exception"
  QString text;       // the detail, already redacted by the caller's choice
  int importance = 1; // 0 always kept, 1..5 by level switch
  int colour = 0;     // RGB value as the runtime layer shows it
};

using LogSink = std::function<void(const LogEntry&)>;

// Replaces the sink (the runtime layer installs its own at start-up); an
// empty function restores the default, which writes to Qt's message log.
void SetSink(LogSink sink);
void Write(const LogEntry& entry);
void Write(const QString& category, const QString& title, const QString& text,
           int importance = 1, int colour = 0);

// A secret shown in a log: its length only.
QString Redacted(const QString& secret);
// A text with every occurrence of each secret replaced by Redacted(secret).
QString RedactSecrets(QString text, std::initializer_list<QString> secrets);

}  // namespace zr::log
