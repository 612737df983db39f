// The delivery operator's requests: one sale's delivery details, the buyer's
// delivery code, the weight price bands and the deliveries list; their
// typed replies.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/request/RequestResult.h"
#include "wallet/common/ListColumns.h"

namespace zr::core {
class TServerObject;
}

namespace zr::market {

inline constexpr auto kDeliveryInfosCommand = "SALE_GET_DELIVERY_INFOS";
inline constexpr auto kDeliveryCodeCommand = "SALE_SUMIT_DELIVERY_CODE";
inline constexpr auto kWeightPricesCommand = "ACCOUNT_LOAD_DELIVERER_WEIGTH_PRICE";
inline constexpr auto kWeightPriceSaveCommand = "ACCOUNT_SAVE_DELIVERER_WEIGTH_PRICE";
inline constexpr auto kSalesListCommand = "ACCOUNT_SALES_LIST";

// One sale as the delivery window shows it.
struct TDeliveryInfos {
  QString ProductName, Quantity, DeliveryName, SellerFullNames, Weight;
  QString DeliveryCountry, DeliveryCity, Telephone, DeliveryAddress;
  qint64 ProdID = 0, SellerAccountID = 0, BuyerAccountID = 0, PubID = 0, ImageID = 0;
  bool Delivered = false;
};
// A status other than "OK" gives the answer's message instead; none for a
// reply without any slot.
struct TDeliveryInfosReply {
  std::optional<TDeliveryInfos> Infos;
  QString Failure;
};
std::optional<TDeliveryInfosReply> ReadDeliveryInfos(const core::Reply& reply);

// One weight band as saved.
struct TWeightBand {
  qint64 WeigthID = 0;  // 0 for a new band
  qint64 AccountID = 0;
  QString AccountName;
  QString From, To, Cost;  // as typed
  QString CurrencyItem;    // its first three letters are sent
  bool Disabled = false;
};
QStringList WeightBandSlots(const TWeightBand& band);

// What the seller's sales list adds to the deliveries' filter; empty
// identifiers filter nothing.
struct TSellerSalesFilter {
  QString MaxPageLines;
  QString PubID, ProdID;
};

// What the deliveries list filters by. With `Seller` the request takes the
// seller's 32-slot form.
struct TDeliveriesFilter {
  QString Currency, Search;
  int Begin = 0, End = 0;  // date identifiers
  bool IncludeMarketDay = false;
  int MarketBegin = 0, MarketEnd = 0;
  bool NewOnly = false;
  int Block = -1;
  std::optional<TSellerSalesFilter> Seller;
};
QStringList DeliveriesSlots(qint64 AccountID, const TDeliveriesFilter& f);

// The grids: the bands keyed by their identifier, the sales by theirs.
const wallet::TListColumns& WeightBandColumns();
const wallet::TListColumns& DeliveriesColumns();

// None when no reply came or its row count is no number (the grid stays).
std::optional<wallet::TListPage> ReadWeightBands(const core::RequestResult& result,
                                                 const settings::FormatSettings& fs);

// A failed deliveries load shows the platform's slot 1 when a reply came,
// else why the request failed.
wallet::TListOutcome ReadDeliveriesOutcome(const core::RequestResult& result,
                                           const settings::FormatSettings& fs);

// Failures are logged (the command and why) and returned.
core::RequestResult RequestDeliveryInfos(core::TServerObject& server, qint64 SaleID);
core::RequestResult RequestDeliveryCode(core::TServerObject& server, qint64 SaleID,
                                        const QString& code, qint64 AccountID);
core::RequestResult RequestWeightPrices(core::TServerObject& server, qint64 AccountID, int Block);
core::RequestResult RequestWeightPriceSave(core::TServerObject& server, const TWeightBand& band);
core::RequestResult RequestDeliveries(core::TServerObject& server, qint64 AccountID,
                                      const TDeliveriesFilter& f);

}  // namespace zr::market
