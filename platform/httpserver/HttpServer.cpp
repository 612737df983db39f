// THttpServer over the listener's engine, loaded with the first server.
#include "platform/httpserver/HttpServer.h"

#include <chrono>
#include <thread>

#include "platform/httpserver/HttpServerEngine.h"
#include "platform/process/ProgramModule.h"

namespace zr::httpserver {

struct THttpServer::Impl {
  std::unique_ptr<IHttpServerEngine> engine;
  QString problem;  // why there is no engine
  THttpServerOptions options;
  std::thread listener;
  int port = 0;
};

THttpServer::THttpServer(THttpHandler Handler, THttpServerOptions Options)
    : impl_(std::make_unique<Impl>()) {
  impl_->options = Options;
  static QString problem;
  static const auto entry = reinterpret_cast<HttpServerEntry>(
      process::ProgramModuleEntry(kHttpServerModule, kHttpServerEntry, &problem));
  if (entry)
    impl_->engine.reset(entry(Handler, Options));
  else
    impl_->problem = QStringLiteral("No HTTP server: ") + problem;
}

THttpServer::~THttpServer() {
  Stop();
}

bool THttpServer::Start(QString* Error) {
  if (!impl_->engine) {
    if (Error) *Error = impl_->problem;
    return false;
  }
  const int port = impl_->engine->Bind(impl_->options.Port);
  if (port <= 0) {
    if (Error)
      *Error = QStringLiteral("Cannot listen on 127.0.0.1 port %1").arg(impl_->options.Port);
    return false;
  }
  impl_->port = port;
  impl_->listener = std::thread([engine = impl_->engine.get()] { engine->Listen(); });
  // A stop before the listener runs would be lost and the join would wait for ever.
  for (int i = 0; i < 2000 && !impl_->engine->Running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void THttpServer::Stop() {
  if (impl_->engine) impl_->engine->Stop();
  if (impl_->listener.joinable()) impl_->listener.join();
}

quint16 THttpServer::Port() const {
  return quint16(impl_->port);
}

}  // namespace zr::httpserver
