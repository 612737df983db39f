// The named-connection inserter's post: column check, float fix, bound insert, error road.
#include "script/runtime/service/iTableFD.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include "script/interpreter/Errors.h"
#include "script/runtime/service/ServerObjectLight.h"

namespace zr::runtime {
namespace {

// Goes by the type the driver reports. A column it hands over as anything but double or float
// keeps its commas.
bool IsFloatField(const QSqlField& field) {
  const int id = field.metaType().id();
  return id == QMetaType::Double || id == QMetaType::Float;
}

// One placeholder a line, with the comma in front: a count of 3 gives ":Param0", ",:Param1" and
// ",:Param2".
QStringList ParamLines(int count) {
  QStringList lines;
  for (int i = 0; i < count; ++i)
    lines.append((i == 0 ? QStringLiteral(":") : QStringLiteral(",:")) + QStringLiteral("Param") +
                 QString::number(i));
  return lines;
}

}  // namespace

void TiTableFD::SetFieldValue(const QString& FieldName, const QVariant& Value) {
  const QString value = Value.isNull() ? QString() : Value.toString();
  const QString name = FieldName.trimmed().toLower();
  const qsizetype index = FFieldsList.indexOf(name);
  if (index >= 0) {
    FFieldsValues[index] = value;
    return;
  }
  FFieldsList.append(name);
  FFieldsValues.append(value);
}

// The columns are checked against the table before the insert runs. A failure is first kept as a
// message and a kind, so that Silent, the station message and the final throw are all decided in
// one place after the try block.
TiResult TiTableFD::Post(bool /*CheckNotNULL*/, bool Silent, bool AcceptZRSpecialChar,
                         int InsertVersion) {
  TiResult result;
  const TInsertState state{FActive, DataConnection.isValid(), FTableName, int(FFieldsList.size()),
                           FAppended};
  if (!MayPost(state, Silent)) return result;
  Text.clear();
  QString message;
  bool database = true;
  try {
    if (!IsPlainTableName(FTableName))
      throw interp::EDatabaseError(QStringLiteral("Invalid table name [%1]").arg(FTableName));
    CheckColumnsAndFloats();
    Execute(AcceptZRSpecialChar, InsertVersion);
    // Cleared only once the insert went through; after a failure the pending row is still there.
    FFieldsList.clear();
    FFieldsValues.clear();
    FAppended = false;  // the table name stays, as in the other inserter
    result.ResultState = true;
    return result;
  } catch (const interp::EDatabaseError& e) {
    message = e.Message();
  } catch (const interp::EZRException& e) {
    message = e.Message();
    database = false;
  }
  if (Silent) return result;
  const QString tail = QStringLiteral(" : Full query <") + Text + QStringLiteral("> ");
  if (ServerObject)
    ServerObject->WriteStationMessage(QStringLiteral("Post Error :") + message + tail,
                                      QStringLiteral("Server ipw"), QString());
  // The caller gets the same exception type that was caught, now with the statement in its
  // message.
  if (database) throw interp::EDatabaseError(message + tail);
  throw interp::EZRException(message + tail);
}

void TiTableFD::CheckColumnsAndFloats() {
  // Post checks only that the connection is valid, so a closed one is opened here, before the
  // first query.
  if (!DataConnection.isOpen() && !DataConnection.open())
    throw interp::EDatabaseError(DataConnection.lastError().text());
  QSqlQuery query(DataConnection);
  // LIMIT 0 fetches no rows, but the result still describes every column with its type.
  if (!query.exec(QStringLiteral("SELECT * FROM ") + FTableName + QStringLiteral(" LIMIT 0")))
    throw interp::EDatabaseError(query.lastError().text());
  const QSqlRecord record = query.record();
  for (qsizetype i = 0; i < FFieldsList.size(); ++i) {
    // QSqlRecord ignores case in field names, so the lower-cased "accountid" finds a column
    // "AccountID".
    const int index = record.indexOf(FFieldsList.at(i));
    if (index < 0)
      throw interp::EDatabaseError(QStringLiteral("Field [") + FFieldsList.at(i) +
                                   QStringLiteral("] does not exist in database table ") +
                                   FTableName + QStringLiteral("..."));
    if (IsFloatField(record.field(index))) FFieldsValues[i].replace(u',', u'.');
  }
}

// Version 1 runs a bound statement and keeps a literal one in Text for errors. Otherwise Text is
// the very statement that runs, so under version 2 an error shows ":Param0" in place of the value.
void TiTableFD::Execute(bool AcceptZRSpecialChar, int InsertVersion) {
  QStringList lines = InsertHead(FTableName, FFieldsList);
  QString runs;
  if (InsertVersion == 1) {
    Text = LiteralInsert(FTableName, FFieldsList, FFieldsValues, AcceptZRSpecialChar);
    runs = BoundInsert(FTableName, FFieldsList);
  } else {
    if (InsertVersion == 2) lines += ParamLines(int(FFieldsList.size()));
    lines.append(QStringLiteral(")"));
    Text = lines.join(QStringLiteral("\r\n"));
    runs = Text;
  }
  QSqlQuery query(DataConnection);
  if (!query.prepare(runs)) throw interp::EDatabaseError(query.lastError().text());
  // Binding by position also works for the named placeholders, as they stand in field order.
  // Version 2 passes the special-character flag as true whatever the caller asked.
  if (InsertVersion == 1 || InsertVersion == 2)
    for (qsizetype i = 0; i < FFieldsValues.size(); ++i)
      query.bindValue(i,
                      BoundValue(FFieldsValues.at(i), AcceptZRSpecialChar || InsertVersion == 2));
  if (!query.exec()) throw interp::EDatabaseError(query.lastError().text());
}

}  // namespace zr::runtime
