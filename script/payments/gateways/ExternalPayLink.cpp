// External payment requests at the card portal and at operator 37's wallet.
#include "script/payments/gateways/ExternalPayLink.h"

#include <QUrl>
#include <cmath>

#include "script/interpreter/Errors.h"
#include "script/payments/gateways/GatewayBodies.h"
#include "script/payments/gateways/GatewayReplies.h"
#include "script/payments/gateways/GatewayTexts.h"
#include "script/payments/query/PaymentQuery.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "script/runtime/service/iTable.h"

namespace zr::payments {
namespace {

// Asks a card portal or a mobile wallet for a payment and records the request in
// zrpaymentsrequests. GetExternalPayLink checks payer and amount, then chooses the path by
// GateWay. Both paths insert the row before the payment call, because its NEng travels along as
// referenceNumber or orderId and later selects the row that receives the answer. lastRequest_ and
// lastAnswer_ hold the latest exchange for the failure log, and on the wallet path WalletSteps
// leaves channel_ and token_ for WalletPay.
inline constexpr auto kNotifyPath = "/zr/apps/ZRDEVSCRIPT?scriptID=121610";

QString N(qint64 value) {
  return QString::number(value);
}

}  // namespace

// The label becomes the description sent to the gateway. An unknown type yields a null text and
// does not stop the request.
QString RequestTypeLabel(int RequestType) {
  switch (RequestType) {
    case 1:
      return QStringLiteral("Recharge");
    case 2:
      return QStringLiteral("Sponsor collect");
    case 3:
      return QStringLiteral("Sales collect");
    case 4:
    case 5:
      return QStringLiteral("Bills collect");
    case 6:
      return QStringLiteral("ThirdParty Collect Money");
    case 7:
      return QStringLiteral("ThirdParty Collect Credit");
    default:
      return {};
  }
}

// The fee is added first and the sum is then rounded up to a whole number: 100.2 and 1.5 make
// 101.7, sent as "102". Format 'f' keeps large totals free of an exponent.
QString ChargedTotal(double Amount, double AmountFee) {
  return QString::number(std::ceil(Amount + AmountFee), 'f', 0);
}

TAllResultTypeExtended TExternalPayLink::GetExternalPayLink(const TPayLinkRequest& Request) {
  TAllResultTypeExtended result;
  result.ResultBoolean = false;
  // "None" with false is the answer that stands when a path ends without writing its own, as the
  // card path does on a status other than 200.
  result.ResultString = QStringLiteral("None");
  if (Request.PayerAccountID <= 0) {
    result.ResultString = QStringLiteral("2, Invalid Payer AccountID.");
    return result;
  }
  // Written as a negation so that NaN, for which each comparison is false, is refused together
  // with zero and negative amounts.
  if (!(Request.Amount > 0)) {
    result.ResultString = QStringLiteral("2, Invalid Amount.");
    return result;
  }
  const QString label = RequestTypeLabel(Request.RequestType);
  if (Request.GateWay == kCardPortalGateway)
    CardPortal(Request, label, result);
  else if (Request.GateWay == kWalletGateway)
    Wallet(Request, label, result);
  else
    result.ResultString = QStringLiteral("System Gateway not found.");
  return result;
}

// The request's own currency wins; otherwise the payer account's DefaultCurrency is read. The
// result is empty when that account has no row.
QString TExternalPayLink::CurrencyInUse(const TPayLinkRequest& Request) {
  if (!Request.Currency.isEmpty()) return Request.Currency;
  TPaymentQuery query(object_);
  query.Open(
      {QStringLiteral("SELECT DefaultCurrency FROM zraccounts"), QStringLiteral("WHERE NEng=:NEng"),
       QStringLiteral("ORDER BY NEng"), QStringLiteral("LIMIT 1")},
      {{"NEng", N(Request.PayerAccountID)}});
  return query.Empty() ? QString() : query.Rows().FieldByName(QStringLiteral("DefaultCurrency"));
}

// Stores the request with Status "9" and returns the new row's NEng. PayToken and MemberNEng count
// for the wallet only; the card path passes a null text and 0, and their columns stay unset.
qint64 TExternalPayLink::InsertRequest(const TPayLinkRequest& r, const QString& Currency,
                                       const QString& ResultMessage, const QString& PayToken,
                                       qint64 MemberNEng) {
  runtime::TiTable* t = object_.iTable.get();
  if (!object_.iTableAppend(t, QStringLiteral("zrpaymentsrequests"), QString()))
    throw interp::EZRException(QStringLiteral("No row inserter"));
  const bool card = r.GateWay == kCardPortalGateway;
  runtime::TServerObjectProtocol& p = object_.ProtocolObject;
  // Amount and OperatorFee are stored apart and unrounded by ChargedTotal, so the row's Amount can
  // be lower than the total the gateway is asked to charge.
  const QList<QPair<QString, QString>> fields = {
      {"ReceiverAccountID", N(r.ReceiverAccountID)},
      {"PayerAccountID", N(r.PayerAccountID)},
      {"ReceiverUserID", "0"},
      {"OperatorName", card ? "UBA U-Collect" : "ORANGE MONEY"},
      {"OperatorID", card ? "923069" : "37"},
      {"AppID", N(r.AppID)},
      {"PayerOperatorIdentifier", r.PayerOperatorIdentifier},
      {"ReceiverOperatorIdentifier", N(r.ReceiverAccountID)},
      {"RequestType", N(r.RequestType)},
      {"RequestTypeID", N(r.RequestTypeID)},
      {"RequestTypeReference", QString()},
      {"Amount", p.GetFloatNormalized(r.Amount)},
      {"OperatorFee", p.GetFloatNormalized(r.AmountFee)},
      {"AmountRequest", p.GetFloatNormalized(r.AmountRequested)},
      {"Currency", Currency},
      {"ResultMessage", ResultMessage},
      {"Information", "Pending..."},
      {"APIReturnLinkSuccess", r.APISucessLink},
      {"APIReturnLinkFailed", r.APIFailLink},
      {"Status", "9"},
      {"For3rdParty", N(r.For3rdParty)},
      {"CreditType", N(r.TransactionType)},
      {"ExtTransactionID", QString()},
      {"ItemDesignation", r.ItemDesignation},
      {"ItemDescription", r.ItemDescription}};
  // Empty values are stored as empty texts, not as NULL.
  for (const auto& [name, value] : fields)
    t->SetFieldValue(name, value.isNull() ? QStringLiteral("") : value);
  if (!card) {
    t->SetFieldValue(QStringLiteral("ExtTransactionID1"),
                     PayToken.isNull() ? QStringLiteral("") : PayToken);
    t->SetFieldValue(QStringLiteral("OperatorsmemberID"), N(MemberNEng));
  }
  // DateTime and IDDate come from one reading of the clock; the part before the first space is the
  // date.
  const QString now = p.GetDateTime();
  t->SetFieldValue(QStringLiteral("DateTime"), now);
  t->SetFieldValue(QStringLiteral("IDDate"), N(p.GetIDDate(now.section(u' ', 0, 0))));
  t->SetFieldValue(QStringLiteral("IDDateTime"), N(p.GetIDDateTime()));
  OpenIfClosed(object_);
  t->Post(false, false, false, 2);
  // MySQL keeps LAST_INSERT_ID() per connection, so this must run on the connection that posted
  // the row, with no other insert in between.
  TPaymentQuery id(object_);
  id.Open({QStringLiteral("SELECT LAST_INSERT_ID() AS NEng")});
  return id.Rows().FieldByNameInt64(QStringLiteral("NEng"));
}

void TExternalPayLink::CardPortal(const TPayLinkRequest& Request, const QString& Label,
                                  TAllResultTypeExtended& Result) {
  const QString currency = CurrencyInUse(Request);
  // Outside the try on purpose of order: without a row there is no reference number to send. A
  // failing insert therefore raises to the caller, whereas a failing registration is logged and
  // the row stays behind.
  const qint64 id = InsertRequest(Request, currency, QStringLiteral("Pending..."), {}, 0);
  try {
    CardPortalRegister(Request, Label, id, currency, Result);
  } catch (const std::exception& e) {
    LogFailure("GetExternalPayLink Buttom", lastRequest_, lastAnswer_, ErrorText(e));
  }
}

// Collects the portal's form fields from the request and three look-ups. Label is taken by value
// because request types 6 and 7 replace it.
QByteArray TExternalPayLink::CardPortalForm(const TPayLinkRequest& Request, QString Label,
                                            qint64 RequestID, const QString& Currency) {
  const QString payer = N(Request.PayerAccountID);
  // For these two types the description is the receiving account's HolderName instead of the
  // general label, and empty when the account has no row.
  if (Request.RequestType == 6 || Request.RequestType == 7) {
    TPaymentQuery holder(object_);
    holder.Open(
        {QStringLiteral("SELECT HolderName FROM zraccounts"), QStringLiteral("WHERE NEng=:NEng"),
         QStringLiteral("ORDER BY NEng"), QStringLiteral("LIMIT 1")},
        {{"NEng", N(Request.ReceiverAccountID)}});
    Label = holder.Empty() ? QString() : holder.Rows().FieldByName(QStringLiteral("HolderName"));
  }
  // The form carries the currency's numeric code, while requests and accounts hold the alphabetic
  // one. A currency that is not in zrcurrencies leaves the field empty.
  TPaymentQuery code(object_);
  code.Open({QStringLiteral("SELECT NumericCode FROM zrcurrencies"),
             QStringLiteral("WHERE AlphabeticCode=:Code"), QStringLiteral("ORDER BY NEng"),
             QStringLiteral("LIMIT 1")},
            {{"Code", Currency}});
  const QString numeric =
      code.Empty() ? QString() : code.Rows().FieldByName(QStringLiteral("NumericCode"));
  // The payer account's user with the lowest NEng supplies the customer fields.
  TPaymentQuery user(object_);
  user.Open({QStringLiteral("SELECT AccountHolderName, SMSAlertNumber, EMail FROM zraccountsusers"),
             QStringLiteral("WHERE AccessAccountID=:AccountID"), QStringLiteral("ORDER BY NEng"),
             QStringLiteral("LIMIT 1")},
            {{"AccountID", payer}});
  // An account without users sends empty customer fields rather than stopping the payment.
  const auto field = [&user](const char* name) {
    return user.Empty() ? QString() : user.Rows().FieldByName(QString::fromLatin1(name));
  };
  return FormBody({{"merchantId", settings_.CardPortalMerchantId},
                   {"description", Label},
                   {"total", ChargedTotal(Request.Amount, Request.AmountFee)},
                   {"date", object_.ProtocolObject.GetDateTime()},
                   {"countryCurrencyCode", numeric},
                   {"noOfItems", "1"},
                   {"customerFirstName", field("AccountHolderName")},
                   {"customerLastname", field("AccountHolderName")},
                   {"customerEmail", field("EMail")},
                   {"customerPhoneNumber", field("SMSAlertNumber")},
                   {"referenceNumber", N(RequestID)},
                   {"serviceKey", settings_.CardPortalServiceKey}});
}

// Registers the stored request at the portal. On status 200 the answer text is taken as the
// portal's transaction identifier, saved in the row and put into the payment link.
void TExternalPayLink::CardPortalRegister(const TPayLinkRequest& Request, const QString& Label,
                                          qint64 RequestID, const QString& Currency,
                                          TAllResultTypeExtended& Result) {
  TGatewayCall call;
  call.Url = settings_.CardPortalUrl + QLatin1String("/cipg-payportal/regptran");
  call.HttpsOnly = true;
  call.ReadTimeOutMs = settings_.ReadTimeOutMs;
  call.HeaderLines = {"Content-Type: application/x-www-form-urlencoded; charset=utf-8"};
  call.Body = CardPortalForm(Request, Label, RequestID, Currency);
  // Set before the exchange, so a call that raises is still logged with its own request. The copy
  // has serviceKey masked, because LogFailure writes it out as it stands.
  lastRequest_ = RedactedForm(QString::fromUtf8(call.Body), QStringLiteral("serviceKey"));
  const TGatewayAnswer answer = GatewayExchange(call);
  // Kept before the failure check, so the log of a failed call shows what the portal answered.
  lastAnswer_ = answer.Text;
  if (answer.Failed()) throw interp::EZRException(answer.FailureMessage());
  Log(QStringLiteral("GetExternalPayLink: ") + answer.Text);
  if (answer.Status != 200) return;
  Result.ResultBoolean = true;
  Log(QStringLiteral("GetExternalPayLink11: ") + answer.Text);
  // The same text goes into ExtTransactionID and ResultMessage, replacing the "Pending..." the row
  // was inserted with. It is bound under two names, one for each place in the statement.
  TPaymentQuery(object_).Exec(
      {QStringLiteral("UPDATE zrpaymentsrequests SET ExtTransactionID=:Answer"),
       QStringLiteral(", ResultMessage=:Answer2"), QStringLiteral("WHERE NEng=:NEng"),
       QStringLiteral("LIMIT 1")},
      {{"Answer", answer.Text}, {"Answer2", answer.Text}, {"NEng", N(RequestID)}});
  Result.ResultInteger = RequestID;
  Result.ResultString = answer.Text;
  // The link is the portal's authority, the payment path and the answer: an answer "ABC" ends it
  // with "id=ABC".
  Result.ResultString1 = QLatin1String("https://") + PeerAuthority(settings_.CardPortalUrl, 443) +
                         QLatin1String("/cipg-payportal/paytran?id=") + answer.Text;
  Log(QStringLiteral("GetExternalPayLink Pay Link: ") + Result.ResultString1);
}

// Turns whatever WalletSteps raises into a log entry and a text for the caller. The outcome is
// carried by Result; the returned bool is not used here.
void TExternalPayLink::Wallet(const TPayLinkRequest& Request, const QString& Label,
                              TAllResultTypeExtended& Result) {
  try {
    WalletSteps(Request, Label, Result);
  } catch (const std::exception& e) {
    const QString message = ErrorText(e);
    LogFailure("GetExternalPayLink3 Buttom", lastRequest_, lastAnswer_, message);
    Result.ResultString =
        QStringLiteral("Somethig when wrong (3). Retry later please (") + message + u')';
  }
}

// Runs the wallet's steps in the order they depend on each other: the receiver's channel, an
// access token for it, a pay token from the init call, then the row and the payment. Each step
// needs the result of the one before, and the first that gives none ends the call with false.
bool TExternalPayLink::WalletSteps(const TPayLinkRequest& Request, const QString& Label,
                                   TAllResultTypeExtended& Result) {
  const QString currency = CurrencyInUse(Request);
  const TChannelLookup lookup = FindWalletChannel(object_, Request.ReceiverAccountID);
  if (lookup.Refusal != TChannelRefusal::None) {
    Result.ResultString = ChannelRefusalText(lookup.Refusal, false);
    return false;
  }
  channel_ = lookup.Channel;
  TGatewayAnswer answer;
  // Only the grant type is noted for the log, not the credentials used to get the token.
  lastRequest_ = QStringLiteral("grant_type=client_credentials");
  const std::optional<QString> token =
      WalletAccessToken(channel_, settings_.Operator37ApiUrl, settings_.ReadTimeOutMs, answer);
  lastAnswer_ = answer.Text;
  // A failed exchange raises and reaches the caller through Wallet as text (3). An exchange that
  // went through but held no token gives text (1) below.
  if (answer.Failed()) throw interp::EZRException(answer.FailureMessage());
  if (!token) {
    Result.ResultString = QStringLiteral("Somethig when wrong (1). Retry later please");
    return false;
  }
  token_ = *token;
  TGatewayCall init;
  init.Url = settings_.Operator37ApiUrl + QLatin1String("/omcoreapis/1.0.2/mp/init");
  init.HttpsOnly = true;
  init.ReadTimeOutMs = settings_.ReadTimeOutMs;
  init.HeaderLines = WalletHeaderLines(token_, channel_);
  // The init call has no body. Without the clearing, a failure here would be logged with the token
  // request.
  lastRequest_.clear();
  answer = GatewayExchange(init);
  lastAnswer_ = answer.Text;
  if (answer.Failed()) throw interp::EZRException(answer.FailureMessage());
  LogSec(QStringLiteral("Response2 ") + answer.Text);
  const TInitReply reply = ReadInitReply(answer.Text);
  // Copied even when the pay token is missing, so the caller sees the operator's own words for the
  // refusal.
  if (reply.Message) Result.ResultString = *reply.Message;
  if (!reply.Message || !reply.PayToken) {
    Result.ResultBoolean = false;
    return false;
  }
  // Inserted only once a pay token is there, so a refused init leaves no row, and before the
  // payment, which needs the NEng as its orderId.
  const qint64 id =
      InsertRequest(Request, currency, *reply.Message, *reply.PayToken, channel_.MemberNEng);
  WalletPay(Request, Label, id, *reply.PayToken, Result);
  return Result.ResultBoolean;
}

// Sends the payment for a stored request. It handles its own exceptions, so that a failure at this
// stage is logged with the payment's request and reported as text (2).
void TExternalPayLink::WalletPay(const TPayLinkRequest& Request, const QString& Label,
                                 qint64 RequestID, const QString& PayToken,
                                 TAllResultTypeExtended& Result) {
  TGatewayCall pay;
  pay.Url = settings_.Operator37ApiUrl + QLatin1String("/omcoreapis/1.0.2/mp/pay");
  pay.HttpsOnly = true;
  pay.ReadTimeOutMs = settings_.ReadTimeOutMs;
  pay.HeaderLines = WalletHeaderLines(token_, channel_);
  pay.Body = JsonStringsBody(
      {{"subscriberMsisdn", Request.PayerOperatorIdentifier},
       {"channelUserMsisdn", channel_.ChannelMsisdn},
       {"amount", ChargedTotal(Request.Amount, Request.AmountFee)},
       {"description", Label},
       {"orderId", N(RequestID)},
       {"pin", channel_.Pin},
       {"payToken", PayToken},
       {"notifUrl", object_.Host().ScriptEndpointBase() + QLatin1String(kNotifyPath)}});
  // The body contains the channel's pin, so only this masked copy goes to the log.
  const QString logged = RedactedJsonMember(QString::fromUtf8(pay.Body), QStringLiteral("pin"));
  QString answerText;
  try {
    const TGatewayAnswer answer = GatewayExchange(pay);
    answerText = answer.Text;
    // Status 503 is tested before Failed() and continues on the success path, with the status line
    // saved as the row's ResultMessage.
    if (answer.Replied && answer.Status == 503) {
      // The operator may still charge: a failure here would invite a second charge.
      answerText = answer.StatusLine;
    } else if (answer.Failed()) {
      // The replacement text for 417 goes to the log only; the caller's text is built from
      // FailureMessage().
      if (answer.Replied && answer.Status == 417)
        answerText = QStringLiteral("Inssuficient balance");
      LogFailure("GetExternalPayLink2 Buttom", logged, answerText, answer.FailureMessage());
      Result.ResultString = QStringLiteral("Somethig when wrong. Retry later please (") +
                            answer.FailureMessage() + u')';
      return;
    }
    // An answer without data.txnid still counts as accepted; ExtTransactionID is then stored
    // empty.
    const QString txnid =
        ReplyInnerMember(answerText, QStringLiteral("data"), QStringLiteral("txnid"))
            .value_or(QString());
    TPaymentQuery(object_).Exec(
        {QStringLiteral("UPDATE zrpaymentsrequests SET ResultMessage=:Answer"),
         QStringLiteral(", ExtTransactionID=:TxnID"), QStringLiteral("WHERE NEng=:NEng"),
         QStringLiteral("LIMIT 1")},
        {{"Answer", answerText}, {"TxnID", txnid}, {"NEng", N(RequestID)}});
    // Filled only after the update has gone through; if that raises, the catch below answers
    // instead. The caller gets the pay token, and ResultString1 is emptied because the wallet has
    // no payment link.
    Result.ResultInteger = RequestID;
    Result.ResultString = PayToken;
    Result.ResultString1.clear();
    Result.ResultBoolean = true;
  } catch (const std::exception& e) {
    LogFailure("GetExternalPayLink2 Buttom", logged, answerText, ErrorText(e));
    Result.ResultString =
        QStringLiteral("Somethig when wrong (2). Retry later please (") + ErrorText(e) + u')';
  }
}

void TExternalPayLink::Log(const QString& Text) {
  object_.WriteStationMessage(Text, kGatewayLogType, QString());
}

void TExternalPayLink::LogSec(const QString& Text) {
  object_.WriteStationMessageSec(Text, kGatewayLogType, QString());
}

// Writes three entries under one prefix so they can be found together. Request is logged as given,
// so callers must mask keys and pins beforehand.
void TExternalPayLink::LogFailure(const char* Prefix, const QString& Request,
                                  const QString& Response, const QString& Message) {
  const QString prefix = QString::fromLatin1(Prefix);
  LogSec(prefix + QStringLiteral(" Request: ") + Request);
  LogSec(prefix + QStringLiteral(" Response: ") + Response);
  LogSec(prefix + QStringLiteral(" E.Message: ") + Message);
}

}  // namespace zr::payments
