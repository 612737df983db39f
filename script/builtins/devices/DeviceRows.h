// The device family's tables, one per device kind.
#pragma once

#include <vector>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

std::vector<TBuiltinRow> ComPortRows();
std::vector<TBuiltinRow> ReceiptPrinterRows();

// Inside a catch block: ResultString "0. " + the message in double quotes, and the message
// logged under Category (importance 5); Errors and the success flag stay as they are.
void ReportDeviceFailure(TBuiltinCall& Call, const QString& Category);

}  // namespace zr::builtins
