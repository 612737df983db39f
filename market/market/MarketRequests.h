// The market search, the publication link, the basket insertion and the
// basket count, each through the caller's request object, with their
// typed replies.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::market {

inline constexpr auto kMarketProductsCommand = "ZR_MARKET_PRODUCTS";
inline constexpr auto kSpecificLinkCommand = "ZR_MARKET_GET_SPECIFIC_LINK";
inline constexpr auto kPendingInsertCommand = "ACCOUNT_PURCHASES_PENDING_INSERT";
inline constexpr auto kPendingCountCommand = "ACCOUNT_PURCHASES_PENDING_LIST_COUNT";

// The block of a fresh search (first page, new pager).
inline constexpr int kFreshSearch = -1;

// A search's criteria, copied when it starts.
struct TMarketSearch {
  QString Search;
  QDate MarketDay;
  bool HereOnly = false;
  QString Country, City;
  qint64 UserID = 0;
  int Block = kFreshSearch;
};
// 11 slots.
QStringList MarketProductsSlots(const TMarketSearch& search);

// One product line of a publication.
struct TMarketProduct {
  qint64 PubProdID = 0;
  qint64 PubID = 0;
  qint64 ProdID = 0;
  qint64 SellerAccountID = 0;
  QString Designation;
  QString Cost;  // as the platform wrote it
  QString QuantityNote;
  QString Currency;
  bool ManageStocks = false;  // exactly "1"
  QString Stock;
  qint64 ProfileImageID = 0;
  qint64 AlbumID = 0;
  QString OtherPhotos;
};

// Monday to Sunday, in the order of the day boxes on screen.
using TWeekDays = std::array<bool, 7>;

struct TMarketPublication {
  qint64 PubID = 0;
  qint64 AccountID = 0;
  QString PubName, AccountName, Validity;
  QString Location;  // "town->district"
  TWeekDays Days{};
  bool Verified = true;
  std::vector<TMarketProduct> Products;
};

struct TMarketResult {
  int Rows = 0;
  int Blocks = 0;
  qint64 TotalRows = 0;
  qint64 ServerDelay = 0;  // milliseconds
  std::vector<TMarketPublication> Publications;
};
// Rows grouped by publication in reply order; rows before any publication
// (identifier 0) have no panel to go into and are left out. None when no
// reply came.
std::optional<TMarketResult> ReadMarketProducts(const core::RequestResult& result);

// "120 Results. (0s | -0.25s Total | Net) (1 / 3 Pages.)"; delays in
// milliseconds, shown in seconds with at most four decimals.
QString MarketSummaryText(qint64 TotalRows, qint64 TotalDelay, qint64 ServerDelay, int page,
                          int pages);

// The link's search text; none unless the platform said "OK".
std::optional<QString> ReadSpecificLink(const core::RequestResult& result);

// What the basket insertion sends.
struct TPendingInsert {
  qint64 AccountID = 0;
  qint64 UserIDRoot = 0;
  QDate MarketDay;
  qint64 ProdID = 0;
  qint64 PubProdID = 0;
  qint64 PubID = 0;
  qint64 SellerAccountID = 0;
};
// 12 slots.
QStringList PendingInsertSlots(const TPendingInsert& insert);
// The platform said "OK".
bool ReadInserted(const core::RequestResult& result);
// The number of products in the basket; none unless "OK" and a number.
std::optional<int> ReadPendingCount(const core::RequestResult& result);

// Failures are logged (the command and why) and returned.
core::RequestResult RequestMarketProducts(core::TServerObject& server, const TMarketSearch& search);
core::RequestResult RequestSpecificLink(core::TServerObject& server, qint64 PubID,
                                        const QString& ProdsList);
core::RequestResult RequestPendingInsert(core::TServerObject& server, const TPendingInsert& insert);
core::RequestResult RequestPendingCount(core::TServerObject& server, qint64 AccountID);

}  // namespace zr::market
