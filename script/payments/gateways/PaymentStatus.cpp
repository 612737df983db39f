// Status checks at operators 36 and 37 and the settlement that follows a payment.
#include "script/payments/gateways/PaymentStatus.h"

#include <QUrl>

#include "script/interpreter/Errors.h"
#include "script/payments/gateways/GatewayBodies.h"
#include "script/payments/gateways/GatewayExchange.h"
#include "script/payments/gateways/GatewayReplies.h"
#include "script/payments/gateways/GatewayTexts.h"
#include "script/payments/gateways/TokenSettlement.h"
#include "script/payments/gateways/WalletChannel.h"
#include "script/payments/query/PaymentQuery.h"
#include "script/runtime/service/ServerObjectLight.h"

namespace zr::payments {
namespace {

// Asks operators 36 and 37 how a payment request went and updates its zrpaymentsrequests row from
// the reply. CheckPaymentStatus reads the operator from the row, hands over to that operator's
// check, and settles the transfer token when the check itself turned the row to paid. Both checks
// validate the ID, load the row, find the credentials, call the gateway and interpret the reply.
// They share movedToPaid_, which each public check resets on entry and which is set only from the
// row count of Record's conditional update. Standard exceptions end in the public methods, so the
// private steps may raise freely.
inline constexpr qint64 kMobileMoneyOperatorID = 36;

QString N(qint64 value) {
  return QString::number(value);
}

// The request row, with the account filter when AccountID is not 0.
void OpenRequest(TPaymentQuery& Query, const QString& Columns, qint64 AccountID, qint64 ID) {
  // The text always ends in LIMIT 1, so callers see one row or none. A row that belongs to another
  // account looks the same as a missing one, and callers report both as not found.
  QStringList lines = {
      QStringLiteral("SELECT ") + Columns + QStringLiteral(" FROM zrpaymentsrequests"),
      QStringLiteral("WHERE NEng=:NEng")};
  if (AccountID != 0) lines << QStringLiteral("AND AccountID=:AccountID");
  lines << QStringLiteral("LIMIT 1");
  Query.Open(lines, {{"NEng", N(ID)}, {"AccountID", N(AccountID)}});
}

}  // namespace

// Settlement hangs on two conditions: the operator check succeeded and its update changed the row.
// A request that was already paid can therefore give a successful answer here without settling its
// token a second time.
TAllResultTypeExtended TPaymentStatus::CheckPaymentStatus(qint64 AccountID, qint64 ZRPaymentID) {
  TAllResultTypeExtended result;
  // This text is the answer when the request belongs to neither operator or when reading the row
  // raises. For ID 42 it is "ZRPaymentID 42", without the ":::" separators that the other answers
  // carry.
  result.ResultString = QStringLiteral("ZRPaymentID ") + N(ZRPaymentID);
  // Reset before the first early return, because the object can be used for several checks and
  // MovedToPaid() must not report the outcome of an earlier one.
  movedToPaid_ = false;
  if (ZRPaymentID <= 0) {
    result.ResultString = QStringLiteral("0:::Invalid Payment ID.");
    return result;
  }
  try {
    TPaymentQuery request(object_);
    OpenRequest(request, QStringLiteral("OperatorID"), AccountID, ZRPaymentID);
    if (request.Empty()) {
      result.ResultString = QStringLiteral("0:::Payment ID not found");
      return result;
    }
    const qint64 operatorID = request.Rows().FieldByNameInt64(QStringLiteral("OperatorID"));
    if (operatorID == kMobileMoneyOperatorID)
      result = CheckMTNPaymentStatus(AccountID, ZRPaymentID);
    // The wallet check takes no account, so the account filter of OpenRequest above is what ties
    // the request to AccountID on this path.
    if (!result.ResultBoolean && operatorID == kWalletOperatorID)
      result = OrangeMoneyPaymentStatus(ZRPaymentID);
    // Stays inside the try block and its result is not used: when settlement fails or raises, the
    // caller still gets the paid answer obtained above.
    if (result.ResultBoolean && movedToPaid_) SettleToken(ZRPaymentID);
  } catch (const std::exception&) {
    // Swallowed: the answer keeps what was set.
  }
  return result;
}

// Finds the token through the payment request it refers to. A payment without a token row is
// normal and ends here without a call. Only CheckPaymentStatus calls this, so a caller that uses
// one of the operator checks directly gets no settlement and has to look at MovedToPaid() itself.
void TPaymentStatus::SettleToken(qint64 ID) {
  TPaymentQuery token(object_);
  token.Open({QStringLiteral("SELECT NEng FROM zraccounttransactions_tokens"),
              QStringLiteral("WHERE PaymentRequestID=:ID"), QStringLiteral("LIMIT 1")},
             {{"ID", N(ID)}});
  if (token.Rows().GetRecordCount() == 1)
    SettleTransferToken(object_, token.Rows().FieldByNameInt64(QStringLiteral("NEng")));
}

// The condition Status<>1 sits in the UPDATE itself, so of two checks that both saw the request
// unpaid, only one changes the row and gets true. A paid row is never overwritten, while a row
// recorded as 2 can still become 1 later.
bool TPaymentStatus::Record(qint64 ID, const QString& Status, const QString& Information,
                            const QString& TxnID) {
  QStringList lines = {QStringLiteral("UPDATE zrpaymentsrequests SET Status=:Status")};
  // Null and empty differ here: a null Information leaves the column as it is, an empty but
  // non-null one overwrites it.
  if (!Information.isNull()) lines << QStringLiteral(", Information=:Information");
  lines << QStringLiteral(", ExtTransactionID=:TxnID")
        << QStringLiteral("WHERE NEng=:NEng AND Status<>1") << QStringLiteral("LIMIT 1");
  return TPaymentQuery(object_).Exec(lines, {{"Status", Status},
                                             {"Information", Information},
                                             {"TxnID", TxnID},
                                             {"NEng", N(ID)}}) == 1;
}

// Answers from the stored row when it is already paid, and otherwise looks up the credentials and
// lets MobileMoneyAsk fill the result. The texts have three parts split by ":::", namely 1 or 0,
// the transaction ID or a message, and the final word. PENDING, FAILED and raised errors come as
// plain text without these parts.
TAllResultTypeExtended TPaymentStatus::CheckMTNPaymentStatus(qint64 AccountID, qint64 ZRPaymentID) {
  TAllResultTypeExtended result;
  result.ResultString = QStringLiteral("ZRPaymentID ") + N(ZRPaymentID);
  movedToPaid_ = false;
  if (ZRPaymentID <= 0) {
    result.ResultString = QStringLiteral("0:::Invalid Payment ID.:::Failed");
    return result;
  }
  try {
    TPaymentQuery request(object_);
    OpenRequest(request,
                QStringLiteral("Status, OperatorID, ExtTransactionID, PayerOperatorIdentifier, "
                               "ReceiverOperatorIdentifier1"),
                AccountID, ZRPaymentID);
    if (request.Empty()) {
      result.ResultString = QStringLiteral("0:::Payment ID not found:::Failed");
      return result;
    }
    interp::TZRSADOQuery& row = request.Rows();
    // Needed although CheckPaymentStatus has already looked at the operator, because this method
    // is public and can be called with the ID of any request.
    if (row.FieldByNameInt64(QStringLiteral("OperatorID")) != kMobileMoneyOperatorID) {
      result.ResultString = QStringLiteral("0:::Payment is not from MTN Cameroon:::Failed");
      return result;
    }
    // A paid request is answered without a gateway call. With ExtTransactionID 9001 the text is
    // "1:::9001:::SUCCESSFUL". movedToPaid_ stays false, so nothing is settled for it.
    if (row.FieldByNameInt64(QStringLiteral("Status")) == 1) {
      result.ResultString = QStringLiteral("1:::") +
                            row.FieldByName(QStringLiteral("ExtTransactionID")) +
                            QStringLiteral(":::SUCCESSFUL");
      result.ResultString1 = result.ResultString;
      result.ResultBoolean = result.ResultBoolean1 = true;
      return result;
    }
    const QString spid = row.FieldByName(QStringLiteral("ReceiverOperatorIdentifier1"));
    const QString msisdn = row.FieldByName(QStringLiteral("PayerOperatorIdentifier"));
    TPaymentQuery credentials(object_);
    // The row with SPID "*" is the default for every service. The sort expression is 1 for an
    // exact match and 0 for the default, so with both present the descending order puts the
    // specific row first and LIMIT 1 keeps it.
    credentials.Open({QStringLiteral("SELECT CheckStatusPwd FROM zrparameters_mtnova"),
                      QStringLiteral("WHERE SPID=\"*\" OR SPID=:SPID"),
                      QStringLiteral("ORDER BY SPID=:SPID2 DESC"), QStringLiteral("LIMIT 1")},
                     {{"SPID", spid}, {"SPID2", spid}});
    if (credentials.Empty()) {
      result.ResultString = QStringLiteral("0:::Check credentials not found:::Failed");
      return result;
    }
    MobileMoneyAsk(ZRPaymentID, spid, msisdn,
                   credentials.Rows().FieldByName(QStringLiteral("CheckStatusPwd")), result);
  } catch (const std::exception& e) {
    result.ResultString = QStringLiteral("Payment Status check Error") + ErrorText(e);
    object_.WriteStationMessage(QStringLiteral("CheckMTNPaymentStatus: ") + result.ResultString,
                                kGatewayLogType, QString());
  }
  return result;
}

// Sends the status question and translates the reply into Result. A status other than the three
// handled below leaves Result as the caller prepared it, with the "ZRPaymentID" text.
void TPaymentStatus::MobileMoneyAsk(qint64 ID, const QString& SPID, const QString& Msisdn,
                                    const QString& Password, TAllResultTypeExtended& Result) {
  TGatewayCall call;
  call.Url = settings_.Operator36StatusUrl + QLatin1String("/mom/mt/gettransactionstatus");
  call.ReadTimeOutMs = settings_.ReadTimeOutMs;
  call.HeaderLines = {"Authorization: WSSE realm=\"SDP\", profile=\"UsernameToken",
                      "X-WSSE: UsernameToken Username=\"" + SPID.toUtf8() +
                          "\", PasswordDigest=\"" + Password.toUtf8() + "\", Nonce=\"" +
                          settings_.Operator36Nonce.toUtf8() + "\", Created=\"" +
                          settings_.Operator36Created.toUtf8() + '"',
                      "X-RequestHeader: request ServiceId=\"\", TransId=\"\", LinkId=\"\", FA=\"\"",
                      "Msisdn: " + Msisdn.toUtf8(),
                      "Signature: " + settings_.Operator36Signature.toUtf8(),
                      "Content-Type: text/xml; charset=utf-8"};
  call.Body = StatusQuestionBody(settings_.Operator36Namespace, ID).toUtf8();
  const TGatewayAnswer answer = GatewayExchange(call);
  // A failed exchange says nothing about the payment, so it must not pass for FAILED. Raising
  // takes it to CheckMTNPaymentStatus, which puts the error text in the answer and writes a
  // station message.
  if (answer.Failed()) throw interp::EZRException(answer.FailureMessage());
  const TStatusAnswer status = ReadStatusAnswer(answer.Text);
  if (status.Status == u"SUCCESSFUL") {
    Result.ResultString =
        QStringLiteral("1:::") + status.TransactionID + QStringLiteral(":::SUCCESSFUL");
    Result.ResultString1 = QStringLiteral("SUCCESSFUL");
    Result.ResultBoolean = Result.ResultBoolean1 = true;
    // The null Information keeps that column unchanged. The answer above reports success even if a
    // concurrent check recorded the payment first; only movedToPaid_ tells the two cases apart.
    movedToPaid_ = Record(ID, QStringLiteral("1"), QString(), status.TransactionID);
  } else if (status.Status == u"PENDING") {
    Result.ResultString = Result.ResultString1 = QStringLiteral("PENDING");
    Result.ResultBoolean = false;
    // ResultBoolean is false for both PENDING and FAILED, so ResultBoolean1 is what separates a
    // payment still under way from a failed one. Neither case touches the row, and a later check
    // asks the gateway again.
    Result.ResultBoolean1 = true;
  } else if (status.Status == u"FAILED") {
    Result.ResultString = Result.ResultString1 = QStringLiteral("FAILED");
    Result.ResultBoolean = Result.ResultBoolean1 = false;
  }
}

TAllResultTypeExtended TPaymentStatus::OrangeMoneyPaymentStatus(qint64 ZRPaymentID) {
  TAllResultTypeExtended result;
  result.ResultBoolean = false;
  result.ResultString.clear();
  movedToPaid_ = false;
  if (ZRPaymentID <= 0) {
    result.ResultString = QStringLiteral("0:::Invalid RequestID.:::Failed");
    return result;
  }
  // The catch block below logs this member, so a reply left by an earlier check on the same object
  // would otherwise appear beside the wrong error.
  lastAnswer_.clear();
  try {
    WalletSteps(ZRPaymentID, result);
  } catch (const std::exception& e) {
    result.ResultString = ErrorText(e);
    object_.WriteStationMessage(QStringLiteral("OrangeMoneyPaymentStatus Light: ") +
                                    result.ResultString + QStringLiteral(" --- ") +
                                    QStringLiteral(" --- ") + lastAnswer_,
                                kGatewayLogType, QString());
  }
  return result;
}

// Runs two exchanges, first for an access token and then for the status, and leaves with Result
// filled as far as it got. Errors are raised for OrangeMoneyPaymentStatus to catch.
void TPaymentStatus::WalletSteps(qint64 ID, TAllResultTypeExtended& Result) {
  TPaymentQuery request(object_);
  // Account 0 drops the account filter, so the request is found by its ID alone.
  OpenRequest(request, QStringLiteral("Status, OperatorID, ReceiverAccountID, ExtTransactionID1"),
              0, ID);
  if (request.Empty()) {
    Result.ResultString = QStringLiteral("0:::Payment request not found.");
    return;
  }
  interp::TZRSADOQuery& row = request.Rows();
  if (row.FieldByNameInt64(QStringLiteral("OperatorID")) != kWalletOperatorID) {
    Result.ResultString = QStringLiteral("0:::Invalid OperatorID.");
    return;
  }
  if (row.FieldByNameInt64(QStringLiteral("Status")) == 1) return;
  const QString payToken = row.FieldByName(QStringLiteral("ExtTransactionID1"));
  const TChannelLookup lookup =
      FindWalletChannel(object_, row.FieldByNameInt64(QStringLiteral("ReceiverAccountID")));
  if (lookup.Refusal != TChannelRefusal::None) {
    Result.ResultString = ChannelRefusalText(lookup.Refusal, true);
    return;
  }
  TGatewayAnswer answer;
  const std::optional<QString> token = WalletAccessToken(lookup.Channel, settings_.Operator37ApiUrl,
                                                         settings_.ReadTimeOutMs, answer);
  lastAnswer_ = answer.Text;
  // Has to come before the test of the token: WalletAccessToken returns none both for a failed
  // exchange and for a reply without a token, and only the failure should be raised and logged.
  if (answer.Failed()) throw interp::EZRException(answer.FailureMessage());
  if (!token) return;
  TGatewayCall status;
  status.Method = "GET";
  // Percent-encoding keeps the token within one path segment: "a/b" is sent as "a%2Fb" and cannot
  // add a level to the path.
  status.Url = settings_.Operator37ApiUrl + QLatin1String("/omcoreapis/1.0.2/mp/paymentstatus/") +
               QString::fromLatin1(QUrl::toPercentEncoding(payToken));
  status.HttpsOnly = true;
  status.ReadTimeOutMs = settings_.ReadTimeOutMs;
  status.HeaderLines = WalletHeaderLines(*token, lookup.Channel);
  answer = GatewayExchange(status);
  lastAnswer_ = answer.Text;
  if (answer.Failed()) throw interp::EZRException(answer.FailureMessage());
  WalletOutcome(ID, answer.Text, Result);
}

// Maps the wallet's final words to the row: success stores 1, cancellation and failure store 2.
// Any other word, or a reply that cannot be read, changes neither the row nor Result, so the
// request can be checked again.
void TPaymentStatus::WalletOutcome(qint64 ID, const QString& Reply,
                                   TAllResultTypeExtended& Result) {
  const std::optional<TWalletStatus> status = ReadWalletStatus(Reply);
  if (!status) return;
  runtime::TServerObjectProtocol& p = object_.ProtocolObject;
  const QString word = status->Status.toUpper();
  const QString txnid = p.Strip_Tags(status->TxnID);
  // The double L is part of the match. Since the word was put in upper case, "Successfull" is
  // accepted, while "SUCCESSFUL" with one L is not.
  if (word == u"SUCCESSFULL") {
    movedToPaid_ = Record(ID, QStringLiteral("1"), p.Strip_Tags(status->ConfirmMessage), txnid);
    Result.ResultString =
        QStringLiteral("1:::") + status->TxnID + QStringLiteral(":::") + status->ConfirmMessage;
    Result.ResultBoolean = true;
  } else if (word == u"CANCELLED") {
    Record(ID, QStringLiteral("2"), p.Strip_Tags(status->ConfirmMessage), txnid);
    Result.ResultString =
        QStringLiteral("0:::") + status->TxnID + QStringLiteral(":::") + status->ConfirmMessage;
    Result.ResultBoolean = false;
  } else if (word == u"FAILED") {
    // The initiation message is preferred when the reply has one, with the confirmation message as
    // fallback. It goes to the row only; the answer carries the status word in its place.
    const QString message = status->InitMessage.value_or(status->ConfirmMessage);
    Record(ID, QStringLiteral("2"), p.Strip_Tags(message), txnid);
    Result.ResultString =
        QStringLiteral("0:::") + status->TxnID + QStringLiteral(":::") + status->Status;
    Result.ResultBoolean = false;
  }
}

}  // namespace zr::payments
