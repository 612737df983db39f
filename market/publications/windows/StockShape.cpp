// Stock circle.
#include "market/publications/windows/StockShape.h"

#include <QLabel>

namespace zr::market {

// Paints the label in the stock's colour, orange being the fallback, and keeps the colour name as
// a property; the 6px radius gives a full circle only at 12 by 12 pixels.
void PaintStock(QLabel* shape, TStockColour colour) {
  const char* name = colour == TStockColour::Red     ? "red"
                     : colour == TStockColour::Green ? "green"
                                                     : "orange";
  shape->setProperty("stockColour", QString::fromLatin1(name));
  shape->setStyleSheet(
      QStringLiteral("background-color: %1; border-radius: 6px;").arg(QString::fromLatin1(name)));
}

}  // namespace zr::market
