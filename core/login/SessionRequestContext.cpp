// Reading the session into a request context.
#include "core/login/SessionRequestContext.h"

#include "core/login/Login.h"
#include "core/protocol/WireFraming.h"
#include "core/request/RequestFailureWatch.h"
#include "platform/settings/Settings.h"

namespace zr::core {
// Builds the context a request runs with from the session's current settings. The cache, the
// shared counters and the log callback point back into the session, so the session must outlive
// each context made from it.
RequestContext SessionRequestContext(TLogin& session) {
  RequestContext context;
  context.url = (session.PlatformBaseUrl() + QLatin1String(wire::kProtocolFinalPath)).toUtf8();
  context.platformRole = session.ZRPlatform();
  context.keyConstant = settings::Settings::instance().RequestKeyConstant();
  context.connectTimeOutMs = session.GlobalSocketTimeOutConnect;
  context.readTimeOutMs = session.RequestTimeOutRead;
  context.cache = session.ResponseCache();
  context.shared = {&session.InternetConnection, &session.AutoRestoreMode,
                    &session.NetworkFailCount, &session.NBServerOnjectCreated,
                    &session.NBServerOnjectDestroyed};
  context.failureLog = [&session](const QString& line) { session.CommandServerLogLine(line); };
  context.failureWatch = &SessionFailureWatch();
  return context;
}

// Made on first use and shared by the contexts of all sessions, so a handler installed on it
// covers them all.
RequestFailureWatch& SessionFailureWatch() {
  static RequestFailureWatch watch;
  return watch;
}

RequestContext SessionRequestContext() {
  return SessionRequestContext(Login());
}

}  // namespace zr::core
