// What the command server decides about a request before any script runs, and the texts the
// handler script receives.
#pragma once

#include <QString>

#include "platform/httpserver/HttpRecords.h"
#include "script/runtime/commandserver/CommandServerSettings.h"
#include "script/runtime/download/HandlerInputs.h"

namespace zr::runtime {

enum class TCommandVerdict {
  Run,         // "/ZREnvironment" or "/" + ListenUUID: the handler answers
  NotHandled,  // any other path: "NA"
  Forbidden,   // another Host or an Origin not allowed: 403, nothing runs
};

// Host must name this machine ("127.0.0.1" or "localhost") with the server's port, so a page
// of another site reaching us through a rebound name is refused; Origin absent or allowed.
TCommandVerdict CheckCommandRequest(const httpserver::THttpRequest& request, int port,
                                    const QString& ListenUUID,
                                    const TCommandServerSettings& settings);

// The Origin to name in the reply, empty when none may be named.
QString AllowedOrigin(const httpserver::THttpRequest& request,
                      const TCommandServerSettings& settings);

// {"Uri":"...", "Host":"...", ...} with every value escaped as a JSON string.
QString CommandRequestJson(const httpserver::THttpRequest& request, const QString& serverAddress,
                           int port, const QString& ListenUUID);

// The four input texts: URI, body, header text, the JSON above.
THandlerInputs CommandHandlerInputs(const httpserver::THttpRequest& request,
                                    const QString& serverAddress, int port,
                                    const QString& ListenUUID);

}  // namespace zr::runtime
