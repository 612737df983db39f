// The money and bill lists' readers through their column tables, the bill,
// the bill operators: never fail, every row has one cell per column, and no
// more rows than the reply claims.
#include "fuzz/FuzzSupport.h"
#include "wallet/bills/BillRequests.h"
#include "wallet/money/MoneyLists.h"

using namespace zr::wallet;

namespace {

size_t RowCount(const zr::core::Reply& reply) {
  // The clamp comes before the cast: a claimed "-3" becomes 0 rows instead of a huge unsigned
  // number. Text that is not a number also gives 0.
  return size_t(std::max(0, reply.Text(0).toInt()));
}

void CheckList(const TListColumns& columns, const zr::core::RequestResult& result,
               const zr::settings::FormatSettings& fs) {
  const TListOutcome outcome = ReadListOutcome(columns, result, fs);
  // A page is required for any reply, even one with no rows, and the lines below dereference it.
  ZR_FUZZ_CHECK(outcome.Page.has_value());
  ZR_FUZZ_CHECK(outcome.Page->Rows.size() <= RowCount(*result));
  ZR_FUZZ_CHECK(outcome.Page->Pages >= 0);
  for (const auto& row : outcome.Page->Rows)
    ZR_FUZZ_CHECK(size_t(row.Cells.size()) == columns.Columns.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const zr::core::Reply reply(QString::fromUtf8(zr::fuzz::Bytes(data, size)).split(QChar(u'\0')));
  const zr::core::RequestResult result(reply);
  zr::settings::FormatSettings comma;
  comma.DecimalSeparator = ',';
  comma.ThousandSeparator = '.';
  // Every list is read under both formats, because cells holding numbers may be written
  // differently while the row and cell counts must still hold.
  for (const auto& fs : {zr::settings::FormatSettings::Invariant(), comma}) {
    for (const TListColumns* columns :
         {&RechargesColumns(), &TransfersListColumns(), &PurchasesListColumns(),
          &WithdrawsListColumns(), &BillsReferenceColumns(), &BillsListColumns(),
          &BillsPaymentsColumns(), &BillsSettledColumns()})
      CheckList(*columns, result, fs);
  }
  // Like the lists, the bill must be readable from any reply, whereas the operators below may be
  // absent.
  ZR_FUZZ_CHECK(ReadBillInfos(result).has_value());
  if (const auto operators = ReadBillOperators(result)) {
    ZR_FUZZ_CHECK(size_t(operators->Names.size()) <= RowCount(reply));
    // Codes and prompts are paired by position, so their lengths must agree. Names are only held
    // to the claimed count.
    ZR_FUZZ_CHECK(operators->Codes.size() == operators->NumberPrompts.size());
  }
  return 0;
}
