// The six reply readers of the activation, billing plans, access codes and
// cash collect windows: they never fail, keep every group's lists parallel,
// give each grid row all its cells and choose only entries that exist.
#include "apps/activation/ActivationRequests.h"
#include "apps/billing/BillingPlan.h"
#include "apps/billing/BillingRequests.h"
#include "apps/cashcollect/CashCollect.h"
#include "apps/codes/CodeRequests.h"
#include "fuzz/FuzzSupport.h"

using namespace zr::apps;

namespace {

// Runs one reply, cut from the input at NUL characters, through all the readers, whatever window
// it was meant for. Readers that return an optional may refuse the reply, and their checks are
// then skipped; the list readers always give a page, whose grid rows CheckRows holds to the page's
// row count and to one cell per header.
void CheckRows(const std::vector<TGridRow>& rows, const QStringList& headers, int replyRows) {
  ZR_FUZZ_CHECK(int(rows.size()) <= replyRows);
  for (const TGridRow& row : rows) ZR_FUZZ_CHECK(row.Cells.size() == headers.size());
}

void CheckActivation(const zr::core::Reply& reply) {
  const zr::core::RequestResult result(reply);
  if (const auto operators = ReadOperators(result))
    ZR_FUZZ_CHECK(operators->IDs.size() == operators->Names.size() &&
                  operators->Currencies.size() == operators->Names.size());
  const auto prices = ReadServicePrices(result);
  if (!prices) return;
  const TDurationPrices& d = prices->Duration;
  for (const QStringList* list : {&d.Names, &d.Descriptions, &d.Amounts, &d.Durations})
    ZR_FUZZ_CHECK(list->size() == d.Texts.size());
  const TAccessPrices& a = prices->Access;
  ZR_FUZZ_CHECK(a.Amounts.size() == a.Texts.size() && a.Counts.size() == a.Texts.size());
  // With one operator held fixed, the outcome below should depend on the price index alone.
  const TPaymentOperators one{{"71"}, {"XAF"}, {"Wallet"}};
  // The loop steps one past both ends: with 3 duration texts it tries -1 to 3, where 0, 1 and 2
  // must give a choice and -1 and 3 must give none.
  for (int index = -1; index <= d.Texts.size(); ++index) {
    const auto choice = TakeActivationChoice(*prices, one, index, index, 0);
    ZR_FUZZ_CHECK(choice.has_value() == (index >= 0 && index < d.Texts.size()));
  }
}

void CheckPlan(const zr::core::Reply& reply) {
  // A fixed date and time instead of the clock make the same input give the same plan on every
  // run.
  const auto loaded = ReadBillingPlan(reply, QDate(2024, 1, 1), QTime(12, 0));
  if (!loaded) return;
  ZR_FUZZ_CHECK(loaded->LinkIDs.size() == loaded->LinkNames.size() && !loaded->LinkIDs.isEmpty());
  ZR_FUZZ_CHECK(loaded->OperatorIDs.size() == loaded->OperatorNames.size());
  // The chosen index must name an entry, so an empty list cannot pass; this holds for the
  // operators below as well.
  ZR_FUZZ_CHECK(loaded->Link >= 0 && loaded->Link < loaded->LinkIDs.size());
  ZR_FUZZ_CHECK(loaded->Operator >= 0 && loaded->Operator < loaded->OperatorIDs.size());
  ZR_FUZZ_CHECK(loaded->Expiry < int(ExpiryEntries().size()) && loaded->Channel < 3);
  ZR_FUZZ_CHECK(loaded->Plan.From.isValid() && loaded->Plan.HourTo.isValid());
  const QStringList saved = BillingSaveSlots({}, loaded->Plan);
  // The size is tested first, so slots 15 and 20 are read only when they exist.
  ZR_FUZZ_CHECK(saved.size() == 42 && !saved[15].isEmpty() && !saved[20].isEmpty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const zr::core::Reply reply(QString::fromUtf8(zr::fuzz::Bytes(data, size)).split(QChar(u'\0')));
  CheckActivation(reply);
  CheckPlan(reply);
  const TPagedReply billing = ReadBillingList(reply);
  CheckRows(BillingGridRows(billing), kBillingGridHeaders, billing.Rows);
  const TPagedReply codes = ReadCodesList(reply);
  CheckRows(CodesGridRows(codes), kCodesGridHeaders, codes.Rows);
  if (const auto cash = ReadCashCollect(zr::core::RequestResult(reply))) {
    ZR_FUZZ_CHECK(cash->OperatorIDs.size() == cash->OperatorNames.size());
    // Unlike in the billing plan, -1 is allowed here, and it is the one value that passes when the
    // operator list is empty.
    ZR_FUZZ_CHECK(cash->Operator >= -1 && cash->Operator < cash->OperatorIDs.size());
  }
  return 0;
}
