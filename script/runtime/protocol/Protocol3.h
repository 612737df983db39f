// The runtime's own exchange with the platform ("/ZR/PROTOCOL3"): framing on
// the shared wire code, Windows-1252 bodies, the endpoint choice by role.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace zr::runtime {

inline constexpr auto kProtocol3Path = "/ZR/PROTOCOL3";
inline constexpr auto kProtocol3ContentType = "text/xml; charset=utf-8";
inline constexpr auto kPlatformServerExe = "HUBHOST.EXE";

// What the exchange reads of the runtime layer and the deployment.
struct Protocol3Route {
  QString EXEName;  // upper case
  QString AppActiveHost;
  QString AppActivePort;
  QString AppActiveSecured;  // "1": https
  QStringList Endpoints;     // base addresses for every other role, in order
  QString KeyConstant;       // the request-key constant
};

// The process's route: the layer's source once registered, else the settings.
Protocol3Route CurrentProtocol3Route();
void SetProtocol3RouteSource(std::function<Protocol3Route()> source);

// The addresses tried in order, each with the path.
QStringList Protocol3Urls(const Protocol3Route& route);

// The request body as sent: joined slots, then for a command either
// "CMD " + slots or "CMD " + AES(slots + SEP + CMD).
QString Protocol3Body(const QString& ZRDataHeader, const QStringList& Buffer, bool FilterDelimiters,
                      bool Encrypted, const QString& keyConstant);

// One exchange: the buffer is replaced by the reply slots (true) or emptied (false).
bool Protocol3Exchange(const QString& ZRDataHeader, QStringList& Buffer, bool FilterDelimiters,
                       bool Encrypted, const Protocol3Route& route);

}  // namespace zr::runtime
