// The connection properties of a scripted WebSocket client, read from a named JSON object of the
// calling script in a fixed order; the first missing or wrong one ends the reading.
#pragma once

#include <QString>
#include <QStringList>

namespace zr::runtime {

struct TWebSocketProperties {
  bool Authentication = false;
  QString AuthenticationUser, AuthenticationPassword;  // the password is never logged
  QString Host;
  int Port = 0;
  QString SSLAPI;
  int TLSVersion = 0;  // 0 "tlsUndefined" ... 4 "tls1_3"
  bool TLS = false;
  bool Proxy = false;
  QString ProxyUser, ProxyPassword, ProxyHost;
  int ProxyPort = 0;
  bool Compression = false;
  bool DebugMode = false;
  QString ScriptFileName;  // "/" already written "\"
  QString ScriptFileID;
};

// Items and values are the JSON object's two parallel lists. Empty when every property was
// read, else the message of the first that is missing or wrong (the ones before it are set).
QString ReadWebSocketProperties(const QStringList& items, const QStringList& values,
                                TWebSocketProperties& properties);

}  // namespace zr::runtime
