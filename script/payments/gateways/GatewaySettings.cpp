// The gateway settings with their defaults.
#include "script/payments/gateways/GatewaySettings.h"

#include "platform/settings/Settings.h"

namespace zr::payments {

// Fills a TGatewaySettings from the process's settings, pairing each key with the fallback used
// when it is not set. The result is returned by value, so a holder such as TExternalPayLink keeps
// the values read when it was constructed.
TGatewaySettings TGatewaySettings::Current() {
  const settings::Settings& s = settings::Settings::instance();
  const auto get = [&s](const char* key, const char* fallback) {
    return s.Deployment(QString::fromLatin1(key), QString::fromLatin1(fallback));
  };
  TGatewaySettings g;
  g.CardPortalUrl = get("CardPortalUrl", "https://cardportal.invalid");
  g.CardPortalMerchantId = get("CardPortalMerchantId", "QXZTR58206");
  g.CardPortalServiceKey = get("CardPortalServiceKey", "7f3e2a10-9c4b-4d8e-b1a6-52c0e9f4a8d3");
  g.Operator37ApiUrl = get("Operator37ApiUrl", "https://wallet37.invalid");
  g.Operator36StatusUrl = get("Operator36StatusUrl", "http://mobilemoney36.invalid:8323");
  g.Operator36Signature = get("Operator36Signature", "9B71E04C26D3A");
  g.Operator36Nonce = get("Operator36Nonce", "A7C03E91D4B2F6085E1C9A3D7B04F2");
  g.Operator36Created = get("Operator36Created", "2018-08-13T174221Z");
  g.Operator36Namespace = get("Operator36Namespace", "http://mobilemoney36.invalid/em/emm");
  g.SubscriptionGatewayHost = get("SubscriptionGatewayHost", "subscription36.invalid");
  g.SubscriptionProductionPort = get("SubscriptionProductionPort", "5757");
  g.SubscriptionTestPort = get("SubscriptionTestPort", "5656");
  g.SubscriptionSchemaHost = get("SubscriptionSchemaHost", "schema.invalid");
  g.SubscriptionVendorHost = get("SubscriptionVendorHost", "vendor.invalid");
  g.ApiSwitchHost = get("ApiSwitchHost", "apiswitch.invalid");
  g.ApiSwitchPort = get("ApiSwitchPort", "57576");
  const int timeout = get("GatewayReadTimeOutMs", "120000").toInt();
  // toInt gives 0 for text that is not a number, so "abc", "0" and "-5" all end up as 120000,
  // while "30000" is kept.
  g.ReadTimeOutMs = timeout > 0 ? timeout : 120000;
  return g;
}

}  // namespace zr::payments
