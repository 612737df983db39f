// What a product row shows of its product: the stock line with its dot's
// colour, the cost line and the identifier line.
#pragma once

#include <QString>

#include "market/market/MarketRequests.h"
#include "platform/settings/RegionalSettings.h"

namespace zr::market {

enum class TStockColour { Orange, Green, Red };

struct TStockLine {
  QString Text;
  TStockColour Colour = TStockColour::Orange;
};
// "Qty : Available (note)" unless the stock is managed, else "Qty : 5 (note)".
TStockLine StockLine(const TMarketProduct& product);
// "6,500.0 XAF".
QString CostLine(const TMarketProduct& product, const settings::FormatSettings& fs);
// "ZRID: 3001".
QString IdentifierLine(const TMarketProduct& product);

}  // namespace zr::market
