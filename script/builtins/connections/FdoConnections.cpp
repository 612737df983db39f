// The connection table, the connection rule and the guards of the FDO built-ins.
#include "script/builtins/connections/FdoConnections.h"

#include <atomic>

#include "script/builtins/frame/AsciiCase.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/services/ConnectionDefinitions.h"
#include "script/services/FdoErrors.h"

namespace zr::builtins {

// Finds, opens and guards the database connections of the FDO built-ins. LookUpConnection resolves
// an optional name argument, and the pointer it finds is what ConnectionFor takes, falling back on
// the run's inherited connection. Names and connections sit in two parallel lists of the run
// state, so the search stops at the shortest of both lists and the run's connection count. The
// checks that refuse a call write the message to its result themselves.
interp::TZRSQLConnection* FindConnection(const interp::TRunState& Compiler, const QString& Name) {
  if (Name.size() > interp::TShortName::maxLength()) return nullptr;
  const int count = std::min(Compiler.NBSQLDatabaseProd, int(Compiler.SQLDatabaseName.size()));
  for (int i = 0; i < count && i < int(Compiler.SQLDatabase.size()); ++i)
    if (Compiler.SQLDatabaseName[std::size_t(i)] == Name)
      return Compiler.SQLDatabase[std::size_t(i)].get();
  return nullptr;
}

std::unique_ptr<interp::TZRSQLConnection> OpenFdoConnection(const QStringList& Parameters) {
  // Shared by all runs of the process and atomic, so two threads opening the definition "MAIN" at
  // once get different names, such as "MAIN/1" and "MAIN/2".
  static std::atomic<quint64> serial{0};
  const TConnectionDefinition definition = ConnectionDefinitionOf(Parameters);
  // Taken before the connection opens and handed to it afterwards; if opening throws, this local
  // reference is released on the way out.
  std::shared_ptr<const void> hold = HoldConnectionDefinition(definition);
  // Qt keeps a connection for the thread that made it: one per script connection.
  const QString qtName = definition.Name + u'/' + QString::number(++serial);
  OpenDefinitionConnection(definition, qtName);
  auto connection = std::make_unique<interp::TZRSQLConnection>(qtName);
  connection->HoldDefinition(std::move(hold));
  return connection;
}

// True does not mean found: a missing or empty name also gives true, with Found null. False means
// that a name was given but is unknown, and the failure is already in the result.
bool LookUpConnection(TBuiltinCall& Call, int Index, interp::TZRSQLConnection*& Found) {
  Found = nullptr;
  if (Call.Count() <= Index) return true;
  // A reference, so the upper-case name is written back into the argument; FindConnection compares
  // case exactly.
  QString& name = Call.Args[std::size_t(Index)].ElementValeur;
  name = AsciiUpper(name);
  if (name.isEmpty()) return true;
  Found = FindConnection(Call.Compiler, name);
  if (Found) return true;
  ResultFailure(Call, QStringLiteral("0. Database connection name \"") + name +
                          QStringLiteral("\" not found"));
  return false;
}

// A null return means that neither a named nor an inherited connection exists and that the failure
// is already recorded.
interp::TZRSQLConnection* ConnectionFor(TBuiltinCall& Call, interp::TZRSQLConnection* Found) {
  if (Found) return Found;
  if (Call.Compiler.SQLDatabaseInherited) return Call.Compiler.SQLDatabaseInherited;
  ResultFailure(Call, QStringLiteral("0. Database connection name \"\" not found"));
  return nullptr;
}

bool PlatformOrEngineRun(TBuiltinCall& Call) {
  return Call.Compiler.StandAloneEngineType != 0 ||
         SessionOf(Call.Compiler).OwnerAccountID == kPlatformAccountID;
}

bool FdoOwnerGuard(TBuiltinCall& Call) {
  if (PlatformOrEngineRun(Call)) return true;
  const QString text = QStringLiteral("Access denied to this function for your account.");
  Call.Result.Errors = text;
  Call.Result.ResultString = text;
  Call.Result.ResultBoolean1 = false;
  return false;
}

// Looks at the argument's type, not its text, so a string holding "5" is refused. Index must be
// within the arguments, since the count is not checked here.
bool IntegerArgument(TBuiltinCall& Call, int Index, const QString& Signature) {
  if (Call.Args[std::size_t(Index)].TypeVariable == "INTEGER") return true;
  Call.Result.Errors = TypeText(Signature).For(Call.Name);
  Call.Result.ResultString = Call.Result.Errors;
  Call.Result.ResultBoolean1 = false;
  return false;
}

// The last line gets its CR LF too; an empty list gives an empty text.
QString StatementText(const QStringList& Lines) {
  QString text;
  for (const QString& line : Lines) text += line + QStringLiteral("\r\n");
  return text;
}

void DebugStationLog(TBuiltinCall& Call, const QString& Text) {
  if (!Call.Compiler.DEBUG || !Call.Compiler.ServerObjectLight) return;
  Call.Compiler.ServerObjectLight->WriteStationMessage(Text, QStringLiteral("Server ipw"),
                                                       QString());
}

}  // namespace zr::builtins
