// One script through the real interpreter, built-in frame, runtime layer and service object, with
// an errors monitor attached; what came out, as the command-line runner prints it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "platform/settings/RegionalSettings.h"

namespace zr::tools {

struct TScriptRunOptions {
  QString Role = QStringLiteral("PF_COUNTER_DESK");
  settings::FormatSettings Formats = settings::FormatSettings::Invariant();
  QString Database;  // a connection string; empty: no database
};

struct TScriptRunOutcome {
  QString ResultString;
  bool ResultBoolean1 = false;
  QString Errors;  // the run's error and each failing element's monitor line, one a line
  QList<QPair<QString, QString>> Variables;  // name, value text, in the script's order
  QStringList MonitorLines;
};

// The executable name the interpreter reads the role from; empty for an unknown role.
QString ExecutableForRole(const QString& Role);

// Runs the script text (any line ends); the process's regional settings are set from the options.
TScriptRunOutcome RunScriptText(const QString& Script, const TScriptRunOptions& Options);

// {"ResultString", "ResultBoolean1", "Errors", "variables": {name: value}}.
QByteArray OutcomeJson(const TScriptRunOutcome& Outcome);

}  // namespace zr::tools
