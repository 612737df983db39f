// The local command server's settings: origins allowed to drive it, the body bound, the
// handler script and its access key.
#pragma once

#include <QString>
#include <QStringList>

namespace zr::runtime {

struct TCommandServerSettings {
  // Web pages allowed to send requests (exact "scheme://host[:port]"); a request without an
  // Origin comes from a program, not a page, and is allowed.
  QStringList AllowedOrigins;
  qint64 MaxBodyBytes = qint64(1) << 20;
  QString HandlerScriptID = QStringLiteral("241487");
  QString HandlerAccessKey = QStringLiteral("e71a5f2d");
  // Ports are drawn below this one, never below 1024, at most MaxPortDraws times.
  int ConfiguredPort = 57577;
  int MaxPortDraws = 200;

  // [Deployment] "CommandServerOrigins" (comma-separated), "CommandServerMaxBodyBytes",
  // "CommandServerAccessKey".
  static TCommandServerSettings FromSettings();
};

}  // namespace zr::runtime
