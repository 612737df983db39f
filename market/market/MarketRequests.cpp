// Market search, link, basket insertion and count requests.
#include "market/market/MarketRequests.h"

#include "apps/common/PagerReader.h"
#include "core/records/ReferenceLists.h"
#include "core/request/LoggedRequest.h"
#include "core/services/TextHelpers.h"
#include "core/wire/FieldLists.h"

namespace zr::market {
namespace {

// Builds the slot lists of the market requests, sends them through SendLogged under one category
// and turns the replies into typed values. The search reply takes the longest path: ReadCounts
// takes the totals from slot 1, ReadColumns splits the other slots into rows, and
// ReadMarketProducts walks those rows and groups them into publications. Requests and readers
// share no state; the caller hands the result of a request to its matching reader.
const QString kCategory = QStringLiteral("market");

// Reply columns of the search.
enum TColumn : int {
  PubProdIDs = 2,
  PubIDs = 3,
  ProdIDs = 4,
  PubNames = 5,
  AccountNames = 6,
  Validities = 7,
  // First of seven consecutive slots, 8 to 14; OpenPublication adds the day number, 0 to 6.
  FirstDay = 8,
  Designations = 16,
  Costs = 17,
  QuantityNotes = 18,
  Currencies = 19,
  SellerIDs = 21,
  ManagedStocks = 22,
  Stocks = 25,
  Towns = 26,
  Districts = 27,
  PictureIDs = 28,
  Albums = 29,
  VerifiedFlags = 30,
  OtherPhotoIDs = 31,
  LastColumn = 32,
};

QString Id(qint64 value) {
  return QString::number(value);
}

// An unreadable number becomes 0, which ReadMarketProducts takes as "no publication".
qint64 ToInt64(const QString& text) {
  return core::SlotToInt64(text).value_or(0);
}

QStringList Blank(int count) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, count);
  return slotList;
}

// Reply columns split into rows, by slot; the publication column, which
// every row has, bounds the rows.
struct TColumns {
  // Indexed by the reply's own slot number, hence LastColumn + 1 entries. Entries 0 and 1 stay
  // empty, so At needs a column from PubProdIDs on and a row below the count ReadColumns gave.
  std::vector<QStringList> bySlot = std::vector<QStringList>(LastColumn + 1);
  const QString& At(int column, int row) const { return bySlot[column][row]; }
};

// Unpacks every slot from 2 to 32, those without a name too, then moves each list to its slot
// number: unpacked[0] becomes bySlot[2].
TColumns ReadColumns(const core::Reply& reply, int& rows) {
  std::vector<int> slotList;
  for (int slot = PubProdIDs; slot <= LastColumn; ++slot) slotList.push_back(slot);
  std::vector<QStringList> unpacked;
  rows = apps::UnpackColumns(reply, apps::KeyedRows(reply, 0, PubIDs), slotList, unpacked);
  TColumns columns;
  for (size_t i = 0; i < slotList.size(); ++i) columns.bySlot[slotList[i]] = std::move(unpacked[i]);
  return columns;
}

// Takes the publication's own fields from the row that opens it and leaves Products empty; the
// caller adds the products, that row's included.
TMarketPublication OpenPublication(const TColumns& c, int row) {
  TMarketPublication pub;
  pub.PubID = ToInt64(c.At(PubIDs, row));
  pub.AccountID = ToInt64(c.At(SellerIDs, row));
  pub.PubName = c.At(PubNames, row);
  pub.AccountName = c.At(AccountNames, row);
  pub.Validity = c.At(Validities, row);
  pub.Location = c.At(Towns, row) + QStringLiteral("->") + c.At(Districts, row);
  for (int day = 0; day < 7; ++day)
    pub.Days[day] = c.At(FirstDay + day, row) == QStringLiteral("1");
  // Anything but "0" counts as verified, an empty text too, whereas a day needs exactly "1".
  pub.Verified = c.At(VerifiedFlags, row) != QStringLiteral("0");
  return pub;
}

TMarketProduct ReadProduct(const TColumns& c, int row) {
  TMarketProduct p;
  p.PubProdID = ToInt64(c.At(PubProdIDs, row));
  p.PubID = ToInt64(c.At(PubIDs, row));
  p.ProdID = ToInt64(c.At(ProdIDs, row));
  p.SellerAccountID = ToInt64(c.At(SellerIDs, row));
  p.Designation = c.At(Designations, row);
  p.Cost = c.At(Costs, row);
  p.QuantityNote = c.At(QuantityNotes, row);
  p.Currency = c.At(Currencies, row);
  p.ManageStocks = c.At(ManagedStocks, row) == QStringLiteral("1");
  p.Stock = c.At(Stocks, row);
  p.ProfileImageID = ToInt64(c.At(PictureIDs, row));
  p.AlbumID = ToInt64(c.At(Albums, row));
  p.OtherPhotos = c.At(OtherPhotoIDs, row);
  return p;
}

// Slot 1: block count, total rows and the platform's delay, one row's way.
void ReadCounts(const core::Reply& reply, TMarketResult& result) {
  QStringList values;
  // The list is padded to three values so that the reads below stay in range; a missing,
  // unreadable or negative number becomes 0.
  core::GetStringFieldsAsList(reply.Text(1), 3, values);
  while (values.size() < 3) values.append(QString());
  result.Blocks = std::max(0, core::SlotToInt(values[0]).value_or(0));
  result.TotalRows = std::max<qint64>(0, core::SlotToInt64(values[1]).value_or(0));
  result.ServerDelay = std::max<qint64>(0, core::SlotToInt64(values[2]).value_or(0));
}

// "0.####".
QString Seconds(qint64 milliseconds) {
  // The fixed four decimals guarantee a point, so the loop cannot eat the zeros of a whole number:
  // 10000 gives "10.0000", then "10.", then "10"; 1500 gives "1.5".
  QString text = QString::number(double(milliseconds) / 1000.0, 'f', 4);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

}  // namespace

QStringList MarketProductsSlots(const TMarketSearch& search) {
  QStringList s = Blank(11);
  s[0] = search.Search;
  s[1] = core::services::ZRDate(search.MarketDay);
  // The flag goes out as "1" or as an empty text, not as "0".
  s[3] = search.HereOnly ? QStringLiteral("1") : QString();
  s[5] = search.Country;
  s[6] = search.City;
  s[9] = Id(search.UserID);
  apps::SetPagerBlock(s, search.Block, 10);
  return s;
}

std::optional<TMarketResult> ReadMarketProducts(const core::RequestResult& result) {
  // No reply and a reply without slots both give none; a reply with slots but no rows still gives
  // a result with its counts.
  if (!result || result->Size() == 0) return std::nullopt;
  TMarketResult read;
  ReadCounts(*result, read);
  const TColumns columns = ReadColumns(*result, read.Rows);
  qint64 previous = 0;
  for (int row = 0; row < read.Rows; ++row) {
    // A row without a readable publication belongs to no panel, wherever
    // it stands; it does not end the publication around it either.
    const qint64 pub = ToInt64(columns.At(PubIDs, row));
    if (pub <= 0) continue;
    // Only neighbouring rows are compared: identifiers 7, 7, 0, 7, 9 give publication 7 with three
    // products and 9 with one, but 7, 9, 7 would give three publications.
    if (pub != previous) read.Publications.push_back(OpenPublication(columns, row));
    previous = pub;
    // previous starts at 0 and pub is above 0 here, so the first accepted row has opened a
    // publication and back() exists.
    read.Publications.back().Products.push_back(ReadProduct(columns, row));
  }
  return read;
}

QString MarketSummaryText(qint64 TotalRows, qint64 TotalDelay, qint64 ServerDelay, int page,
                          int pages) {
  // Each arg call fills the lowest markers left, so the calls must keep this order. The net delay
  // turns negative when the server's delay exceeds the total: 0 and 250 show 0s and -0.25s.
  return QStringLiteral("%1 Results. (%2s | %3s Total | Net) (%4 / %5 Pages.)")
      .arg(TotalRows)
      .arg(Seconds(TotalDelay), Seconds(TotalDelay - ServerDelay))
      .arg(page)
      .arg(pages);
}

std::optional<QString> ReadSpecificLink(const core::RequestResult& result) {
  if (!result || result->Text(0) != QStringLiteral("OK")) return std::nullopt;
  // An empty text after "OK" is still a value, not none.
  return result->Text(1);
}

QStringList PendingInsertSlots(const TPendingInsert& insert) {
  // Slots 0 and 8 to 11 stay as Blank made them.
  QStringList s = Blank(12);
  s[1] = Id(insert.AccountID);
  s[2] = Id(insert.UserIDRoot);
  s[3] = core::services::ZRDate(insert.MarketDay);
  s[4] = Id(insert.ProdID);
  s[5] = Id(insert.PubProdID);
  s[6] = Id(insert.PubID);
  s[7] = Id(insert.SellerAccountID);
  return s;
}

bool ReadInserted(const core::RequestResult& result) {
  return result && result->Text(0) == QStringLiteral("OK");
}

std::optional<int> ReadPendingCount(const core::RequestResult& result) {
  if (!result || result->Text(0) != QStringLiteral("OK")) return std::nullopt;
  // An unreadable number gives none rather than 0, so an unknown count is not taken for an empty
  // basket.
  return core::SlotToInt(result->Text(1));
}

core::RequestResult RequestMarketProducts(core::TServerObject& server,
                                          const TMarketSearch& search) {
  return core::SendLogged(server, kCategory, kMarketProductsCommand, MarketProductsSlots(search));
}

core::RequestResult RequestSpecificLink(core::TServerObject& server, qint64 PubID,
                                        const QString& ProdsList) {
  QStringList s = Blank(3);
  s[0] = Id(PubID);
  s[1] = ProdsList;
  return core::SendLogged(server, kCategory, kSpecificLinkCommand, s);
}

core::RequestResult RequestPendingInsert(core::TServerObject& server,
                                         const TPendingInsert& insert) {
  return core::SendLogged(server, kCategory, kPendingInsertCommand, PendingInsertSlots(insert));
}

core::RequestResult RequestPendingCount(core::TServerObject& server, qint64 AccountID) {
  QStringList s = Blank(7);
  s[0] = Id(AccountID);
  return core::SendLogged(server, kCategory, kPendingCountCommand, s);
}

}  // namespace zr::market
