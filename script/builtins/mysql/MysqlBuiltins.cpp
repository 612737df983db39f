// The family's rows: counts at least 1, 2 and 3, the count message copied into the result.
#include "script/builtins/mysql/MysqlBuiltins.h"

namespace zr::builtins {
namespace {

// Builds the rows of the MySQL built-ins and registers them. The rows share one shape and differ
// in name, least argument count, signature text and work function.
TBuiltinRow MysqlRow(const char* name, int count, const char* signature, TRowWork work) {
  TBuiltinRow row = UntypedRow({QString::fromLatin1(name)}, TCountRule::AtLeast, count,
                               QString::fromLatin1(signature), TExceptionForm::Outer, work);
  row.CountExtra = TCountExtra::CopyMessage;
  return row;
}

}  // namespace

void RegisterMysqlBuiltins(interp::TBuiltinRegistry& Registry) {
  // The counts are minimums: MYSQL_EXECUTE runs with one argument although its signature names
  // four, so the work functions must expect the later ones to be absent.
  RegisterRows(
      Registry,
      {
          MysqlRow("MYSQL_EXECUTE", 1,
                   "(SQLText, ConnectionStr, ParamsArray, DataBaseName : String)]", MysqlExecute),
          MysqlRow("MYSQL_FUNCTION", 2, "(QueryName, SQLFunction, ConnectionStr : String)]",
                   MysqlFunction),
          MysqlRow("MYSQL_INSERT", 3,
                   "(TableName, FieldsNames, FieldsValues, ValuesSeperator, ConnectionStr : "
                   "String, SkipAddDateTime : Integer = 0)]",
                   MysqlInsert),
      });
}

}  // namespace zr::builtins
