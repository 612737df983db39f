// Argument checks, road choice, the store through the layer, run lists and statements.
#include "script/builtins/variables/VariableRoads.h"

#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/HostGuards.h"
#include "script/services/RunService.h"

namespace zr::builtins {
namespace {

// Holds what the variable built-ins share below their flow. VariableArgsPass comes first and sets
// the failure itself, and ChooseRoad then decides where the variable lives. The Store functions
// reach the process's store through the host's layer, while the list functions work on three
// parallel lists owned by the run state. ExecBound and WriteVariableRow go to the database and
// raise on failure, so their callers need no result check to notice a refused write.
constexpr qsizetype kMaxNameLength = 50;
constexpr qsizetype kMaxValueLength = 65535;

QString LengthMessage(const TBuiltinCall& c, const char* parameter, qsizetype max) {
  return QStringLiteral("Invalid length for parameter ") + QLatin1StringView(parameter) +
         QStringLiteral(" in function call [") + c.Name + QStringLiteral("]. Max is ") +
         QString::number(max) + QStringLiteral(" caracters");
}

// An omitted argument is a null text, which the driver would store and compare as NULL.
QVariant NotNull(const QVariant& value) {
  // Only null texts are replaced; numbers and texts that are empty but not null pass through
  // unchanged.
  if (value.typeId() == QMetaType::QString && value.toString().isNull()) return QStringLiteral("");
  return value;
}

interp::IRuntimeLayer* Layer(const TBuiltinCall& c) {
  return c.Compiler.Host().RuntimeLayer;
}

}  // namespace

QString OptionalText(const TBuiltinCall& Call, int Index) {
  return Index >= 0 && Index < Call.Count() ? Call.Text(Index) : QString();
}

// The checks run in a fixed order and stop at the first failure, so one call reports one problem.
// The first argument is read without a count test, so the call must have at least one.
bool VariableArgsPass(TBuiltinCall& Call, const TVariableArgs& Args) {
  if (Call.Text(0).isEmpty()) {
    ErrorsFailure(Call, QStringLiteral("Invalid parameter Name for function call [") + Call.Name +
                            Args.EmptyNameSignature);
    return false;
  }
  // The limit itself is allowed: 50 characters pass and 51 fail. Sizes are QString sizes, so a
  // character outside the basic plane counts as two.
  if (Args.NameLength && Call.Text(0).size() > kMaxNameLength) {
    ErrorsFailure(Call, LengthMessage(Call, "Name", kMaxNameLength));
    return false;
  }
  if (Args.NameLength && OptionalText(Call, Args.Value).size() > kMaxValueLength) {
    ErrorsFailure(Call, LengthMessage(Call, "Value", kMaxValueLength));
    return false;
  }
  // The group limit does not depend on NameLength; it holds for every built-in that names a group
  // index.
  if (Args.Group >= 0 && OptionalText(Call, Args.Group).size() > kMaxNameLength) {
    const QString message = LengthMessage(Call, "GroupID", kMaxNameLength);
    ErrorsFailure(Call, message);
    // This refusal also answers, its message as it is.
    Call.Result.ResultString = QStringLiteral(
                                   "{\"Status\":\"0\",\"Name\":\"\",\"Value\":\"\","
                                   "\"GroupID\":\"\",\"Message\":\"") +
                               message + QStringLiteral("\"}");
    return false;
  }
  return true;
}

TVariableRoad ChooseRoad(TBuiltinCall& Call, int PersistenceArg, bool Removal) {
  TRunState& compiler = Call.Compiler;
  int persistence = 0;
  // Persistence is read only when a database is enabled, so without one it stays 0 whatever the
  // caller passed, and the text is not even converted.
  if (!Removal && PersistenceArg < Call.Count() && compiler.DatabaseEnabled)
    persistence = ArgToInt32(Call.Text(PersistenceArg));
  const bool desk = OnPlatform(Call, QLatin1StringView("PF_STAND_ALONE")) ||
                    OnPlatform(Call, QLatin1StringView("PF_COUNTER_DESK"));
  // On these two platforms a removal always goes to the store, and so does a call with persistence
  // 0. With persistence 1 the database must be enabled, since the argument was read at all, so
  // both refusals below fail to match and the call reaches the table.
  if (desk && (Removal || persistence == 0)) return TVariableRoad::Store;
  const bool simulation =
      compiler.ServerObjectLight &&
      compiler.ServerObjectLight->TerminalUserSession().IsSimulationSession == 1;
  // Tested ahead of the production rule, so a simulation outside production gets the simulation
  // refusal. An enabled database lifts the refusal for add, read and update, but not for a
  // removal.
  if (simulation && (Removal || !compiler.DatabaseEnabled)) return TVariableRoad::SimulationRefusal;
  // Applies outside production when the stand-alone engine type is 0; a removal is refused there
  // even with a database.
  if (!compiler.InProduction && compiler.StandAloneEngineType == 0 &&
      (Removal || !compiler.DatabaseEnabled))
    return TVariableRoad::ProductionRefusal;
  return TVariableRoad::Table;
}

bool StoreAdd(TBuiltinCall& Call, const QString& Name, const QString& Value, const QString& Group) {
  interp::IRuntimeLayer* layer = Layer(Call);
  // A run without a layer gives false, the same result as a refused add, so the caller can't tell
  // the two apart.
  return layer && layer->SessionObjectAdd(Name, Value, Group);
}

bool StoreSet(TBuiltinCall& Call, const QString& Name, const QString& Value, const QString& Group) {
  interp::IRuntimeLayer* layer = Layer(Call);
  return layer && layer->SessionObjectSet(Name, Value, Group);
}

bool StoreDel(TBuiltinCall& Call, const QString& Name, const QString& Group) {
  interp::IRuntimeLayer* layer = Layer(Call);
  return layer && layer->SessionObjectDel(Name, Group);
}

int StoreDelGroup(TBuiltinCall& Call, const QString& Group) {
  interp::IRuntimeLayer* layer = Layer(Call);
  return layer ? layer->SessionObjectDelGroup(Group) : 0;
}

std::optional<QString> StoreGet(TBuiltinCall& Call, const QString& Name, const QString& Group) {
  interp::IRuntimeLayer* layer = Layer(Call);
  // Without a layer the result is nullopt, which callers read as a missing variable, not as an
  // empty value.
  return layer ? layer->SessionObjectGet(Name, Group) : std::nullopt;
}

TRunLists SessionRunLists(interp::TRunState& Compiler) {
  // Hands out references to the run state's lists, not copies. The three pointers must be set, and
  // the result must not outlive the lists.
  return {*Compiler.SessionVariablesNames, *Compiler.SessionVariablesValues,
          *Compiler.SessionVariablesGroups};
}

TRunLists AppRunLists(interp::TRunState& Compiler) {
  return {*Compiler.SessionAppVariablesNames, *Compiler.SessionAppVariablesValues,
          *Compiler.SessionAppVariablesGroups};
}

int LastIndexOf(const TRunLists& Lists, const QString& Name, const QString& Group) {
  // Walks from the end so that the latest of several equal entries wins: for names a, b, a in one
  // group, a gives 2. A missing group entry reads as empty and therefore matches an omitted group.
  for (qsizetype i = Lists.Names.size() - 1; i >= 0; --i)
    if (Lists.Names[i] == Name && Lists.Groups.value(i) == Group) return int(i);
  return -1;
}

int FirstNameIgnoringCase(const TRunLists& Lists, const QString& Name) {
  for (qsizetype i = 0; i < Lists.Names.size(); ++i)
    if (Lists.Names[i].compare(Name, Qt::CaseInsensitive) == 0) return int(i);
  return -1;
}

void Append(const TRunLists& Lists, const QString& Name, const QString& Value,
            const QString& Group) {
  // All three lists grow together; leaving one out would shift the index that ties a name to its
  // value and group.
  Lists.Names.append(Name);
  Lists.Values.append(Value);
  Lists.Groups.append(Group);
}

int ExecBound(interp::TRunState& Compiler, const QStringList& Lines, const TQueryParams& Params) {
  interp::TZRSADOQuery* query = ServiceObjectOf(Compiler).GeneralPurposeQuery(3);
  if (!query) throw interp::EZRException(QStringLiteral("No database for this run"));
  // The query object is fetched by number and may have been used before, so it is closed before
  // its text is replaced. Parameters are bound after the text that names them.
  query->Close();
  query->SQL = Lines;
  // In SQL a comparison with NULL is never true, so an omitted GroupID bound as NULL would find no
  // row; as an empty text it matches rows stored with an empty group.
  for (const auto& [name, value] : Params) query->SetParamValue(name, NotNull(value));
  query->ExecSQL();
  return query->RowsAffected();
}

void WriteVariableRow(interp::TRunState& Compiler, const QString& Table,
                      const QList<QPair<QString, QVariant>>& IdColumns, const QString& Name,
                      const QString& Value, const QString& Group) {
  // One stamp supplies all three time columns, so they describe the same moment.
  const TRowStamp stamp = RowStampOf(Compiler);
  interp::TFieldValues fields;
  for (const auto& [column, value] : IdColumns) fields.append({column, value.toString()});
  fields.append({QStringLiteral("Name"), Name});
  // Value and GroupID may be omitted and are stored as empty texts, in step with the way ExecBound
  // binds them for a later update.
  fields.append({QStringLiteral("Value"), NotNull(Value)});
  fields.append({QStringLiteral("GroupID"), NotNull(Group)});
  fields.append({QStringLiteral("DateTime"), stamp.DateTime});
  fields.append({QStringLiteral("IDDate"), QString::number(stamp.IDDate)});
  fields.append({QStringLiteral("IDDateTime"), QString::number(stamp.IDDateTime)});
  if (!ServiceObjectOf(Compiler).iTableAppendRow(Table, fields))
    throw interp::EZRException(QStringLiteral("The row of \"") + Name +
                               QStringLiteral("\" could not be written into ") + Table);
}

}  // namespace zr::builtins
