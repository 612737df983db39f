// The transfer's two ledger rows and their seals, then what both parties are told and the after
// hooks.
#include "script/interpreter/Errors.h"
#include "script/payments/AccountTransfer.h"
#include "script/payments/Ledger.h"
#include "script/payments/MessageRows.h"
#include "script/payments/TransferTexts.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "script/runtime/service/iTable.h"

namespace zr::payments {
namespace {

QString N(qint64 value) {
  return QString::number(value);
}

bool Known(const QString& LanguageID) {
  return LanguageID == QLatin1String("EN") || LanguageID == QLatin1String("FR");
}

}  // namespace

void TAccountTransfer::PostRows(int OutputType) {
  result_->ResultReverseID1 = PostRow(true, OutputType);
  result_->ResultReverseID2 = PostRow(false, OutputType);
}

qint64 TAccountTransfer::PostRow(bool Debit, int OutputType) {
  const TTransfer& t = *transfer_;
  runtime::TServerObjectProtocol& protocol = object_.ProtocolObject;
  runtime::TiTable& row = *object_.iTableSMDR;
  if (!object_.iTableAppend(&row, QStringLiteral("ZRAccountTransactions"), QString()))
    throw interp::EZRException(QStringLiteral("No row inserter"));
  // An empty text is written as one, never as NULL.
  const auto set = [&row](const char* name, const QString& value) {
    row.SetFieldValue(QString::fromLatin1(name), value.isNull() ? QStringLiteral("") : value);
  };
  const qint64 account = Debit ? t.AccountID : t.AccountIDTo;
  set("AccountID", N(account));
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
  row.Post(false, false, false, 2);
  // Seal the row just posted: its own account and its provisional hash.
  const QString provisional = row.FieldValue(QStringLiteral("LineIntegrity")).value_or(QString());
  return TLedger(object_).SealPostedRow(N(account), provisional);
}

void TAccountTransfer::Notices(int OutputType) {
  // One commit for all the notice rows instead of one each. A failing notice keeps those written
  // before it, as rows committed one by one did; the money rows are committed already.
  const int own = object_.InTransaction() ? -1 : object_.DataBaseBeginTransZR();
  try {
    ReadNoticeFacts(OutputType);
    NoticeToReceiver(OutputType);
    NoticeToSender();
  } catch (...) {
    if (own != -1) object_.DataBaseCommitTranZR(own);
    throw;
  }
  if (own != -1) object_.DataBaseCommitTranZR(own);
}

void TAccountTransfer::ReadNoticeFacts(int OutputType) {
  const TTransfer& t = *transfer_;
  notice_ = {};
  query_->Open({QStringLiteral("SELECT AccountID, TransactionType, Amount FROM zraccountbalances"),
                QStringLiteral("WHERE Currency=:Currency AND ((AccountID=:To AND "
                               "TransactionType=:ToType) OR (AccountID=:From AND "
                               "TransactionType=:FromType))")},
               {{"Currency", t.Currency},
                {"To", N(t.AccountIDTo)},
                {"ToType", N(OutputType)},
                {"From", N(t.AccountID)},
                {"FromType", N(t.TransactionType)}});
  interp::TZRSADOQuery& balances = query_->Rows();
  balances.First();
  for (int row = 0; row < balances.GetRecordCount(); ++row, balances.Next()) {
    const qint64 account = balances.FieldByNameInt64(QStringLiteral("AccountID"));
    const int type = int(balances.FieldByNameInt64(QStringLiteral("TransactionType")));
    const double amount = balances.FieldByNameDouble(QStringLiteral("Amount"));
    if (account == t.AccountIDTo && type == OutputType) notice_.ReceiverBalance = amount;
    if (account == t.AccountID && type == t.TransactionType) notice_.SenderBalance = amount;
  }
  query_->Open({QStringLiteral("SELECT TransactionType, TypeName FROM zraccountbalancestype"),
                QStringLiteral("WHERE TransactionType IN (:ToType,:FromType)"),
                QStringLiteral("ORDER BY NEng")},
               {{"ToType", N(OutputType)}, {"FromType", N(t.TransactionType)}});
  interp::TZRSADOQuery& types = query_->Rows();
  types.First();
  for (int row = 0; row < types.GetRecordCount(); ++row, types.Next()) {
    const int type = int(types.FieldByNameInt64(QStringLiteral("TransactionType")));
    const QString name = types.FieldByName(QStringLiteral("TypeName"));
    if (type == OutputType && !notice_.ReceiverTypeName) notice_.ReceiverTypeName = name;
    if (type == t.TransactionType && !notice_.SenderTypeName) notice_.SenderTypeName = name;
  }
  // Each account's first root user: the one the message rows would look up themselves.
  query_->Open(
      {QStringLiteral("SELECT AccessAccountID, NEng, LanguageID FROM ZRAccountsUsers"),
       QStringLiteral("WHERE RootUser=\"1\" AND AccessAccountID IN (:To,:From,:Head)"),
       QStringLiteral("ORDER BY NEng")},
      {{"To", N(t.AccountIDTo)}, {"From", N(t.AccountID)}, {"Head", N(object_.Host().ZRHO())}});
  interp::TZRSADOQuery& users = query_->Rows();
  users.First();
  for (int row = 0; row < users.GetRecordCount(); ++row, users.Next()) {
    const qint64 account = users.FieldByNameInt64(QStringLiteral("AccessAccountID"));
    for (auto& [id, party] :
         {std::pair{t.AccountIDTo, &notice_.Receiver}, std::pair{t.AccountID, &notice_.Sender},
          std::pair{object_.Host().ZRHO(), &notice_.Head}}) {
      if (id != account || party->Found) continue;
      party->Found = true;
      party->RootUser = users.FieldByNameInt64(QStringLiteral("NEng"));
      party->LanguageID = users.FieldByName(QStringLiteral("LanguageID"));
    }
  }
}

// The message rows, told the root users the notice facts found: none is looked up twice.
TMessageRows TAccountTransfer::NoticeRows() {
  TMessageRows rows(object_);
  const TTransfer& t = *transfer_;
  for (const auto& [account, party] :
       {std::pair{t.AccountIDTo, &notice_.Receiver}, std::pair{t.AccountID, &notice_.Sender},
        std::pair{object_.Host().ZRHO(), &notice_.Head}})
    rows.KnowRootUser(account, party->Found ? party->RootUser : 0);
  return rows;
}

void TAccountTransfer::NoticeToReceiver(int OutputType) {
  const TTransfer& t = *transfer_;
  const settings::FormatSettings formats = object_.ProtocolObject.Formats();
  const double balance = notice_.ReceiverBalance;
  const qint64 user = notice_.Receiver.RootUser;
  const QString language = notice_.Receiver.LanguageID;
  const QString body =
      NoticeBody({language, true, GroupedAmount(t.Amount, formats), GroupedAmount(balance, formats),
                  t.Currency, movement_.FromAccountName, movement_.ToAccountName,
                  Known(language) ? notice_.ReceiverTypeName.value_or(QString()) : QString()});
  TMessageRows messages = NoticeRows();
  if (language == QLatin1String("EN")) {
    result_->ResultString = QStringLiteral("1, Transfer success of ") + amountText_ + u' ' +
                            t.Currency + QStringLiteral(" to account ") + movement_.ToAccountName;
    messages.ZRInsertUserDirectMessage(t.AccountIDTo, user,
                                       QStringLiteral("You received ") + amountText_ + u' ' +
                                           t.Currency + QStringLiteral(" from ") +
                                           movement_.FromAccountName,
                                       2);
  } else if (language == QLatin1String("FR")) {
    result_->ResultString = QStringLiteral("1, Transfert reussi de ") + amountText_ + u' ' +
                            t.Currency + QStringLiteral(" au compte ") + movement_.ToAccountName;
  }
  if (Known(language))
    messages.WriteZRS(object_.Host().ZRHO(), t.AccountIDTo, notice_.Head.RootUser, user, body,
                      QString(), N(userID_), QStringLiteral("2"), 0, QStringLiteral("0"), 0,
                      QString(), 0);
  ApplicationNotice(user, language, body);
}

void TAccountTransfer::ApplicationNotice(qint64 UserID, const QString& LanguageID,
                                         const QString& Body) {
  runtime::TServerObjectProtocol& protocol = object_.ProtocolObject;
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

void TAccountTransfer::NoticeToSender() {
  const TTransfer& t = *transfer_;
  const settings::FormatSettings formats = object_.ProtocolObject.Formats();
  const double balance = notice_.SenderBalance;
  const QString language = notice_.Sender.LanguageID;
  if (!Known(language)) return;
  const QString body =
      NoticeBody({language, false, GroupedAmount(t.Amount, formats),
                  GroupedAmount(balance, formats), t.Currency, movement_.FromAccountName,
                  movement_.ToAccountName, notice_.SenderTypeName.value_or(QString())});
  NoticeRows().WriteZRS(object_.Host().ZRHO(), t.AccountID, notice_.Head.RootUser,
                        notice_.Sender.RootUser, body, QString(), QStringLiteral("0"),
                        QStringLiteral("0"), 0, QStringLiteral("0"), 0, QString(), 0);
}

void TAccountTransfer::AfterHooks(int OutputType) {
  movement_.CreditTypeOutput = OutputType;
  const QString parameters = MovementParameters(object_.Session.SessionID, transfer_->Options);
  hooks_->Run(
      kAfterHooks, movement_, [&parameters](qint64) { return parameters; },
      [](const QString&) { return false; });
}

}  // namespace zr::payments
