// A recording double of the service object's account and payment operations: every call is
// noted as "Operation(arg|arg...)" and answered with the record the test set for that operation.
#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

#include "script/services/AccountServices.h"

namespace zr::builtins::test {

// Stands in for the account and payment layer, so that a test can set what an operation gives back
// and check afterwards how it was used. The overrides turn their arguments into text and hand them
// to Note, which logs the call and then throws or looks up a preset record. They differ in how
// much of that record they pass on: all of it, one field, three fields copied into the caller's
// Result, or nothing. A test calls Answer and Raise before the operation runs and reads Calls
// afterwards. One mutex guards the log and both tables.
class RecordingAccountServices : public IAccountServices {
 public:
  TAllResultTypeExtended ZR_ACTIVITIES_POST_PUBLISH_USSD(
      qint64 AccountID, qint64 UserID, qint64 AppID, const QString& ItemText,
      const QString& ItemUssdLink, qint64 GroupID, qint64 ItemAccountID,
      const QString& ItemUssdHeader, int Visibility, const QString& ItemWebLink,
      const QString& ItemWebLinkTitle, const QString& ItemWebLinkImage, int QRCodeID) override {
    return Note("ZR_ACTIVITIES_POST_PUBLISH_USSD",
                {N(AccountID), N(UserID), N(AppID), ItemText, ItemUssdLink, N(GroupID),
                 N(ItemAccountID), ItemUssdHeader, N(Visibility), ItemWebLink, ItemWebLinkTitle,
                 ItemWebLinkImage, N(QRCodeID)});
  }
  TAllResultTypeExtended ACCOUNT_REGISTRATION_USSD(const QString& CountryPhoneCode,
                                                   const QString& UssdPhoneNumber,
                                                   int VirtualAccountID, int ThisUserID,
                                                   bool CheckOnly, bool RootUserOnly) override {
    // Flags are written as words and numbers in decimal, so the arguments 237, 650, 0, 5, true,
    // false are logged as "ACCOUNT_REGISTRATION_USSD(237|650|0|5|true|false)".
    return Note("ACCOUNT_REGISTRATION_USSD",
                {CountryPhoneCode, UssdPhoneNumber, N(VirtualAccountID), N(ThisUserID),
                 B(CheckOnly), B(RootUserOnly)});
  }
  TAllResultTypeExtended GetFinancialOperatorLastTransactionID(qint64 OperatorID) override {
    return Note("GetFinancialOperatorLastTransactionID", {N(OperatorID)});
  }
  TAllResultTypeExtended GetUpdatedIDs(const QString& TableName, const QString& NEngs,
                                       const QString& UpdateField, const QString& Values,
                                       const QString& Seperator) override {
    return Note("GetUpdatedIDs", {TableName, NEngs, UpdateField, Values, Seperator});
  }
  TAllResultTypeExtended CheckPaymentStatus(qint64 AccountID, qint64 ZRPaymentID) override {
    return Note("CheckPaymentStatus", {N(AccountID), N(ZRPaymentID)});
  }
  TAllResultTypeExtended MTNSubscribeProduct(const QString& a, const QString& b, const QString& c,
                                             const QString& d, const QString& e, const QString& f,
                                             const QString& g, const QString& h) override {
    // The log tells these eight texts apart by position only. An empty one keeps its place, so
    // eight empty texts leave seven bars between the brackets.
    return Note("MTNSubscribeProduct", {a, b, c, d, e, f, g, h});
  }
  TAllResultTypeExtended MTNUnSubscribeProduct(const QString& a, const QString& b, const QString& c,
                                               const QString& d, const QString& e, const QString& f,
                                               const QString& g, const QString& h) override {
    return Note("MTNUnSubscribeProduct", {a, b, c, d, e, f, g, h});
  }
  TAllResultTypeExtended ApiSwitchRequest(const QString& Request, const QString& UriZRSwith,
                                          const QString& UriDistantAPI,
                                          const QString& SwitchLocation) override {
    return Note("ApiSwitchRequest", {Request, UriZRSwith, UriDistantAPI, SwitchLocation});
  }
  void GetUsersFromPhoneNumber(const QString& PhoneNumber, int UserType,
                               const QString& CountryPhoneCode,
                               TAllResultTypeExtended& Result) override {
    // Note runs before Into, so when the operation is set to raise, Result keeps what the caller
    // had in it.
    Into(Note("GetUsersFromPhoneNumber", {PhoneNumber, N(UserType), CountryPhoneCode}), Result);
  }
  void GetUserBalance(qint64 AccountID, const QString& Currency, int TransactionType,
                      TAllResultTypeExtended& Result) override {
    Into(Note("GetUserBalance", {N(AccountID), Currency, N(TransactionType)}), Result);
  }
  void ACCOUNT_TRANSFER_FINAL_USSD(const TTransfer& t, TAllResultTypeExtended& Result) override {
    // A test can check only the fields listed here, in this order; SkipPIN, for example, is the
    // eighth argument of the logged call.
    Into(Note("ACCOUNT_TRANSFER_FINAL_USSD",
              {N(t.AccountID), N(t.UserID), N(t.AccountIDTo), t.FinancialCode,
               QString::number(t.Amount), N(t.TransactionType), t.Currency, B(t.SkipPIN),
               N(t.CreditTypeOutput)}),
         Result);
  }
  void CollectCredit(const TCollection& c, TAllResultTypeExtended& Result) override {
    Into(Note("CollectCredit",
              {N(c.FromAccountID), N(c.FromUserID), N(c.ToAccountID), QString::number(c.ToAmount),
               c.ToCurrency, N(c.TransactionType), B(c.CanCollectFromPrincipal),
               B(c.TakeZRRevenueShare), B(c.CanCollectFromCard), N(c.CreditTypeOutput)}),
         Result);
  }
  TAllResultTypeExtended ACCOUNT_REGISTRATION(QStringList& DataArray, qint64 PageAccountOwnerID,
                                              int AccountType) override {
    // The list is joined with semicolons so that it stays one argument: the items a and b with
    // owner 9 and type 2 give "ACCOUNT_REGISTRATION(a;b|9|2)". DataArray itself is left unchanged,
    // although it is passed by a reference that could be written to.
    return Note("ACCOUNT_REGISTRATION",
                {DataArray.join(u';'), N(PageAccountOwnerID), N(AccountType)});
  }

  bool UpdateUserBalance(qint64 AccountID, const QString& Currency, int TransactionType) override {
    return Note("UpdateUserBalance", {N(AccountID), Currency, N(TransactionType)}).ResultBoolean;
  }
  TAllResultTypeExtended GetCurrencyRate(const QString& Base, const QString& Equiv) override {
    return Note("GetCurrencyRate", {Base, Equiv});
  }
  TAllResultTypeExtended GetCurrencyRateAmount(const QString& Base, const QString& Equiv,
                                               double Amount) override {
    // QString::number keeps six significant digits by default, so 1500.5 is logged as 1500.5 but
    // 1234567 as 1.23457e+06. Expected texts must use that form.
    return Note("GetCurrencyRateAmount", {Base, Equiv, QString::number(Amount)});
  }
  TAllResultTypeExtended ZRLockTransactionIntegrityID(const QString& AccountID,
                                                      const QString& IntegrityID) override {
    return Note("ZRLockTransactionIntegrityID", {AccountID, IntegrityID});
  }
  QString ZRTransactionIntegrityID(const QString& NEng, const QString& AccountID,
                                   const QString& From, const QString& To, const QString& Entry,
                                   const QString& Exit, const QString& Currency,
                                   const QString& Type, const QString& IDDateTime,
                                   const QString& Options) override {
    // Repeated calls give the same text whatever their arguments, since answers are kept by
    // operation name alone. A test that needs different IDs must call Answer again between the
    // calls.
    return Note("ZRTransactionIntegrityID",
                {NEng, AccountID, From, To, Entry, Exit, Currency, Type, IDDateTime, Options})
        .ResultString;
  }
  TAllResultTypeExtended DuplicateTableLine(const QString& TableName,
                                            const QString& LineID) override {
    return Note("DuplicateTableLine", {TableName, LineID});
  }
  TAllResultTypeExtended GetDataBaseConnectionStr(const QStringList& Parameters) override {
    // Parameters serves directly as the argument list, so the number of logged parts follows its
    // length; an empty list gives "GetDataBaseConnectionStr()".
    return Note("GetDataBaseConnectionStr", Parameters);
  }
  bool WriteSMS(qint64 AccountID, const QString& Recipient, const QString& SMSBody,
                const QString& Sender, int MsgType, int SkeepBilling, int GateWay,
                int SupportAds) override {
    return Note("WriteSMS", {N(AccountID), Recipient, SMSBody, Sender, N(MsgType), N(SkeepBilling),
                             N(GateWay), N(SupportAds)})
        .ResultBoolean;
  }
  bool WriteZRSPaid(qint64 AccountID, const QString& Recipient, const QString& ZRSBody,
                    int SkeepBilling, const QString& ImageID, int ThirdPartyID,
                    int ThirdPartyIDType) override {
    return Note("WriteZRSPaid", {N(AccountID), Recipient, ZRSBody, N(SkeepBilling), ImageID,
                                 N(ThirdPartyID), N(ThirdPartyIDType)})
        .ResultBoolean;
  }
  bool WriteZRSPaidRoot(qint64 AccountID, const QString& Recipient, const QString& ZRSBody,
                        int SkeepBilling, const QString& ImageID, int ThirdPartyID,
                        int ThirdPartyIDType) override {
    // Takes the same arguments as WriteZRSPaid but goes under its own name, so the answers, raises
    // and log entries of the two stay separate.
    return Note("WriteZRSPaidRoot", {N(AccountID), Recipient, ZRSBody, N(SkeepBilling), ImageID,
                                     N(ThirdPartyID), N(ThirdPartyIDType)})
        .ResultBoolean;
  }
  bool WriteZRS(qint64 FromAccountID, qint64 ToAccountID, qint64 FromUserID, qint64 ToUserID,
                const QString& ZRSBody, const QString& ImagesIDs, const QString& ThirdPartyID,
                const QString& ThirdPartyIDType, qint64 GroupID, const QString& AdsID,
                int SystemMsg, const QString& AutoDestroyDateTime, int ItemSharedLinkID) override {
    return Note("WriteZRS", {N(FromAccountID), N(ToAccountID), N(FromUserID), N(ToUserID), ZRSBody,
                             ImagesIDs, ThirdPartyID, ThirdPartyIDType, N(GroupID), AdsID,
                             N(SystemMsg), AutoDestroyDateTime, N(ItemSharedLinkID)})
        .ResultBoolean;
  }
  void ZRInsertUserDirectMessage(qint64 AccountID, qint64 UserID, const QString& MessageBody,
                                 int MessageRelavance) override {
    // The returned record is dropped because the operation has no result. Setting an answer for it
    // changes nothing; only the log entry and a raise can be observed.
    Note("ZRInsertUserDirectMessage", {N(AccountID), N(UserID), MessageBody, N(MessageRelavance)});
  }

  TAllResultTypeExtended SettleTransferToken(qint64 TokenID) override {
    return Note("SettleTransferToken", {N(TokenID)});
  }
  TAllResultTypeExtended GetExternalPayLink(const TPayLink& r) override {
    // For3rdParty goes through N and so appears as a number, unlike the flags of CollectCredit,
    // which appear as true or false.
    return Note("GetExternalPayLink",
                {N(r.PayerAccountID), N(r.ReceiverAccountID), N(r.AppID), QString::number(r.Amount),
                 QString::number(r.AmountFee), QString::number(r.AmountRequested),
                 r.PayerOperatorIdentifier, r.ItemDesignation, r.ItemDescription, N(r.RequestType),
                 N(r.RequestTypeID), N(r.TransactionType), r.Currency, N(r.For3rdParty),
                 N(r.GateWay), r.APISucessLink, r.APIFailLink});
  }

  // The answer of an operation; an operation without one answers an empty record (a writer
  // then answers false).
  void Answer(const char* operation, const TAllResultTypeExtended& result) {
    QMutexLocker lock(&mutex_);
    // A second answer for the same operation replaces the first; answers do not queue up. The name
    // must match the text the override passes to Note exactly, including case, or the answer is
    // not found.
    answers_.insert(QString::fromLatin1(operation), result);
  }
  // Every later call of the operation raises Message.
  void Raise(const char* operation, const QString& message) {
    QMutexLocker lock(&mutex_);
    // A raise takes precedence over an answer, whichever was set first, and stays for the life of
    // the object. An empty message raises too, because Note checks for the key and not for the
    // text.
    raises_.insert(QString::fromLatin1(operation), message);
  }
  QStringList Calls() const {
    QMutexLocker lock(&mutex_);
    // The list is copied while the lock is held, so the caller can walk through it while other
    // threads go on adding calls.
    return calls_;
  }

 private:
  static QString N(qint64 v) { return QString::number(v); }
  static QString B(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
  // Copies these three fields and leaves anything else in the caller's record as it was. An answer
  // that sets other fields therefore reaches the caller only through operations that return the
  // whole record.
  static void Into(const TAllResultTypeExtended& from, TAllResultTypeExtended& to) {
    to.ResultBoolean = from.ResultBoolean;
    to.ResultString = from.ResultString;
    to.ResultDouble = from.ResultDouble;
  }
  // The common path of the overrides. The lock is held from the log entry to the lookup, so calls
  // from several threads are logged whole and one after another.
  TAllResultTypeExtended Note(const char* operation, const QStringList& args) {
    QMutexLocker lock(&mutex_);
    const QString name = QString::fromLatin1(operation);
    // Logged before the raise check, so that a call that throws still shows in Calls. Arguments
    // are not escaped: a text containing a bar looks like two arguments.
    calls_.append(name + u'(' + args.join(u'|') + u')');
    // The locker releases the mutex as the exception leaves, so later calls do not block.
    if (raises_.contains(name)) throw std::runtime_error(raises_.value(name).toStdString());
    // The record is copied and stays in the table, so one Answer serves any number of calls.
    return answers_.value(name);
  }

  // Mutable because Calls is const and still has to lock. It is not recursive, so a method holding
  // it must not call another one that locks.
  mutable QMutex mutex_;
  // Holds the calls in the order they took the lock, from construction on; nothing here clears it,
  // so a test with several steps sees the earlier ones too.
  QStringList calls_;
  QHash<QString, TAllResultTypeExtended> answers_;
  QHash<QString, QString> raises_;
};

}  // namespace zr::builtins::test
