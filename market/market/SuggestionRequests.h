// The search box's product-name suggestions and the "Most popular" strip,
// each through the caller's request object, with their typed replies.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::market {

inline constexpr auto kSellerProductsCommand = "SELLER_PRODUCTS";
inline constexpr auto kProductsSelectionCommand = "ZR_PRODUCTS_SELECTION";

// What a keystroke asks for; copied into its task.
struct TSuggestionAsk {
  QString Country, City, ProductInitials;
  bool HereOnly = false;
};
// 5 slots.
QStringList SellerProductsSlots(const TSuggestionAsk& ask);
// The names in reply order; none when no reply came.
std::optional<QStringList> ReadSellerProducts(const core::RequestResult& result);

// One product of the strip.
struct TSelectionProduct {
  qint64 ProdID = 0;
  qint64 ProfileImageID = 0;
  qint64 AccountID = 0;
  qint64 PubID = 0;
  QString AccountName;
  QString Designation;
  double Price = 0;
  // False when a number did not read: the row stays hidden.
  bool Valid = true;
};
// 11 slots: "12", "0", the account and the root user.
QStringList ProductsSelectionSlots(qint64 AccountID, qint64 UserIDRoot);
std::optional<std::vector<TSelectionProduct>> ReadProductsSelection(
    const core::RequestResult& result);

// Failures are logged (the command and why) and returned.
core::RequestResult RequestSellerProducts(core::TServerObject& server, const TSuggestionAsk& ask);
core::RequestResult RequestProductsSelection(core::TServerObject& server, qint64 AccountID,
                                             qint64 UserIDRoot);

}  // namespace zr::market
