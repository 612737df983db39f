// The three application-variable built-ins: the same store as the session variables on the desk
// platforms, else the rows of zrterminalusersapps_global_variables, reloaded before each use.
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/variables/SessionVariableBuiltins.h"
#include "script/builtins/variables/StatusObject.h"
#include "script/builtins/variables/VariableRoads.h"

namespace zr::builtins {
namespace {

const QString kTable = QStringLiteral("zrterminalusersapps_global_variables");
const QString kSimulation = QStringLiteral("No Session in simulations");
const QString kNoDatabase = QStringLiteral("Session not in production, no database enabled");
const QString kSuccess = QStringLiteral("Successfull");
const QString kFailed = QStringLiteral("Failed");
const QString kNotFound = QStringLiteral("Session Variable not found");

QString Refusal(TVariableRoad road, const QString& production) {
  return road == TVariableRoad::SimulationRefusal ? kSimulation : production;
}

void UpdateRow(TBuiltinCall& c, const QString& name, const QString& value, const QString& group) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  QStringList lines{QStringLiteral("UPDATE ") + kTable, QStringLiteral("SET Value=:Value")};
  TQueryParams params{{QStringLiteral("Value"), value}};
  if (s.IsActiveSession == 1) {
    lines << QStringLiteral("WHERE AccountID=:AccountID") << QStringLiteral("AND UserID=:UserID")
          << QStringLiteral("AND ConnectionID=:ConnectionID") << QStringLiteral("AND AppID=:AppID");
    params << qMakePair(QStringLiteral("AccountID"), QVariant(s.AccountID))
           << qMakePair(QStringLiteral("UserID"), QVariant(s.UserID))
           << qMakePair(QStringLiteral("ConnectionID"), QVariant(s.ConnectionID))
           << qMakePair(QStringLiteral("AppID"), QVariant(s.AppID));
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

// A failed row write is answered here; the run lists keep the new entry.
bool WriteRow(TBuiltinCall& c, const QString& name, const QString& value, const QString& group) {
  try {
    const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
    WriteVariableRow(c.Compiler, kTable,
                     {{QStringLiteral("AccountID"), s.AccountID},
                      {QStringLiteral("UserID"), s.UserID},
                      {QStringLiteral("AppID"), s.AppID},
                      {QStringLiteral("ConnectionID"), s.ConnectionID},
                      {QStringLiteral("ScriptID"), s.APNEng}},
                     name, value, group);
    return true;
  } catch (...) {
    return false;
  }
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
    return SetString(c, TStatusObject(added)
                            .Pair("Name", name)
                            .Pair("Value", value)
                            .Pair("GroupID", group)
                            .Message(added ? QStringLiteral("Added Successfully") : kFailed));
  }
  if (road != TVariableRoad::Table)
    return SetString(c, TStatusObject(false)
                            .Pair("Name", name)
                            .Pair("Value", value)
                            .Pair("GroupID", group)
                            .Message(Refusal(road, QStringLiteral("Session not in production, "
                                                                  "database not enabled"))));
  c.Compiler.SessionAppVariableSynchronise(false);
  const TRunLists lists = AppRunLists(c.Compiler);
  const int found = FirstNameIgnoringCase(lists, name);
  if (found >= 0)
    return SetString(c, TStatusObject(false)
                            .Pair("Name", lists.Names[found])
                            .Pair("Value", lists.Values.value(found))
                            .Pair("GroupID", lists.Groups.value(found))
                            .Message(QStringLiteral("Session already exists")));
  Append(lists, name, value, group);
  const bool written = WriteRow(c, name, value, group);
  SetString(c, TStatusObject(written)
                   .Pair("Name", name)
                   .Pair("Value", value)
                   .Pair("GroupID", group)
                   .Message(written ? kSuccess : QStringLiteral("Variable Name already exist")));
}

void GetValue(TBuiltinCall& c) {
  const QString signature = QStringLiteral("(Name, GroupID : String, Persistence : Integer)]");
  if (!VariableArgsPass(c, {-1, 1, false, signature})) return;
  const QString name = c.Text(0), group = OptionalText(c, 1);
  const TVariableRoad road = ChooseRoad(c, 2, false);
  if (road == TVariableRoad::Store) {
    const std::optional<QString> value = StoreGet(c, name, group);
    return SetString(c, TStatusObject(bool(value))
                            .Pair("Name", name)
                            .Pair("Value", value.value_or(QString()))
                            .Pair("GroupID", group)
                            .Message(value ? kSuccess : kNotFound));
  }
  if (road != TVariableRoad::Table)
    return SetString(c, TStatusObject(false)
                            .Pair("Name", name)
                            .Pair("Value", {})
                            .Pair("GroupID", group)
                            .Message(Refusal(road, kNoDatabase)));
  if (c.Compiler.DatabaseEnabled) c.Compiler.SessionAppVariableSynchronise(true);
  const TRunLists lists = AppRunLists(c.Compiler);
  const int found = LastIndexOf(lists, name, group);
  if (found < 0)
    return SetString(c, TStatusObject(false)
                            .Pair("Name", name)
                            .Pair("Value", {})
                            .Pair("GroupID", group)
                            .Message(kNotFound));
  SetString(c, TStatusObject(true)
                   .Pair("Name", lists.Names[found])
                   .Pair("Value", lists.Values.value(found))
                   .Pair("GroupID", lists.Groups.value(found))
                   .Message(kSuccess));
}

void UpdateValue(TBuiltinCall& c) {
  if (!VariableArgsPass(c, {1, 2, false,
                            QStringLiteral("(Name, Value, GroupID : String, "
                                           "Persistence : Integer)]")}))
    return;
  const QString name = c.Text(0), value = c.Text(1), group = OptionalText(c, 2);
  const TVariableRoad road = ChooseRoad(c, 3, false);
  if (road == TVariableRoad::Store) {
    const bool set = StoreSet(c, name, value, group);
    return SetString(c, TStatusObject(set)
                            .Pair("Name", name)
                            .Pair("Value", value)
                            .Pair("GroupID", group)
                            .Message(set ? kSuccess : kFailed));
  }
  if (road != TVariableRoad::Table)
    return SetString(c, TStatusObject(false)
                            .Pair("Name", name)
                            .Pair("Value", value)
                            .Pair("GroupID", group)
                            .Message(Refusal(road, kNoDatabase)));
  c.Compiler.SessionAppVariableSynchronise(false);
  const TRunLists lists = AppRunLists(c.Compiler);
  const int found = LastIndexOf(lists, name, group);
  if (found < 0)
    return SetString(c, TStatusObject(false)
                            .Pair("Name", {})
                            .Pair("Value", {})
                            .Pair("GroupID", {})
                            .Message(kNotFound));
  lists.Values[found] = value;
  lists.Groups[found] = group;
  SetString(c, TStatusObject(true)
                   .Pair("Name", lists.Names[found])
                   .Pair("Value", value)
                   .Pair("GroupID", group)
                   .Message(kSuccess));
  UpdateRow(c, name, value, group);
}

}  // namespace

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
