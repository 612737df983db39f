// MYSQL_INSERT: one row of the platform's own account from name and value lists; names must be
// the table's real columns and values are bound. A ledger row is sealed after its insert.
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/DatabaseRoad.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TableColumns.h"
#include "script/builtins/mysql/MysqlBuiltins.h"
#include "script/builtins/mysql/MysqlRoads.h"
#include "script/services/AccountServices.h"

namespace zr::builtins {
namespace {

// Writes a single row from two parallel lists, either through a database connection or by posting
// the unsplit texts to the script service. MysqlInsert checks the account before it picks the
// road. On the database road OnDatabase splits the lists and compares their counts, then Insert
// reads the table's columns, lets RowFields build the field list, appends the row and, for the
// ledger table, seals it. Those steps share one TStatementService, and their failures travel as
// exceptions to the catch in OnDatabase, which turns them into a "0," answer.
const QString kSeparator = QStringLiteral("&&&&&");

// An empty text gives no item; empty items between separators stay.
QStringList Items(const QString& text, const QString& separator, bool trim) {
  // Splitting an empty text would give one empty item, so empty lists would count 1 and slip past
  // the emptiness check in OnDatabase.
  if (text.isEmpty()) return {};
  // An empty separator falls back to the comma; "1,,3" then gives the three items "1", "" and "3".
  QStringList items = text.split(separator.isEmpty() ? QStringLiteral(",") : separator);
  if (trim)
    for (QString& item : items) item = item.trimmed();
  return items;
}

// A later value of a column (names compared without case) replaces the earlier one.
void SetField(interp::TFieldValues& fields, const QString& name, const QVariant& value) {
  // The replaced field keeps its place in the list, so a column occurs once however often the
  // script names it.
  for (auto& field : fields)
    if (field.first.compare(name, Qt::CaseInsensitive) == 0) {
      field.second = value;
      return;
    }
  fields.append({name, value});
}

// Returns the first match, case ignored; a missing field and an empty value both come back as an
// empty text.
QString FieldText(const interp::TFieldValues& fields, const char* name) {
  for (const auto& field : fields)
    if (field.first.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0)
      return field.second.toString();
  return {};
}

// Needs names and values of equal length, because values[i] is read without a check of its own;
// OnDatabase compares the counts beforehand.
interp::TFieldValues RowFields(TBuiltinCall& c, const QStringList& columns,
                               const QStringList& names, const QStringList& values, bool ledger) {
  interp::TFieldValues fields;
  // The three stamp fields go in unless the table is the ledger or the sixth argument is exactly
  // "1"; they are not looked up in columns.
  if (!ledger && !(c.Count() > 5 && c.Text(5) == u"1")) {
    const TRowStamp stamp = RowStampOf(c.Compiler);
    fields.append({QStringLiteral("DateTime"), stamp.DateTime});
    fields.append({QStringLiteral("IDDate"), stamp.IDDate});
    fields.append({QStringLiteral("IDDateTime"), stamp.IDDateTime});
  }
  for (qsizetype i = 0; i < names.size(); ++i) {
    const QString column = RealColumn(columns, names[i]);
    if (column.isEmpty())
      throw interp::EZRException(QStringLiteral("Field \"") + names[i] +
                                 QStringLiteral("\" not found in table ") + c.Text(0));
    // A LINEINTEGRITY value given for a ledger row is dropped without an error and the other
    // fields still go in. The test uses the resolved column name, so its letter case in the script
    // does not matter.
    if (ledger && column.compare(QStringLiteral("LINEINTEGRITY"), Qt::CaseInsensitive) == 0)
      continue;
    // A script value for a stamp column, such as "datetime", overwrites the stamp set above
    // instead of adding the column a second time.
    SetField(fields, column, values[i]);
  }
  return fields;
}

// The ledger row just written gets its integrity seal from its account and identifier.
void SealLedgerRow(const TStatementService& service, const interp::TFieldValues& fields) {
  interp::TZRSADOQuery& query = service.Query();
  // MySQL keeps LAST_INSERT_ID() per connection, so it is read through the service that made the
  // insert, before any other insert can change it.
  OpenLines(query, {QStringLiteral("SELECT LAST_INSERT_ID() AS NEng")}, {});
  AccountServicesOf(&service.Object())
      .ZRLockTransactionIntegrityID(FieldText(fields, "AccountID"), query.FieldByName("NEng"));
}

void Insert(TBuiltinCall& c, const QStringList& names, const QStringList& values) {
  // The fifth argument selects another connection. The service has to live until the end of this
  // method, since a borrowed object is held by it.
  const TStatementService service(c, Given(c, 4) ? c.Text(4) : QString());
  const QString& table = c.Text(0);
  const QStringList columns = TableColumns(service.Query().Connection(), table);
  if (columns.isEmpty())
    throw interp::EZRException(QStringLiteral("Table \"") + table + QStringLiteral("\" not found"));
  const bool ledger =
      table.compare(QStringLiteral("ZRACCOUNTTRANSACTIONS"), Qt::CaseInsensitive) == 0;
  const interp::TFieldValues fields = RowFields(c, columns, names, values, ledger);
  if (!service.Object().iTableAppendRow(table, fields))
    throw interp::EZRException(QStringLiteral("Row not inserted in ") + table);
  // The success answer is set only after the seal, so an exception raised while sealing is
  // reported as a failure.
  if (ledger) SealLedgerRow(service, fields);
  SetString(c, QStringLiteral("1, Row inserted in ") + table);
  c.Result.ResultBoolean = true;
}

void OnDatabase(TBuiltinCall& c) {
  const QStringList names = Items(c.Text(1), QStringLiteral(","), true);
  const QStringList values = Items(c.Text(2), c.Count() >= 4 ? c.Text(3) : QString(), false);
  // The counts are compared before the emptiness check: names "A,B" with values "1" fail as 2
  // against 1. A single name with an empty values text fails too, as 1 against 0.
  if (names.size() != values.size())
    return ResultFailure(c, QStringLiteral("Fields names (") + QString::number(names.size()) +
                                QStringLiteral(") count MUST match Fields values (") +
                                QString::number(values.size()) +
                                QStringLiteral(") count. TableName: ") + c.Text(0));
  if (names.isEmpty())
    return ResultFailure(c, QStringLiteral("At leat one field name or field value required"));
  try {
    Insert(c, names, values);
  } catch (...) {
    const QString message = CurrentException().Message;
    SetString(c, QStringLiteral("0,") + message);
    // Errors gets the bare message, while the result text carries it behind "0,".
    c.Result.Errors = message;
  }
}

}  // namespace

void MysqlInsert(TBuiltinCall& c) {
  if (!AccountGate(c)) return;
  if (DatabaseRoad(c.Compiler)) return OnDatabase(c);
  if (!ServerRoad(c.Compiler)) return;
  const QString separator = c.Count() >= 4 ? c.Text(3) : QStringLiteral(",");
  // The service gets table, names, values and separator as one body: T, "A,B", "1,2" and a comma
  // become T&&&&&A,B&&&&&1,2&&&&&,.
  ServerCall(c, QStringLiteral("/ZR/BUSINESS/COMPILER/QUERIES/SQL_INSERT"),
             c.Text(0) + kSeparator + c.Text(1) + kSeparator + c.Text(2) + kSeparator + separator,
             QStringLiteral("0,"));
}

}  // namespace zr::builtins
