// The five session-variable built-ins: the process's store on the desk platforms, else the
// session's rows of zrterminaluserssessions_global_variables and the run lists loaded from them.
#include "script/builtins/variables/SessionVariableBuiltins.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/variables/StatusObject.h"
#include "script/builtins/variables/VariableFlow.h"
#include "script/builtins/variables/VariableRoads.h"

namespace zr::builtins {
namespace {

// Keeps script variables that belong to a terminal session. Adding, reading and updating go
// through the shared variable flow, steered by Kind, while the two removals are written out here.
// Each removal checks its arguments, lets ChooseRoad pick a road and then deletes from the store,
// deletes from the table or refuses. On the table road the rows go first and the run's own lists
// second, so both stay in step. Answers are status objects sent back as strings.
const QString kTable = QStringLiteral("zrterminaluserssessions_global_variables");
const QString kSimulation = QStringLiteral("No Session in simulations");
// This text and the next go into the Message pair as they stand, so a change in spelling changes
// what scripts receive.
const QString kSuccess = QStringLiteral("Successfull");
const QString kFailed = QStringLiteral("Failed");

void Answer(TBuiltinCall& c, const QString& status) {
  SetString(c, status);
}

// Unlike the application variables, reading here does not depend on the database being enabled.
void Synchronise(interp::TRunState& compiler, bool reading) {
  compiler.SessionVariableSynchronise(reading);
}

// Identifies a row by the session as well as by the account, user and script; application
// variables use the application and the connection instead.
QList<QPair<QString, QVariant>> IdColumns(interp::TRunState& compiler) {
  const interp::TTerminalUserSession& s = SessionOf(compiler);
  return {{QStringLiteral("AccountID"), s.AccountID},
          {QStringLiteral("UserID"), s.UserID},
          {QStringLiteral("SessionID"), s.SessionID},
          {QStringLiteral("ScriptID"), s.APNEng}};
}

// Rows outside an active production session are the script's, as the application twin does.
QList<QPair<QString, QVariant>> RowColumns(interp::TRunState& compiler) {
  // Both conditions are needed: an active session outside production also gets the empty list.
  const interp::TTerminalUserSession& s = SessionOf(compiler);
  if (!(s.IsActiveSession == 1 && compiler.InProduction)) return {};
  return {{QStringLiteral("AccountID"), s.AccountID},
          {QStringLiteral("UserID"), s.UserID},
          {QStringLiteral("SessionID"), s.SessionID}};
}

// A function-local static, created on the first call and then reused. The values are matched to
// the fields by position, so a new field in TVariableKind must be added here at the same place.
const TVariableKind& Kind() {
  static const TVariableKind kind{
      kTable,
      &SessionRunLists,
      &Synchronise,
      &IdColumns,
      &RowColumns,
      QStringLiteral("(Name, GroupID : String)]"),
      QStringLiteral("(Name, Value, GroupID : String , Persistence : Integer)]"),
      {TAnswerPairs::BlankValueFirst, QStringLiteral("Session not in production")},
      {TAnswerPairs::BlankValueFirst,
       QStringLiteral("Session not in production, database not activated")},
      TAnswerPairs::BlankValueFirst,
      {TAnswerPairs::EchoWithoutGroup,
       QStringLiteral("Session not in production, database not enabled")},
      TAnswerPairs::EchoWithoutValue,
      false,
      false,
      false,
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

// Handles the store and the refusals with early returns, so the statements at the end run only on
// the table road.
void Remove(TBuiltinCall& c) {
  if (!VariableArgsPass(c, {-1, 1, false, QStringLiteral("(Name, GroupID : String)]")})) return;
  // The row accepts a single argument, so the group may be missing and is read through
  // OptionalText.
  const QString name = c.Text(0), group = OptionalText(c, 1);
  const TVariableRoad road = ChooseRoad(c, -1, true);
  if (road == TVariableRoad::Store) {
    // The store reports whether something was removed, and that decides both the status and the
    // message.
    const bool removed = StoreDel(c, name, group);
    return Answer(c, TStatusObject(removed)
                         .Pair("Name", name)
                         .Pair("Value", {})
                         .Pair("GroupID", group)
                         .Message(removed ? kSuccess : kFailed));
  }
  // Covers every road except the store and the table. A simulation gets its own message, and no
  // row or list entry has been touched at this point.
  if (road != TVariableRoad::Table)
    return Answer(c, TStatusObject(false)
                         .Pair("Value", {})
                         .Pair("Name", {})
                         .Message(road == TVariableRoad::SimulationRefusal
                                      ? kSimulation
                                      : QStringLiteral("Sessionnot in production")));
  // The name comes from the script and is bound as a parameter, so quotes in it remain part of the
  // value. ScriptID limits the deletion to rows of the running script.
  ExecBound(
      c.Compiler,
      {QStringLiteral("DELETE FROM ") + kTable, QStringLiteral("WHERE Name=:Name"),
       QStringLiteral("AND ScriptID=:ScriptID")},
      {{QStringLiteral("Name"), name}, {QStringLiteral("ScriptID"), SessionOf(c.Compiler).APNEng}});
  // Runs after the table deletion: if that throws, the variable is still in the run's list, as it
  // is in the table.
  c.Compiler.SessionObjectDel(name, group);
  Answer(c, TStatusObject(true).Pair("Name", name).Pair("Value", {}).Message(kSuccess));
}

void RemoveGroup(TBuiltinCall& c) {
  if (!VariableArgsPass(c, {-1, -1, false, QStringLiteral("(GroupID : String)]")})) return;
  const QString group = c.Text(0);
  const TVariableRoad road = ChooseRoad(c, -1, true);
  if (road == TVariableRoad::Store) {
    // The store returns a count here, not a flag. A count of 3 answers "3 items deleted", while 0
    // answers with a false status and "Failed".
    const int removed = StoreDelGroup(c, group);
    return Answer(
        c, TStatusObject(removed > 0)
               .Pair("GroupID", group)
               .Message(removed > 0 ? QString::number(removed) + QStringLiteral(" items deleted")
                                    : kFailed));
  }
  if (road != TVariableRoad::Table)
    return Answer(c, TStatusObject(false)
                         .Pair("Value", {})
                         .Pair("Name", {})
                         .Message(road == TVariableRoad::SimulationRefusal
                                      ? kSimulation
                                      : QStringLiteral("Session not in production")));
  // The number of affected rows is kept because it becomes part of the message.
  const int deleted =
      ExecBound(c.Compiler,
                {QStringLiteral("DELETE FROM ") + kTable, QStringLiteral("WHERE GroupID=:GroupID"),
                 QStringLiteral("AND ScriptID=:ScriptID")},
                {{QStringLiteral("GroupID"), group},
                 {QStringLiteral("ScriptID"), SessionOf(c.Compiler).APNEng}});
  // Without this step the run would go on seeing variables whose rows are already gone.
  c.Compiler.SessionObjectDelGroup(group);
  // The status is true on this road even when no row matched; the message then reads "0 items
  // deleted", so the count is what tells the cases apart.
  Answer(c, TStatusObject(true)
                .Pair("GroupID", group)
                .Message(QString::number(deleted) + QStringLiteral(" items deleted")));
}

}  // namespace

// Removing a group demands exactly one argument, while the other rows set only a minimum and leave
// the trailing arguments optional.
std::vector<TBuiltinRow> SessionVariableRows() {
  using enum TCountRule;
  using enum TExceptionForm;
  return {
      UntypedRow({"SESSIONVARIABLEADD"}, AtLeast, 2,
                 "(Name, Value, GroupID : String, Persistent : Integer)]", Outer, &Add),
      UntypedRow({"SESSIONVARIABLEGETVALUE"}, AtLeast, 1,
                 "(Name, GroupID : String, Persistence : Integer)]", Outer, &GetValue),
      UntypedRow({"SESSIONVARIABLEUPDATEVALUE"}, AtLeast, 2,
                 "(Name, Value, GroupID : String , Persistence : Integer)]", Outer, &UpdateValue),
      UntypedRow({"SESSIONVARIABLEREMOVE"}, AtLeast, 1, "(Name, GroupID : String)]", Outer,
                 &Remove),
      UntypedRow({"SESSIONVARIABLEREMOVEGROUP"}, Exactly, 1, "(GroupID : String)]", Outer,
                 &RemoveGroup),
  };
}

}  // namespace zr::builtins
