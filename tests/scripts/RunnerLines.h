// What the script-test runners write: texts with visible line breaks, the errors and variables of
// a finished run, and the requests a listener read.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "script/interpreter/Compiler.h"
#include "tools/platform-sim/BusinessListener.h"
#include "tools/script-run/ScriptRun.h"

namespace zr::interp::test {

// Line breaks inside texts (strings may span lines) written visibly, one fact per line.
QString Visible(QString text);

// "errors: ..." and then one "NAME TYPE = 'value'" line per variable of the main code.
QStringList ErrorsAndVariables(const QString& Errors, const TiCodeSource& Source);

// Tokenises, binds and evaluates the script on the compiler's main expression; its lines as above.
QStringList RunCompiled(TiCompiler& compiler, const QString& script);

// "errors: ..." per line of the run's errors, then one "NAME = 'value'" line per variable.
QString ListOutcome(const tools::TScriptRunOutcome& outcome);

// "request: METHOD TARGET 'body'" for each request the listener read.
void AppendRequests(QStringList& lines, const std::vector<sim::BusinessRecord>& requests);

}  // namespace zr::interp::test
