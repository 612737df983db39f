// The account's balances per currency and credit type: the request and its
// reader.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::wallet {

inline constexpr auto kBalanceCommand = "ACCOUNT_BALANCE";

struct TBalanceRow {
  QString Currency;
  std::optional<double> Balance;  // none: the text was no number
  QString CreditType;
  QString Operator;
};
// 5 slots; an empty currency asks for all.
QStringList BalanceSlots(qint64 AccountID, const QString& currency);
// The rows up to and with the first balance that is no number, which ends
// them; none without a reply.
std::optional<std::vector<TBalanceRow>> ReadBalances(const core::RequestResult& result);

core::RequestResult RequestBalances(core::TServerObject& server, qint64 AccountID,
                                    const QString& currency);

}  // namespace zr::wallet
