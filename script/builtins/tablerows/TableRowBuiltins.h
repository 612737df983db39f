// The table-row family: platform bookkeeping for the head office's scripts (row copies, business
// pages, transfer tokens) and the receipt extras of pending sales and unpaid bills.
#pragma once

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

void RegisterTableRowBuiltins(interp::TBuiltinRegistry& Registry);

// The receipt-extra rows, registered with the family.
void SaleReceiptExtraUpdate(TBuiltinCall& Call);
void BillReceiptExtraUpdate(TBuiltinCall& Call);

}  // namespace zr::builtins
