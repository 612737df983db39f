// The FDO family's rows: counts and signatures; every body reports its own exceptions.
#include "script/builtins/connections/ConnectionBuiltins.h"

namespace zr::builtins {
namespace {

// Binds the five FDO script names to their bodies, argument counts and signature texts. FdoRow
// fills in the settings the rows share, the exception form and the count extra, so another
// built-in of the family needs one more entry in the list and a body declared in the header.
TBuiltinRow FdoRow(const char* name, TCountRule rule, int count, const char* signature,
                   TRowWork work) {
  TBuiltinRow row = UntypedRow({QString::fromLatin1(name)}, rule, count,
                               QString::fromLatin1(signature), TExceptionForm::Outer, work);
  row.CountExtra = TCountExtra::CopyMessage;
  return row;
}

}  // namespace

void RegisterConnectionBuiltins(interp::TBuiltinRegistry& Registry) {
  // An AtLeast row sets only a minimum, so its body has to check the count before reading further
  // arguments. FDO_QUERY_SELECT, for example, accepts six although its signature lists ten.
  RegisterRows(
      Registry,
      {
          FdoRow("FDO_DATABASE", TCountRule::Exactly, 2,
                 "(ConnectionName : String, ConnectionParamsArray : Array)]", FdoDatabase),
          FdoRow("FDO_QUERY_SELECT", TCountRule::AtLeast, 6,
                 "(QueryName, TableName, FieldsNames, WhereCondition, OrderBy : String, Limit : "
                 "Integer, GroupBy, Having, DataBaseConnection, ParametersArray2D : String)]",
                 FdoQuerySelect),
          FdoRow("FDO_FUNCTION", TCountRule::AtLeast, 3,
                 "(QueryName, SQLFunction, DataBaseConnection, ParametersArray2D : String : "
                 "String)]",
                 FdoFunction),
          FdoRow("FDO_QUERY_EXECUTE", TCountRule::AtLeast, 1,
                 "(SQLText, DataBaseConnection : String)]", FdoQueryExecute),
          FdoRow("FDO_QUERY_INSERT", TCountRule::AtLeast, 5,
                 "(TableName, FieldsNames, FieldsValues, ValuesSeperator, DataBaseConnection : "
                 "String)]",
                 FdoQueryInsert),
      });
}

}  // namespace zr::builtins
