// The account and payment operations of the run's service object that the social, messaging and
// money built-ins call. The payment services registered at start-up implement them; without
// them a stand-in raises, so each built-in answers its exception form.
#pragma once

#include <QString>
#include <QStringList>

#include "script/interpreter/BuiltinInterface.h"

namespace zr::interp {
class IServiceObject;
}

namespace zr::builtins {

using interp::TAllResultTypeExtended;

class IAccountServices {
 public:
  virtual ~IAccountServices() = default;

  // Publishes one activity for the account; ResultInteger and ResultString hold its identifier.
  virtual TAllResultTypeExtended ZR_ACTIVITIES_POST_PUBLISH_USSD(
      qint64 AccountID, qint64 UserID, qint64 AppID, const QString& ItemText,
      const QString& ItemUssdLink, qint64 GroupID, qint64 ItemAccountID,
      const QString& ItemUssdHeader, int Visibility, const QString& ItemWebLink,
      const QString& ItemWebLinkTitle, const QString& ItemWebLinkImage, int QRCodeID) = 0;

  // Finds or creates the account of a phone number: ResultInteger the account, ResultInteger1
  // the user, ResultString1 the language.
  virtual TAllResultTypeExtended ACCOUNT_REGISTRATION_USSD(const QString& CountryPhoneCode,
                                                           const QString& UssdPhoneNumber,
                                                           int VirtualAccountID, int ThisUserID,
                                                           bool CheckOnly, bool RootUserOnly) = 0;

  // The operator's next transaction identifier in ResultInteger (under the layer's lock).
  virtual TAllResultTypeExtended GetFinancialOperatorLastTransactionID(qint64 OperatorID) = 0;

  // The identifiers among NEngs whose UpdateField differs from the matching value. Accepts only
  // real table and column names (letters, digits and "_") and integer identifiers; anything else
  // answers its "Invalid ..." text and reaches no statement.
  virtual TAllResultTypeExtended GetUpdatedIDs(const QString& TableName, const QString& NEngs,
                                               const QString& UpdateField,
                                               const QString& UpdateFieldValues,
                                               const QString& UpdateFieldValuesSeperator) = 0;

  // The payment request's status text; AccountID 0 searches every account.
  virtual TAllResultTypeExtended CheckPaymentStatus(qint64 AccountID, qint64 ZRPaymentID) = 0;

  // Subscription management at the operator: result, description, request and reply texts in
  // ResultString to ResultString3; ResultBoolean set after an answer.
  virtual TAllResultTypeExtended MTNSubscribeProduct(
      const QString& spId, const QString& spPassword, const QString& msisdn,
      const QString& ProductID, const QString& isAutoExtend, const QString& operCode,
      const QString& channelID, const QString& isProduction) = 0;
  virtual TAllResultTypeExtended MTNUnSubscribeProduct(
      const QString& spId, const QString& spPassword, const QString& msisdn,
      const QString& ProductID, const QString& isAutoExtend, const QString& operCode,
      const QString& channelID, const QString& isProduction) = 0;

  // Posts the request through the platform's API switch; the reply in ResultString.
  virtual TAllResultTypeExtended ApiSwitchRequest(const QString& Request, const QString& UriZRSwith,
                                                  const QString& UriDistantAPI,
                                                  const QString& SwitchLocation) = 0;

  // The database road of a credit transfer. These write into the caller's record.
  // The root users of the phone number's accounts, comma-separated in ResultString; each
  // between double quotes, comma-separated, in ResultString1.
  virtual void GetUsersFromPhoneNumber(const QString& PhoneNumber, int UserType,
                                       const QString& CountryPhoneCode,
                                       TAllResultTypeExtended& Result) = 0;
  // The account's balance in ResultDouble.
  virtual void GetUserBalance(qint64 AccountID, const QString& Currency, int TransactionType,
                              TAllResultTypeExtended& Result) = 0;
  // The final step of a transfer; ResultBoolean true when it was made.
  struct TTransfer {
    qint64 AccountID = 0, UserID = 0, AccountIDTo = 0;
    QString FinancialCode;  // secret: never logged
    double Amount = 0;
    int TransactionType = 0, SponsorType = 0;
    QString Currency, TransactionReference;
    bool SkipPIN = false;
    qint64 SocialGroupID = 0;
    QString ItemDesignation, ItemDescription;
    int QrID = 0, FinancialOperatorMemberID = 0, CreditTypeOutput = -1;
    QString SystemReference, Options;
  };
  virtual void ACCOUNT_TRANSFER_FINAL_USSD(const TTransfer& Transfer,
                                           TAllResultTypeExtended& Result) = 0;
  // Charges the payer and credits the receiver, with principal and card fall-backs and the
  // platform's share; the outcome in the caller's record.
  struct TCollection {
    qint64 FromAccountID = 0, FromUserID = 0, ToAccountID = 0;
    double ToAmount = 0;
    QString ToCurrency;
    int TransactionType = 0;
    bool CanCollectFromPrincipal = false;
    int Category = 0;
    QString NotificationMessage;
    bool DenySubCredit = false, SkipBalanceCheck = false;
    qint64 AppID = 0;
    bool TakeZRRevenueShare = false, CanCollectFromCard = false;
    QString TransactionReference, ItemDesignation, ItemDescription;
    int QrID = 0, FinancialOperatorMemberID = 0, CreditTypeOutput = -1;
    QString SystemReference;
  };
  virtual void CollectCredit(const TCollection& Collection, TAllResultTypeExtended& Result) = 0;

  // Registers an account and its root user from a full data array: ResultString "OK" or "NO",
  // ResultString1 the welcome or the refusal. Position 15 (the phone) comes back cleaned.
  virtual TAllResultTypeExtended ACCOUNT_REGISTRATION(QStringList& DataArray,
                                                      qint64 PageAccountOwnerID,
                                                      int AccountType) = 0;

  // Balances are kept by the ledger's posting: always false, nothing run.
  virtual bool UpdateUserBalance(qint64 AccountID, const QString& Currency,
                                 int TransactionType) = 0;
  // EquivCurrency units for one BaseCurrency unit in ResultDouble; ResultBoolean when found.
  virtual TAllResultTypeExtended GetCurrencyRate(const QString& BaseCurrency,
                                                 const QString& EquivCurrency) = 0;
  // Amount converted in ResultDouble, the rate in ResultDouble1.
  virtual TAllResultTypeExtended GetCurrencyRateAmount(const QString& BaseCurrency,
                                                       const QString& EquivCurrency,
                                                       double Amount) = 0;
  // Seals the account's ledger row holding IntegrityID with a hash over its own NEng:
  // ResultInteger the row (0 none), ResultString the new hash. Database errors are raised.
  virtual TAllResultTypeExtended ZRLockTransactionIntegrityID(const QString& AccountID,
                                                              const QString& IntegrityID) = 0;

  // The integrity identifier of a ledger row's ten texts; database errors are raised.
  virtual QString ZRTransactionIntegrityID(const QString& NEng, const QString& AccountID,
                                           const QString& TransferAccountIDFrom,
                                           const QString& TransferAccountIDTo,
                                           const QString& EntryAmount, const QString& ExitAmount,
                                           const QString& Currency, const QString& TransactionType,
                                           const QString& IDDateTime, const QString& Options) = 0;
  // Copies one row of one of the connection's tables under a new NEng: ResultBoolean and the
  // new id in ResultInteger, or a refusal in ResultString. The ledger and balance tables are
  // refused as unknown.
  virtual TAllResultTypeExtended DuplicateTableLine(const QString& TableName,
                                                    const QString& LineID) = 0;
  // Registers, when absent, the connection definition of the parameter lines and answers its
  // name in ResultString with ResultBoolean set. The name holds the lines: never logged.
  virtual TAllResultTypeExtended GetDataBaseConnectionStr(const QStringList& Parameters) = 0;

  // Message rows; true when the row was written.
  virtual bool WriteSMS(qint64 AccountID, const QString& Recipient, const QString& SMSBody,
                        const QString& Sender, int MsgType, int SkeepBilling, int GateWay,
                        int SupportAds) = 0;
  virtual bool WriteZRSPaid(qint64 AccountID, const QString& Recipient, const QString& ZRSBody,
                            int SkeepBilling, const QString& ImageID, int ThirdPartyID,
                            int ThirdPartyIDType) = 0;
  // WriteZRSPaid with the recipient also as the row's login.
  virtual bool WriteZRSPaidRoot(qint64 AccountID, const QString& Recipient, const QString& ZRSBody,
                                int SkeepBilling, const QString& ImageID, int ThirdPartyID,
                                int ThirdPartyIDType) = 0;
  virtual bool WriteZRS(qint64 FromAccountID, qint64 ToAccountID, qint64 FromUserID,
                        qint64 ToUserID, const QString& ZRSBody, const QString& ImagesIDs,
                        const QString& ThirdPartyID, const QString& ThirdPartyIDType,
                        qint64 GroupID, const QString& AdsID, int SystemMsg,
                        const QString& AutoDestroyDateTime, int ItemSharedLinkID) = 0;
  // The direct message and, for a relevance of 1 or more, its notification; never raises.
  virtual void ZRInsertUserDirectMessage(qint64 AccountID, qint64 UserID,
                                         const QString& MessageBody, int MessageRelavance) = 0;

  // The settlement script's answer for the token: ResultBoolean, its message in ResultString.
  virtual TAllResultTypeExtended SettleTransferToken(qint64 TokenID) = 0;
  // A pending external payment request handed to the gateway GateWay (an operator code).
  struct TPayLink {
    qint64 PayerAccountID = 0, ReceiverAccountID = 0, AppID = 0;
    double Amount = 0, AmountFee = 0, AmountRequested = 0;
    QString PayerOperatorIdentifier, ItemDesignation, ItemDescription;
    int RequestType = 0;
    qint64 RequestTypeID = 0;
    int TransactionType = 0;
    QString Currency;
    int For3rdParty = 0, GateWay = 0;
    QString APISucessLink, APIFailLink;
  };
  // ResultBoolean when the gateway took it; ResultInteger the request row, ResultString1 the
  // payment page; otherwise the reason in ResultString.
  virtual TAllResultTypeExtended GetExternalPayLink(const TPayLink& Request) = 0;
};

// What holds a service object's account services, made on first use; null when none are
// registered for the process.
class IAccountServicesSource {
 public:
  virtual ~IAccountServicesSource() = default;
  virtual IAccountServices* AccountServices() = 0;
};

// Every operation raises "<operation> is not available on this client". The payment services
// keep this answer for the operations they do not offer yet.
class TAccountServicesStandIn : public IAccountServices {
 public:
  TAllResultTypeExtended ZR_ACTIVITIES_POST_PUBLISH_USSD(qint64, qint64, qint64, const QString&,
                                                         const QString&, qint64, qint64,
                                                         const QString&, int, const QString&,
                                                         const QString&, const QString&,
                                                         int) override;
  TAllResultTypeExtended ACCOUNT_REGISTRATION_USSD(const QString&, const QString&, int, int, bool,
                                                   bool) override;
  TAllResultTypeExtended GetFinancialOperatorLastTransactionID(qint64) override;
  TAllResultTypeExtended GetUpdatedIDs(const QString&, const QString&, const QString&,
                                       const QString&, const QString&) override;
  TAllResultTypeExtended CheckPaymentStatus(qint64, qint64) override;
  TAllResultTypeExtended MTNSubscribeProduct(const QString&, const QString&, const QString&,
                                             const QString&, const QString&, const QString&,
                                             const QString&, const QString&) override;
  TAllResultTypeExtended MTNUnSubscribeProduct(const QString&, const QString&, const QString&,
                                               const QString&, const QString&, const QString&,
                                               const QString&, const QString&) override;
  TAllResultTypeExtended ApiSwitchRequest(const QString&, const QString&, const QString&,
                                          const QString&) override;
  void GetUsersFromPhoneNumber(const QString&, int, const QString&,
                               TAllResultTypeExtended&) override;
  void GetUserBalance(qint64, const QString&, int, TAllResultTypeExtended&) override;
  void ACCOUNT_TRANSFER_FINAL_USSD(const TTransfer&, TAllResultTypeExtended&) override;
  void CollectCredit(const TCollection&, TAllResultTypeExtended&) override;
  TAllResultTypeExtended ACCOUNT_REGISTRATION(QStringList&, qint64, int) override;
  bool UpdateUserBalance(qint64, const QString&, int) override;
  TAllResultTypeExtended GetCurrencyRate(const QString&, const QString&) override;
  TAllResultTypeExtended GetCurrencyRateAmount(const QString&, const QString&, double) override;
  TAllResultTypeExtended ZRLockTransactionIntegrityID(const QString&, const QString&) override;
  QString ZRTransactionIntegrityID(const QString&, const QString&, const QString&, const QString&,
                                   const QString&, const QString&, const QString&, const QString&,
                                   const QString&, const QString&) override;
  TAllResultTypeExtended DuplicateTableLine(const QString&, const QString&) override;
  TAllResultTypeExtended GetDataBaseConnectionStr(const QStringList&) override;
  bool WriteSMS(qint64, const QString&, const QString&, const QString&, int, int, int,
                int) override;
  bool WriteZRSPaid(qint64, const QString&, const QString&, int, const QString&, int, int) override;
  bool WriteZRSPaidRoot(qint64, const QString&, const QString&, int, const QString&, int,
                        int) override;
  bool WriteZRS(qint64, qint64, qint64, qint64, const QString&, const QString&, const QString&,
                const QString&, qint64, const QString&, int, const QString&, int) override;
  void ZRInsertUserDirectMessage(qint64, qint64, const QString&, int) override;
  TAllResultTypeExtended SettleTransferToken(qint64) override;
  TAllResultTypeExtended GetExternalPayLink(const TPayLink&) override;
};

// The object's account services (its own, then those of its source), or the stand-in when it
// has none. Raises EZRException when there is no object.
IAccountServices& AccountServicesOf(interp::IServiceObject* Object);

}  // namespace zr::builtins
