// The FDO family: named database connections of a run, composed SELECTs and SQL functions as
// named queries, statements and row inserts on those connections.
#pragma once

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterConnectionBuiltins(interp::TBuiltinRegistry& Registry);

void FdoDatabase(TBuiltinCall& Call);
void FdoQuerySelect(TBuiltinCall& Call);
void FdoFunction(TBuiltinCall& Call);
void FdoQueryExecute(TBuiltinCall& Call);
void FdoQueryInsert(TBuiltinCall& Call);

}  // namespace zr::builtins
