// The download's deployment values from the process's settings.
#include "script/runtime/download/DownloadConfig.h"

#include "platform/settings/Settings.h"

namespace zr::runtime {

// Reads the download's values from the deployment settings, with a fallback for those a download
// cannot do without. CaFile and ConnectTimeOutMs are not read here and keep the struct's defaults.
TScriptDownloadConfig TScriptDownloadConfig::FromSettings() {
  const settings::Settings& s = settings::Settings::instance();
  TScriptDownloadConfig config;
  const auto value = [&s](const char* key, const QString& fallback = {}) {
    return s.Deployment(QString::fromLatin1(key), fallback);
  };
  config.ZRSUpdateProxyHost = value("ZRSUpdateProxyHost");
  config.ZRSUpdateProxyPort = value("ZRSUpdateProxyPort");
  const QString secured = value("ZRSUpdateProxySecured").toLower();
  // Only "1" and "true", in upper or lower case, switch it on; "yes" or an unset value leaves it
  // off.
  config.ZRSUpdateProxySecured = secured == u"1" || secured == u"true";
  config.UssdGatewayHost = value("UssdGatewayHost", QStringLiteral("ussd.zandorel.net"));
  config.ApiHost = value("ApiHost", QStringLiteral("api.zandorel.net"));
  config.EventScriptHost = value("EventScriptHost", QStringLiteral("events.zandorel.net"));
  config.DocumentRoot = value("DocumentRoot");
  // toInt gives 0 for text that is no number, so a mistyped level acts like the fallback. The
  // build number below behaves the same way.
  config.DebugLevel = value("DebugLevel", QStringLiteral("0")).toInt();
  config.ClientVersion = value("ClientVersion", QStringLiteral("1.0.0"));
  config.ClientBuildNumber = value("ClientBuildNumber", QStringLiteral("0")).toLongLong();
  config.ScriptFileKeyConstant = value("ScriptFileKeyConstant", QStringLiteral("Zrk"));
  return config;
}

}  // namespace zr::runtime
