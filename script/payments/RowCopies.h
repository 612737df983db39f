// Copies of one table row under a new identifier.
#pragma once

#include <QString>

#include "script/interpreter/BuiltinInterface.h"

namespace zr::runtime {
class TServerObjectLight;
}

namespace zr::payments {

using interp::TAllResultTypeExtended;

class TRowCopies final {
 public:
  explicit TRowCopies(runtime::TServerObjectLight& Object) : object_(Object) {}

  // ResultBoolean and the new NEng in ResultInteger; or "Table not found." (also for the
  // ledger and balance tables, whose rows only the ledger's posting may write) or "Line not
  // found.". Errors are logged and answered with ResultBoolean false. Never raises.
  TAllResultTypeExtended DuplicateTableLine(const QString& TableName, const QString& LineID);

 private:
  // The table's real name on the connection's database; empty when it is none or refused.
  QString RealTable(const QString& TableName);
  bool Copy(const QString& Table, const QString& LineID, TAllResultTypeExtended& Result);

  runtime::TServerObjectLight& object_;
};

}  // namespace zr::payments
