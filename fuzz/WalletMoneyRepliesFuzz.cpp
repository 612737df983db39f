// The money windows' reply readers: the balances, a customer's users, the
// credit types and an operation's status never fail and keep their rows
// inside the reply's count.
#include "apps/common/OperationReply.h"
#include "fuzz/FuzzSupport.h"
#include "wallet/common/CreditTypes.h"
#include "wallet/money/BalanceRequests.h"
#include "wallet/money/WithdrawRequests.h"

using namespace zr::wallet;

namespace {

size_t RowCount(const zr::core::Reply& reply) {
  return size_t(std::max(0, reply.Text(0).toInt()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const zr::core::Reply reply(QString::fromUtf8(zr::fuzz::Bytes(data, size)).split(QChar(u'\0')));
  const zr::core::RequestResult result(reply);
  if (const auto rows = ReadBalances(result)) ZR_FUZZ_CHECK(rows->size() <= RowCount(reply));
  if (const auto users = ReadAccountUsers(result)) ZR_FUZZ_CHECK(users->size() <= RowCount(reply));
  if (const auto types = ReadCreditTypes(result))
    ZR_FUZZ_CHECK(types->IDs.size() == types->Names.size());
  const auto status = zr::apps::ReadOperationReply(result);
  ZR_FUZZ_CHECK(!status.Ok || status.Answered);
  return 0;
}
