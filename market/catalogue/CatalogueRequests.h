// The seller's catalogue and sales lists: the products list and its delete,
// the sales list's columns; their typed replies.
#pragma once

#include <QString>
#include <QStringList>

#include "core/request/RequestResult.h"
#include "market/purchase/DeliveryRequests.h"
#include "wallet/common/ListColumns.h"

namespace zr::core {
class TServerObject;
}

namespace zr::market {

inline constexpr auto kProductsListCommand = "ACCOUNT_PRODUCTS_LIST";
inline constexpr auto kProductDeleteCommand = "ACCOUNT_DELETE_PRODUCT";

// What the products list filters by; empty texts filter nothing.
struct TProductsFilter {
  QString Currency, FamilyID, Category, Search;
  int View = -1;  // -1 while no view is chosen
  int Block = -1;
};
QStringList ProductsListSlots(qint64 AccountID, const TProductsFilter& f);

// The products keyed by their identifier; the sales without a key.
const wallet::TListColumns& ProductsListColumns();
const wallet::TListColumns& SalesListColumns();

// A reply whose row or page count is no number is a refusal carrying its
// slot 1; no reply carries why the request failed.
wallet::TListOutcome ReadProductsList(const core::RequestResult& result,
                                      const settings::FormatSettings& fs);
wallet::TListOutcome ReadSalesList(const core::RequestResult& result,
                                   const settings::FormatSettings& fs);

// Failures are logged (the command and why) and returned.
core::RequestResult RequestProductsList(core::TServerObject& server, qint64 AccountID,
                                        const TProductsFilter& f);
core::RequestResult RequestProductDelete(core::TServerObject& server, qint64 ProdID);

}  // namespace zr::market
