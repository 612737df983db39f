// The product record's slots. The save puts the account, its name and the
// product identifier around the fields (slots 0, 17, 19); the reply has its
// own order, with the picture identifier the save does not carry.
#include "market/catalogue/ProductSlots.h"

namespace zr::market {
namespace {

using K = TProductKind;

// Maps the fields of a product record to their positions on the wire; a row gives the field, its
// save slot, its reply slot and its kind. kProdPrice, for instance, goes out in save slot 5 and
// comes back in reply slot 7, and -1 marks a direction the field does not take. The editor walks
// these rows both to show a record and to read one from its controls, and indexes the record by
// the row's field, not by the row's position. Reply slots 1, 17, 18 and 21 have no row, so nothing
// from them reaches a record through this table.
constexpr std::array<TProductSlot, kProductFieldCount> kSlots{{
    {kProdName, 1, 0, K::Text},
    {kProdFamilyName, 2, -1, K::Special},
    {kProdFamilyID, 3, 2, K::Special},
    {kProdCategory, 4, 3, K::Text},
    {kProdPrice, 5, 7, K::Text},
    {kProdCurrency, 6, 8, K::Special},
    {kProdUnit, 7, 6, K::Special},
    {kProdType, 8, 5, K::Text},
    {kProdReference, 9, 4, K::Text},
    {kProdStocks, 10, 9, K::Switch},
    {kProdSerialNumbers, 11, 10, K::Switch},
    {kProdRequestCell, 12, 11, K::Switch},
    {kProdCustom1, 13, 12, K::Switch},
    {kProdCustom1Text, 14, 13, K::Text},
    {kProdCustom2, 15, 14, K::Switch},
    {kProdCustom2Text, 16, 15, K::Text},
    {kProdInformations, 18, 16, K::Text},
    {kProdPictureID, -1, 19, K::Special},
    {kProdWeight, 22, 20, K::Text},
    {kProdElectronic, 20, 22, K::Switch},
    {kProdPhysical, 21, 23, K::Switch},
    {kProdUnpaidOnly, 23, 24, K::Switch},
    {kProdLinkCustom1, 24, 25, K::Switch},
    {kProdCaptions, 25, 26, K::Special},
    {kProdCrmFileID, 26, 27, K::Special},
    {kProdCrmMessage, 27, 28, K::Text},
    {kProdPopSerialNumbers, 28, 29, K::Switch},
    {kProdOrderingReceived, 29, 30, K::Text},
    {kProdPopSerialReferences, 30, 31, K::Switch},
    {kProdSerialRequestMessage, 31, 32, K::Text},
    {kProdSerialNotFoundMessage, 32, 33, K::Text},
    {kProdSkipBuyButton, 33, 34, K::Switch},
    {kProdSkipQuantity, 34, 35, K::Switch},
    {kProdAssignCustom1Cost, 35, 36, K::Switch},
    {kProdOnOrderComplete, 36, 37, K::Text},
    {kProdPubNotAvailable, 37, 38, K::Text},
    {kProdAccessKey, 38, 39, K::Text},
    {kProdAccessExpression, 39, 40, K::Text},
    {kProdRequestCustomer, 40, 41, K::Switch},
    {kProdOnBeforePurchaseScript, 41, 42, K::Text},
    {kProdCustomerAlias, 42, 43, K::Text},
    {kProdCustomersFile, 43, 44, K::Text},
    {kProdCreateCustomerScript, 44, 45, K::Text},
}};

}  // namespace

// The span views the constant table above, which lives as long as the program, so callers may keep
// it without copying.
std::span<const TProductSlot> TProductSlots() {
  return kSlots;
}

}  // namespace zr::market
