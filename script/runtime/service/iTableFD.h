// The row inserter of the script's own named connections: pending columns must exist in the table.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "script/runtime/service/InsertText.h"

namespace zr::runtime {

class TServerObjectLight;

class TiTableFD final {
 public:
  QString FDataBaseName, FSessionName, FTableName, FSite;
  bool FActive = false;
  bool FAppended = false;
  TServerObjectLight* ServerObject = nullptr;  // writes the failure's station message
  QStringList FFieldsList;
  QStringList FFieldsValues;
  QString Text;
  QSqlDatabase DataConnection;

  // A new name is trimmed and lower-cased; a set name (any case) is replaced.
  void SetFieldValue(const QString& FieldName, const QVariant& Value);

  // InsertVersion 1 and 2 bind the values (2 by the names ":ParamN"); any other adds
  // no values. CheckNotNULL has no effect. Silent: false instead of any error.
  TiResult Post(bool CheckNotNULL, bool Silent, bool AcceptZRSpecialChar, int InsertVersion);

 private:
  void CheckColumnsAndFloats();
  void Execute(bool AcceptZRSpecialChar, int InsertVersion);
};

}  // namespace zr::runtime
