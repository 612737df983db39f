// The CSV family: an array written as a CSV file with its download link, an uploaded CSV file read
// into a named CSV file object of the run, and one cell of such an object.
#pragma once

#include "script/builtins/shared/CsvDownload.h"

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterCsvBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
