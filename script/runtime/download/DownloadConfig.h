// Where scripts are fetched from and the values a download reads besides the layer's state.
#pragma once

#include <QByteArray>
#include <QString>

namespace zr::runtime {

inline constexpr auto kScriptEndpointPath = "/zr/apps/zrscript?scriptID=228785";

struct TScriptDownloadConfig {
  // The optional update proxy, tried first when host and port are both set.
  QString ZRSUpdateProxyHost, ZRSUpdateProxyPort;
  bool ZRSUpdateProxySecured = false;
  // "host[:port]" of the USSD gateway and of the API host.
  QString UssdGatewayHost, ApiHost;
  // "host" of the server the access-point scripts run on download talk to (port 88).
  QString EventScriptHost;
  // Applet files go below it; empty: none are written.
  QString DocumentRoot;
  int DebugLevel = 0;
  QString ClientVersion;
  qint64 ClientBuildNumber = 0;
  // The three letters that start the key text of script files.
  QString ScriptFileKeyConstant = QStringLiteral("Zrk");
  // PEM trust anchors in place of the system's (tests); empty: the system's.
  QByteArray CaFile;
  int ConnectTimeOutMs = 15000;

  // The process's settings ([Deployment] keys of the same names).
  static TScriptDownloadConfig FromSettings();
};

}  // namespace zr::runtime
