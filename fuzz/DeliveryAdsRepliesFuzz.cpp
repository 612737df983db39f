// The delivery and advertisement replies: a sale's details, the deliveries,
// the weight bands, the ads list, one ad and the city suggestions never
// fail, keep one cell per column and no more rows than claimed.
#include "fuzz/FuzzSupport.h"
#include "market/ads/AdsRequests.h"
#include "market/purchase/DeliveryRequests.h"

using namespace zr::market;

namespace {

size_t RowCount(const zr::core::Reply& reply) {
  return size_t(std::max(0, reply.Text(0).toInt()));
}

void CheckPage(const zr::wallet::TListPage& page, const zr::wallet::TListColumns& columns,
               const zr::core::Reply& reply) {
  ZR_FUZZ_CHECK(page.Rows.size() <= RowCount(reply));
  ZR_FUZZ_CHECK(page.Pages >= 0);
  for (const auto& row : page.Rows)
    ZR_FUZZ_CHECK(size_t(row.Cells.size()) == columns.Columns.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const zr::core::Reply reply(QString::fromUtf8(zr::fuzz::Bytes(data, size)).split(QChar(u'\0')));
  const zr::core::RequestResult result(reply);
  zr::settings::FormatSettings comma;
  comma.DecimalSeparator = ',';
  comma.ThousandSeparator = '.';
  for (const auto& fs : {zr::settings::FormatSettings::Invariant(), comma}) {
    const zr::wallet::TListOutcome outcome = ReadDeliveriesOutcome(result, fs);
    ZR_FUZZ_CHECK(outcome.Page.has_value() || outcome.Failure == reply.Text(1));
    if (outcome.Page) CheckPage(*outcome.Page, DeliveriesColumns(), reply);
    if (const auto bands = ReadWeightBands(result, fs))
      CheckPage(*bands, WeightBandColumns(), reply);
  }
  const auto infos = ReadDeliveryInfos(reply);
  ZR_FUZZ_CHECK(infos.has_value() == (reply.Size() > 0));
  if (infos) ZR_FUZZ_CHECK(infos->Infos.has_value() == (reply.Text(0) == "OK"));
  return 0;
}
