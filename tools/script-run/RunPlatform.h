// The platform address of a run (http://HOST:PORT) given to every request road: the session's
// server address (business requests, script service), PROTOCOL3 and the script server.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace zr::tools {

struct TPlatformAddress {
  QString Url;  // scheme://host:port, no path
  QString Host;
  int Port = 0;
  bool Secured = false;
  QString HostPort() const { return Host + u':' + QString::number(Port); }
};

// "http://HOST:PORT" or "https://HOST:PORT" (a trailing "/" allowed); none for anything else.
std::optional<TPlatformAddress> ParsePlatformAddress(const QString& text);

// Points the script server's deployment values (ZR_ variables) at the address while it lives.
class TScopedScriptServer final {
 public:
  explicit TScopedScriptServer(const std::optional<TPlatformAddress>& address);
  ~TScopedScriptServer();
  TScopedScriptServer(const TScopedScriptServer&) = delete;
  TScopedScriptServer& operator=(const TScopedScriptServer&) = delete;

 private:
  QList<QPair<QByteArray, std::optional<QByteArray>>> saved_;
};

}  // namespace zr::tools
