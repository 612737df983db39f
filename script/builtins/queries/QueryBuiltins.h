// The named-query family: readers, counts, moves and closing of the queries a script opened.
#pragma once

#include <vector>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterQueryBuiltins(interp::TBuiltinRegistry& Registry);

std::vector<TBuiltinRow> QueryFieldAccessRows();
std::vector<TBuiltinRow> QueryCountRows();
std::vector<TBuiltinRow> QueryNavigationRows();
std::vector<TBuiltinRow> QueryCsvExportRows();

}  // namespace zr::builtins
