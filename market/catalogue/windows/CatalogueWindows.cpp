// The shared catalogue windows.
#include "market/catalogue/windows/CatalogueWindows.h"

#include <memory>

#include "market/catalogue/windows/NewProduct.h"
#include "market/catalogue/windows/ProductSNList.h"

namespace zr::market {
namespace {

// Owns the two shared catalogue windows and creates each when it is first asked for. The free
// functions forward to these instances, and the product editor reaches the serial-number window
// through a callback set at its creation.
struct TCatalogueWindowSet {
  std::unique_ptr<TNewProduct> Product;
  std::unique_ptr<TProductSNList> Serials;
};

TCatalogueWindowSet& Windows() {
  static TCatalogueWindowSet windows;
  return windows;
}

}  // namespace

TNewProduct& NewProductWindow() {
  std::unique_ptr<TNewProduct>& window = Windows().Product;
  if (!window) {
    window = std::make_unique<TNewProduct>();
    window->OpenSerialNumbers = [](qint64 ProdID, const QString& ProdName) {
      LoadProductSN(ProdID, ProdName);
    };
  }
  return *window;
}

TProductSNList& SerialNumbersWindow() {
  std::unique_ptr<TProductSNList>& window = Windows().Serials;
  if (!window) window = std::make_unique<TProductSNList>();
  return *window;
}

void ReleaseCatalogueWindows() {
  // Assigning an empty set destroys both windows, so references obtained earlier become invalid; a
  // later request creates new ones.
  Windows() = {};
}

bool LoadProductInfos(qint64 ProdID, bool Imported) {
  return NewProductWindow().LoadProductInfos(ProdID, Imported);
}

bool LoadProductSN(qint64 ProdID, const QString& ProdName) {
  return SerialNumbersWindow().LoadProductSN(ProdID, ProdName);
}

}  // namespace zr::market
