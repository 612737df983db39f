// One flow for both kinds: argument checks, the store road, the refusals, the run lists and the
// table, each answer as the kind gives it.
#include "script/builtins/variables/VariableFlow.h"

#include <optional>

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/variables/StatusObject.h"

namespace zr::builtins {
namespace {

// Adds, reads and updates one named variable for whichever kind the caller passes in. Each
// operation checks its arguments, lets ChooseRoad pick a road and then takes one of three ways:
// the process's store, a refusal, or the run lists together with the kind's table. The store and
// refusal roads return before the run lists are touched. On the table road the lists are searched
// first, and the answer is a JSON text set as the call's string result.
const QString kSimulation = QStringLiteral("No Session in simulations");
const QString kSuccess = QStringLiteral("Successfull");
const QString kFailed = QStringLiteral("Failed");
const QString kNotFound = QStringLiteral("Session Variable not found");

// Builds the answers that echo the caller's arguments or blank them. The pairs go out in the order
// they are chained, which is why Blank and BlankValueFirst are separate cases although both give
// three empty values.
QString Answer(bool success, TAnswerPairs pairs, const QString& name, const QString& value,
               const QString& group, const QString& message) {
  TStatusObject status(success);
  switch (pairs) {
    case TAnswerPairs::Echo:
      status.Pair("Name", name).Pair("Value", value).Pair("GroupID", group);
      break;
    case TAnswerPairs::EchoWithoutValue:
      status.Pair("Name", name).Pair("Value", {}).Pair("GroupID", group);
      break;
    case TAnswerPairs::EchoWithoutGroup:
      status.Pair("Name", name).Pair("Value", value);
      break;
    case TAnswerPairs::Blank:
      status.Pair("Name", {}).Pair("Value", {}).Pair("GroupID", {});
      break;
    case TAnswerPairs::BlankValueFirst:
      status.Pair("Value", {}).Pair("Name", {}).Pair("GroupID", {});
      break;
  }
  return status.Message(message);
}

// Expects a road that is neither Store nor Table, as the callers deal with those themselves. A
// simulation gets the same message for every kind, while the pairs still follow the kind's own
// answer; the kind's message serves the production refusal.
QString Refusal(TVariableRoad road, const TVariableAnswer& answer, const QString& name,
                const QString& value, const QString& group) {
  return Answer(false, answer.Pairs, name, value, group,
                road == TVariableRoad::SimulationRefusal ? kSimulation : answer.Message);
}

QString Found(const TRunLists& lists, int found, const QString& value, const QString& group) {
  return TStatusObject(true)
      .Pair("Name", lists.Names[found])
      .Pair("Value", value)
      .Pair("GroupID", group)
      .Message(kSuccess);
}

void UpdateRow(TBuiltinCall& c, const TVariableKind& kind, const QString& name,
               const QString& value, const QString& group) {
  // With no columns from the kind and a script number of 7, the statement reads UPDATE table SET
  // Value=:Value WHERE ScriptID=:ScriptID AND Name=:Name AND GroupID=:GroupID LIMIT 1, and 7 is
  // bound to ScriptID.
  QStringList lines{QStringLiteral("UPDATE ") + kind.Table, QStringLiteral("SET Value=:Value")};
  TQueryParams params{{QStringLiteral("Value"), value}};
  QList<QPair<QString, QVariant>> columns = kind.RowColumns(c.Compiler);
  const auto script = SessionOf(c.Compiler).APNEng;
  // Without session columns and without a script number nothing would tie the row to its owner, so
  // no statement is run.
  if (columns.isEmpty() && script == 0) return;
  if (columns.isEmpty()) columns = {{QStringLiteral("ScriptID"), script}};
  for (const auto& [column, key] : columns) {
    // Two lines are present before the first column, so that one opens the WHERE and later ones
    // continue with AND. The Name and GroupID lines below start with AND and rely on at least one
    // column having been written here.
    lines << (lines.size() == 2 ? QStringLiteral("WHERE ") : QStringLiteral("AND ")) + column +
                 QStringLiteral("=:") + column;
    params << qMakePair(column, key);
  }
  lines << QStringLiteral("AND Name=:Name") << QStringLiteral("AND GroupID=:GroupID")
        << QStringLiteral("LIMIT 1");
  params << qMakePair(QStringLiteral("Name"), QVariant(name))
         << qMakePair(QStringLiteral("GroupID"), QVariant(group));
  ExecBound(c.Compiler, lines, params);
}

// False when the kind answers a failed write; otherwise the failure leaves to the frame.
bool WriteRow(TBuiltinCall& c, const TVariableKind& kind, const QString& name, const QString& value,
              const QString& group) {
  // Any exception counts as a failed write, including the one WriteVariableRow raises when the row
  // is refused. The bare throw passes the same exception on unchanged.
  try {
    WriteVariableRow(c.Compiler, kind.Table, kind.IdColumns(c.Compiler), name, value, group);
    return true;
  } catch (...) {
    if (!kind.AnswerFailedWrite) throw;
    return false;
  }
}

}  // namespace

// Value and GroupID are arguments 1 and 2, persistence is argument 3, and this is the operation
// that also limits the lengths of Name and Value.
void AddVariable(TBuiltinCall& c, const TVariableKind& kind) {
  if (!VariableArgsPass(c, {1, 2, true,
                            QStringLiteral("(Name, Value, GroupID : String, "
                                           "Persistent : Integer)]")}))
    return;
  const QString name = c.Text(0), value = c.Text(1), group = OptionalText(c, 2);
  const TVariableRoad road = ChooseRoad(c, 3, false);
  if (road == TVariableRoad::Store) {
    const bool added = StoreAdd(c, name, value, group);
    return SetString(c, Answer(added, TAnswerPairs::Echo, name, value, group,
                               added ? QStringLiteral("Added Successfully") : kFailed));
  }
  if (road != TVariableRoad::Table)
    return SetString(c, Refusal(road, kind.AddRefusal, name, value, group));
  // The lists are reloaded before the search so that the duplicate check sees what the table
  // holds.
  kind.Synchronise(c.Compiler, false);
  const TRunLists lists = kind.Lists(c.Compiler);
  // Name alone decides a duplicate, without regard to case or group: with "Cart" stored in group
  // A, adding "cart" to group B is refused. The refusal quotes the stored spelling, value and
  // group instead of the caller's.
  const int found = FirstNameIgnoringCase(lists, name);
  if (found >= 0)
    return SetString(c, TStatusObject(false)
                            .Pair("Name", lists.Names[found])
                            .Pair("Value", lists.Values.value(found))
                            .Pair("GroupID", lists.Groups.value(found))
                            .Message(QStringLiteral("Session already exists")));
  Append(lists, name, value, group);
  // A false result can come back only for a kind with AnswerFailedWrite; for the others the
  // exception leaves this method before an answer is set.
  const bool written = WriteRow(c, kind, name, value, group);
  SetString(c, Answer(written, TAnswerPairs::Echo, name, value, group,
                      written ? kSuccess : QStringLiteral("Variable Name already exist")));
}

void GetVariable(TBuiltinCall& c, const TVariableKind& kind) {
  // The -1 says that a read has no Value argument; OptionalText then yields an empty text, which
  // passes the length check.
  if (!VariableArgsPass(c, {-1, 1, false, kind.GetSignature})) return;
  const QString name = c.Text(0), group = OptionalText(c, 1);
  const TVariableRoad road = ChooseRoad(c, 2, false);
  if (road == TVariableRoad::Store) {
    const std::optional<QString> value = StoreGet(c, name, group);
    // The optional keeps a missing variable apart from one stored with an empty text: the first
    // answers Status 0, the second Status 1 with an empty value.
    return SetString(c, Answer(bool(value), TAnswerPairs::Echo, name, value.value_or(QString()),
                               group, value ? kSuccess : kNotFound));
  }
  if (road != TVariableRoad::Table)
    return SetString(c, Refusal(road, kind.GetRefusal, name, {}, group));
  kind.Synchronise(c.Compiler, true);
  const TRunLists lists = kind.Lists(c.Compiler);
  const int found = LastIndexOf(lists, name, group);
  if (found < 0) return SetString(c, Answer(false, kind.GetNotFound, name, {}, group, kNotFound));
  // QStringList::value gives an empty text for an index past the end, so a Values or Groups list
  // shorter than Names does not break the read.
  SetString(c, Found(lists, found, lists.Values.value(found), lists.Groups.value(found)));
}

void UpdateVariable(TBuiltinCall& c, const TVariableKind& kind) {
  if (!VariableArgsPass(c, {1, 2, false, kind.UpdateSignature})) return;
  const QString name = c.Text(0), value = c.Text(1), group = OptionalText(c, 2);
  const TVariableRoad road = ChooseRoad(c, 3, false);
  if (road == TVariableRoad::Store) {
    const bool set = StoreSet(c, name, value, group);
    return SetString(c,
                     Answer(set, TAnswerPairs::Echo, name, value, group, set ? kSuccess : kFailed));
  }
  if (road != TVariableRoad::Table)
    return SetString(c, Refusal(road, kind.UpdateRefusal, name, value, group));
  // Kinds without this flag search the run lists as they stand, so a variable missing there is
  // reported as not found without a look at the table.
  if (kind.SynchroniseBeforeUpdate) kind.Synchronise(c.Compiler, false);
  const TRunLists lists = kind.Lists(c.Compiler);
  const int found = LastIndexOf(lists, name, group);
  // The caller's value is left out here on purpose of the shape: even a kind that echoes Value
  // shows it empty for a missing variable.
  if (found < 0)
    return SetString(c, Answer(false, kind.UpdateNotFound, name, {}, group, kNotFound));
  // The members of TRunLists are references, so this changes the run's own list although the local
  // is const.
  lists.Values[found] = value;
  if (kind.UpdateMovesGroup) lists.Groups[found] = group;
  SetString(c, Found(lists, found, value, group));
  UpdateRow(c, kind, name, value, group);
}

}  // namespace zr::builtins
