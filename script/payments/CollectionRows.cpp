// The collection's rows: the card payment request, the four ledger rows and their seals, the
// revenue-share record, then the notices and the after hooks.
#include "script/interpreter/Errors.h"
#include "script/payments/CreditCollection.h"
#include "script/payments/Ledger.h"
#include "script/payments/MessageRows.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "script/runtime/service/iTable.h"

namespace zr::payments {
namespace {

// TCreditCollection::Posted passes the first two kinds as the plain numbers 0 and 1, so kDebit and
// kCredit must keep these positions.
enum TRowKind { kDebit, kCredit, kShareExit, kShareEntry };

// A percentage of the collected amount, used when the revenue-share table has no matching row.
constexpr double kDefaultShareRate = 30;

QString N(qint64 value) {
  return QString::number(value);
}

// The inserter bound to Table, and a setter that writes an empty text as one, never as NULL.
struct TRow {
  runtime::TiTable& Table;
  void operator()(const char* Name, const QString& Value) const {
    Table.SetFieldValue(QString::fromLatin1(Name), Value.isNull() ? QStringLiteral("") : Value);
  }
};

// The rows built here all go through the one iTableSMDR inserter, so a row is filled and posted
// before the next Begin.
TRow Begin(runtime::TServerObjectLight& Object, const QString& Table) {
  if (!Object.iTableAppend(Object.iTableSMDR.get(), Table, QString()))
    throw interp::EZRException(QStringLiteral("No row inserter"));
  return {*Object.iTableSMDR};
}

void Stamps(runtime::TServerObjectLight& Object, const TRow& Set) {
  runtime::TServerObjectProtocol& protocol = Object.ProtocolObject;
  // One reading of the clock gives both DateTime and IDDate, so the date key always belongs to the
  // stored time.
  const QString now = protocol.GetDateTime();
  Set("DateTime", now);
  Set("IDDate", N(protocol.GetIDDate(now.section(u' ', 0, 0))));
  Set("IDDateTime", N(protocol.GetIDDateTime()));
}

}  // namespace

// Posted calls this for credit type 5 only, inside the transaction and before the ledger rows,
// because those rows carry requestID_.
void TCreditCollection::PaymentRequest() {
  const TCollection& c = *collection_;
  const QString card = QStringLiteral("Card Payment");
  // The defaults go into the members, not just into this row, so the ledger rows posted afterwards
  // show the same designation and description.
  if (itemDesignation_.isEmpty()) itemDesignation_ = card;
  if (itemDescription_.isEmpty()) itemDescription_ = card;
  const TRow set = Begin(object_, QStringLiteral("zrpaymentsrequests"));
  const qint64 head = object_.Host().ZRHO();
  set("ReceiverAccountID", N(c.ToAccountID));
  set("PayerAccountID", N(c.FromAccountID));
  set("ReceiverUserID", QStringLiteral("0"));
  set("OperatorName", QStringLiteral("ZRHO"));
  set("OperatorID", N(head));
  set("PayerOperatorIdentifier", N(c.FromAccountID));
  set("ReceiverOperatorIdentifier", N(c.ToAccountID));
  set("RequestType", QStringLiteral("7"));
  set("RequestTypeID", N(c.ToAccountID));
  set("RequestTypeReference", QString());
  set("Amount", object_.ProtocolObject.GetFloatNormalized(c.ToAmount));
  set("Currency", debitCurrency_);
  set("ResultMessage", QStringLiteral("Collected..."));
  set("Information", QStringLiteral("Collected..."));
  set("Status", QStringLiteral("1"));
  set("For3rdParty", QStringLiteral("0"));
  set("Informations", movement_.Reference);
  set("ItemDesignation", itemDesignation_);
  set("ItemDescription", itemDescription_);
  Stamps(object_, set);
  set.Table.Post(false, false, false, 2);
  // The row just written, by the connection's own insert id.
  query_->Open({QStringLiteral("SELECT LAST_INSERT_ID() AS NEng")});
  // requestID_ starts at 0 and is set only here, so ledger rows without a card payment request
  // carry 0.
  requestID_ = query_->Rows().FieldByNameInt64(QStringLiteral("NEng"));
}

// Kind decides whose row it is and which two parties it names. With payer 10, receiver 20 and head
// 1, kDebit lies on 10 and kCredit on 20, both naming 10 to 20; kShareExit lies on 20 and
// kShareEntry on 1, both naming 20 to 1.
qint64 TCreditCollection::PostRow(int Kind, double Amount) {
  const TCollection& c = *collection_;
  const qint64 head = object_.Host().ZRHO();
  const bool payerSide = Kind == kDebit || Kind == kCredit;
  // An entry adds to the row's account and an exit takes from it; this flag picks the amount
  // column, the CashInOut value and the credit type.
  const bool entry = Kind == kCredit || Kind == kShareEntry;
  const qint64 account = Kind == kDebit        ? c.FromAccountID
                         : Kind == kShareEntry ? head
                                               : c.ToAccountID;
  const QString headName = QStringLiteral("ZRHO");
  const TRow set = Begin(object_, QStringLiteral("ZRAccountTransactions"));
  set("AccountID", N(account));
  set("AccountName", Kind == kDebit        ? movement_.FromAccountName
                     : Kind == kShareEntry ? headName
                                           : movement_.ToAccountName);
  set("AppID", N(c.AppID));
  set("UserLogin", entry ? QStringLiteral("Root") : QString());
  set("UserLoginID", QStringLiteral("0"));
  set("TransferAccountIDFrom", N(payerSide ? c.FromAccountID : c.ToAccountID));
  set("TransferAccountFromName", payerSide ? movement_.FromAccountName : movement_.ToAccountName);
  set("TransferAccountIDTo", N(payerSide ? c.ToAccountID : head));
  set("TransferAccountToName", payerSide ? movement_.ToAccountName : headName);
  const QString amount = object_.ProtocolObject.GetFloatNormalized(Amount);
  set(entry ? "EntryAmount" : "ExitAmount", amount);
  set("CashInOut", entry ? QStringLiteral("0") : QStringLiteral("1"));
  set("TransferID", QStringLiteral("1"));
  set("Currency", Kind == kDebit ? debitCurrency_ : c.ToCurrency);
  // Exits leave SettledAmount unset; an entry repeats its EntryAmount there.
  if (entry) set("SettledAmount", amount);
  set("TransactionType", N(entry ? output_ : type_));
  set("Category", N(c.Category));
  set("PaymentRequestID", N(requestID_));
  set("OperatorID", QStringLiteral("0"));
  set("OperatorName", QStringLiteral("Internal"));
  set("Informations", movement_.Reference);
  set("ItemDesignation", itemDesignation_);
  set("ItemDescription", itemDescription_);
  // The head account's share row carries no QR id; the other three kinds do.
  if (Kind != kShareEntry) set("QrID", N(c.QrID));
  // The transaction date and its key come from one text so that they agree; the row's own time
  // stamps are read separately by Stamps.
  const QString today = object_.ProtocolObject.GetDateTime().section(u' ', 0, 0);
  set("TransactionDate", today);
  set("TransactionIDDate", N(object_.ProtocolObject.GetIDDate(today)));
  Stamps(object_, set);
  set.Table.Post(false, false, false, 2);
  // Seal the row just posted: its own account and its provisional hash.
  const QString provisional =
      set.Table.FieldValue(QStringLiteral("LineIntegrity")).value_or(QString());
  // The hash is read back while the inserter still holds this row. The number returned is what
  // Posted and Share keep in the ResultReverseID fields.
  return TLedger(object_).ZRLockTransactionIntegrityID(N(account), provisional).ResultInteger;
}

// A row applies when it names this credit type or -1, and this app or 0. The highest share wins,
// not the closest match: 10 for this very app and 25 for app 0 give 25. A stored 0 is a real rate,
// not a missing one.
double TCreditCollection::ShareRate() {
  const TCollection& c = *collection_;
  query_->Open({QStringLiteral("SELECT ZRShare FROM zrussdaccesspointsfoldersrevenushare"),
                QStringLiteral("WHERE Disabled=\"0\" AND ZRShare>=\"0\""),
                QStringLiteral("AND AccountID=:AccountID"),
                QStringLiteral("AND (CreditType=:Type OR CreditType=\"-1\")"),
                QStringLiteral("AND (AppID=:AppID OR AppID=\"0\")"),
                QStringLiteral("ORDER BY ZRShare DESC"), QStringLiteral("LIMIT 1")},
               {{"AccountID", N(c.ToAccountID)}, {"Type", N(type_)}, {"AppID", N(c.AppID)}});
  return query_->Empty() ? kDefaultShareRate
                         : query_->Rows().FieldByNameDouble(QStringLiteral("ZRShare"));
}

void TCreditCollection::Share() {
  const double rate = ShareRate();
  // The rate is a percentage: 200 collected at 30 gives a share of 60, and the receiver, credited
  // with 200, keeps 140.
  const double amount = collection_->ToAmount * rate / 100;
  // Written as a negated comparison so that NaN stops here too. With a rate of 0 neither ledger
  // rows nor a share record are written.
  if (!(amount > 0)) return;
  result_->ResultReverseID3 = PostRow(kShareExit, amount);
  result_->ResultReverseID4 = PostRow(kShareEntry, amount);
  ShareRecord(rate, amount);
}

// An unknown account gives an empty code instead of raising, so a missing country does not undo
// the collection.
QString TCreditCollection::CountryCode(qint64 AccountID) {
  query_->Open({QStringLiteral("SELECT CountryCode FROM zraccounts"),
                QStringLiteral("WHERE NEng=:AccountID"), QStringLiteral("LIMIT 1")},
               {{"AccountID", N(AccountID)}});
  return query_->Empty() ? QString() : query_->Rows().FieldByName(QStringLiteral("CountryCode"));
}

// Called from Share before the commit, so this record stands or falls with the two share rows it
// sums up. Both country codes are read before the row is begun.
void TCreditCollection::ShareRecord(double Rate, double Amount) {
  const TCollection& c = *collection_;
  const QString partner = CountryCode(c.ToAccountID);
  const QString customer = CountryCode(c.FromAccountID);
  runtime::TServerObjectProtocol& protocol = object_.ProtocolObject;
  const TRow set = Begin(object_, QStringLiteral("zrcreditrevenushare"));
  set("ZRShareAccountID", N(object_.Host().ZRHO()));
  set("PartnerSahreAccountID", N(c.ToAccountID));
  set("PartnerAppID", N(c.AppID));
  set("CustomerAcountID", N(c.FromAccountID));
  set("TotalCollected", protocol.GetFloatNormalized(c.ToAmount));
  set("CreditType", N(type_));
  set("Currency", c.ToCurrency);
  set("ZRSharePercentage", protocol.GetFloatNormalized(Rate));
  set("ZRShare", protocol.GetFloatNormalized(Amount));
  set("PartnerCountryCode", partner);
  set("CustomerCountryCode", customer);
  Stamps(object_, set);
  set.Table.Post(false, false, false, 2);
}

// Steps calls this once Posted has succeeded. An empty message switches off the SMS, the internal
// message and the application notice together.
void TCreditCollection::Notices() {
  const TCollection& c = *collection_;
  if (c.NotificationMessage.isEmpty()) return;
  query_->Open({QStringLiteral("SELECT NEng, SMSAlertNumber FROM ZRAccountsUsers"),
                QStringLiteral("WHERE RootUser=\"1\" AND AccessAccountID=:AccountID"),
                QStringLiteral("LIMIT 1")},
               {{"AccountID", N(c.FromAccountID)}});
  // Without a root user the number is empty, and WriteSMS is still called with it.
  const QString number =
      query_->Empty() ? QString() : query_->Rows().FieldByName(QStringLiteral("SMSAlertNumber"));
  TMessageRows messages(object_);
  messages.WriteSMS(object_.Host().ZRHO(), number, c.NotificationMessage, QString(), 4, 1, 1, 0);
  messages.WriteZRS(c.ToAccountID, c.FromAccountID, 0, 0, c.NotificationMessage, QString(),
                    QStringLiteral("0"), QStringLiteral("0"), 0, QStringLiteral("0"), 0, QString(),
                    0);
  NoticeRow();
}

// Addressed to the receiver's root user, whereas the SMS above goes to the payer's. Without a root
// user the row is written for user 0.
void TCreditCollection::NoticeRow() {
  const TCollection& c = *collection_;
  query_->Open({QStringLiteral("SELECT NEng, LanguageID FROM ZRAccountsUsers"),
                QStringLiteral("WHERE RootUser=\"1\" AND AccessAccountID=:AccountID"),
                QStringLiteral("LIMIT 1")},
               {{"AccountID", N(c.ToAccountID)}});
  const qint64 user = query_->Empty() ? 0 : query_->Rows().FieldByNameInt64(QStringLiteral("NEng"));
  const QString language =
      query_->Empty() ? QString() : query_->Rows().FieldByName(QStringLiteral("LanguageID"));
  const TRow set = Begin(object_, QStringLiteral("zrussdaccesspointsappsnotifications"));
  set("AppID", QStringLiteral("4"));
  set("AppAccountID", N(object_.Host().ZRHO()));
  set("AccountID", N(c.ToAccountID));
  set("UserID", N(user));
  // The header is set for EN and FR only; with another language, or none, this code leaves the
  // column unset.
  if (language == QLatin1String("EN")) set("NotificationHeader", QStringLiteral("Credit In"));
  if (language == QLatin1String("FR")) set("NotificationHeader", QStringLiteral("Credit Entrant"));
  set("NotificationBody", c.NotificationMessage);
  set("TerminalLink", QStringLiteral("141*5*1#"));
  set("Status", QStringLiteral("0"));
  set("Priority", QStringLiteral("1"));
  set("Disabled", QStringLiteral("0"));
  Stamps(object_, set);
  set.Table.Post(false, false, false, 2);
}

void TCreditCollection::AfterHooks() {
  // FindParties filled these with the types asked for; the hooks after the money get the types
  // used. With type 3 asked and DenySubCredit set, the before hooks saw 3 and these see 0.
  movement_.CreditType = type_;
  movement_.CreditTypeOutput = output_;
  // The test accepts no answer as a veto, because the rows are already posted and nothing can be
  // refused any more.
  hooks_->Run(kCollectAfterHooks, movement_, {}, [](const QString&) { return false; });
}

}  // namespace zr::payments
