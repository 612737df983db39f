// The listener under THttpServer, built as a module of its own beside the program: its HTTP
// library sets up TLS as it loads, which the program's start need not wait for.
#pragma once

#include "platform/httpserver/HttpServer.h"

namespace zr::httpserver {

class IHttpServerEngine {
 public:
  virtual ~IHttpServerEngine() = default;
  // Binds 127.0.0.1 (port 0: any free one); the port, or -1.
  virtual int Bind(quint16 port) = 0;
  // Serves until Stop; runs on the caller's thread.
  virtual void Listen() = 0;
  virtual bool Running() const = 0;
  virtual void Stop() = 0;
};

inline constexpr char kHttpServerModule[] = "libzr_http_server_engine.so";
inline constexpr char kHttpServerEntry[] = "ZrCreateHttpServerEngine";
using HttpServerEntry = IHttpServerEngine* (*)(const THttpHandler& handler,
                                               const THttpServerOptions& options);

}  // namespace zr::httpserver
