// The purchase's top-up at the operator's gateway and the rows that record it.
#include <QStringList>

#include "script/builtins/airtime/AirtimeExchange.h"
#include "script/builtins/airtime/AirtimeService.h"
#include "script/builtins/airtime/AirtimeServiceCall.h"
#include "script/builtins/airtime/AirtimeSettings.h"
#include "script/builtins/airtime/AirtimeSteps.h"
#include "script/builtins/airtime/ApiSwitch.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/SessionQueries.h"

namespace zr::builtins {
namespace {

// Orders a top-up at the gateway named in the operator row, leaves the outcome in the purchase and
// writes the row that records it. OrderTopUp picks the route; each route fills Answer, Message,
// TransactionId and Success and, on success, calls WriteTopUpRow itself. The routes catch their
// exceptions and pass them only to LogTopUpStep, so a caller learns the result from Success, not
// from an exception. The helper reads share the general query, so a value must be taken from it
// before the next read opens it again.
QString SwitchAnswer(TAirtimePurchase& p) {
  // The bank's answer already stands for the switch's here, so nothing is posted on this route.
  if (p.BankRoute) return p.BankAnswer;
  TAirtimePost post;
  post.Url = AirtimeSetting("ApiSwitchUrl") + QStringLiteral("/ZR/WORLDVOICE/api_topup");
  post.Body = SwitchTopUpBody(p.TopUp.PhoneNumber, FloatText(p.TopUp.Amount),
                              p.Operator.CurrencyAPI, p.Operator.OperatorIDAPI)
                  .toUtf8();
  post.ContentType = "text/xml";
  post.LoopbackHttp = true;
  return AirtimePost(post).Body;
}

void OrderAtSwitch(TAirtimePurchase& p) {
  try {
    // Answer is stored before it is parsed, so a text that ReadSwitchAnswer rejects is still there
    // for a later row's APIReturn.
    p.Answer = SwitchAnswer(p);
    const TSwitchAnswer answer = ReadSwitchAnswer(p.Answer);
    p.Message = SwitchMember(answer.Message, "message");
    // Status "0" alone is not success; the message must also begin with the two parts OK and
    // SUCCESS. "OK;SUCCESS;77" passes, "OK;FAILED" leaves Success false, and "OK" alone throws
    // into the catch below.
    if (SwitchMember(answer.Status, "status") == QLatin1StringView("0")) {
      const QStringList parts = p.Message.split(u';');
      if (parts.size() < 2)
        throw interp::EZRException(QStringLiteral("The message has fewer than two parts"));
      p.Success = parts[0] == QLatin1StringView("OK") && parts[1] == QLatin1StringView("SUCCESS");
    }
    p.TransactionId = SwitchMember(answer.TransactionId, "transactionId");
    // The row takes its APITransactionID from TransactionId, so that is set first. If the write
    // throws, the catch logs it and Success stays true, since the gateway has already accepted the
    // order.
    if (p.Success) WriteTopUpRow(p, false);
  } catch (...) {
    LogTopUpStep(p.Compiler, "api_topup1", CurrentException().Message);
  }
}

QString HolderName(TAirtimePurchase& p) {
  interp::TZRSADOQuery& q = GeneralQuery(p.Compiler);
  OpenLines(q,
            {QStringLiteral("SELECT AccountHolderName, CountryPhoneCode, SMSAlertNumber FROM "
                            "ZRAccountsUsers"),
             QStringLiteral("WHERE NEng=:Payer"), QStringLiteral("LIMIT 1")},
            {{QStringLiteral("Payer"), QString::number(p.TopUp.AccountIDPayer)}});
  return q.FieldByName(QStringLiteral("AccountHolderName"));
}

void OrderAtService(TAirtimePurchase& p) {
  // Declared outside the try so that the last catch can log it; it is still empty when the request
  // failed before a reply came.
  QString status;
  try {
    const TAirtimeReply reply = PostToAirtimeService(
        TopUpElements(HolderName(p), p.Operator.CountryPhoneCode + p.TopUp.PhoneNumber,
                      FloatText(p.TopUp.Amount)));
    status = reply.StatusText;
    p.Answer = reply.Body;
    p.Message = AirtimeNode(reply.Body, QStringLiteral("error_txt"));
    // The code is read only from a 200 reply. With another status it stays empty, which differs
    // from "0", so a 500 whose body says error_code 0 still counts as failed.
    const QString code =
        reply.Status == 200 ? AirtimeNode(reply.Body, QStringLiteral("error_code")) : QString();
    p.Success = code == QLatin1StringView("0");
    p.TransactionId = AirtimeNode(reply.Body, QStringLiteral("transactionId"));
    if (p.Success) WriteTopUpRow(p, false);
  } catch (const EAirtimeProtocolError& e) {
    // This exception carries the reply's body, which the general catch could not reach, so message
    // and body are logged as two entries.
    LogTopUpStep(p.Compiler, "api_topup2", e.Message());
    LogTopUpStep(p.Compiler, "api_topup2", e.Body());
  } catch (...) {
    const QString message = CurrentException().Message;
    LogTopUpStep(p.Compiler, "api_topup2", status);
    LogTopUpStep(p.Compiler, "api_topup2", message);
  }
}

// The payer's user: the root user of the owner's account, or the session's connected user.
QVariant PayerUser(TAirtimePurchase& p) {
  const interp::TTerminalUserSession& s = SessionOf(p.Compiler);
  // Stays invalid when the payer is neither the owner nor the session's account; WriteTopUpRow
  // then leaves UserIDPayer out of the row.
  QVariant user;
  if (p.TopUp.AccountIDPayer == s.OwnerAccountID) {
    interp::TZRSADOQuery& q = GeneralQuery(p.Compiler);
    OpenLines(
        q,
        {QStringLiteral("SELECT NEng FROM ZRAccountsUsers"), QStringLiteral("WHERE RootUser='1'"),
         QStringLiteral("AND AccessAccountID=:Payer"), QStringLiteral("LIMIT 1")},
        {{QStringLiteral("Payer"), QString::number(p.TopUp.AccountIDPayer)}});
    user = q.FieldByName(QStringLiteral("NEng"));
  }
  // Comes last so that the connected user wins when both accounts are the same: with owner 7 and
  // session account 7, the root user just read is replaced by s.UserID.
  if (p.TopUp.AccountIDPayer == s.AccountID) user = s.UserID;
  return user;
}

}  // namespace

// A SystemGateway other than "1" or "2" orders nothing and leaves Success as it came, false by
// default. The text is trimmed first, so " 2 " still selects the service.
void OrderTopUp(TAirtimePurchase& p) {
  const QString gateway = p.Operator.SystemGateway.trimmed();
  if (gateway == QLatin1StringView("1")) OrderAtSwitch(p);
  if (gateway == QLatin1StringView("2")) OrderAtService(p);
}

// Builds the row as a list of column and value pairs from the purchase as it stands, so the caller
// must have set Answer, TransactionId and the commissions before. Amounts go through ColumnFloat
// to keep "." as separator whatever the regional settings.
void WriteTopUpRow(TAirtimePurchase& p, bool Failed) {
  const interp::TTerminalUserSession& s = SessionOf(p.Compiler);
  const TAirtimeOperator& o = p.Operator;
  const TAirtimeTopUp& t = p.TopUp;
  const QPair<QString, QVariant> collector{QStringLiteral("ZRAirtimeCollector"), p.Collector};
  const QPair<QString, QVariant> initiator{QStringLiteral("InitiatorAccountID"), s.OwnerAccountID};
  // The first two columns change places between the two tables: a failed row starts with
  // InitiatorAccountID, a successful one with ZRAirtimeCollector.
  interp::TFieldValues row{Failed ? initiator : collector, Failed ? collector : initiator};
  row << qMakePair(QStringLiteral("InitiatorAppID"), QVariant(s.AppID))
      << qMakePair(QStringLiteral("AccountIDPayer"), QVariant(t.AccountIDPayer))
      << qMakePair(QStringLiteral("ZROperatorName"), QVariant(o.OperatorName))
      << qMakePair(QStringLiteral("LocalAmount"), QVariant(ColumnFloat(t.Amount)))
      << qMakePair(QStringLiteral("ChargePayerAmount"), QVariant(ColumnFloat(t.ChargePayerAmount)))
      << qMakePair(QStringLiteral("SystemGateway"), QVariant(o.SystemGateway.trimmed().toInt()))
      << qMakePair(QStringLiteral("OperatorPartnerBaseCurrency"), QVariant(o.BaseCurrency));
  const QVariant user = PayerUser(p);
  if (user.isValid()) row << qMakePair(QStringLiteral("UserIDPayer"), user);
  row << qMakePair(QStringLiteral("CountryPhoneCode"), QVariant(o.CountryPhoneCode))
      << qMakePair(QStringLiteral("PhoneNumber"), QVariant(t.PhoneNumber));
  // The id is looked for in three places: the one already read, then the answer read as a switch
  // answer, then as service XML. This serves failed orders too, where an exception may have come
  // before TransactionId was set. Without any id the column is left out.
  QString transaction = p.TransactionId;
  if (transaction.isEmpty()) transaction = SwitchTransactionId(p.Answer);
  if (transaction.isEmpty()) transaction = AirtimeNode(p.Answer, QStringLiteral("transactionId"));
  if (!transaction.isEmpty())
    row << qMakePair(QStringLiteral("APITransactionID"), QVariant(transaction));
  // Taken once, so the three date columns describe the same moment.
  const TRowStamp stamp = RowStampOf(p.Compiler);
  row << qMakePair(QStringLiteral("APIReturn"), QVariant(p.Answer))
      << qMakePair(QStringLiteral("ZRCurrency"), QVariant(o.Currency))
      << qMakePair(QStringLiteral("ChargePayerCurrency"), QVariant(p.ChargeCurrency))
      << qMakePair(QStringLiteral("APICurrency"), QVariant(o.CurrencyAPI))
      << qMakePair(QStringLiteral("ZROperatorID"), QVariant(t.OperatorID))
      << qMakePair(QStringLiteral("APIOperatorID"), QVariant(o.OperatorIDAPI))
      << qMakePair(QStringLiteral("ZRCommisions"), QVariant(ColumnFloat(p.PlatformCommission)))
      << qMakePair(QStringLiteral("RetaillerCommissions"),
                   QVariant(ColumnFloat(p.RetailerCommission)))
      << qMakePair(QStringLiteral("DateTime"), QVariant(stamp.DateTime))
      << qMakePair(QStringLiteral("IDDate"), QVariant(int(stamp.IDDate)))
      << qMakePair(QStringLiteral("IDDateTime"), QVariant(stamp.IDDateTime));
  const QString table =
      Failed ? QStringLiteral("zrairtimetopupsFailed") : QStringLiteral("zrairtimetopups");
  // A missing server object counts as a failed write and raises the same exception as a refused
  // append.
  if (!p.Compiler.ServerObjectLight || !p.Compiler.ServerObjectLight->iTableAppendRow(table, row))
    throw interp::EZRException(QStringLiteral("The row of ") + table +
                               QStringLiteral(" was not written"));
}

void LogTopUpStep(interp::TRunState& Compiler, const char* Step, const QString& Message) {
  // Also returns without a server object, so the catch blocks above can call it without checking
  // for one.
  if (!Compiler.DEBUG || !Compiler.ServerObjectLight) return;
  Compiler.ServerObjectLight->WriteStationMessage(QStringLiteral("Airtime_TopUp_Direct ") +
                                                      QString::fromLatin1(Step) +
                                                      QStringLiteral(": ") + Message,
                                                  QStringLiteral("Server ipw"), QString());
}

}  // namespace zr::builtins
