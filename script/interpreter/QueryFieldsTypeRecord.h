// Column names and types of one table, as the runtime caches them.
#pragma once

#include <QString>
#include <QStringList>

namespace zr::interp {

struct TQueryFieldsTypeRecord {
  QString TableName;
  QStringList FieldsNames;
  QStringList FieldsTypes;
};

}  // namespace zr::interp
