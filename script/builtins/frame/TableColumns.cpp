// Column names from the driver's record of the table.
#include "script/builtins/frame/TableColumns.h"

#include <QRegularExpression>
#include <QSqlRecord>

namespace zr::builtins {

// Checks a table name's form before asking the driver for its columns, then matches script names
// against that list. An empty answer stands for every failure, from a bad name to a connection
// that will not open.
bool IsPlainTableName(const QString& Name) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_$]+(\\.[A-Za-z0-9_$]+)?$"));
  return plain.match(Name).hasMatch();
}

QStringList TableColumns(const QSqlDatabase& DataBase, const QString& Table) {
  if (!IsPlainTableName(Table) || !DataBase.isValid()) return {};
  // The copy shares the same connection and, not being const, can open it.
  QSqlDatabase db = DataBase;
  if (!db.isOpen() && !db.open()) return {};
  const QSqlRecord record = db.record(Table);
  QStringList columns;
  for (int i = 0; i < record.count(); ++i) columns.append(record.fieldName(i));
  return columns;
}

QString RealColumn(const QStringList& Columns, const QString& Name) {
  for (const QString& column : Columns)
    if (column.compare(Name, Qt::CaseInsensitive) == 0) return column;
  return {};
}

}  // namespace zr::builtins
