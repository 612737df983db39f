// What the session and application variable built-ins share: the argument checks, the choice of
// road (the process's store, two refusals, the table), the run lists and the bound statements.
#pragma once

#include <QString>
#include <QStringList>

#include "script/builtins/frame/BuiltinRow.h"
#include "script/builtins/frame/SessionQueries.h"

namespace zr::builtins {

// Where a built-in finds its arguments (-1: it takes none of that kind).
struct TVariableArgs {
  int Value = -1;
  int Group = -1;
  bool NameLength = false;  // the add built-ins limit Name to 50 characters
  QString EmptyNameSignature;
};

// The checks after the count: empty first argument, Name, Value and GroupID lengths. False after
// failing the call.
bool VariableArgsPass(TBuiltinCall& Call, const TVariableArgs& Args);

// The argument's text, empty when the call leaves it out.
QString OptionalText(const TBuiltinCall& Call, int Index);

enum class TVariableRoad { Store, SimulationRefusal, ProductionRefusal, Table };

// Removal: the remove built-ins, which take no persistence and refuse on the run's flags alone.
TVariableRoad ChooseRoad(TBuiltinCall& Call, int PersistenceArg, bool Removal);

// The process's session store, through the run's layer; all false or empty without one.
bool StoreAdd(TBuiltinCall& Call, const QString& Name, const QString& Value, const QString& Group);
bool StoreSet(TBuiltinCall& Call, const QString& Name, const QString& Value, const QString& Group);
bool StoreDel(TBuiltinCall& Call, const QString& Name, const QString& Group);
int StoreDelGroup(TBuiltinCall& Call, const QString& Group);
std::optional<QString> StoreGet(TBuiltinCall& Call, const QString& Name, const QString& Group);

// One of the interpreter's two sets of run lists (same index, same variable).
struct TRunLists {
  QStringList& Names;
  QStringList& Values;
  QStringList& Groups;
};
TRunLists SessionRunLists(interp::TRunState& Compiler);
TRunLists AppRunLists(interp::TRunState& Compiler);

// The last index of Name and Group (exact), or -1.
int LastIndexOf(const TRunLists& Lists, const QString& Name, const QString& Group);
// The first index of Name ignoring letter case and group, or -1.
int FirstNameIgnoringCase(const TRunLists& Lists, const QString& Name);
void Append(const TRunLists& Lists, const QString& Name, const QString& Value,
            const QString& Group);

// Runs the statement on the service object's third query with its values bound; the rows it
// changed. Raises without a database or when the database refuses.
int ExecBound(interp::TRunState& Compiler, const QStringList& Lines, const TQueryParams& Params);

// Appends the variable's row: the session's identifiers named by IdColumns, then Name, Value,
// GroupID and the time stamps. Raises when the row is not written.
void WriteVariableRow(interp::TRunState& Compiler, const QString& Table,
                      const QList<QPair<QString, QVariant>>& IdColumns, const QString& Name,
                      const QString& Value, const QString& Group);

}  // namespace zr::builtins
