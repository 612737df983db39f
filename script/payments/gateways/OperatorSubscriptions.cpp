// Subscription envelopes and API-switch exchanges.
#include "script/payments/gateways/OperatorSubscriptions.h"

#include <QRegularExpression>

#include "script/interpreter/Errors.h"
#include "script/payments/gateways/GatewayBodies.h"
#include "script/payments/gateways/GatewayExchange.h"
#include "script/payments/gateways/GatewayReplies.h"
#include "script/payments/gateways/GatewayTexts.h"
#include "script/payments/query/PaymentQuery.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "script/runtime/service/iTable.h"

namespace zr::payments {

// Sends subscription changes to the subscription gateway and forwards requests through the API
// switch, both by way of GatewayExchange. Subscribe signs and wraps its fields in an XML envelope,
// then reads the result out of the reply. ApiSwitchRequest picks and checks the switch's address,
// returns the reply text unparsed and passes the exchange to LogSwitch, even when the call failed
// or was refused. Failed exchanges are reported as station messages of the shared gateway log
// type.
QString SubscriptionPort(const TGatewaySettings& Settings, const QString& isProduction) {
  // Only the exact text "1" selects production; an empty value or "true" goes to the test port.
  return isProduction == u"1" ? Settings.SubscriptionProductionPort : Settings.SubscriptionTestPort;
}

bool SwitchLocationValid(const QString& SwitchLocation) {
  // The host part takes only letters, digits, dots and hyphens, so a location cannot bring its own
  // path or user part into the address built from it.
  static const QRegularExpression kHostPort(
      QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]{0,252}[A-Za-z0-9])?:[0-9]{1,5}$"));
  // Five digits can still exceed the port range: "host:99999" matches the pattern and is refused
  // by the number check. The host cannot contain a colon, so section 1 is the port.
  return kHostPort.match(SwitchLocation).hasMatch() &&
         SwitchLocation.section(u':', 1).toInt() <= 65535;
}

TAllResultTypeExtended TOperatorSubscriptions::Subscribe(const TSubscriptionArgs& a,
                                                         bool Unsubscribe) {
  TAllResultTypeExtended result;
  try {
    runtime::TServerObjectProtocol& p = object_.ProtocolObject;
    TSubscriptionFields fields;
    fields.spId = a.spId;
    // The time is read once and used in both the digest and the envelope. A second reading could
    // differ, and the digest would no longer match the time stamp sent with it.
    fields.TimeStamp = p.GetTimeStamp();
    // The parts are joined without separators in this order, and the order is part of the digest.
    // The envelope carries the digest, not spPassword itself.
    fields.PasswordDigest = p.GetMD5String(a.spId + a.spPassword + fields.TimeStamp);
    fields.msisdn = a.msisdn;
    fields.ProductID = a.ProductID;
    fields.isAutoExtend = a.isAutoExtend;
    fields.operCode = a.operCode;
    fields.channelID = a.channelID;
    fields.SchemaHost = settings_.SubscriptionSchemaHost;
    fields.VendorHost = settings_.SubscriptionVendorHost;
    const QString envelope = SubscriptionEnvelope(fields, Unsubscribe);
    TGatewayCall call;
    call.Url = QLatin1String("https://") + settings_.SubscriptionGatewayHost + u':' +
               SubscriptionPort(settings_, a.isProduction) +
               QLatin1String("/SubscribeManageService/services/SubscribeManage");
    call.HttpsOnly = true;
    call.ReadTimeOutMs = settings_.ReadTimeOutMs;
    call.HeaderLines = {"Content-Type: text/xml; charset=utf-8"};
    call.Body = envelope.toUtf8();
    const TGatewayAnswer answer = GatewayExchange(call);
    if (answer.Failed()) throw interp::EZRException(answer.FailureMessage());
    const TSubscriptionAnswer read = ReadSubscriptionAnswer(answer.Text);
    // True means that the exchange worked, not that the gateway accepted the request. Its own
    // verdict is in ResultString, so callers must look at both.
    result.ResultBoolean = true;
    result.ResultString = read.Result;
    result.ResultString1 = read.Description;
    result.ResultString2 = envelope;
    result.ResultString3 = answer.Text;
  } catch (const std::exception& e) {
    result.ResultBoolean = false;
    object_.WriteStationMessage(QStringLiteral("MTNUsbscribeProduct: ") + ErrorText(e),
                                kGatewayLogType, QString());
  }
  return result;
}

TAllResultTypeExtended TOperatorSubscriptions::ApiSwitchRequest(const QString& Request,
                                                                const QString& UriZRSwith,
                                                                const QString& UriDistantAPI,
                                                                const QString& SwitchLocation) {
  TAllResultTypeExtended result;
  const QString body = Request + QStringLiteral("*#ZREOLPKTSPT#*") + UriDistantAPI;
  // Taken before the exchange, so that the log row shows when the call started as well as when its
  // response was recorded.
  const QString before = object_.ProtocolObject.GetDateTime();
  // The path always starts the target: text before it would become the address's user part.
  const QString path = UriZRSwith.startsWith(u'/') ? UriZRSwith : u'/' + UriZRSwith;
  QString response;
  // An empty location is valid and means the configured switch. A refused one sends nothing, yet
  // still reaches LogSwitch below with a null response.
  if (!SwitchLocation.isEmpty() && !SwitchLocationValid(SwitchLocation)) {
    object_.WriteStationMessage(QStringLiteral("ApiSwitchRequest: Invalid SwitchLocation"),
                                kGatewayLogType, QString());
  } else {
    TGatewayCall call;
    call.Url = QLatin1String("http://") +
               (SwitchLocation.isEmpty() ? settings_.ApiSwitchHost + u':' + settings_.ApiSwitchPort
                                         : SwitchLocation) +
               path;
    call.ReadTimeOutMs = settings_.ReadTimeOutMs;
    call.HeaderLines = {"Content-Type: text/xml; charset=utf-8"};
    call.Body = body.toUtf8();
    const TGatewayAnswer answer = GatewayExchange(call);
    if (!answer.Failed()) {
      result.TypeResult = QStringLiteral("STRING");
      result.ResultBoolean = true;
      // The reply is also kept in response for the log row; on any other path response stays null.
      result.ResultString = response = answer.Text;
    } else {
      // For an error status this logs the reply's body, where FailureMessage() would give only the
      // status line.
      object_.WriteStationMessage(
          QStringLiteral("ApiSwitchRequest: ") + (answer.Replied ? answer.Text : answer.Error),
          kGatewayLogType, QString());
    }
  }
  LogSwitch(body, response, before);
  return result;
}

void TOperatorSubscriptions::LogSwitch(const QString& Body, const QString& Response,
                                       const QString& Before) {
  try {
    runtime::TiTable* t = object_.iTable.get();
    if (!object_.iTableAppend(t, QStringLiteral("zrapisswithlogs"), QString())) return;
    runtime::TServerObjectProtocol& p = object_.ProtocolObject;
    t->SetFieldValue(QStringLiteral("ApiRequest"), Body);
    // Response is null after a failed or refused call; the field is then given an empty text that
    // is not null.
    t->SetFieldValue(QStringLiteral("ApiResponse"),
                     Response.isNull() ? QStringLiteral("") : Response);
    t->SetFieldValue(QStringLiteral("DateTimeResponse"), p.GetDateTime());
    t->SetFieldValue(QStringLiteral("DateTime"), Before);
    // The part of Before ahead of the first blank is its date. IDDate therefore follows the start
    // of the call, even if the reply came after midnight, while IDDateTime is taken as the row is
    // written.
    t->SetFieldValue(QStringLiteral("IDDate"),
                     QString::number(p.GetIDDate(Before.section(u' ', 0, 0))));
    t->SetFieldValue(QStringLiteral("IDDateTime"), QString::number(p.GetIDDateTime()));
    OpenIfClosed(object_);
    t->Post(false, false, false, 2);
  } catch (const std::exception&) {
    // A log row that cannot be written does not change the answer.
  }
}

}  // namespace zr::payments
