// Where the protocol object's outside peers live and the credentials they take: deployment values
// with the contract's defaults, never logged.
#pragma once

#include <QMap>
#include <QString>

namespace zr::runtime {

struct TProtocolPeers {
  // Gateway base address ("https://host:port") per gateway port of the operator table.
  QMap<int, QString> UssdGateways;
  // Service-provider ID per service code of the operator table ("019", "036", "135", "141").
  QMap<QString, QString> UssdSpIds;
  QString UssdPassword;
  QString SoapEnvelopeNamespace;
  QString UssdSendNamespace;
  QString UssdHeaderNamespace;
  QString GeocoderBase;  // scheme and host, no path
  QString GeocoderKey;
  QString MinifierBase;
  QString MinifierKey;
  QString CaFile;  // extra trust anchors for the peers; empty: the system's

  // The deployment's values ([Deployment] keys, ZR_<KEY> variables).
  static TProtocolPeers FromSettings();
};

}  // namespace zr::runtime
