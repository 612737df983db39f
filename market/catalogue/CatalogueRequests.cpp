// Catalogue list requests and their readers.
#include "market/catalogue/CatalogueRequests.h"

#include "core/request/LoggedRequest.h"
#include "market/catalogue/SerialNumberRequests.h"

namespace zr::market {
namespace {

using F = wallet::TCellFormat;

}  // namespace

// Slots are positional, and those not set here go out as empty strings. For account 42 with only
// Search "tea" and Block 0, slot 0 is "42", slot 5 "tea", slot 6 "-1" because no view is chosen,
// and slot 10 "0".
QStringList ProductsListSlots(qint64 AccountID, const TProductsFilter& f) {
  QStringList s(12, QString());
  s[0] = QString::number(AccountID);
  s[1] = f.Currency;
  s[3] = f.FamilyID;
  s[4] = f.Category;
  s[5] = f.Search;
  s[6] = QString::number(f.View);
  s[10] = QString::number(f.Block);
  return s;
}

// Each entry pairs a reply column with its heading; F::Amount marks the cells formatted as
// amounts. Index 9 is missing from the headings and is given as the last argument instead, which
// the sales list does not have. The table is built on the first call and lives until the program
// ends, so the reference can be kept.
const wallet::TListColumns& ProductsListColumns() {
  static const wallet::TListColumns columns{{{1, "Name"},
                                             {2, "Familly"},
                                             {3, "Category"},
                                             {4, "Reference"},
                                             {5, "Type"},
                                             {6, "Unit Name"},
                                             {7, "Cost", F::Amount},
                                             {8, "Currency"},
                                             {10, "Informations"}},
                                            24,
                                            9};
  return columns;
}

// Indices 13 and 14 have no heading, so a position in this list is not the reply's column: "Serial
// Numbers" is the thirteenth entry but reads column 15.
const wallet::TListColumns& SalesListColumns() {
  static const wallet::TListColumns columns{{{1, "Product"},
                                             {2, "Quatity", F::Amount},
                                             {3, "Amount", F::Amount},
                                             {4, "Currency"},
                                             {5, "Market Day"},
                                             {6, "Buyer"},
                                             {7, "Unit Name"},
                                             {8, "Publication"},
                                             {9, "Request1"},
                                             {10, "Request2"},
                                             {11, "DateTime"},
                                             {12, "Informations"},
                                             {15, "Serial Numbers"},
                                             {16, "Payment ID"},
                                             {17, "Buyer Phone Number"},
                                             {18, "PaymentID Ext"}},
                                            19};
  return columns;
}

// The regional settings are passed through for formatting the cells; the column table alone
// distinguishes this reader from the sales one.
wallet::TListOutcome ReadProductsList(const core::RequestResult& result,
                                      const settings::FormatSettings& fs) {
  return wallet::ReadListOrRefusal(ProductsListColumns(), result, fs);
}

wallet::TListOutcome ReadSalesList(const core::RequestResult& result,
                                   const settings::FormatSettings& fs) {
  return wallet::ReadListOrRefusal(SalesListColumns(), result, fs);
}

// Blocks on the given server and hands back the result as it came; ReadProductsList() turns it
// into rows or a refusal.
core::RequestResult RequestProductsList(core::TServerObject& server, qint64 AccountID,
                                        const TProductsFilter& f) {
  return core::SendLogged(server, kCatalogueCategory, kProductsListCommand,
                          ProductsListSlots(AccountID, f));
}

// Only the product's identifier is sent; the other four slots stay empty but keep the request at
// its five slots.
core::RequestResult RequestProductDelete(core::TServerObject& server, qint64 ProdID) {
  QStringList s(5, QString());
  s[0] = QString::number(ProdID);
  return core::SendLogged(server, kCatalogueCategory, kProductDeleteCommand, s);
}

}  // namespace zr::market
