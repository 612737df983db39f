// The listener's engine over cpp-httplib (see HttpServerEngine.h). The answer goes out through a
// content provider of known length: the library compresses only plain bodies, so a provider
// keeps the encoding our writer's choice.
#include "platform/httpserver/HttpServerEngine.h"

#include <httplib.h>
#include <sys/socket.h>

namespace zr::httpserver {
namespace {

// The library listens with a queue of 5 (its compiled-in default): a burst of connections, such
// as a page's reconnects, overflows it, and every dropped connection waits a second for its
// retransmission. Listening again on the bound socket gives it the system's queue.
class TListener final : public httplib::Server {
 public:
  void WidenListenQueue() {
    const socket_t socket = svr_sock_;
    if (socket != INVALID_SOCKET) ::listen(socket, SOMAXCONN);
  }
};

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

class TEngine final : public IHttpServerEngine {
 public:
  TEngine(THttpHandler handler, const THttpServerOptions& options) : handler_(std::move(handler)) {
    const int workers = qMax(1, options.WorkerThreads);
    server_.new_task_queue = [workers] { return new httplib::ThreadPool(size_t(workers)); };
    server_.set_keep_alive_max_count(size_t(qMax(1, options.KeepAliveRequests)));
    server_.set_payload_max_length(size_t(qMax<qint64>(0, options.MaxRequestBytes)));
    // Header and body go out in separate writes: without this each answer waits for a delayed
    // ACK.
    server_.set_tcp_nodelay(true);
    const auto serve = [this](const httplib::Request& req, httplib::Response& res) {
      THttpResponse record;
      handler_(RequestRecord(req), record);
      SendRecord(record, res);
    };
    const char* any = ".*";
    server_.Get(any, serve);
    server_.Post(any, serve);
    server_.Put(any, serve);
    server_.Delete(any, serve);
    server_.Options(any, serve);
    server_.Patch(any, serve);
  }

  int Bind(quint16 port) override {
    const int bound = port == 0 ? server_.bind_to_any_port("127.0.0.1")
                                : (server_.bind_to_port("127.0.0.1", port) ? port : -1);
    // Should the kernel refuse, the small queue still serves.
    if (bound > 0) server_.WidenListenQueue();
    return bound;
  }
  void Listen() override { server_.listen_after_bind(); }
  bool Running() const override { return server_.is_running(); }
  void Stop() override { server_.stop(); }

 private:
  THttpHandler handler_;
  TListener server_;
};

}  // namespace
}  // namespace zr::httpserver

extern "C" Q_DECL_EXPORT zr::httpserver::IHttpServerEngine* ZrCreateHttpServerEngine(
    const zr::httpserver::THttpHandler& handler,
    const zr::httpserver::THttpServerOptions& options) {
  return new zr::httpserver::TEngine(handler, options);
}
