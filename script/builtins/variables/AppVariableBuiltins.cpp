// The three application-variable built-ins: the same store as the session variables on the desk
// platforms, else the rows of zrterminalusersapps_global_variables, reloaded before each use.
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/variables/SessionVariableBuiltins.h"
#include "script/builtins/variables/VariableFlow.h"

namespace zr::builtins {
namespace {

// Supplies what is particular to application variables and leaves the adding, reading and updating
// to the shared variable flow. Kind bundles the table name, the callbacks, the signatures and the
// answer shapes, and each body only passes that bundle on. The callbacks read the current session
// at the time of the call, so the bundle itself holds no session data.
const QString kNoDatabase = QStringLiteral("Session not in production, no database enabled");

// Reading is skipped while the database is disabled; writing is passed on without that test.
void Synchronise(interp::TRunState& compiler, bool reading) {
  if (!reading || compiler.DatabaseEnabled) compiler.SessionAppVariableSynchronise(reading);
}

// ScriptID is filled from the session's APNEng, the column value that ties a row to its script.
QList<QPair<QString, QVariant>> IdColumns(interp::TRunState& compiler) {
  const interp::TTerminalUserSession& s = SessionOf(compiler);
  return {{QStringLiteral("AccountID"), s.AccountID},
          {QStringLiteral("UserID"), s.UserID},
          {QStringLiteral("AppID"), s.AppID},
          {QStringLiteral("ConnectionID"), s.ConnectionID},
          {QStringLiteral("ScriptID"), s.APNEng}};
}

// Only the active-session flag is tested here, not InProduction; otherwise the list is empty.
QList<QPair<QString, QVariant>> RowColumns(interp::TRunState& compiler) {
  const interp::TTerminalUserSession& s = SessionOf(compiler);
  if (!(s.IsActiveSession == 1)) return {};
  return {{QStringLiteral("AccountID"), s.AccountID},
          {QStringLiteral("UserID"), s.UserID},
          {QStringLiteral("ConnectionID"), s.ConnectionID},
          {QStringLiteral("AppID"), s.AppID}};
}

// Built once on first use and shared by reference. The entries are positional, so neighbours of
// the same type, such as the three flags, can be swapped without a compiler error.
const TVariableKind& Kind() {
  static const TVariableKind kind{
      QStringLiteral("zrterminalusersapps_global_variables"),
      &AppRunLists,
      &Synchronise,
      &IdColumns,
      &RowColumns,
      QStringLiteral("(Name, GroupID : String, Persistence : Integer)]"),
      QStringLiteral("(Name, Value, GroupID : String, Persistence : Integer)]"),
      {TAnswerPairs::Echo, QStringLiteral("Session not in production, database not enabled")},
      {TAnswerPairs::EchoWithoutValue, kNoDatabase},
      TAnswerPairs::EchoWithoutValue,
      {TAnswerPairs::Echo, kNoDatabase},
      TAnswerPairs::Blank,
      true,
      true,
      true,
  };
  return kind;
}

void Add(TBuiltinCall& c) {
  AddVariable(c, Kind());
}
void GetValue(TBuiltinCall& c) {
  GetVariable(c, Kind());
}
void UpdateValue(TBuiltinCall& c) {
  UpdateVariable(c, Kind());
}

}  // namespace

// The minimum counts cover the name, plus the value where one is written; the group and the
// persistence may be left out.
std::vector<TBuiltinRow> AppVariableRows() {
  using enum TCountRule;
  using enum TExceptionForm;
  return {
      UntypedRow({"SESSIONAPPVARIABLEADD"}, AtLeast, 2,
                 "(Name, Value, GroupID : String, Persistent : Integer)]", Outer, &Add),
      UntypedRow({"SESSIONAPPVARIABLEGETVALUE"}, AtLeast, 1,
                 "(Name, GroupID : String, Persistence : Integer)]", Outer, &GetValue),
      UntypedRow({"SESSIONAPPVARIABLEUPDATEVALUE"}, AtLeast, 2,
                 "(Name, Value, GroupID : String, Persistence : Integer)]", Outer, &UpdateValue),
  };
}

}  // namespace zr::builtins
