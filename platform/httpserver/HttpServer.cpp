// THttpServer over cpp-httplib. The answer goes out through a content provider of known length:
// the library compresses only plain bodies, so a provider keeps the encoding our writer's choice.
#include "platform/httpserver/HttpServer.h"

#include <httplib.h>

#include <chrono>
#include <thread>

namespace zr::httpserver {
namespace {

THttpRequest RequestRecord(const httplib::Request& req) {
  THttpRequest record;
  record.Method = QString::fromStdString(req.method);
  record.Path = QString::fromStdString(req.path);
  record.Target = QString::fromStdString(req.target);
  record.RemoteAddr = QString::fromStdString(req.remote_addr);
  record.RemotePort = req.remote_port;
  record.LocalPort = req.local_port;
  for (const auto& [name, value] : req.headers)
    record.Headers.push_back({QString::fromStdString(name), QString::fromStdString(value)});
  record.Body = QByteArray::fromStdString(req.body);
  return record;
}

std::string Utf8(const QString& text) {
  return text.toStdString();
}

void SendRecord(const THttpResponse& record, httplib::Response& res) {
  res.status = record.StatusCode;
  for (const THttpHeader& h : record.Headers) res.set_header(Utf8(h.Name), Utf8(h.Value));
  if (!record.ContentEncoding.isEmpty())
    res.set_header("Content-Encoding", Utf8(record.ContentEncoding));
  if (!record.ETag.isEmpty()) res.set_header("ETag", Utf8(record.ETag));
  const auto body = std::make_shared<QByteArray>(record.Body);
  const std::string type = Utf8(record.ContentType);
  if (body->isEmpty()) {
    if (!type.empty()) res.set_header("Content-Type", type);
    return;
  }
  res.set_content_provider(size_t(body->size()), type,
                           [body](size_t offset, size_t length, httplib::DataSink& sink) {
                             return sink.write(body->constData() + offset, length);
                           });
}

}  // namespace

struct THttpServer::Impl {
  THttpHandler handler;
  THttpServerOptions options;
  httplib::Server server;
  std::thread listener;
  int port = 0;
};

THttpServer::THttpServer(THttpHandler Handler, THttpServerOptions Options)
    : impl_(std::make_unique<Impl>()) {
  impl_->handler = std::move(Handler);
  impl_->options = Options;
  const int workers = qMax(1, Options.WorkerThreads);
  impl_->server.new_task_queue = [workers] { return new httplib::ThreadPool(size_t(workers)); };
  impl_->server.set_keep_alive_max_count(size_t(qMax(1, Options.KeepAliveRequests)));
  impl_->server.set_payload_max_length(size_t(qMax<qint64>(0, Options.MaxRequestBytes)));
  // Header and body go out in separate writes: without this each answer waits for a delayed ACK.
  impl_->server.set_tcp_nodelay(true);
  const auto serve = [impl = impl_.get()](const httplib::Request& req, httplib::Response& res) {
    THttpResponse record;
    impl->handler(RequestRecord(req), record);
    SendRecord(record, res);
  };
  const char* any = ".*";
  impl_->server.Get(any, serve);
  impl_->server.Post(any, serve);
  impl_->server.Put(any, serve);
  impl_->server.Delete(any, serve);
  impl_->server.Options(any, serve);
  impl_->server.Patch(any, serve);
}

THttpServer::~THttpServer() {
  Stop();
}

bool THttpServer::Start(QString* Error) {
  const int port =
      impl_->options.Port == 0
          ? impl_->server.bind_to_any_port("127.0.0.1")
          : (impl_->server.bind_to_port("127.0.0.1", impl_->options.Port) ? impl_->options.Port
                                                                          : -1);
  if (port <= 0) {
    if (Error)
      *Error = QStringLiteral("Cannot listen on 127.0.0.1 port %1").arg(impl_->options.Port);
    return false;
  }
  impl_->port = port;
  impl_->listener = std::thread([impl = impl_.get()] { impl->server.listen_after_bind(); });
  // A stop before the listener runs would be lost and the join would wait for ever.
  for (int i = 0; i < 2000 && !impl_->server.is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void THttpServer::Stop() {
  impl_->server.stop();
  if (impl_->listener.joinable()) impl_->listener.join();
}

quint16 THttpServer::Port() const {
  return quint16(impl_->port);
}

}  // namespace zr::httpserver
