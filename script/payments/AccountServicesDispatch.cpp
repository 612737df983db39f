// The facade's operations, each handed to its concern.
#include "script/payments/AccountServicesDispatch.h"

#include "script/payments/AccountRegistration.h"
#include "script/payments/AccountTransfer.h"
#include "script/payments/ActivityPosts.h"
#include "script/payments/CreditCollection.h"
#include "script/payments/RowCopies.h"
#include "script/payments/UssdRegistration.h"
#include "script/payments/gateways/OperatorSubscriptions.h"
#include "script/payments/gateways/PaymentStatus.h"
#include "script/payments/gateways/TokenSettlement.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "script/services/ConnectionDefinitions.h"

namespace zr::payments {

// Offers the payment operations through one object and passes each call to the class or function
// that does the work. The ledger, rates, operator numbers, updated ids and messages are members
// built once here; the other helpers are temporaries made for a single call, so they carry nothing
// over to the next. All of them work on the same server object, which must outlive this one.
// Results come back unchanged, either as the return value or through the caller's Result.
// Exceptions pass through to the caller, except in GetDataBaseConnectionStr.
TAccountServices::TAccountServices(runtime::TServerObjectLight& Object)
    : object_(Object),
      ledger_(Object),
      rates_(Object),
      operatorNumbers_(Object),
      updatedIDs_(Object),
      messages_(Object) {}

// Result goes on as it came: it is not cleared before the call, so a caller who reuses one should
// know that older values may still be in it.
void TAccountServices::GetUsersFromPhoneNumber(const QString& PhoneNumber, int UserType,
                                               const QString& CountryPhoneCode,
                                               TAllResultTypeExtended& Result) {
  object_.GetUsersFromPhoneNumber(PhoneNumber, UserType, CountryPhoneCode, Result);
}

TAllResultTypeExtended TAccountServices::ZR_ACTIVITIES_POST_PUBLISH_USSD(
    qint64 AccountID, qint64 UserID, qint64 AppID, const QString& ItemText,
    const QString& ItemUssdLink, qint64 GroupID, qint64 ItemAccountID,
    const QString& ItemUssdHeader, int Visibility, const QString& ItemWebLink,
    const QString& ItemWebLinkTitle, const QString& ItemWebLinkImage, int QRCodeID) {
  // The braces fill the request by position. Neighbours such as AccountID, UserID and AppID share
  // a type, so a swapped pair would still compile.
  return TActivityPosts(object_).Publish({AccountID, UserID, AppID, ItemText, ItemUssdLink, GroupID,
                                          ItemAccountID, ItemUssdHeader, Visibility, ItemWebLink,
                                          ItemWebLinkTitle, ItemWebLinkImage, QRCodeID});
}

QString TAccountServices::ZRTransactionIntegrityID(
    const QString& NEng, const QString& AccountID, const QString& TransferAccountIDFrom,
    const QString& TransferAccountIDTo, const QString& EntryAmount, const QString& ExitAmount,
    const QString& Currency, const QString& TransactionType, const QString& IDDateTime,
    const QString& Options) {
  // Ten strings in a fixed order; the compiler cannot notice two that change places.
  return object_.ZRTransactionIntegrityID(NEng, AccountID, TransferAccountIDFrom,
                                          TransferAccountIDTo, EntryAmount, ExitAmount, Currency,
                                          TransactionType, IDDateTime, Options);
}

TAllResultTypeExtended TAccountServices::DuplicateTableLine(const QString& TableName,
                                                            const QString& LineID) {
  // The line's id is text here and goes on unconverted, so a value that is no number is not
  // stopped at this point.
  return TRowCopies(object_).DuplicateTableLine(TableName, LineID);
}

// The process's one registry of definitions, shared with the script connections.
TAllResultTypeExtended TAccountServices::GetDataBaseConnectionStr(const QStringList& Parameters) {
  try {
    // The qualifier is needed: the bare name would find this method, which takes the same
    // argument, and call itself without end.
    return builtins::GetDataBaseConnectionStr(Parameters);
  } catch (const std::exception& e) {
    // A failure becomes an ordinary string result. The message stands in both ResultString and
    // Errors, so a script that reads only the result text sees it too.
    TAllResultTypeExtended r;
    r.TypeResult = QStringLiteral("STRING");
    r.ResultString = r.Errors = QString::fromUtf8(e.what());
    return r;
  }
}

void TAccountServices::GetUserBalance(qint64 AccountID, const QString& Currency,
                                      int TransactionType, TAllResultTypeExtended& Result) {
  // Uses the same ledger_ member as UpdateUserBalance and ZRLockTransactionIntegrityID, so
  // whatever it keeps is shared by the three.
  ledger_.GetUserBalance(AccountID, Currency, TransactionType, Result);
}

void TAccountServices::ACCOUNT_TRANSFER_FINAL_USSD(const TTransfer& Transfer,
                                                   TAllResultTypeExtended& Result) {
  // The helper lives until the end of this statement, so Run must have finished with it when it
  // returns. The outcome is in Result alone.
  TAccountTransfer(object_).Run(Transfer, Result);
}

void TAccountServices::CollectCredit(const TCollection& Collection,
                                     TAllResultTypeExtended& Result) {
  // Same pattern as the transfer: a helper for one call and the outcome in the caller's Result.
  TCreditCollection(object_).Run(Collection, Result);
}

TAllResultTypeExtended TAccountServices::ACCOUNT_REGISTRATION(QStringList& DataArray,
                                                              qint64 PageAccountOwnerID,
                                                              int AccountType) {
  // A new object for each call is required, since the ids that its undo step reads start at 0 only
  // on construction. DataArray is passed by reference and comes back with the cleaned phone
  // number.
  return TAccountRegistration(object_).Run(DataArray, PageAccountOwnerID, AccountType);
}

TAllResultTypeExtended TAccountServices::ACCOUNT_REGISTRATION_USSD(const QString& CountryPhoneCode,
                                                                   const QString& UssdPhoneNumber,
                                                                   int VirtualAccountID,
                                                                   int ThisUserID, bool CheckOnly,
                                                                   bool RootUserOnly) {
  // CheckOnly and RootUserOnly are neighbours of the same type at the end of the list, as are the
  // two int ids before them; keep their order in step with the request's fields.
  return TUssdRegistration(object_).Run(
      {CountryPhoneCode, UssdPhoneNumber, VirtualAccountID, ThisUserID, CheckOnly, RootUserOnly});
}

bool TAccountServices::UpdateUserBalance(qint64 AccountID, const QString& Currency,
                                         int TransactionType) {
  // Returns the ledger's bool as it is, so a false has to be handled by the caller.
  return ledger_.UpdateUserBalance(AccountID, Currency, TransactionType);
}

TAllResultTypeExtended TAccountServices::GetCurrencyRate(const QString& BaseCurrency,
                                                         const QString& EquivCurrency) {
  // Base comes first and equivalent second. Both are plain strings, so a reversed pair would
  // compile and ask for the opposite rate.
  return rates_.GetCurrencyRate(BaseCurrency, EquivCurrency);
}

TAllResultTypeExtended TAccountServices::GetCurrencyRateAmount(const QString& BaseCurrency,
                                                               const QString& EquivCurrency,
                                                               double Amount) {
  // Amount is a double and is handed on without rounding or a range check.
  return rates_.GetCurrencyRateAmount(BaseCurrency, EquivCurrency, Amount);
}

TAllResultTypeExtended TAccountServices::GetFinancialOperatorLastTransactionID(qint64 OperatorID) {
  // Goes through the operatorNumbers_ member, so one instance serves all operators asked for
  // through this facade.
  return operatorNumbers_.GetFinancialOperatorLastTransactionID(OperatorID);
}

TAllResultTypeExtended TAccountServices::ZRLockTransactionIntegrityID(const QString& AccountID,
                                                                      const QString& IntegrityID) {
  // Both ids are strings here, while the balance methods take the account as a number.
  return ledger_.ZRLockTransactionIntegrityID(AccountID, IntegrityID);
}

TAllResultTypeExtended TAccountServices::GetUpdatedIDs(const QString& TableName,
                                                       const QString& NEngs,
                                                       const QString& UpdateField,
                                                       const QString& UpdateFieldValues,
                                                       const QString& UpdateFieldValuesSeperator) {
  // The separator is the last of five strings and is passed as given; an empty one is not replaced
  // by a default.
  return updatedIDs_.GetUpdatedIDs(
      {TableName, NEngs, UpdateField, UpdateFieldValues, UpdateFieldValuesSeperator});
}

bool TAccountServices::WriteSMS(qint64 AccountID, const QString& Recipient, const QString& SMSBody,
                                const QString& Sender, int MsgType, int SkeepBilling, int GateWay,
                                int SupportAds) {
  // SkeepBilling, GateWay and SupportAds are all int, so only their order tells them apart.
  return messages_.WriteSMS(AccountID, Recipient, SMSBody, Sender, MsgType, SkeepBilling, GateWay,
                            SupportAds);
}

bool TAccountServices::WriteZRSPaid(qint64 AccountID, const QString& Recipient,
                                    const QString& ZRSBody, int SkeepBilling,
                                    const QString& ImageID, int ThirdPartyID,
                                    int ThirdPartyIDType) {
  // Seven arguments, without the final flag that WriteZRSPaidRoot adds.
  return messages_.WriteZRSPaid(AccountID, Recipient, ZRSBody, SkeepBilling, ImageID, ThirdPartyID,
                                ThirdPartyIDType);
}

bool TAccountServices::WriteZRSPaidRoot(qint64 AccountID, const QString& Recipient,
                                        const QString& ZRSBody, int SkeepBilling,
                                        const QString& ImageID, int ThirdPartyID,
                                        int ThirdPartyIDType) {
  // The same call as in WriteZRSPaid, except for the closing true. A change to the shared
  // parameters has to be made in both methods.
  return messages_.WriteZRSPaid(AccountID, Recipient, ZRSBody, SkeepBilling, ImageID, ThirdPartyID,
                                ThirdPartyIDType, true);
}

bool TAccountServices::WriteZRS(qint64 FromAccountID, qint64 ToAccountID, qint64 FromUserID,
                                qint64 ToUserID, const QString& ZRSBody, const QString& ImagesIDs,
                                const QString& ThirdPartyID, const QString& ThirdPartyIDType,
                                qint64 GroupID, const QString& AdsID, int SystemMsg,
                                const QString& AutoDestroyDateTime, int ItemSharedLinkID) {
  // ThirdPartyID and its type are strings here but int in the two paid variants, so values cannot
  // be moved between the calls without converting them.
  return messages_.WriteZRS(FromAccountID, ToAccountID, FromUserID, ToUserID, ZRSBody, ImagesIDs,
                            ThirdPartyID, ThirdPartyIDType, GroupID, AdsID, SystemMsg,
                            AutoDestroyDateTime, ItemSharedLinkID);
}

void TAccountServices::ZRInsertUserDirectMessage(qint64 AccountID, qint64 UserID,
                                                 const QString& MessageBody, int MessageRelavance) {
  // Returns nothing, so unlike with the bool writers above the caller cannot tell from a result
  // whether the message was stored.
  messages_.ZRInsertUserDirectMessage(AccountID, UserID, MessageBody, MessageRelavance);
}

TAllResultTypeExtended TAccountServices::GetExternalPayLink(const TPayLinkRequest& Request) {
  // Built for this one request; nothing is remembered here between two links.
  return TExternalPayLink(object_).GetExternalPayLink(Request);
}

TAllResultTypeExtended TAccountServices::CheckPaymentStatus(qint64 AccountID, qint64 ZRPaymentID) {
  // The three status methods share TPaymentStatus and differ in the method they call, each on an
  // object of its own.
  return TPaymentStatus(object_).CheckPaymentStatus(AccountID, ZRPaymentID);
}

TAllResultTypeExtended TAccountServices::CheckMTNPaymentStatus(qint64 AccountID,
                                                               qint64 ZRPaymentID) {
  return TPaymentStatus(object_).CheckMTNPaymentStatus(AccountID, ZRPaymentID);
}

TAllResultTypeExtended TAccountServices::OrangeMoneyPaymentStatus(qint64 ZRPaymentID) {
  // Takes the payment id alone, so no account is passed along to compare it with.
  return TPaymentStatus(object_).OrangeMoneyPaymentStatus(ZRPaymentID);
}

TAllResultTypeExtended TAccountServices::SettleTransferToken(qint64 TokenID) {
  // The namespace is spelled out because the bare name would find this method, which hides the
  // free function and takes one argument instead of two.
  return payments::SettleTransferToken(object_, TokenID);
}

TAllResultTypeExtended TAccountServices::MTNSubscribeProduct(
    const QString& spId, const QString& spPassword, const QString& msisdn, const QString& ProductID,
    const QString& isAutoExtend, const QString& operCode, const QString& channelID,
    const QString& isProduction) {
  // The closing false selects subscribing; MTNUnSubscribeProduct sends the same eight fields with
  // true. All eight are strings set by position, isAutoExtend and isProduction included, so both
  // lists must follow the order of the request's fields.
  return TOperatorSubscriptions(object_).Subscribe(
      {spId, spPassword, msisdn, ProductID, isAutoExtend, operCode, channelID, isProduction},
      false);
}

TAllResultTypeExtended TAccountServices::MTNUnSubscribeProduct(
    const QString& spId, const QString& spPassword, const QString& msisdn, const QString& ProductID,
    const QString& isAutoExtend, const QString& operCode, const QString& channelID,
    const QString& isProduction) {
  // Only the closing true sets this apart from subscribing.
  return TOperatorSubscriptions(object_).Subscribe(
      {spId, spPassword, msisdn, ProductID, isAutoExtend, operCode, channelID, isProduction}, true);
}

TAllResultTypeExtended TAccountServices::ApiSwitchRequest(const QString& Request,
                                                          const QString& UriZRSwith,
                                                          const QString& UriDistantAPI,
                                                          const QString& SwitchLocation) {
  // UriZRSwith comes before UriDistantAPI; as both are strings, an exchange would send the request
  // on with the two addresses reversed.
  return TOperatorSubscriptions(object_).ApiSwitchRequest(Request, UriZRSwith, UriDistantAPI,
                                                          SwitchLocation);
}

}  // namespace zr::payments
