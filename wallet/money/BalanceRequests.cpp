// The balances request.
#include "wallet/money/BalanceRequests.h"

#include "apps/common/PagerReader.h"
#include "core/request/LoggedRequest.h"
#include "core/services/TextHelpers.h"
#include "wallet/money/MoneySlots.h"

namespace zr::wallet {

// Asks for an account's balances and turns the reply's columns into rows. BalanceSlots fills the
// first two of five slots, RequestBalances sends them, and ReadBalances takes the result.
QStringList BalanceSlots(qint64 AccountID, const QString& currency) {
  QStringList s = MoneySlots(5);
  s[0] = QString::number(AccountID);
  s[1] = currency;
  return s;
}

// A missing or empty reply gives nullopt, a reply without rows an empty vector.
std::optional<std::vector<TBalanceRow>> ReadBalances(const core::RequestResult& result) {
  if (!result || result->Size() == 0) return std::nullopt;
  // Credit types and operators may come short: they read as empty.
  std::vector<QStringList> c;
  const int count = apps::UnpackColumns(*result, apps::KeyedRows(*result, 0, 1), {1, 2, 3, 4}, c);
  std::vector<TBalanceRow> rows;
  for (int i = 0; i < count; ++i) {
    rows.push_back({c[0][i], core::services::StrToFloatZR(c[1][i]), c[2][i], c[3][i]});
    // The row is already stored, so balances 5, x, 7 give two rows, the second without a balance.
    if (!rows.back().Balance) break;
  }
  return rows;
}

core::RequestResult RequestBalances(core::TServerObject& server, qint64 AccountID,
                                    const QString& currency) {
  return core::SendLogged(server, kMoneyCategory, kBalanceCommand,
                          BalanceSlots(AccountID, currency));
}

}  // namespace zr::wallet
