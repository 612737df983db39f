// The runners of the script tests, one per concern folder under tests/scripts.
#pragma once

#include <QString>

namespace zr::interp::test {

// Runs a script (lines ended by CR LF, as the run pipeline delivers them) and describes what
// came out as text, one fact per line.
using TScriptRunner = QString (*)(const QString& script);

// The "scriptservice" runner (its own file).
QString RunScriptService(const QString& script);

// The "statements" runner (its own file).
QString RunStatements(const QString& script);

// The "listviews" runner (its own file).
QString RunListViews(const QString& script);

// The "connections" runner on the test database (its own file); "skipped: " + why without one.
QString RunDatabaseScript(const QString& script);

// The "production" runner: zr-script-run's road with --production and --db on the test database,
// for the owner named on the script's first line ("// owner N", else 57); "skipped: " + why
// without a test database (its own file).
QString RunProductionScript(const QString& script);

// The runner of a concern folder, or null when none is registered.
TScriptRunner ScriptRunnerFor(const QString& concern);

}  // namespace zr::interp::test
