// One row copied inside the database: INSERT ... SELECT over the table's real columns.
#include "script/payments/RowCopy.h"

#include "script/interpreter/Errors.h"
#include "script/payments/PaymentQuery.h"
#include "script/payments/UpdatedIDsCheck.h"
#include "script/runtime/service/ServerObjectLight.h"

namespace zr::payments {
namespace {

// The table's columns but NEng, in table order; none when the table does not exist.
QStringList CopiedColumns(TPaymentQuery& Query, const QString& TableName) {
  Query.Open({QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS"),
              QStringLiteral("WHERE TABLE_SCHEMA=DATABASE() AND TABLE_NAME=:TableName"),
              QStringLiteral("ORDER BY ORDINAL_POSITION")},
             {{"TableName", TableName}});
  QStringList columns;
  interp::TZRSADOQuery& rows = Query.Rows();
  rows.First();
  for (int row = 0; row < rows.GetRecordCount(); ++row, rows.Next()) {
    const QString name = rows.FieldByName(QStringLiteral("COLUMN_NAME"));
    if (name.compare(QLatin1String("NEng"), Qt::CaseInsensitive) != 0)
      columns.append(u'`' + name + u'`');
  }
  return columns;
}

// The id of the new row; 0 when the line is not there.
qint64 Copy(TPaymentQuery& Query, const QString& Table, const QStringList& Columns,
            const QString& LineID) {
  const QString list = Columns.join(u',');
  // The old quoting dropped backquotes from the id; the bound value does the same.
  const QString id = QString(LineID).remove(u'`');
  const int copied =
      Query.Exec({QStringLiteral("INSERT INTO ") + Table + QStringLiteral(" (") + list + u')',
                  QStringLiteral("SELECT ") + list + QStringLiteral(" FROM ") + Table,
                  QStringLiteral("WHERE NEng=:LineID LIMIT 1")},
                 {{"LineID", id}});
  if (copied < 1) return 0;
  // The id of this connection's insert, not the table's highest (another writer's row).
  Query.Open({QStringLiteral("SELECT LAST_INSERT_ID() AS NEng")});
  return Query.Rows().FieldByNameInt64(QStringLiteral("NEng"));
}

}  // namespace

interp::TAllResultTypeExtended DuplicateTableLine(runtime::TServerObjectLight& Object,
                                                  const QString& TableName, const QString& LineID) {
  interp::TAllResultTypeExtended r;
  r.ResultBoolean = false;
  const QString notFound = QStringLiteral("Table not found.");
  if (TableName.isEmpty() || !IsPlainIdentifier(TableName)) {
    r.ResultString = notFound;
    return r;
  }
  try {
    TPaymentQuery query(Object);
    const QStringList columns = CopiedColumns(query, TableName);
    if (columns.isEmpty()) {
      r.ResultString = notFound;
      return r;
    }
    const QString table = u'`' + TableName + u'`';
    const qint64 id = Copy(query, table, columns, LineID);
    if (id == 0) {
      r.ResultString = QStringLiteral("Line not found.");
      return r;
    }
    r.ResultInteger = id;
    r.ResultBoolean = true;
  } catch (const interp::EZRException& e) {
    Object.WriteStationMessage(QStringLiteral("DuplicateTableLine: ") + e.Message(),
                               QStringLiteral("Server ipw"), QString());
  } catch (const std::exception& e) {
    Object.WriteStationMessage(QStringLiteral("DuplicateTableLine: ") + QString::fromUtf8(e.what()),
                               QStringLiteral("Server ipw"), QString());
  }
  return r;
}

}  // namespace zr::payments
