// The MySQL statement family: MYSQL_EXECUTE, MYSQL_FUNCTION and MYSQL_INSERT.
#pragma once

#include <vector>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterMysqlBuiltins(interp::TBuiltinRegistry& Registry);

// The [Deployment] key of the connection text that SQL functions of accounts other than the
// platform's own run on (a database user without table rights); empty: the run's connection.
inline constexpr char kScriptFunctionDSN[] = "ScriptFunctionDSN";

void MysqlExecute(TBuiltinCall& Call);
void MysqlFunction(TBuiltinCall& Call);
void MysqlInsert(TBuiltinCall& Call);

}  // namespace zr::builtins
