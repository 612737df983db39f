// A publication's product lines: the paged list, a product inserted, one
// line saved and the lines copied from another publication.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/login/SessionState.h"
#include "core/request/RequestResult.h"
#include "market/publications/PublishedRequests.h"

namespace zr::core {
class TServerObject;
}

namespace zr::market {

inline constexpr auto kPubProductsListCommand = "ACCOUNT_PUB_PRODUCTS_LIST";
inline constexpr auto kInsertPubProductCommand = "ACCOUNT_INSERT_PRODUCT_PUBLICATION";
inline constexpr auto kUpdatePubLineCommand = "ACCOUNT_UPDATE_PRODUCT_PUBLICATION_LINE";
inline constexpr auto kCopyPubProductsCommand = "COPY_PUB_PRODUCTS";

struct TPublicationLine {
  qint64 PubProdID = 0, PubID = 0, ProdID = 0, ProdProfileImageID = 0;
  QString ProdName, Price, QuantityText, PriceText, Stock, Order;
  bool StockKept = false;
  bool RenewDaily = false;
};

struct TPublicationLinesPage {
  std::vector<TPublicationLine> Lines;
  int Pages = 0;
};
QStringList PubProductsListSlots(qint64 PubID, int Block);
// None when no reply came.
std::optional<TPublicationLinesPage> ReadPublicationLines(const core::RequestResult& result);
// "Qty (note)" for a kept stock, else "Qty : Available (note)".
QString LineQtyText(const TPublicationLine& line);

// A product put into the publication.
struct TLineInsert {
  qint64 PubID = 0, ProdID = 0;
  QString Quantity, Cost;
  bool RenewDaily = false;
  bool HideCost = false;
};
QStringList InsertLineSlots(const core::TSessionIdentity& session, const TLineInsert& insert);

// One line's boxes as typed.
struct TLineSave {
  qint64 PubProdID = 0;
  QString Quantity, Cost, Order;
  bool RenewDaily = false;
};
QStringList SaveLineSlots(const TLineSave& save);

QStringList CopyLinesSlots(const core::TSessionIdentity& session, qint64 PubID,
                           const QString& FromPubID);

// Failures are logged (the command and why) and returned.
core::RequestResult RequestPublicationLines(core::TServerObject& server, qint64 PubID, int Block);
core::RequestResult RequestInsertLine(core::TServerObject& server,
                                      const core::TSessionIdentity& session,
                                      const TLineInsert& insert);
core::RequestResult RequestSaveLine(core::TServerObject& server, const TLineSave& save);
core::RequestResult RequestCopyLines(core::TServerObject& server,
                                     const core::TSessionIdentity& session, qint64 PubID,
                                     const QString& FromPubID);

}  // namespace zr::market
