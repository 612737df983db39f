// The four money movement lists: their filters, the request of each (what
// differs between them is data) and their grids' column tables.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/login/SessionState.h"
#include "core/request/RequestResult.h"
#include "wallet/common/ListColumns.h"

namespace zr::core {
class TServerObject;
}

namespace zr::wallet {

inline constexpr auto kRechargesCommand = "ACCOUNT_RECHARGES";
inline constexpr auto kTransfersListCommand = "ACCOUNT_TRANSFERS_LIST";
inline constexpr auto kPurchasesListCommand = "ACCOUNT_PURCHASES_LIST";
inline constexpr auto kWithdrawsListCommand = "ACCOUNT_WITHDRAW";

// Date filters travel as date identifiers (0 empty, -1 no date).
struct TMoneyListFilter {
  QString Currency;
  int Begin = 0;
  int End = 0;
  QString Search;
  QString MaxPageLines;
  int Type = 0;        // index of the movement type
  int CreditType = 0;  // index of the credit type
  bool NewOnly = false;
  QString User;             // the transfers list's user filter
  bool MarketDays = false;  // the purchases list's market period is sent
  int MarketBegin = 0;
  int MarketEnd = 0;
  int Block = -1;
};

QStringList RechargesSlots(const core::TSessionIdentity& session, const TMoneyListFilter& f);
QStringList TransfersListSlots(const core::TSessionIdentity& session, const TMoneyListFilter& f);
QStringList PurchasesListSlots(const core::TSessionIdentity& session, const TMoneyListFilter& f);
QStringList WithdrawsListSlots(const core::TSessionIdentity& session, const TMoneyListFilter& f);

const TListColumns& RechargesColumns();
const TListColumns& TransfersListColumns();
const TListColumns& PurchasesListColumns();
const TListColumns& WithdrawsListColumns();

// The page of any reply that came; none on a failure.
std::optional<TListPage> ReadMoneyList(const TListColumns& columns,
                                       const core::RequestResult& result,
                                       const settings::FormatSettings& fs);

// Failures are logged (the command and why) and returned.
core::RequestResult RequestRecharges(core::TServerObject& server,
                                     const core::TSessionIdentity& session,
                                     const TMoneyListFilter& f);
core::RequestResult RequestTransfersList(core::TServerObject& server,
                                         const core::TSessionIdentity& session,
                                         const TMoneyListFilter& f);
core::RequestResult RequestPurchasesList(core::TServerObject& server,
                                         const core::TSessionIdentity& session,
                                         const TMoneyListFilter& f);
core::RequestResult RequestWithdrawsList(core::TServerObject& server,
                                         const core::TSessionIdentity& session,
                                         const TMoneyListFilter& f);

}  // namespace zr::wallet
