// The product record: where each field stands in the 50-slot save and in
// the record reply, as one table so loading and saving cannot drift.
#pragma once

#include <QString>
#include <array>
#include <span>

namespace zr::market {

enum class TProductKind {
  Text,
  Switch,   // "1" on, "0" off; loaded on only when exactly "1"
  Special,  // the window maps it (family, currency, CRM file, picture)
};

enum TProductField : int {
  kProdName,
  kProdFamilyName,
  kProdFamilyID,
  kProdCategory,
  kProdPrice,
  kProdCurrency,
  kProdUnit,
  kProdType,
  kProdReference,
  kProdStocks,
  kProdSerialNumbers,
  kProdRequestCell,
  kProdCustom1,
  kProdCustom1Text,
  kProdCustom2,
  kProdCustom2Text,
  kProdInformations,
  kProdPictureID,
  kProdWeight,
  kProdElectronic,
  kProdPhysical,
  kProdUnpaidOnly,
  kProdLinkCustom1,
  kProdCaptions,
  kProdCrmFileID,
  kProdCrmMessage,
  kProdPopSerialNumbers,
  kProdOrderingReceived,
  kProdPopSerialReferences,
  kProdSerialRequestMessage,
  kProdSerialNotFoundMessage,
  kProdSkipBuyButton,
  kProdSkipQuantity,
  kProdAssignCustom1Cost,
  kProdOnOrderComplete,
  kProdPubNotAvailable,
  kProdAccessKey,
  kProdAccessExpression,
  kProdRequestCustomer,
  kProdOnBeforePurchaseScript,
  kProdCustomerAlias,
  kProdCustomersFile,
  kProdCreateCustomerScript,
  kProductFieldCount
};

struct TProductSlot {
  TProductField Field;
  int SaveSlot;   // -1: not saved
  int ReplySlot;  // -1: not loaded
  TProductKind Kind;
};

inline constexpr int kProductSaveSlots = 50;
inline constexpr int kProductReplySlots = 46;

std::span<const TProductSlot> TProductSlots();

using TProductRecord = std::array<QString, kProductFieldCount>;

}  // namespace zr::market
