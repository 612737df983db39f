// Product row texts.
#include "market/market/ProductTexts.h"

#include "core/services/TextHelpers.h"
#include "core/windows/logic/GridTotals.h"

namespace zr::market {

// Turns a product into the texts of its row. An unmanaged stock hides its quantity behind
// "Available" in orange; a managed one shows the platform's text as it came.
TStockLine StockLine(const TMarketProduct& product) {
  const QString note = QStringLiteral(" (") + product.QuantityNote + QLatin1Char(')');
  if (!product.ManageStocks)
    return {QStringLiteral("Qty : Available") + note, TStockColour::Orange};
  return {QStringLiteral("Qty : ") + product.Stock + note,
          product.Stock == QStringLiteral("0") ? TStockColour::Red : TStockColour::Green};
}

QString CostLine(const TMarketProduct& product, const settings::FormatSettings& fs) {
  // A cost that does not read is shown as 0 with its currency.
  const double cost = core::services::StrToFloatZR(product.Cost).value_or(0.0);
  return core::windows::FormatTotal(cost, fs) + QLatin1Char(' ') + product.Currency;
}

QString IdentifierLine(const TMarketProduct& product) {
  return QStringLiteral("ZRID: ") + QString::number(product.ProdID);
}

}  // namespace zr::market
