// FDO_DATABASE: a named connection of the run, opened from a named array of parameter lines.
#include "script/builtins/connections/ConnectionBuiltins.h"
#include "script/builtins/connections/FdoConnections.h"
#include "script/builtins/frame/ArrayStore.h"
#include "script/builtins/frame/AsciiCase.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/services/ConnectionDefinitions.h"
#include "script/services/FdoErrors.h"

namespace zr::builtins {
namespace {

// Opens a database connection for the run and keeps it under an upper-cased name, in two parallel
// lists with one counter. FdoDatabase finds the parameter array first, answers at once when the
// name is already kept, and only then checks the definition and opens it. Append takes over a
// connection that has already opened, so a failed opening leaves lists and counter as they were.
void Initiated(TBuiltinCall& c, const QString& text) {
  c.Result.ResultString = text;
  c.Result.ResultInteger = 1;
}

// Only an opened connection is counted; one that failed is released at once.
void Append(interp::TRunState& compiler, const QString& name,
            std::unique_ptr<interp::TZRSQLConnection> connection) {
  // Both lists are brought to the counter's length first, so name and connection land on the same
  // index: with a counter of 2 and three stale items, the new pair takes index 2 and the counter
  // becomes 3.
  const std::size_t count = std::size_t(compiler.NBSQLDatabaseProd);
  compiler.SQLDatabaseName.resize(count);
  compiler.SQLDatabase.resize(count);
  compiler.SQLDatabaseName.push_back(name);
  compiler.SQLDatabase.push_back(std::move(connection));
  ++compiler.NBSQLDatabaseProd;
}

}  // namespace

void FdoDatabase(TBuiltinCall& c) {
  QString& arrayName = c.Args[1].ElementValeur;
  arrayName = AsciiUpper(arrayName);
  const int array = FindArray(c.Compiler, arrayName);
  if (array < 0)
    return ResultFailure(c, QStringLiteral("0. Database connection Array \"") + arrayName +
                                QStringLiteral("\" not found"));
  QString& name = c.Args[0].ElementValeur;
  name = AsciiUpper(name);
  // A kept name wins without a look at the array's lines, so changed parameters under the same
  // name have no effect; the array must exist all the same.
  if (FindConnection(c.Compiler, name))
    return Initiated(c, QStringLiteral("1, Database connection initiated (Reuse)"));
  const QStringList& lines = ArrayDimension(c.Compiler, array, 0);
  const interp::TAllResultTypeExtended definition = GetDataBaseConnectionStr(lines);
  if (!definition.ResultBoolean)
    return ResultFailure(c, QStringLiteral("0. \"") + definition.ResultString + u'"');
  try {
    Append(c.Compiler, name, OpenFdoConnection(lines));
    Initiated(c, QStringLiteral("1, Database connection initiated"));
  } catch (...) {
    const TTaggedException e = CurrentTaggedException();
    c.Result.ResultString = QStringLiteral("0,FDO_Database: Initialization failed") + e.Message;
    c.Result.Errors = e.Message;
    // The tag only picks the prefix of the debug line; the script gets the same result either way.
    const bool database = e.Tag != u"0, [Exception] ";
    DebugStationLog(c,
                    (database ? QStringLiteral("FDO_Query: ") : QStringLiteral("FDO_Database: ")) +
                        c.Result.ResultString + QStringLiteral(" - ") + e.Message);
  }
}

}  // namespace zr::builtins
