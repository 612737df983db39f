// The peers' deployment keys and their defaults.
#include "script/runtime/protocol/ProtocolPeers.h"

#include <array>

#include "platform/settings/Settings.h"

namespace zr::runtime {

// Nothing is kept between calls: each one reads the settings again and returns an independent
// copy.
TProtocolPeers TProtocolPeers::FromSettings() {
  const settings::Settings& s = settings::Settings::instance();
  // Each entry goes through this lookup, which hands the settings both the key and the fallback to
  // use when the deployment has no value.
  auto value = [&s](const char* key, const char* fallback) {
    return s.Deployment(QString::fromLatin1(key), QString::fromLatin1(fallback));
  };
  TProtocolPeers peers;
  const QString gatewayHost = value("UssdGatewayHost", "ussd-gateway.invalid");
  for (int port : {5656, 5757})
    peers.UssdGateways.insert(port, QStringLiteral("https://%1:%2").arg(gatewayHost).arg(port));
  // The codes stay texts because of their leading zeros: "019" as a number would no longer match
  // its map key.
  static constexpr std::array<std::array<const char*, 2>, 4> kSpIds{{{"019", "5180442973061"},
                                                                     {"036", "5180442976618"},
                                                                     {"135", "5180442978807"},
                                                                     {"141", "5180442971254"}}};
  // The key is built from the code, so "019" is looked up as UssdSpId019. The temporary byte array
  // lives until the whole statement ends, which covers the use of its pointer.
  for (const auto& [code, spId] : kSpIds)
    peers.UssdSpIds.insert(QString::fromLatin1(code),
                           value((QByteArray("UssdSpId") + code).constData(), spId));
  peers.UssdPassword = value("UssdSpPassword", "Pomaxu742");
  // XML namespaces are compared character by character, so an override must match what the peer
  // expects exactly, down to a final slash.
  peers.SoapEnvelopeNamespace =
      value("UssdSoapEnvelopeNamespace", "http://schemas.xmlsoap.org/soap/envelope/");
  peers.UssdSendNamespace =
      value("UssdSendNamespace", "http://www.csapi.org/schema/parlayx/ussd/send/v1_0/local");
  peers.UssdHeaderNamespace =
      value("UssdHeaderNamespace", "http://www.gateway-vendor.invalid/schema/common/v2_1");
  // Base and key are separate entries, so overriding one leaves the other at its default.
  peers.GeocoderBase = value("GeocoderBase", "https://geocoder.invalid");
  peers.GeocoderKey = value("GeocoderKey", "7e3f09d1c4a28b56f0e917c3a5d2b840");
  peers.MinifierBase = value("MinifierBase", "https://minifier.invalid");
  peers.MinifierKey = value("MinifierKey", "Zq4LmT8rXc2VbN6yHs1KdG9pWf3JaE7uRo5CiY0tMn8Bx");
  peers.CaFile = value("ProtocolPeersCaFile", "");
  return peers;
}

}  // namespace zr::runtime
