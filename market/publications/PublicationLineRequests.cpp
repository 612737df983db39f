// Publication line requests and the lines reader.
#include "market/publications/PublicationLineRequests.h"

#include "apps/common/PagerReader.h"
#include "core/request/LoggedRequest.h"
#include "market/publications/PublicationRequests.h"

namespace zr::market {
namespace {

// Turns typed values into the positional string lists of four publication line requests, and turns
// the list reply back into records. Each request function pairs one slot builder with its command
// and sends both through SendLogged; the result of RequestPublicationLines is what
// ReadPublicationLines takes. Reading rests on a shared order: the enum names the reply slots,
// LineReplySlots() puts them in sequence, and ReadPubLine consumes the columns in that same
// sequence.
enum TLineSlot {
  kLnPubProdID = 2,
  kLnPubID = 3,
  kLnProdID = 4,
  kLnProdName = 5,
  kLnPrice = 6,
  kLnQuantityText = 7,
  kLnPriceText = 8,
  kLnStock = 10,
  kLnStockKept = 11,
  kLnRenewDaily = 12,
  kLnProfileImageID = 13,
  kLnOrder = 15,
};

// A column's index is its position here, not its slot number: kLnStock is reply slot 10 but column
// 7. Adding or moving an entry needs the same change in ReadPubLine, or every later field shifts.
const std::vector<int>& LineReplySlots() {
  static const std::vector<int> slotList{
      kLnPubProdID, kLnPubID, kLnProdID,    kLnProdName,   kLnPrice,          kLnQuantityText,
      kLnPriceText, kLnStock, kLnStockKept, kLnRenewDaily, kLnProfileImageID, kLnOrder};
  return slotList;
}

QString On(bool on) {
  return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Columns are indexed first and rows second. Each next() call moves one column on, so the
// statements cannot be reordered. An identifier that does not parse becomes 0, and a flag is true
// only for exactly "1".
TPublicationLine ReadPubLine(const std::vector<QStringList>& c, int r) {
  size_t i = 0;
  const auto next = [&] { return c[i++][r]; };
  TPublicationLine l;
  l.PubProdID = next().toLongLong();
  l.PubID = next().toLongLong();
  l.ProdID = next().toLongLong();
  l.ProdName = next();
  l.Price = next();
  l.QuantityText = next();
  l.PriceText = next();
  l.Stock = next();
  l.StockKept = next() == QLatin1String("1");
  l.RenewDaily = next() == QLatin1String("1");
  l.ProdProfileImageID = next().toLongLong();
  l.Order = next();
  return l;
}

}  // namespace

// Slots 1 to 9 go out empty; the block number keeps its fixed place at slot 10.
QStringList PubProductsListSlots(qint64 PubID, int Block) {
  QStringList s(11, QString());
  s[0] = QString::number(PubID);
  s[10] = QString::number(Block);
  return s;
}

// A missing reply gives none, while a reply without rows gives a page with no lines, so callers
// can tell a failure from an empty publication.
std::optional<TPublicationLinesPage> ReadPublicationLines(const core::RequestResult& result) {
  if (!result) return std::nullopt;
  const apps::TPagedReply paged = apps::ReadPagedReply(*result, LineReplySlots(), 1);
  TPublicationLinesPage page;
  page.Pages = paged.Pages;
  page.Lines.reserve(size_t(paged.Rows));
  for (int r = 0; r < paged.Rows; ++r) page.Lines.push_back(ReadPubLine(paged.Columns, r));
  return page;
}

// The Stock value itself is not shown here, unlike in PublishedQtyText.
QString LineQtyText(const TPublicationLine& line) {
  return (line.StockKept ? QStringLiteral("Qty (") : QStringLiteral("Qty : Available (")) +
         line.QuantityText + QLatin1Char(')');
}

// Quantity and cost travel as the text they hold, with no check here. Slots 9 to 11 stay empty.
QStringList InsertLineSlots(const core::TSessionIdentity& session, const TLineInsert& insert) {
  QStringList s(12, QString());
  s[0] = QString::number(session.AccountID);
  s[1] = QString::number(insert.PubID);
  s[2] = QString::number(insert.ProdID);
  s[3] = insert.Quantity;
  s[4] = session.AccountName;
  s[5] = On(insert.RenewDaily);
  s[6] = QStringLiteral("0");  // the window never edits a line through the insertion
  s[7] = insert.Cost;
  s[8] = On(insert.HideCost);
  return s;
}

// The line is identified by PubProdID alone, so neither the session nor the publication is sent.
QStringList SaveLineSlots(const TLineSave& save) {
  QStringList s(12, QString());
  s[0] = QString::number(save.PubProdID);
  s[1] = save.Quantity;
  s[2] = save.Cost;
  s[3] = save.Order;
  s[4] = On(save.RenewDaily);
  return s;
}

// The target publication comes first and the source second; swapping them would reverse the copy.
// The source stays text and is passed on unparsed.
QStringList CopyLinesSlots(const core::TSessionIdentity& session, qint64 PubID,
                           const QString& FromPubID) {
  QStringList s(5, QString());
  s[0] = QString::number(PubID);
  s[1] = FromPubID;
  s[2] = session.AccountName;
  s[3] = QString::number(session.AccountID);
  return s;
}

core::RequestResult RequestPublicationLines(core::TServerObject& server, qint64 PubID, int Block) {
  return core::SendLogged(server, kPublicationsCategory, kPubProductsListCommand,
                          PubProductsListSlots(PubID, Block));
}

core::RequestResult RequestInsertLine(core::TServerObject& server,
                                      const core::TSessionIdentity& session,
                                      const TLineInsert& insert) {
  return core::SendLogged(server, kPublicationsCategory, kInsertPubProductCommand,
                          InsertLineSlots(session, insert));
}

core::RequestResult RequestSaveLine(core::TServerObject& server, const TLineSave& save) {
  return core::SendLogged(server, kPublicationsCategory, kUpdatePubLineCommand,
                          SaveLineSlots(save));
}

core::RequestResult RequestCopyLines(core::TServerObject& server,
                                     const core::TSessionIdentity& session, qint64 PubID,
                                     const QString& FromPubID) {
  return core::SendLogged(server, kPublicationsCategory, kCopyPubProductsCommand,
                          CopyLinesSlots(session, PubID, FromPubID));
}

}  // namespace zr::market
