// Registers the named-query family's rows.
#include "script/builtins/queries/QueryBuiltins.h"

namespace zr::builtins {

// Collects the rows of field access, counts, navigation and CSV export and enters them in the
// registry given.
void RegisterQueryBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, QueryFieldAccessRows());
  RegisterRows(Registry, QueryCountRows());
  RegisterRows(Registry, QueryNavigationRows());
  RegisterRows(Registry, QueryCsvExportRows());
}

}  // namespace zr::builtins
