// The HTTP peer's server lives on the peer's thread; requests are read with the client's own
// message reader and answered with "Connection: close".
#include "tests/support/net/FakeHttpPeer.h"

#include <zlib.h>

#include <QFile>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

#include "platform/http/HttpMessage.h"
#include "tests/support/TestCa.h"
#include "tests/support/net/PeerThread.h"

namespace zr::test {
namespace {

// Plays an HTTP or HTTPS server on loopback from replies a test has set. Start moves the listening
// server to the peer's thread; there each socket gathers bytes until a whole request parses, which
// is then recorded, matched to a reply by path and answered after that reply's delay. The test's
// thread and the server's thread share the reply map and the request list, both guarded by one
// mutex. A reply is looked up when its request completes, so it has to be set before then.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// gzip (window 31) or zlib-wrapped deflate (window 15).
QByteArray Compressed(const QByteArray& body, const QByteArray& encoding) {
  z_stream z{};
  deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, encoding == "gzip" ? 31 : 15, 8,
               Z_DEFAULT_STRATEGY);
  // The bound is asked for after the init so that it covers the chosen wrapper; with that much
  // room a single Z_FINISH call can write the whole stream.
  QByteArray out(qsizetype(deflateBound(&z, uLong(body.size())) + 32), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.constData()));
  z.avail_in = uInt(body.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = uInt(out.size());
  deflate(&z, Z_FINISH);
  out.truncate(qsizetype(z.total_out));
  deflateEnd(&z);
  return out;
}

QByteArray Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 302:
      return "Found";
    case 401:
      return "Unauthorized";
    case 404:
      return "Not Found";
    case 417:
      return "Expectation Failed";
    case 500:
      return "Internal Server Error";
    case 503:
      return "Service Unavailable";
    default:
      return "Status";
  }
}

// A redirect overrides Status: Status 200 with RedirectTo "/b" goes out as "302 Found" with
// "Location: /b", and still carries the body. Content-Length counts the bytes after compression.
// For HEAD it states the length the body would have had, but no body follows.
QByteArray Wire(const FakeHttpReply& reply, bool head) {
  const int status = reply.RedirectTo.isEmpty() ? reply.Status : 302;
  const QByteArray body =
      reply.Encoding.isEmpty() ? reply.Body : Compressed(reply.Body, reply.Encoding);
  QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + Reason(status) + "\r\n";
  for (const auto& [name, value] : reply.Headers) out += name + ": " + value + "\r\n";
  if (!reply.Encoding.isEmpty()) out += "Content-Encoding: " + reply.Encoding + "\r\n";
  if (!reply.RedirectTo.isEmpty()) out += "Location: " + reply.RedirectTo + "\r\n";
  out += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
  return head ? out : out + body;
}

}  // namespace

class FakeHttpServer final : public QTcpServer {
 public:
  FakeHttpServer(FakeHttpPeer& peer, bool tls) : peer_(peer), tls_(tls) {}
  // Has to be set before listening starts, since each new connection reads it on the server's
  // thread.
  QSslConfiguration Tls;

 protected:
  void incomingConnection(qintptr descriptor) override {
    auto* socket = new QSslSocket(this);
    socket->setSocketDescriptor(descriptor);
    if (tls_) {
      socket->setSslConfiguration(Tls);
      socket->startServerEncryption();
    }
    // One buffer per connection, kept alive by the lambda that holds it, so a request split over
    // several reads adds up.
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::readyRead, this,
            [this, socket, buffer] { Read(socket, *buffer); });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
  }

 private:
  void Read(QSslSocket* socket, QByteArray& buffer) {
    buffer += socket->readAll();
    const http::HttpMessage message = http::ParseHttpMessage(buffer, true, false);
    // Not HTTP (a TLS hello, say): a request starts with its verb.
    const bool verbFirst = buffer.isEmpty() || (buffer[0] >= 'A' && buffer[0] <= 'Z');
    // Aborting drops the connection without a reply or a record. A TLS hello begins with byte
    // 0x16, outside 'A' to 'Z', so a TLS client on a plain peer fails at once instead of waiting
    // for an answer.
    if (!message.Error.isEmpty() || !verbFirst) return socket->abort();
    if (!message.Complete) return;
    // The raw bytes are copied before the buffer is cut below; afterwards they would be gone.
    FakeHttpRequest request{buffer.left(message.Consumed), message.Start1, message.Start2,
                            message.Headers, message.Body};
    buffer.remove(0, message.Consumed);
    // Recorded before the reply is sent, so a client that has its answer can already find its
    // request in Requests().
    peer_.Keep(request);
    const FakeHttpReply reply = peer_.ReplyFor(request.Target);
    const QByteArray wire = Wire(reply, request.Method == "HEAD");
    // The socket is the timer's context: if the client leaves during the delay and the socket is
    // deleted, the write is dropped. disconnectFromHost sends what is still queued before it
    // closes.
    QTimer::singleShot(reply.DelayMs, socket, [socket, wire] {
      socket->write(wire);
      socket->disconnectFromHost();
    });
  }

  FakeHttpPeer& peer_;
  bool tls_;
};

QByteArray FakeHttpRequest::Header(const QByteArray& Name) const {
  for (const auto& [name, value] : Headers)
    if (name.compare(Name, Qt::CaseInsensitive) == 0) return value;
  return {};
}

// Tells a missing header from one sent with an empty value, which Header cannot.
bool FakeHttpRequest::Has(const QByteArray& Name) const {
  for (const auto& header : Headers)
    if (header.first.compare(Name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

FakeHttpPeer::FakeHttpPeer(const TestCa* Ca) : ca_(Ca) {}

FakeHttpPeer::~FakeHttpPeer() {
  EndPeerThread(server_, thread_);
}

bool FakeHttpPeer::Start() {
  thread_.start();
  auto* made = new FakeHttpServer(*this, ca_ != nullptr);
  if (ca_) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(ReadFile(ca_->ServerCertFile())));
    tls.setPrivateKey(QSslKey(ReadFile(ca_->ServerKeyFile()), QSsl::Ec));
    made->Tls = tls;
  }
  made->moveToThread(&thread_);
  bool listening = false;
  // Listening has to happen on the thread that will serve the socket's events. The blocking call
  // also keeps the captured locals valid and has port_ set before Start returns; it needs the
  // thread already running.
  QMetaObject::invokeMethod(
      made,
      [&] {
        listening = made->listen(QHostAddress::LocalHost, 0);
        port_ = made->serverPort();
      },
      Qt::BlockingQueuedConnection);
  // Kept even when listening failed, so that the destructor still deletes the server on its
  // thread.
  server_ = made;
  return listening;
}

QString FakeHttpPeer::Url(const QString& Path) const {
  return (ca_ ? QStringLiteral("https://127.0.0.1:") : QStringLiteral("http://127.0.0.1:")) +
         QString::number(port_) + Path;
}

void FakeHttpPeer::Reply(const QByteArray& Path, const FakeHttpReply& Reply) {
  QMutexLocker lock(&mutex_);
  replies_[Path] = Reply;
}

std::vector<FakeHttpRequest> FakeHttpPeer::Requests() const {
  QMutexLocker lock(&mutex_);
  return requests_;
}

FakeHttpRequest FakeHttpPeer::Last() const {
  QMutexLocker lock(&mutex_);
  return requests_.empty() ? FakeHttpRequest{} : requests_.back();
}

// For "/a?x=1" the '?' is at index 2, so "/a" is looked up. The reply is returned as a copy, so a
// later Reply() for the path leaves an answer already waiting out its delay unchanged.
FakeHttpReply FakeHttpPeer::ReplyFor(const QByteArray& Target) const {
  QMutexLocker lock(&mutex_);
  const QByteArray path =
      Target.left(Target.indexOf('?') < 0 ? Target.size() : Target.indexOf('?'));
  const auto it = replies_.find(path);
  if (it != replies_.end()) return *it;
  FakeHttpReply missing;
  missing.Status = 404;
  missing.Body = "not found";
  return missing;
}

void FakeHttpPeer::Keep(const FakeHttpRequest& Request) {
  QMutexLocker lock(&mutex_);
  requests_.push_back(Request);
}

}  // namespace zr::test
