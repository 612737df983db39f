// The product editor's requests: the save (new or update), category
// suggestions, the record load; and the buy-button caption mapping text.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/login/SessionState.h"
#include "core/request/RequestResult.h"
#include "market/catalogue/ProductSlots.h"

namespace zr::core {
class TServerObject;
}

namespace zr::market {

inline constexpr auto kNewProductCommand = "ACCOUNT_NEW_PRODUCT";
inline constexpr auto kUpdateProductCommand = "ACCOUNT_UPDATE_PRODUCT";
inline constexpr auto kProductCategoriesCommand = "GET_FAMILLY_PROD_CATEGORIES";

// Two parallel lists: captions and their two-letter language codes.
struct TCaptionMapping {
  QStringList Captions, Languages;
};
// "caption:lang" pairs joined by ","; empty or "0" gives no rows.
TCaptionMapping CaptionsFromText(const QString& text);
// "," leaves every caption and code (written back) so the pairs split again.
QString CaptionsToText(TCaptionMapping& mapping);

// ProdID 0 for a new product. The currency field holds the chosen item.
QStringList ProductSaveSlots(const core::TSessionIdentity& session, qint64 ProdID,
                             const TProductRecord& record);
TProductRecord ReadProductRecord(const QStringList& replySlots);

struct TProductSave {
  bool Done = false;
  qint64 ProdID = 0;               // a new product's identifier, read whole
  std::optional<QString> Message;  // slot 1; none without a reply
};
TProductSave SaveProduct(core::TServerObject& server, const core::TSessionIdentity& session,
                         qint64 ProdID, const TProductRecord& record);

QStringList ProductCategoriesSlots(const QString& family, const QString& typed);
QStringList ReadProductCategories(const core::RequestResult& result);
core::RequestResult RequestProductCategories(core::TServerObject& server, const QString& family,
                                             const QString& typed);

// The record through the session's product service (publication -1); none
// offline or failed.
std::optional<TProductRecord> LoadProductRecord(qint64 ProdID);

}  // namespace zr::market
