// One request of an embedded HTTP server and the answer built for it, as a session's
// connection (HttpConnection, AResponseInfo) refers to it while a script runs.
#pragma once

#include "platform/httpserver/HttpRecords.h"
#include "script/interpreter/TerminalUserSession.h"

namespace zr::runtime {

struct THttpExchange final : interp::IHostObject {
  httpserver::THttpRequest Request;
  httpserver::THttpResponse Response;
  // A server-side data connection (the command server) rather than a response record.
  bool DataConnection = true;
};

}  // namespace zr::runtime
