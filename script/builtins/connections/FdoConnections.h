// What the FDO built-ins share: the interpreter's connection table, the connection rule, the
// account guard and the failure reports.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::interp {
class TZRSQLConnection;
}

namespace zr::builtins {

// The connection kept under the upper-cased Name (exact, first match), or null. A name longer
// than a stored name never matches its cut form.
interp::TZRSQLConnection* FindConnection(const interp::TRunState& Compiler, const QString& Name);

// Opens a connection from the lines' definition on this thread, holding the definition; raises
// EFdoError when it does not open.
std::unique_ptr<interp::TZRSQLConnection> OpenFdoConnection(const QStringList& Parameters);

// Step 1 of the connection rule on argument Index (upper-cased in place when given): false after
// failing the call when a name is given and not kept. Found is the connection or null.
bool LookUpConnection(TBuiltinCall& Call, int Index, interp::TZRSQLConnection*& Found);

// Step 2: Found, else the inherited connection, else null after failing the call.
interp::TZRSQLConnection* ConnectionFor(TBuiltinCall& Call, interp::TZRSQLConnection* Found);

// The script belongs to the platform's own account, or a stand-alone engine runs it.
bool PlatformOrEngineRun(TBuiltinCall& Call);
// False after refusing the call when the script is neither the platform's nor a stand-alone
// engine's.
bool FdoOwnerGuard(TBuiltinCall& Call);

// The argument's declared type must be INTEGER; false after failing the call with the type text
// in Errors and ResultString.
bool IntegerArgument(TBuiltinCall& Call, int Index, const QString& Signature);

// The lines each ended by CR LF, as failure reports show a statement.
QString StatementText(const QStringList& Lines);

// When DEBUG is set: Text to the station log (type "Server ipw", no group).
void DebugStationLog(TBuiltinCall& Call, const QString& Text);

}  // namespace zr::builtins
