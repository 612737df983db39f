// Copies of one table row under a new identifier.
#pragma once

#include <QString>

#include "script/interpreter/ResultRecord.h"

namespace zr::runtime {
class TServerObjectLight;
}

namespace zr::payments {

// The row NEng=LineID of TableName copied, every column but NEng, by the database itself (types
// and NULLs kept). Only a real table of the connection's database is named in the statement;
// anything else answers "Table not found.". Failures go to the station log, never raised.
interp::TAllResultTypeExtended DuplicateTableLine(runtime::TServerObjectLight& Object,
                                                  const QString& TableName, const QString& LineID);

}  // namespace zr::payments
