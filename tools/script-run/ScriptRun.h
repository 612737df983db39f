// One script through the run pipeline of the real interpreter, built-in frame, runtime layer and
// service object, with an errors monitor, the session and answers the options give; what came out,
// as the command-line runner prints it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/settings/RegionalSettings.h"

namespace zr::interp {
struct TTerminalUserSession;
}

namespace zr::tools {

struct TScriptRunOutcome;

struct TScriptRunOptions {
  QString Role = QStringLiteral("PF_COUNTER_DESK");
  settings::FormatSettings Formats = settings::FormatSettings::Invariant();
  QString Database;         // a connection string; empty: no database
  bool Production = false;  // the database road of the built-ins
  QStringList Answers;      // to every input, in order
  QString Platform;         // http://HOST:PORT for every request road; empty: the deployment's
  qint64 AccountID = 0;
  qint64 UserID = 0;
  qint64 OwnerAccountID = 0;  // 9: the head office
  QString Password;           // the owner's; secret
  bool LiveSession = false;   // a live terminal session with an identifier
  int GUIType = 0;
  QString Language;
  int TimeoutSeconds = 0;  // 0: no limit
  // Called with the run's session once the options above have filled it (tests set the rest).
  std::function<void(interp::TTerminalUserSession&)> AdjustSession;
  // Called from another thread with what the run has when it does not stop after its time-out.
  std::function<void(const TScriptRunOutcome&)> Stuck;
};

struct TScriptRunOutcome {
  QString ResultString;
  bool ResultBoolean1 = false;
  QString Errors;  // the run's error and each failing element's monitor line, one a line
  QList<QPair<QString, QString>> Variables;  // name, value text, in the script's order
  QStringList MonitorLines;
  QStringList Screens;  // the texts shown to the user, in order
  bool TimedOut = false;
};

// The executable name the interpreter reads the role from; empty for an unknown role.
QString ExecutableForRole(const QString& Role);

// The text of "Errors" for a run stopped by its time-out.
QString TimedOutText(int Seconds);

// Runs the script text (any line ends); the process's regional settings are set from the options.
TScriptRunOutcome RunScriptText(const QString& Script, const TScriptRunOptions& Options);

// {"ResultString", "ResultBoolean1", "Errors", "variables": {name: value}, "screens": [text]}.
QByteArray OutcomeJson(const TScriptRunOutcome& Outcome);

}  // namespace zr::tools
