// Where the outside gateways are and the fixed values they are sent: [Deployment] settings
// (ZR_<KEY> overrides), each defaulting to the value the gateways were built with.
#pragma once

#include <QString>

namespace zr::payments {

struct TGatewaySettings {
  QString CardPortalUrl;         // "https://host[:port]"
  QString CardPortalMerchantId;  // sent in every registration form
  QString CardPortalServiceKey;  // secret: never logged
  QString Operator37ApiUrl;      // "https://host[:port]"
  QString Operator36StatusUrl;   // "http[s]://host:port"
  QString Operator36Signature, Operator36Nonce, Operator36Created, Operator36Namespace;
  QString SubscriptionGatewayHost, SubscriptionProductionPort, SubscriptionTestPort;
  QString SubscriptionSchemaHost, SubscriptionVendorHost;
  QString ApiSwitchHost, ApiSwitchPort;
  int ReadTimeOutMs = 120000;  // bounds every gateway call

  // The process's settings.
  static TGatewaySettings Current();
};

}  // namespace zr::payments
