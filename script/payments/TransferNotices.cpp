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
  return TLedger(object_).ZRLockTransactionIntegrityID(N(account), provisional).ResultInteger;
}

double TAccountTransfer::Balance(qint64 AccountID, int Type) {
  query_->Open(
      {QStringLiteral("SELECT Amount FROM zraccountbalances"),
       QStringLiteral("WHERE AccountID=:AccountID"), QStringLiteral("AND TransactionType=:Type"),
       QStringLiteral("AND Currency=:Currency"), QStringLiteral("LIMIT 1")},
      {{"AccountID", N(AccountID)}, {"Type", N(Type)}, {"Currency", transfer_->Currency}});
  return query_->Empty() ? 0 : query_->Rows().FieldByNameDouble(QStringLiteral("Amount"));
}

void TAccountTransfer::Notices(int OutputType) {
  NoticeToReceiver(OutputType);
  NoticeToSender();
}

void TAccountTransfer::NoticeToReceiver(int OutputType) {
  const TTransfer& t = *transfer_;
  const settings::FormatSettings formats = object_.ProtocolObject.Formats();
  const double balance = Balance(t.AccountIDTo, OutputType);
  query_->Open({QStringLiteral("SELECT NEng, LanguageID, SMSAlertNumber FROM ZRAccountsUsers"),
                QStringLiteral("WHERE RootUser=\"1\" AND AccessAccountID=:AccountID"),
                QStringLiteral("LIMIT 1")},
               {{"AccountID", N(t.AccountIDTo)}});
  const qint64 user = query_->Empty() ? 0 : query_->Rows().FieldByNameInt64(QStringLiteral("NEng"));
  const QString language =
      query_->Empty() ? QString() : query_->Rows().FieldByName(QStringLiteral("LanguageID"));
  const QString body =
      NoticeBody({language, true, GroupedAmount(t.Amount, formats), GroupedAmount(balance, formats),
                  t.Currency, movement_.FromAccountName, movement_.ToAccountName,
                  Known(language) ? TypeName(OutputType) : QString()});
  TMessageRows messages(object_);
  if (language == QLatin1String("EN")) {
    result_->ResultString = QStringLiteral("1, Transfer success of ") + amountText_ + u' ' +
                            t.Currency + QStringLiteral(" to account ") + movement_.ToAccountName;
    messages.ZRInsertUserDirectMessage(t.AccountIDTo, 0,
                                       QStringLiteral("You received ") + amountText_ + u' ' +
                                           t.Currency + QStringLiteral(" from ") +
                                           movement_.FromAccountName,
                                       2);
  } else if (language == QLatin1String("FR")) {
    result_->ResultString = QStringLiteral("1, Transfert reussi de ") + amountText_ + u' ' +
                            t.Currency + QStringLiteral(" au compte ") + movement_.ToAccountName;
  }
  if (Known(language))
    messages.WriteZRS(object_.Host().ZRHO(), t.AccountIDTo, 0, 0, body, QString(), N(userID_),
                      QStringLiteral("2"), 0, QStringLiteral("0"), 0, QString(), 0);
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
  const double balance = Balance(t.AccountID, t.TransactionType);
  query_->Open({QStringLiteral("SELECT LanguageID, SMSAlertNumber FROM ZRAccountsUsers"),
                QStringLiteral("WHERE RootUser=\"1\" AND AccessAccountID=:AccountID"),
                QStringLiteral("LIMIT 1")},
               {{"AccountID", N(t.AccountID)}});
  const QString language =
      query_->Empty() ? QString() : query_->Rows().FieldByName(QStringLiteral("LanguageID"));
  if (!Known(language)) return;
  const QString body =
      NoticeBody({language, false, GroupedAmount(t.Amount, formats),
                  GroupedAmount(balance, formats), t.Currency, movement_.FromAccountName,
                  movement_.ToAccountName, TypeName(t.TransactionType)});
  TMessageRows(object_).WriteZRS(object_.Host().ZRHO(), t.AccountID, 0, 0, body, QString(),
                                 QStringLiteral("0"), QStringLiteral("0"), 0, QStringLiteral("0"),
                                 0, QString(), 0);
}

void TAccountTransfer::AfterHooks(int OutputType) {
  movement_.CreditTypeOutput = OutputType;
  const QString parameters = MovementParameters(object_.Session.SessionID, transfer_->Options);
  hooks_->Run(
      kAfterHooks, movement_, [&parameters](qint64) { return parameters; },
      [](const QString&) { return false; });
}

}  // namespace zr::payments
