// The account and payment services of one service object: each operation goes to the class of
// its concern; operations not built yet keep the stand-in's answer.
#pragma once

#include "script/payments/CreditCollection.h"
#include "script/payments/CurrencyRates.h"
#include "script/payments/Ledger.h"
#include "script/payments/MessageRows.h"
#include "script/payments/OperatorNumbers.h"
#include "script/payments/UpdatedIDs.h"
#include "script/payments/gateways/ExternalPayLink.h"
#include "script/services/AccountServices.h"

namespace zr::payments {

// Presents the account, transfer, messaging and gateway operations of one service object behind
// the TAccountServicesStandIn interface, so code that holds the base type reaches the versions
// declared here. The helpers for ledger, rates, operator numbers, updated IDs and message rows are
// members and live as long as this object, next to a reference to the service object itself.
// Answers travel in a TAllResultTypeExtended, either returned or filled in an object the caller
// passes, while the message writers and the balance update answer with a bare bool or nothing. The
// class is final, so behaviour is changed here or in the helpers and not by deriving.
class TAccountServices final : public builtins::TAccountServicesStandIn {
 public:
  explicit TAccountServices(runtime::TServerObjectLight& Object);

  // Returns nothing: the answer is read from Result, which the caller owns and must keep alive
  // through the call.
  void GetUsersFromPhoneNumber(const QString& PhoneNumber, int UserType,
                               const QString& CountryPhoneCode,
                               TAllResultTypeExtended& Result) override;
  TAllResultTypeExtended ZR_ACTIVITIES_POST_PUBLISH_USSD(
      qint64 AccountID, qint64 UserID, qint64 AppID, const QString& ItemText,
      const QString& ItemUssdLink, qint64 GroupID, qint64 ItemAccountID,
      const QString& ItemUssdHeader, int Visibility, const QString& ItemWebLink,
      const QString& ItemWebLinkTitle, const QString& ItemWebLinkImage, int QRCodeID) override;
  // All ten parameters are texts, so the compiler cannot notice two of them swapped; keep the
  // order at each call exactly as declared, above all for the From and To accounts and the entry
  // and exit amounts.
  QString ZRTransactionIntegrityID(const QString& NEng, const QString& AccountID,
                                   const QString& TransferAccountIDFrom,
                                   const QString& TransferAccountIDTo, const QString& EntryAmount,
                                   const QString& ExitAmount, const QString& Currency,
                                   const QString& TransactionType, const QString& IDDateTime,
                                   const QString& Options) override;
  TAllResultTypeExtended DuplicateTableLine(const QString& TableName,
                                            const QString& LineID) override;
  TAllResultTypeExtended GetDataBaseConnectionStr(const QStringList& Parameters) override;
  void GetUserBalance(qint64 AccountID, const QString& Currency, int TransactionType,
                      TAllResultTypeExtended& Result) override;
  // TAccountTransfer::Run takes the same two parameters and logs its failures under this name.
  // There ResultBoolean becomes true once the rows are posted; when the caller already has a
  // transaction open, the money is final only after the caller's own commit.
  void ACCOUNT_TRANSFER_FINAL_USSD(const TTransfer& Transfer,
                                   TAllResultTypeExtended& Result) override;
  void CollectCredit(const TCollection& Collection, TAllResultTypeExtended& Result) override;
  // DataArray is a non-const reference, so the caller's list may come back changed; pass a copy if
  // the original is still needed.
  TAllResultTypeExtended ACCOUNT_REGISTRATION(QStringList& DataArray, qint64 PageAccountOwnerID,
                                              int AccountType) override;
  // The virtual account and user IDs are int here, while other operations take qint64 IDs, so a
  // larger ID must be range-checked before it is passed.
  TAllResultTypeExtended ACCOUNT_REGISTRATION_USSD(const QString& CountryPhoneCode,
                                                   const QString& UssdPhoneNumber,
                                                   int VirtualAccountID, int ThisUserID,
                                                   bool CheckOnly, bool RootUserOnly) override;
  bool UpdateUserBalance(qint64 AccountID, const QString& Currency, int TransactionType) override;
  TAllResultTypeExtended GetCurrencyRate(const QString& BaseCurrency,
                                         const QString& EquivCurrency) override;
  // Takes the currency pair in the same order as GetCurrencyRate, base first and equivalent
  // second; both are texts, so a swapped pair still compiles.
  TAllResultTypeExtended GetCurrencyRateAmount(const QString& BaseCurrency,
                                               const QString& EquivCurrency,
                                               double Amount) override;
  TAllResultTypeExtended GetFinancialOperatorLastTransactionID(qint64 OperatorID) override;
  TAllResultTypeExtended ZRLockTransactionIntegrityID(const QString& AccountID,
                                                      const QString& IntegrityID) override;
  TAllResultTypeExtended GetUpdatedIDs(const QString& TableName, const QString& NEngs,
                                       const QString& UpdateField, const QString& UpdateFieldValues,
                                       const QString& UpdateFieldValuesSeperator) override;

  bool WriteSMS(qint64 AccountID, const QString& Recipient, const QString& SMSBody,
                const QString& Sender, int MsgType, int SkeepBilling, int GateWay,
                int SupportAds) override;
  bool WriteZRSPaid(qint64 AccountID, const QString& Recipient, const QString& ZRSBody,
                    int SkeepBilling, const QString& ImageID, int ThirdPartyID,
                    int ThirdPartyIDType) override;
  // Has exactly the parameter list of WriteZRSPaid, so a call moves from one to the other by its
  // name alone and the compiler will not point out the wrong choice.
  bool WriteZRSPaidRoot(qint64 AccountID, const QString& Recipient, const QString& ZRSBody,
                        int SkeepBilling, const QString& ImageID, int ThirdPartyID,
                        int ThirdPartyIDType) override;
  // ThirdPartyID and its type are texts here but ints in WriteZRSPaid, so values cannot be handed
  // from one to the other without conversion.
  bool WriteZRS(qint64 FromAccountID, qint64 ToAccountID, qint64 FromUserID, qint64 ToUserID,
                const QString& ZRSBody, const QString& ImagesIDs, const QString& ThirdPartyID,
                const QString& ThirdPartyIDType, qint64 GroupID, const QString& AdsID,
                int SystemMsg, const QString& AutoDestroyDateTime, int ItemSharedLinkID) override;
  void ZRInsertUserDirectMessage(qint64 AccountID, qint64 UserID, const QString& MessageBody,
                                 int MessageRelavance) override;

  // Outside payment gateways: pay requests, status checks, token settlement, subscriptions.
  TAllResultTypeExtended GetExternalPayLink(const TPayLinkRequest& Request) override;
  TAllResultTypeExtended CheckPaymentStatus(qint64 AccountID, qint64 ZRPaymentID) override;
  // Declared without override, as is the next method, so the compiler does not compare these two
  // signatures with the base class when either side changes.
  TAllResultTypeExtended CheckMTNPaymentStatus(qint64 AccountID, qint64 ZRPaymentID);
  TAllResultTypeExtended OrangeMoneyPaymentStatus(qint64 ZRPaymentID);
  TAllResultTypeExtended SettleTransferToken(qint64 TokenID) override;
  TAllResultTypeExtended MTNSubscribeProduct(const QString& spId, const QString& spPassword,
                                             const QString& msisdn, const QString& ProductID,
                                             const QString& isAutoExtend, const QString& operCode,
                                             const QString& channelID,
                                             const QString& isProduction) override;
  // Mirrors the eight text parameters of MTNSubscribeProduct in the same order; keep the two lists
  // in step when one changes.
  TAllResultTypeExtended MTNUnSubscribeProduct(const QString& spId, const QString& spPassword,
                                               const QString& msisdn, const QString& ProductID,
                                               const QString& isAutoExtend, const QString& operCode,
                                               const QString& channelID,
                                               const QString& isProduction) override;
  TAllResultTypeExtended ApiSwitchRequest(const QString& Request, const QString& UriZRSwith,
                                          const QString& UriDistantAPI,
                                          const QString& SwitchLocation) override;

 private:
  // Not owned: the service object must outlive this one. A reference member also rules out copy
  // assignment of the class.
  runtime::TServerObjectLight& object_;
  // Members are initialised in the order declared here, whatever the constructor's list says, so
  // object_ stays above the helpers for them to be built from it.
  TLedger ledger_;
  TCurrencyRates rates_;
  TOperatorNumbers operatorNumbers_;
  TUpdatedIDs updatedIDs_;
  TMessageRows messages_;
};

}  // namespace zr::payments
