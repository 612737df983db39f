// Where the runtime's own exchange goes outside the platform server role.
#pragma once

#include <QString>
#include <QStringList>

namespace zr::settings {

class Settings;

// Deployment key: endpoints separated by commas or blanks, each "host:port"
// (plain HTTP) or a full "http://" / "https://" address.
inline constexpr auto kProtocol3Endpoints = "Protocol3Endpoints";
// The platform host whose ports 80 and 81 are the default endpoints.
inline constexpr auto kProtocol3DefaultHostKey = "ActiveHost";

// The endpoint list as written (text, no path); items without a scheme get "http://".
QStringList ParseProtocol3Endpoints(const QString& text);

// The configured list, else the platform host on ports 80 and 81; empty when
// neither is known. Loopback addresses appear only when configured.
QStringList Protocol3Endpoints(const Settings& settings);

}  // namespace zr::settings
