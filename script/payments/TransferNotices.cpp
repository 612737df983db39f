// The transfer's two ledger rows and their seals, then what both parties are told and the after
// hooks.
#include <utility>

#include "script/interpreter/Errors.h"
#include "script/payments/AccountTransfer.h"
#include "script/payments/Ledger.h"
#include "script/payments/MessageRows.h"
#include "script/payments/TransferTexts.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "script/runtime/service/iTable.h"

namespace zr::payments {
namespace {

// Posts the debit row and the credit row of a transfer and seals them, writes the message rows for
// both parties and an application notification row for the receiver, and runs the after hooks.
// PostRows has to come before Notices, because it fills senderBalance_ and receiverBalance_, which
// the notice bodies quote. The ledger rows and the application notification are built in the one
// shared object_.iTableSMDR, so whatever a post leaves there must be read before the next row is
// appended. The notices share one database transaction, taken over, newly begun or already open
// around them.
QString N(qint64 value) {
  return QString::number(value);
}

bool Known(const QString& LanguageID) {
  return LanguageID == QLatin1String("EN") || LanguageID == QLatin1String("FR");
}

}  // namespace

void TAccountTransfer::PostRows(int OutputType) {
  const TTransfer& t = *transfer_;
  const runtime::TiTable& table = *object_.iTableSMDR;
  // The debit is posted first and its balance copied at once, because the credit goes through the
  // same iTableSMDR and its post leaves a PostedBalance of its own there. A post that reports no
  // balance counts as 0.
  const qint64 debit = PostRow(true, OutputType);
  senderBalance_ = table.PostedBalance.value_or(0);
  const qint64 credit = PostRow(false, OutputType);
  receiverBalance_ = table.PostedBalance.value_or(0);
  // Both rows moved one balance row: the sender is told where the credit left it.
  if (t.AccountID == t.AccountIDTo && t.TransactionType == OutputType)
    senderBalance_ = receiverBalance_;
  // Both rows sealed over their own NEng at once.
  QList<qint64> posted;
  // PostRow returns the row's PostedID. An identifier of 0 is kept out of the sealing list, yet it
  // still reaches ResultReverseID1 or ResultReverseID2 below.
  for (const qint64 row : {debit, credit})
    if (row != 0) posted.append(row);
  TLedger(object_).SealPostedRows(posted);
  result_->ResultReverseID1 = debit;
  result_->ResultReverseID2 = credit;
}

// Writes one side of the transfer. Debit picks AccountID, ExitAmount, FromFee and the transfer's
// own type; the credit takes AccountIDTo, EntryAmount, ToFee and OutputType. Both sides carry both
// accounts and both names, so either row alone tells where the money came from and where it went.
qint64 TAccountTransfer::PostRow(bool Debit, int OutputType) {
  const TTransfer& t = *transfer_;
  runtime::TServerObjectProtocol& protocol = object_.ProtocolObject;
  runtime::TiTable& row = *object_.iTableSMDR;
  // A refused append raises before a field is set, so no value lands in a row object that was not
  // prepared for this table.
  if (!object_.iTableAppend(&row, QStringLiteral("ZRAccountTransactions"), QString()))
    throw interp::EZRException(QStringLiteral("No row inserter"));
  // An empty text is written as one, never as NULL.
  const auto set = [&row](const char* name, const QString& value) {
    row.SetFieldValue(QString::fromLatin1(name), value.isNull() ? QStringLiteral("") : value);
  };
  const qint64 account = Debit ? t.AccountID : t.AccountIDTo;
  set("AccountID", N(account));
  // AccountName, UserLogin and UserLoginID are set for the debit only; the credit row leaves these
  // three columns unset.
  if (Debit) {
    set("AccountName", movement_.FromAccountName);
    set("UserLogin", QString());
    set("UserLoginID", N(userID_));
  }
  set("TransferAccountIDFrom", N(t.AccountID));
  set("TransferAccountFromName", movement_.FromAccountName);
  set("TransferAccountIDTo", N(t.AccountIDTo));
  set("TransferAccountToName", movement_.ToAccountName);
  set(Debit ? "ExitAmount" : "EntryAmount", protocol.GetFloatNormalized(t.Amount));
  set("Currency", t.Currency);
  set("CashInOut", Debit ? QStringLiteral("1") : QStringLiteral("0"));
  set(Debit ? "FromFee" : "ToFee",
      protocol.GetFloatNormalized2(OptionValue(t.Options, Debit ? "FromFee" : "ToFee")));
  set("TransactionID", OptionValue(t.Options, "TransactionID"));
  set("TransferID", QStringLiteral("1"));
  for (const char* zero : {"RechargeID", "WithDrawID", "SponsorID"}) set(zero, QStringLiteral("0"));
  set("TransferRecipient", QString());
  set("OperatorID", QStringLiteral("0"));
  set("OperatorName", QStringLiteral("Internal"));
  set("Informations", movement_.Reference);
  set("ItemDesignation", t.ItemDesignation);
  set("ItemDescription", t.ItemDescription);
  set("QrID", N(t.QrID));
  set("TransactionType", N(Debit ? t.TransactionType : OutputType));
  set("SocialGroupID", N(t.SocialGroupID));
  // The clock text is read once and cut at its first space, so DateTime, TransactionDate and
  // TransactionTime agree: a text "D T" gives the date "D" and the time "T". IDDateTime is not
  // derived from it but comes from its own call.
  const QString now = protocol.GetDateTime();
  const QString date = now.section(u' ', 0, 0);
  const QString time = now.section(u' ', 1);
  set("DateTime", now);
  set("IDDate", N(protocol.GetIDDate(date)));
  set("IDDateTime", N(protocol.GetIDDateTime()));
  set("TransactionDate", date);
  set("TransactionIDDate", N(protocol.GetIDDate(date)));
  set("TransactionTime", time);
  set("TransactionIDTime", N(protocol.GetIDHeure(time)));
  // PostedID is returned from here, while PostRows picks PostedBalance from the same object
  // afterwards; nothing else may be posted through it in between.
  row.Post(false, false, false, 2);
  return row.PostedID;
}

// Tells the receiver first, then the sender. When the receiver's notice raises, the sender's is
// not tried and the exception goes on to the caller after the commit.
void TAccountTransfer::Notices(int OutputType) {
  // One commit for all the notice rows instead of one each. A failing notice keeps those written
  // before it, as rows committed one by one did; the money rows are committed already.
  int own = std::exchange(noticesTransaction_, -1);
  // -1 stands for no transaction to end here. The member was reset while it was read, so a second
  // call cannot commit the same transaction again. When the object is already inside another
  // transaction, own stays -1 and both commits are skipped, leaving the end to whoever began it.
  if (own == -1 && !object_.InTransaction()) own = object_.DataBaseBeginTransZR();
  try {
    NoticeToReceiver(OutputType);
    NoticeToSender();
  } catch (...) {
    if (own != -1) object_.DataBaseCommitTranZR(own);
    throw;
  }
  if (own != -1) object_.DataBaseCommitTranZR(own);
}

// The message rows, told the root users the notice facts found: none is looked up twice.
TMessageRows TAccountTransfer::NoticeRows() {
  TMessageRows rows(object_);
  const TTransfer& t = *transfer_;
  // The three accounts are the ones that the WriteZRS calls of the two notices name: the receiver,
  // the sender and the host's ZRHO().
  for (const auto& [account, user] :
       {std::pair{t.AccountIDTo, facts_.To.RootUser}, std::pair{t.AccountID, facts_.From.RootUser},
        std::pair{object_.Host().ZRHO(), facts_.HeadRootUser}})
    rows.KnowRootUser(account, user);
  return rows;
}

// A receiver whose language is neither "EN" nor "FR" gets no message row and leaves ResultString
// as it was, but the application notification is still written, with an empty body.
void TAccountTransfer::NoticeToReceiver(int OutputType) {
  const TTransfer& t = *transfer_;
  const settings::FormatSettings formats = object_.ProtocolObject.Formats();
  const double balance = receiverBalance_;
  const qint64 user = facts_.To.RootUser;
  const QString language = facts_.To.LanguageID;
  // The credit may be booked under another type than the debit, so the receiver reads the name of
  // the credit's type, while the sender reads facts_.TypeName.
  const QString typeName =
      OutputType == t.TransactionType ? facts_.TypeName : facts_.OutputTypeName;
  const QString body =
      NoticeBody({language, true, GroupedAmount(t.Amount, formats), GroupedAmount(balance, formats),
                  t.Currency, movement_.FromAccountName, movement_.ToAccountName,
                  Known(language) ? typeName : QString()});
  TMessageRows messages = NoticeRows();
  // The text in the receiver's language is the answer once the receiver has been told.
  QString told;
  // The direct message belongs to the "EN" branch alone; the "FR" branch only prepares the answer.
  // With amountText_ "50", currency "EUR" and receiver "Shop" the answer reads "1, Transfer
  // success of 50 EUR to account Shop".
  if (language == QLatin1String("EN")) {
    told = QStringLiteral("1, Transfer success of ") + amountText_ + u' ' + t.Currency +
           QStringLiteral(" to account ") + movement_.ToAccountName;
    messages.ZRInsertUserDirectMessage(t.AccountIDTo, user,
                                       QStringLiteral("You received ") + amountText_ + u' ' +
                                           t.Currency + QStringLiteral(" from ") +
                                           movement_.FromAccountName,
                                       2);
  } else if (language == QLatin1String("FR")) {
    told = QStringLiteral("1, Transfert reussi de ") + amountText_ + u' ' + t.Currency +
           QStringLiteral(" au compte ") + movement_.ToAccountName;
  }
  if (Known(language))
    messages.WriteZRS(object_.Host().ZRHO(), t.AccountIDTo, facts_.HeadRootUser, user, body,
                      QString(), N(userID_), QStringLiteral("2"), 0, QStringLiteral("0"), 0,
                      QString(), 0);
  ApplicationNotice(user, language, body);
  // Reached only when none of the writes above has raised, so a failed notice keeps the earlier
  // ResultString.
  if (!told.isEmpty()) result_->ResultString = told;
}

void TAccountTransfer::ApplicationNotice(qint64 UserID, const QString& LanguageID,
                                         const QString& Body) {
  runtime::TServerObjectProtocol& protocol = object_.ProtocolObject;
  // This is the row object the ledger rows went through. PostRows has already copied their
  // identifiers and balances, so it can be reused here.
  runtime::TiTable& row = *object_.iTableSMDR;
  if (!object_.iTableAppend(&row, QStringLiteral("zrussdaccesspointsappsnotifications"), QString()))
    throw interp::EZRException(QStringLiteral("No row inserter"));
  // An empty text is written as one, never as NULL.
  const auto set = [&row](const char* name, const QString& value) {
    row.SetFieldValue(QString::fromLatin1(name), value.isNull() ? QStringLiteral("") : value);
  };
  set("AppID", QStringLiteral("4"));
  set("AppAccountID", N(object_.Host().ZRHO()));
  set("AccountID", N(transfer_->AccountIDTo));
  set("UserID", N(UserID));
  // The header follows the language like the body does; for other languages the column is not set.
  if (LanguageID == QLatin1String("EN")) set("NotificationHeader", QStringLiteral("Credit In."));
  if (LanguageID == QLatin1String("FR"))
    set("NotificationHeader", QStringLiteral("Credit Entrant."));
  set("NotificationBody", Body);
  set("TerminalLink", QStringLiteral("141*5*1#"));
  set("Status", QStringLiteral("0"));
  set("Priority", QStringLiteral("1"));
  set("Disabled", QStringLiteral("0"));
  const QString now = protocol.GetDateTime();
  set("DateTime", now);
  set("IDDate", N(protocol.GetIDDate(now.section(u' ', 0, 0))));
  set("IDDateTime", N(protocol.GetIDDateTime()));
  row.Post(false, false, false, 2);
}

// The sender gets a message row only, without an application notification, and nothing at all in a
// language other than "EN" and "FR". The balance quoted is senderBalance_, which for a transfer
// within one account and one type is the balance after the credit.
void TAccountTransfer::NoticeToSender() {
  const TTransfer& t = *transfer_;
  const settings::FormatSettings formats = object_.ProtocolObject.Formats();
  const double balance = senderBalance_;
  const QString language = facts_.From.LanguageID;
  if (!Known(language)) return;
  const QString body = NoticeBody(
      {language, false, GroupedAmount(t.Amount, formats), GroupedAmount(balance, formats),
       t.Currency, movement_.FromAccountName, movement_.ToAccountName, facts_.TypeName});
  NoticeRows().WriteZRS(object_.Host().ZRHO(), t.AccountID, facts_.HeadRootUser,
                        facts_.From.RootUser, body, QString(), QStringLiteral("0"),
                        QStringLiteral("0"), 0, QStringLiteral("0"), 0, QString(), 0);
}

void TAccountTransfer::AfterHooks(int OutputType) {
  // Set before the run, so that the movement handed to the hooks already carries the credit's
  // type.
  movement_.CreditTypeOutput = OutputType;
  const QString parameters = MovementParameters(object_.Session.SessionID, transfer_->Options);
  // The first callback returns the same prepared text whatever number it is given. It holds
  // parameters by reference and must not be called after this method has returned.
  hooks_->Run(
      kAfterHooks, movement_, [&parameters](qint64) { return parameters; },
      [](const QString&) { return false; });
}

}  // namespace zr::payments
