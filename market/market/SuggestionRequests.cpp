// Suggestion and strip requests.
#include "market/market/SuggestionRequests.h"

#include "apps/common/PagerReader.h"
#include "core/records/ReferenceLists.h"
#include "core/request/LoggedRequest.h"
#include "core/services/TextHelpers.h"
#include "core/wire/FieldLists.h"

namespace zr::market {
namespace {

// Builds and sends the requests for name suggestions and for the product strip, and reads their
// replies. Suggestions come back as one column of names; the strip comes as seven parallel
// columns, which ReadProductsSelection joins into one record per row. Both readers give none when
// no reply came, which differs from an empty list.
const QString kSuggestionCategory = QStringLiteral("market");

// Reply columns of the strip.
enum TSelectionColumn : int {
  SelProdIDs = 1,
  SelPictureIDs = 2,
  SelAccountIDs = 3,
  SelPubIDs = 4,
  SelAccountNames = 5,
  SelDesignations = 6,
  SelPrices = 7,
};

// valid is only cleared here, never set, so one flag can gather the outcome of several reads; the
// number itself falls back to 0.
qint64 SelectionNumber(const QString& text, bool& valid) {
  const std::optional<qint64> value = core::SlotToInt64(text);
  if (!value) valid = false;
  return value.value_or(0);
}

}  // namespace

QStringList SellerProductsSlots(const TSuggestionAsk& ask) {
  QStringList s;
  core::InitializeDataBuffer(s, 5);
  s[0] = ask.Country;
  s[1] = ask.City;
  s[2] = ask.ProductInitials;
  s[3] = ask.HereOnly ? QStringLiteral("1") : QString();
  // Slot 4 stays as InitializeDataBuffer left it.
  return s;
}

std::optional<QStringList> ReadSellerProducts(const core::RequestResult& result) {
  if (!result) return std::nullopt;
  apps::TPagedReply paged = apps::ReadColumnGroup(*result, 0, {1});
  // The move is written out because a part of a local object is not moved by a plain return.
  return std::move(paged.Columns[0]);
}

QStringList ProductsSelectionSlots(qint64 AccountID, qint64 UserIDRoot) {
  QStringList s;
  // Only the first four slots are filled below; 4 to 10 stay as they are made here.
  core::InitializeDataBuffer(s, 11);
  s[0] = QStringLiteral("12");
  s[1] = QStringLiteral("0");
  s[2] = QString::number(AccountID);
  s[3] = QString::number(UserIDRoot);
  return s;
}

std::optional<std::vector<TSelectionProduct>> ReadProductsSelection(
    const core::RequestResult& result) {
  if (!result) return std::nullopt;
  std::vector<QStringList> columns;
  const int count = apps::UnpackColumns(*result, apps::KeyedRows(*result, 0, SelProdIDs),
                                        {SelProdIDs, SelPictureIDs, SelAccountIDs, SelPubIDs,
                                         SelAccountNames, SelDesignations, SelPrices},
                                        columns);
  // Finds a column by subtraction, so the slot list above must run upwards from SelProdIDs without
  // a gap: SelPrices, 7, is columns[6].
  const auto at = [&](int column, int row) -> const QString& {
    return columns[column - SelProdIDs][row];
  };
  std::vector<TSelectionProduct> rows;
  rows.reserve(count);
  for (int row = 0; row < count; ++row) {
    TSelectionProduct p;
    // The reads go on after a failure and the row is kept, so the result has one entry for each
    // reply row, in reply order, with Valid telling which ones are complete.
    p.PubID = SelectionNumber(at(SelPubIDs, row), p.Valid);
    p.AccountID = SelectionNumber(at(SelAccountIDs, row), p.Valid);
    p.ProdID = SelectionNumber(at(SelProdIDs, row), p.Valid);
    p.ProfileImageID = SelectionNumber(at(SelPictureIDs, row), p.Valid);
    p.AccountName = at(SelAccountNames, row);
    p.Designation = at(SelDesignations, row);
    const std::optional<double> price = core::services::StrToFloatZR(at(SelPrices, row));
    // The price shares the flag with the identifiers: one that does not read invalidates the row,
    // while a price of 0 does not.
    if (!price) p.Valid = false;
    p.Price = price.value_or(0);
    rows.push_back(std::move(p));
  }
  return rows;
}

core::RequestResult RequestSellerProducts(core::TServerObject& server, const TSuggestionAsk& ask) {
  return core::SendLogged(server, kSuggestionCategory, kSellerProductsCommand,
                          SellerProductsSlots(ask));
}

core::RequestResult RequestProductsSelection(core::TServerObject& server, qint64 AccountID,
                                             qint64 UserIDRoot) {
  return core::SendLogged(server, kSuggestionCategory, kProductsSelectionCommand,
                          ProductsSelectionSlots(AccountID, UserIDRoot));
}

}  // namespace zr::market
