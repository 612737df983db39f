// The stock circle of a publication line.
#pragma once

#include "market/publications/PublishedRequests.h"

class QLabel;

namespace zr::market {

void PaintStock(QLabel* shape, TStockColour colour);

}  // namespace zr::market
