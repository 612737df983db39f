// Operator product subscriptions over the subscription gateway, and requests forwarded through
// the platform's API switch with a log row per exchange.
#pragma once

#include "script/interpreter/BuiltinInterface.h"
#include "script/payments/gateways/GatewaySettings.h"

namespace zr::runtime {
class TServerObjectLight;
}

namespace zr::payments {

using interp::TAllResultTypeExtended;

struct TSubscriptionArgs {
  QString spId, spPassword, msisdn, ProductID, isAutoExtend, operCode, channelID, isProduction;
};

// The port of the gateway: production only for exactly "1".
QString SubscriptionPort(const TGatewaySettings& Settings, const QString& isProduction);
// "host:port" only: anything else could move the request to another address or path.
bool SwitchLocationValid(const QString& SwitchLocation);

class TOperatorSubscriptions final {
 public:
  explicit TOperatorSubscriptions(runtime::TServerObjectLight& Object) : object_(Object) {}

  // ResultBoolean once the gateway answered; result, description, envelope and reply in
  // ResultString to ResultString3. Never raises.
  TAllResultTypeExtended Subscribe(const TSubscriptionArgs& Args, bool Unsubscribe);
  // ResultBoolean, TypeResult and ResultString (the reply) on an answer. Never raises.
  TAllResultTypeExtended ApiSwitchRequest(const QString& Request, const QString& UriZRSwith,
                                          const QString& UriDistantAPI,
                                          const QString& SwitchLocation);

 private:
  void LogSwitch(const QString& Body, const QString& Response, const QString& Before);

  runtime::TServerObjectLight& object_;
  TGatewaySettings settings_ = TGatewaySettings::Current();
};

}  // namespace zr::payments
