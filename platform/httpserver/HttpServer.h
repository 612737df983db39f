// The embedded HTTP server: a 127.0.0.1 listener whose worker threads hand each request to one
// handler as records, and send the answer the handler left in the response record.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/httpserver/HttpRecords.h"

namespace zr::httpserver {

struct THttpServerOptions {
  quint16 Port = 0;  // 0: any free port (see Port())
  int WorkerThreads = 4;
  qint64 MaxRequestBytes = qint64(8) << 20;  // larger bodies are refused with 413
  // Requests one kept-alive connection may carry before it is closed (nginx's default). Its
  // reconnects come in bursts, which the listen queue (the system's size) takes in; a lower limit
  // only adds reconnects to every client.
  int KeepAliveRequests = 1000;
};

// Runs on a worker thread; whatever it leaves in the response is sent once it returns.
using THttpHandler = std::function<void(const THttpRequest&, THttpResponse&)>;

class THttpServer {
 public:
  THttpServer(THttpHandler Handler, THttpServerOptions Options = {});
  ~THttpServer();  // stops and joins
  THttpServer(const THttpServer&) = delete;
  THttpServer& operator=(const THttpServer&) = delete;

  // Binds 127.0.0.1 and starts listening on a thread of its own; the reason on failure.
  bool Start(QString* Error = nullptr);
  void Stop();
  quint16 Port() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zr::httpserver
