// The account, operator identifier and exchange list readers: a save's reply, the loaded
// basics and details, the place names and the identifiers never fail, and
// keep inside what the reply holds.
#include "fuzz/FuzzSupport.h"
#include "wallet/account/AccountRequests.h"
#include "wallet/bills/ExchangeRequests.h"
#include "wallet/users/OperatorIdentifierRequests.h"

using namespace zr::wallet;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const zr::core::Reply reply(QString::fromUtf8(zr::fuzz::Bytes(data, size)).split(QChar(u'\0')));
  const zr::core::RequestResult result(reply);
  const TAccountSaveReply saved = ReadAccountSaveReply(result);
  ZR_FUZZ_CHECK(!saved.Ok || saved.Answered);
  if (const auto basics = ReadAccountBasicInfos(result)) ZR_FUZZ_CHECK(basics->size() >= 20);
  ReadAccountAdditional(result);
  const qsizetype claimed = std::max(0, reply.Text(0).toInt());
  ZR_FUZZ_CHECK(ReadPlaceNames(result).size() <= claimed);
  if (const auto list = ReadOperatorIdentifiers(result))
    ZR_FUZZ_CHECK(qsizetype(list->Rows.size()) <= claimed);
  TimeZoneItemOf(reply.Text(0));
  const auto fs = zr::settings::FormatSettings::FromLocale(QLocale::c());
  for (const TListColumns* columns :
       {&CurrenciesExchangesColumns(), &SmsMoneyColumns(), &CertificationListColumns()})
    ZR_FUZZ_CHECK(qsizetype(ReadListPage(*columns, reply, fs).Rows.size()) <= claimed);
  return 0;
}
