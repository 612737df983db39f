// The catalogue windows, each made on first use and kept for the session,
// so the lists and editors that open them share one.
#pragma once

#include <QString>
#include <QtGlobal>

namespace zr::market {

class TNewProduct;
class TProductSNList;

TNewProduct& NewProductWindow();
TProductSNList& SerialNumbersWindow();
void ReleaseCatalogueWindows();

// TNewProduct.LoadProductInfos on the shared window.
bool LoadProductInfos(qint64 ProdID, bool Imported);
// TProductSNList.LoadProductSN on the shared window.
bool LoadProductSN(qint64 ProdID, const QString& ProdName);

}  // namespace zr::market
