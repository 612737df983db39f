// A table's real column names, read from the database, so that scripts name only those.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace zr::builtins {

// True for "name" or "database.name" made of letters, digits, "_" and "$".
bool IsPlainTableName(const QString& Name);

// The columns in table order; empty when the name is not plain or the table does not exist.
QStringList TableColumns(const QSqlDatabase& DataBase, const QString& Table);

// The listed spelling of Name among Columns (case ignored), or empty.
QString RealColumn(const QStringList& Columns, const QString& Name);

}  // namespace zr::builtins
