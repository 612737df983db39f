// The seller's published products: the list request from a snapshot of the
// window's filters, its reply as lines grouped by publication, and the
// texts a line shows.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "core/request/RequestResult.h"
#include "platform/settings/RegionalSettings.h"

namespace zr::core {
class TServerObject;
}

namespace zr::market {

inline constexpr auto kPublishedProductsCommand = "ACCOUNT_PUBLISHED_PRODUCTS";

// The filters as the window held them when the load started; empty texts
// filter nothing.
struct TPublishedCriteria {
  QString Search;
  QString MarketDay;  // in the local short date format; empty: any day
  QString Product, Familly, Category, Publication;
  int Block = -1;
  bool ShowDisabled = false;
};
// None when the market day is given and is no date in the local format.
std::optional<QStringList> PublishedSlots(qint64 AccountID, const TPublishedCriteria& c,
                                          const settings::FormatSettings& fs);

// How a line's stock is shown.
enum class TStockColour { Red, Green, Orange };

struct TPublishedLine {
  qint64 PubProdID = 0, PubID = 0, ProdID = 0, AccountID = 0;
  QString PubName, AccountName, Validity, ProdName;
  QString Price, QuantityText, PriceSuffix, Stock;
  std::array<bool, 7> Days{};  // Monday to Sunday
  bool StockKept = false;
  bool RenewDaily = false;
  bool PubDisabled = false;
  bool LineDisabled = false;
};

struct TPublishedPage {
  std::vector<TPublishedLine> Lines;
  int Pages = 0;
};
// None when no reply came.
std::optional<TPublishedPage> ReadPublishedProducts(const core::RequestResult& result);

// The lines of one publication: [Begin, End) in reply order.
struct TPublicationSpan {
  size_t Begin = 0, End = 0;
};
// A new publication starts wherever the identifier differs from the line
// before.
std::vector<TPublicationSpan> GroupByPublication(const std::vector<TPublishedLine>& lines);

// "12.5 (X)": the price in "#,##0.0" with the local separators; a price that
// is no number is shown as received.
QString PublishedCostText(const TPublishedLine& line, const settings::FormatSettings& fs);
// "Qty : 0 (note)" for a kept stock, else "Qty : Available (note)".
QString PublishedQtyText(const TPublishedLine& line);
TStockColour StockColour(bool StockKept, const QString& Stock);

// Failures are logged (the command and why) and returned.
core::RequestResult RequestPublishedProducts(core::TServerObject& server,
                                             const QStringList& slotList);

}  // namespace zr::market
