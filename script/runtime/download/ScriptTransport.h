// The POST of a download request to the script endpoints, tried in order until one answers.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "script/runtime/download/DownloadConfig.h"

namespace zr::runtime {

struct TScriptEndpoint {
  QString Url;
  bool Proxy = false;
};

// The proxy (when set), the USSD gateway over HTTPS, the API host over HTTPS, then over HTTP.
std::vector<TScriptEndpoint> ScriptEndpoints(const TScriptDownloadConfig& config);

// Plain HTTP is allowed only to this machine.
bool IsLoopbackUrl(const QString& url);

struct TScriptPostOutcome {
  bool Posted = false;    // one endpoint answered
  bool Verified = false;  // over verified TLS, or to this machine
  QString Reply;
  QString Error;  // the last endpoint's failure
};

using TScriptLog =
    std::function<void(const QString& category, const QString& text, int importance, int colour)>;

// The body goes out in the ANSI code page as "text/xml"; a failing proxy is logged with
// LogCategory when DebugLevel is above 0.
TScriptPostOutcome PostScriptRequest(const TScriptDownloadConfig& config, const QString& body,
                                     const QString& LogCategory, const TScriptLog& log);

}  // namespace zr::runtime
