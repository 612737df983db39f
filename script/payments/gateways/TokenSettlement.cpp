// The settlement script's exchange.
#include "script/payments/gateways/TokenSettlement.h"

#include "script/payments/gateways/GatewayBodies.h"
#include "script/payments/gateways/GatewayExchange.h"
#include "script/payments/gateways/GatewayReplies.h"
#include "script/payments/gateways/GatewaySettings.h"
#include "script/runtime/service/ServerObjectLight.h"

namespace zr::payments {

// Posts a token ID as JSON to the platform's settlement script and turns the reply into a result
// object, reporting a bad ID or a failed exchange in ResultString.
interp::TAllResultTypeExtended SettleTransferToken(runtime::TServerObjectLight& Object,
                                                   qint64 TokenID) {
  interp::TAllResultTypeExtended result;
  result.ResultBoolean = false;
  result.ResultString.clear();
  // Row IDs are positive, so zero or less is refused before any request is made.
  if (TokenID <= 0) {
    result.ResultString = QStringLiteral("Invalid TokenID");
    return result;
  }
  TGatewayCall call;
  call.Url =
      Object.Host().ScriptEndpointBase() + QLatin1String("/zr/apps/ZRSCRIPT?scriptID=128805");
  call.Body = JsonStringsBody({{QStringLiteral("TokenID"), QString::number(TokenID)}});
  call.ReadTimeOutMs = TGatewaySettings::Current().ReadTimeOutMs;
  const TGatewayAnswer answer = GatewayExchange(call);
  if (answer.Failed()) {
    result.ResultString = QStringLiteral("Unkwon error, retry later.");
    return result;
  }
  const TSettlementReply reply = ReadSettlementReply(answer.Text);
  if (reply.ResultString) result.ResultString = *reply.ResultString;
  if (reply.ResultBoolean) result.ResultString1 = *reply.ResultBoolean;
  // A missing flag counts as no success, and the test for presence must come first because the
  // flag is dereferenced after it. The comparison ignores case, so "true" and "True" both succeed,
  // while "1" does not.
  result.ResultBoolean = reply.ResultBoolean && reply.ResultBoolean->toUpper() == u"TRUE";
  return result;
}

}  // namespace zr::payments
