// What the viewer shows of a publication's details: the labels, the market
// days, the product description block and what Buy buys.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "platform/settings/RegionalSettings.h"
#include "social/feed/viewer/ViewerRequests.h"

namespace zr::social::feed::viewer {

inline constexpr auto kAddProductDescription = "--Add product Description---";
inline constexpr auto kPublicationNotAvailable = "Publication not available.";

// Mon, Tue, Wed, Thu, Fri, Sat, Sun: checked only for a slot "1".
std::array<bool, 7> MarketDays(const TPubDetails& d);
// "Date :<15>-><16>. Time <17>-><18>".
QString ValidityLine(const TPubDetails& d);
// "i / n" of the product at `index`.
QString ProdCountText(const TPubDetails& d, int index);
// The price "#,##0.0" and the currency; a price that is no number is none.
std::optional<QString> ProdCostText(const TPubDetails& d, int index,
                                    const settings::FormatSettings& fs);

// Right after the last product comes the first; left before the first, the last.
int NextProduct(int index, int count);
int PreviousProduct(int index, int count);

// The product description block.
struct TDescriptionBlock {
  bool Visible = false;
  bool Editable = false;  // the signed-in account's own publication
  QString Comment;        // the description as stored
  QString Text;           // what the block shows
  QString DateLine, AuthorLine;
};
TDescriptionBlock ProductDescriptionBlock(const TPubDetails& d, int index, qint64 AccountID);

// The product Buy acts on; none without details of this opening, without
// products or when the shown product is not among them.
struct TBuyTarget {
  qint64 PubProdID = 0, ProdID = 0, PubID = 0, SellerAccountID = 0;
  friend bool operator==(const TBuyTarget&, const TBuyTarget&) = default;
};
std::optional<TBuyTarget> BuyTarget(const TPubDetails* d, int index, qint64 ItemAccountID);

}  // namespace zr::social::feed::viewer
