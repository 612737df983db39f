// The buying requests: delivery operators, the delivery cost, the basket's
// list, save, removal and row purchase, with their typed replies; the
// product's details as the buy window shows them.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "apps/common/PaymentOperators.h"
#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::market {

inline constexpr auto kDeliveryOperatorsCommand = "ACCOUNT_LOAD_DELIVERIES_OPERATORS";
inline constexpr auto kDeliveryCostCommand = "PURCHASE_GET_DELIVERY_COST";
inline constexpr auto kPendingListCommand = "ACCOUNT_PURCHASES_PENDING_LIST";
inline constexpr auto kPendingSaveCommand = "ACCOUNT_PURCHASES_PENDING_LIST_SAVE";
inline constexpr auto kPendingRemoveCommand = "ACCOUNT_PURCHASES_PENDING_LIST_REMOVE";
inline constexpr auto kProductPurchaseCommand = "ZR_PRODUCT_PURCHASE";

// A whole positive number typed by the buyer (digits only); none otherwise.
std::optional<int> ReadQuantity(const QString& text);
// A whole weight in kilograms, 0 allowed; none otherwise.
std::optional<int> ReadWeight(const QString& text);

// What the delivery cost asks.
struct TDeliveryCostAsk {
  QString DelivererID;
  int Weight = 0;
  int Quantity = 0;
  QString CurrencyItem;  // its first three letters are sent
};
// 7 slots; none when weight times quantity passes 32 bits.
std::optional<QStringList> DeliveryCostSlots(const TDeliveryCostAsk& ask);

// The product as "ACCOUNT_PRODUCT_INFOS" describes it.
struct TProductInfos {
  QString Name, FamilyID, Category, Reference, Type, UnitName, Price, Currency;
  bool AsksTelephone = false;
  QString RequestLabel1, RequestLabel2;
  QString Informations;
  QString Weight;
  bool ElectronicDelivery = false;
  bool PhysicalDelivery = false;
};
// None for a reply too short to hold the physical delivery flag.
std::optional<TProductInfos> ReadProductInfos(const QStringList& reply);

// One pending purchase of the basket.
struct TBasketRow {
  QString MarketDay;  // as the platform wrote it
  int Quantity = 0;
  qint64 ProdID = 0;
  QString Answer1, Answer2;
  qint64 ProfileImageID = 0;
  QString ProdName, Cost, Currency, Unit;
  QString Label1, Label2;
  QString ActionDateTime;  // the platform's time
  qint64 PubProdID = 0, PubID = 0, SellerAccountID = 0, NEng = 0;
};
struct TBasketPage {
  int Pages = 0;
  std::vector<TBasketRow> Rows;
};
std::optional<TBasketPage> ReadBasketPage(const core::RequestResult& result);

// The answers of the rows still shown, in page order.
struct TBasketAnswers {
  std::vector<qint64> NEngs;
  QStringList Answers1, Answers2;
};
// 7 slots; "," is taken out of each answer so the lists stay aligned.
QStringList BasketSaveSlots(const TBasketAnswers& answers);

// A row's direct purchase (12 slots).
struct TBasketPurchase {
  qint64 AccountID = 0;
  qint64 PubProdID = 0;
  int Quantity = 0;
  QDate MarketDay;
  QString Answer1, Answer2, UserLogin;
  qint64 UserID = 0;
};
QStringList BasketPurchaseSlots(const TBasketPurchase& purchase);

// Failures are logged (the command and why) and returned.
core::RequestResult RequestDeliveryOperators(core::TServerObject& server, qint64 AccountID,
                                             const QString& Country);
core::RequestResult RequestFinancialOperators(core::TServerObject& server, qint64 AccountID,
                                              const QString& Country);
core::RequestResult RequestDeliveryCost(core::TServerObject& server, const QStringList& slotList);
core::RequestResult RequestBasketPage(core::TServerObject& server, qint64 AccountID,
                                      qint64 UserIDRoot, const QString& Search, int Block);
core::RequestResult RequestBasketSave(core::TServerObject& server, const TBasketAnswers& answers);
// Removes one line by its own identifier, so a twin line of the same
// product stays; none empties the whole basket ("*").
core::RequestResult RequestBasketRemove(core::TServerObject& server, qint64 AccountID,
                                        std::optional<qint64> NEng);
core::RequestResult RequestBasketPurchase(core::TServerObject& server,
                                          const TBasketPurchase& purchase);

}  // namespace zr::market
