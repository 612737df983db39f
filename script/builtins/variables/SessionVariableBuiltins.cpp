// The five session-variable built-ins: the process's store on the desk platforms, else the
// session's rows of zrterminaluserssessions_global_variables and the run lists loaded from them.
#include "script/builtins/variables/SessionVariableBuiltins.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/variables/StatusObject.h"
#include "script/builtins/variables/VariableRoads.h"

namespace zr::builtins {
namespace {

const QString kTable = QStringLiteral("zrterminaluserssessions_global_variables");
const QString kSimulation = QStringLiteral("No Session in simulations");
const QString kSuccess = QStringLiteral("Successfull");
const QString kFailed = QStringLiteral("Failed");
const QString kNotFound = QStringLiteral("Session Variable not found");

void Answer(TBuiltinCall& c, const QString& status) {
  SetString(c, status);
}

// Rows outside an active production session are the script's, as the application twin does.
void UpdateRow(TBuiltinCall& c, const QString& name, const QString& value, const QString& group) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  QStringList lines{QStringLiteral("UPDATE ") + kTable, QStringLiteral("SET Value=:Value")};
  TQueryParams params{{QStringLiteral("Value"), value}};
  if (s.IsActiveSession == 1 && c.Compiler.InProduction) {
    lines << QStringLiteral("WHERE AccountID=:AccountID") << QStringLiteral("AND UserID=:UserID")
          << QStringLiteral("AND SessionID=:SessionID");
    params << qMakePair(QStringLiteral("AccountID"), QVariant(s.AccountID))
           << qMakePair(QStringLiteral("UserID"), QVariant(s.UserID))
           << qMakePair(QStringLiteral("SessionID"), QVariant(s.SessionID));
  } else if (s.APNEng != 0) {
    lines << QStringLiteral("WHERE ScriptID=:ScriptID");
    params << qMakePair(QStringLiteral("ScriptID"), QVariant(s.APNEng));
  } else {
    return;
  }
  lines << QStringLiteral("AND Name=:Name") << QStringLiteral("AND GroupID=:GroupID")
        << QStringLiteral("LIMIT 1");
  params << qMakePair(QStringLiteral("Name"), QVariant(name))
         << qMakePair(QStringLiteral("GroupID"), QVariant(group));
  ExecBound(c.Compiler, lines, params);
}

void Add(TBuiltinCall& c) {
  if (!VariableArgsPass(c, {1, 2, true,
                            QStringLiteral("(Name, Value, GroupID : String, "
                                           "Persistent : Integer)]")}))
    return;
  const QString name = c.Text(0), value = c.Text(1), group = OptionalText(c, 2);
  const TVariableRoad road = ChooseRoad(c, 3, false);
  if (road == TVariableRoad::Store) {
    const bool added = StoreAdd(c, name, value, group);
    return Answer(c, TStatusObject(added)
                         .Pair("Name", name)
                         .Pair("Value", value)
                         .Pair("GroupID", group)
                         .Message(added ? QStringLiteral("Added Successfully") : kFailed));
  }
  if (road != TVariableRoad::Table)
    return Answer(c, TStatusObject(false)
                         .Pair("Value", {})
                         .Pair("Name", {})
                         .Pair("GroupID", {})
                         .Message(road == TVariableRoad::SimulationRefusal
                                      ? kSimulation
                                      : QStringLiteral("Session not in production")));
  c.Compiler.SessionVariableSynchronise(false);
  const TRunLists lists = SessionRunLists(c.Compiler);
  const int found = FirstNameIgnoringCase(lists, name);
  if (found >= 0)
    return Answer(c, TStatusObject(false)
                         .Pair("Name", lists.Names[found])
                         .Pair("Value", lists.Values.value(found))
                         .Pair("GroupID", lists.Groups.value(found))
                         .Message(QStringLiteral("Session already exists")));
  Append(lists, name, value, group);
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  WriteVariableRow(c.Compiler, kTable,
                   {{QStringLiteral("AccountID"), s.AccountID},
                    {QStringLiteral("UserID"), s.UserID},
                    {QStringLiteral("SessionID"), s.SessionID},
                    {QStringLiteral("ScriptID"), s.APNEng}},
                   name, value, group);
  Answer(c, TStatusObject(true)
                .Pair("Name", name)
                .Pair("Value", value)
                .Pair("GroupID", group)
                .Message(kSuccess));
}

void GetValue(TBuiltinCall& c) {
  if (!VariableArgsPass(c, {-1, 1, false, QStringLiteral("(Name, GroupID : String)]")})) return;
  const QString name = c.Text(0), group = OptionalText(c, 1);
  const TVariableRoad road = ChooseRoad(c, 2, false);
  if (road == TVariableRoad::Store) {
    const std::optional<QString> value = StoreGet(c, name, group);
    if (!value)
      return Answer(c, TStatusObject(false)
                           .Pair("Name", name)
                           .Pair("Value", {})
                           .Pair("GroupID", group)
                           .Message(kNotFound));
    return Answer(c, TStatusObject(true)
                         .Pair("Name", name)
                         .Pair("Value", *value)
                         .Pair("GroupID", group)
                         .Message(kSuccess));
  }
  if (road != TVariableRoad::Table)
    return Answer(c, TStatusObject(false)
                         .Pair("Value", {})
                         .Pair("Name", {})
                         .Pair("GroupID", {})
                         .Message(road == TVariableRoad::SimulationRefusal
                                      ? kSimulation
                                      : QStringLiteral("Session not in production, database "
                                                       "not activated")));
  c.Compiler.SessionVariableSynchronise(true);
  const TRunLists lists = SessionRunLists(c.Compiler);
  const int found = LastIndexOf(lists, name, group);
  if (found < 0)
    return Answer(c, TStatusObject(false)
                         .Pair("Value", {})
                         .Pair("Name", {})
                         .Pair("GroupID", {})
                         .Message(kNotFound));
  Answer(c, TStatusObject(true)
                .Pair("Name", lists.Names[found])
                .Pair("Value", lists.Values.value(found))
                .Pair("GroupID", lists.Groups.value(found))
                .Message(kSuccess));
}

void UpdateValue(TBuiltinCall& c) {
  if (!VariableArgsPass(c, {1, 2, false,
                            QStringLiteral("(Name, Value, GroupID : String , "
                                           "Persistence : Integer)]")}))
    return;
  const QString name = c.Text(0), value = c.Text(1), group = OptionalText(c, 2);
  const TVariableRoad road = ChooseRoad(c, 3, false);
  if (road == TVariableRoad::Store) {
    const bool set = StoreSet(c, name, value, group);
    return Answer(c, TStatusObject(set)
                         .Pair("Name", name)
                         .Pair("Value", value)
                         .Pair("GroupID", group)
                         .Message(set ? kSuccess : kFailed));
  }
  if (road != TVariableRoad::Table)
    return Answer(c, TStatusObject(false)
                         .Pair("Name", name)
                         .Pair("Value", value)
                         .Message(road == TVariableRoad::SimulationRefusal
                                      ? kSimulation
                                      : QStringLiteral("Session not in production, database "
                                                       "not enabled")));
  const TRunLists lists = SessionRunLists(c.Compiler);
  const int found = LastIndexOf(lists, name, group);
  if (found < 0)
    return Answer(c, TStatusObject(false)
                         .Pair("Name", name)
                         .Pair("Value", {})
                         .Pair("GroupID", group)
                         .Message(kNotFound));
  lists.Values[found] = value;
  Answer(c, TStatusObject(true)
                .Pair("Name", lists.Names[found])
                .Pair("Value", value)
                .Pair("GroupID", group)
                .Message(kSuccess));
  UpdateRow(c, name, value, group);
}

void Remove(TBuiltinCall& c) {
  if (!VariableArgsPass(c, {-1, 1, false, QStringLiteral("(Name, GroupID : String)]")})) return;
  const QString name = c.Text(0), group = OptionalText(c, 1);
  const TVariableRoad road = ChooseRoad(c, -1, true);
  if (road == TVariableRoad::Store) {
    const bool removed = StoreDel(c, name, group);
    return Answer(c, TStatusObject(removed)
                         .Pair("Name", name)
                         .Pair("Value", {})
                         .Pair("GroupID", group)
                         .Message(removed ? kSuccess : kFailed));
  }
  if (road != TVariableRoad::Table)
    return Answer(c, TStatusObject(false)
                         .Pair("Value", {})
                         .Pair("Name", {})
                         .Message(road == TVariableRoad::SimulationRefusal
                                      ? kSimulation
                                      : QStringLiteral("Sessionnot in production")));
  ExecBound(
      c.Compiler,
      {QStringLiteral("DELETE FROM ") + kTable, QStringLiteral("WHERE Name=:Name"),
       QStringLiteral("AND ScriptID=:ScriptID")},
      {{QStringLiteral("Name"), name}, {QStringLiteral("ScriptID"), SessionOf(c.Compiler).APNEng}});
  c.Compiler.SessionObjectDel(name, group);
  Answer(c, TStatusObject(true).Pair("Name", name).Pair("Value", {}).Message(kSuccess));
}

void RemoveGroup(TBuiltinCall& c) {
  if (!VariableArgsPass(c, {-1, -1, false, QStringLiteral("(GroupID : String)]")})) return;
  const QString group = c.Text(0);
  const TVariableRoad road = ChooseRoad(c, -1, true);
  if (road == TVariableRoad::Store) {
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
  const int deleted =
      ExecBound(c.Compiler,
                {QStringLiteral("DELETE FROM ") + kTable, QStringLiteral("WHERE GroupID=:GroupID"),
                 QStringLiteral("AND ScriptID=:ScriptID")},
                {{QStringLiteral("GroupID"), group},
                 {QStringLiteral("ScriptID"), SessionOf(c.Compiler).APNEng}});
  c.Compiler.SessionObjectDelGroup(group);
  Answer(c, TStatusObject(true)
                .Pair("GroupID", group)
                .Message(QString::number(deleted) + QStringLiteral(" items deleted")));
}

}  // namespace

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
