// Published products request and reader.
#include "market/publications/PublishedRequests.h"

#include <cmath>

#include "apps/common/PagerReader.h"
#include "core/request/LoggedRequest.h"
#include "core/services/TextHelpers.h"
#include "core/windows/logic/GridTotals.h"
#include "market/publications/PublicationRequests.h"

namespace zr::market {
namespace {

// Builds the published products request from the window's filters, reads the reply into lines,
// groups them by publication and prepares their price, quantity and colour for display.
// PublishedSlots makes the list that RequestPublishedProducts sends, and ReadPublishedProducts
// takes the result. The reply slots, their listing and ReadPublished share one order and must
// change together. GroupByPublication returns index ranges into the line vector, so they hold only
// while that vector is unchanged.
enum TPublishedSlot {
  kPlPubProdID = 2,
  kPlPubID = 3,
  kPlProdID = 4,
  kPlPubName = 5,
  kPlAccountName = 6,
  kPlValidity = 7,
  kPlMonday = 8,
  kPlProdName = 16,
  kPlPrice = 17,
  kPlQuantityText = 18,
  kPlPriceSuffix = 19,
  kPlAccountID = 21,
  kPlStockKept = 22,
  kPlStock = 25,
  kPlRenewDaily = 26,
  kPlPubDisabled = 27,
  kPlLineDisabled = 28,
};

// The seven weekdays are consecutive, slots 8 to 14, and only the first has a name.
const std::vector<int>& PublishedReplySlots() {
  static const std::vector<int> slotList{
      kPlPubProdID,  kPlPubID,      kPlProdID,     kPlPubName,      kPlAccountName, kPlValidity,
      kPlMonday,     kPlMonday + 1, kPlMonday + 2, kPlMonday + 3,   kPlMonday + 4,  kPlMonday + 5,
      kPlMonday + 6, kPlProdName,   kPlPrice,      kPlQuantityText, kPlPriceSuffix, kPlAccountID,
      kPlStockKept,  kPlStock,      kPlRenewDaily, kPlPubDisabled,  kPlLineDisabled};
  return slotList;
}

bool IsOne(const QString& text) {
  return text == QLatin1String("1");
}

TPublishedLine ReadPublished(const std::vector<QStringList>& c, int r) {
  // Columns come in PublishedReplySlots() order.
  size_t i = 0;
  // Returns the current column's value for row r and moves on, so the reads below must keep their
  // order.
  const auto next = [&] { return c[i++][r]; };
  TPublishedLine l;
  l.PubProdID = next().toLongLong();
  l.PubID = next().toLongLong();
  l.ProdID = next().toLongLong();
  l.PubName = next();
  l.AccountName = next();
  l.Validity = next();
  // Consumes seven columns, Monday first; the size of Days must match the weekday entries in
  // PublishedReplySlots().
  for (bool& day : l.Days) day = IsOne(next());
  l.ProdName = next();
  l.Price = next();
  l.QuantityText = next();
  l.PriceSuffix = next();
  l.AccountID = next().toLongLong();
  l.StockKept = IsOne(next());
  l.Stock = next();
  l.RenewDaily = IsOne(next());
  l.PubDisabled = IsOne(next());
  l.LineDisabled = IsOne(next());
  return l;
}

}  // namespace

std::optional<QStringList> PublishedSlots(qint64 AccountID, const TPublishedCriteria& c,
                                          const settings::FormatSettings& fs) {
  QStringList s(32, QString());
  s[0] = QString::number(AccountID);
  s[1] = c.Search;
  // An empty day leaves slot 2 empty, while a day that cannot be read refuses the whole request
  // rather than dropping the filter.
  if (!c.MarketDay.isEmpty()) {
    const std::optional<QDate> day = core::services::ReadShortDate(c.MarketDay, fs);
    if (!day) return std::nullopt;
    s[2] = core::services::ZRDate(*day);
  }
  s[4] = c.Product;
  s[5] = c.Familly;
  s[6] = c.Category;
  s[7] = c.Publication;
  s[8] = QStringLiteral("*");
  s[10] = QString::number(c.Block);
  s[11] = c.ShowDisabled ? QStringLiteral("1") : QStringLiteral("0");
  return s;
}

std::optional<TPublishedPage> ReadPublishedProducts(const core::RequestResult& result) {
  if (!result) return std::nullopt;
  const apps::TPagedReply paged = apps::ReadPagedReply(*result, PublishedReplySlots(), 1);
  TPublishedPage page;
  page.Pages = paged.Pages;
  page.Lines.reserve(size_t(paged.Rows));
  for (int r = 0; r < paged.Rows; ++r) page.Lines.push_back(ReadPublished(paged.Columns, r));
  return page;
}

// Only neighbouring lines are joined: publications 7, 7, 9, 7 give [0,2), [2,3) and [3,4), so a
// publication that returns later gets a second span.
std::vector<TPublicationSpan> GroupByPublication(const std::vector<TPublishedLine>& lines) {
  std::vector<TPublicationSpan> spans;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The empty test must come first, because back() needs a span. The new span starts empty and
    // the next line extends it over line i.
    if (spans.empty() || lines[i].PubID != lines[spans.back().Begin].PubID) spans.push_back({i, i});
    spans.back().End = i + 1;
  }
  return spans;
}

QString PublishedCostText(const TPublishedLine& line, const settings::FormatSettings& fs) {
  // Infinity and NaN are kept away from the formatter and shown as received, like text that is no
  // number. The suffix is added in either case, so an empty one leaves " ()".
  const std::optional<double> price = core::services::StrToFloatZR(line.Price.trimmed());
  const QString shown =
      price && std::isfinite(*price) ? core::windows::FormatTotal(*price, fs) : line.Price;
  return shown + QStringLiteral(" (") + line.PriceSuffix + QLatin1Char(')');
}

// The note follows both forms; the stock figure appears only when stock is kept.
QString PublishedQtyText(const TPublishedLine& line) {
  return (line.StockKept ? QStringLiteral("Qty : ") + line.Stock
                         : QStringLiteral("Qty : Available")) +
         QStringLiteral(" (") + line.QuantityText + QLatin1Char(')');
}

// Stock is compared as text, so only exactly "0" gives red. When stock is not kept its value is
// ignored.
TStockColour StockColour(bool StockKept, const QString& Stock) {
  if (!StockKept) return TStockColour::Orange;
  return Stock == QLatin1String("0") ? TStockColour::Red : TStockColour::Green;
}

// Takes a finished slot list, so the caller must first handle the none that PublishedSlots gives
// for an unreadable day.
core::RequestResult RequestPublishedProducts(core::TServerObject& server,
                                             const QStringList& slotList) {
  return core::SendLogged(server, kPublicationsCategory, kPublishedProductsCommand, slotList);
}

}  // namespace zr::market
