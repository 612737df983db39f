// POSIX sockets: the exchange needs no event loop, so any script thread can run it.
#include "platform/http/DeflatedHttp.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QUrl>
#include <cerrno>
#include <cstring>

#include "platform/http/HttpMessage.h"
#include "platform/http/ZlibConnectionStream.h"

namespace zr::http {
namespace {

// Carries an HTTP request and its reply through a pair of zlib streams on a blocking socket,
// following redirects itself. DeflatedPost loops over hops; for each one Exchange connects a new
// Socket, sends the head and body through one deflater, then inflates and parses what arrives
// until the reply is complete. Redirect turns a Location into the host and target of the next hop.
// An empty error string is the sign of success between these steps, so a failing step must fill
// it. The connection and both zlib states end with the hop.
struct Endpoint {
  QByteArray Host;
  QByteArray Port;
};

// Splits only at a lone colon with text before it: "host:8080" gives "host" and "8080". An address
// such as "::1" has several colons, so it stays whole and gets port 80.
Endpoint SplitHostPort(const QString& hostPort) {
  const qsizetype colon = hostPort.lastIndexOf(u':');
  if (colon > 0 && hostPort.indexOf(u':') == colon)
    return {hostPort.left(colon).toLatin1(), hostPort.mid(colon + 1).toLatin1()};
  return {hostPort.toLatin1(), "80"};
}

class Socket final {
 public:
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  // Tries the resolved addresses in order and keeps the first that accepts. Returns an empty
  // string on success, otherwise the error of the last failed connect.
  QString Connect(const Endpoint& to) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int rc = ::getaddrinfo(to.Host.constData(), to.Port.constData(), &hints, &found);
    if (rc != 0)
      return QStringLiteral("Host not found: ") + QString::fromLatin1(to.Host) +
             QStringLiteral(" (") + QString::fromLocal8Bit(::gai_strerror(rc)) + u')';
    QString error = QStringLiteral("Could not connect");
    for (addrinfo* a = found; a; a = a->ai_next) {
      const int fd = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
      if (fd < 0) continue;
      if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
        // Head and body leave as two flushed writes: without this the body waits for the
        // peer's delayed acknowledgement of the head.
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        fd_ = fd;
        break;
      }
      // errno is read before close, which may overwrite it.
      error = QStringLiteral("Socket Error # %1 %2")
                  .arg(errno)
                  .arg(QString::fromLocal8Bit(std::strerror(errno)));
      ::close(fd);
    }
    ::freeaddrinfo(found);
    return fd_ >= 0 ? QString() : error;
  }
  bool Send(const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
      // send may take just part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
      // closed connection into an error return instead of a SIGPIPE that would end the process.
      const ssize_t n =
          ::send(fd_, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      sent += n;
    }
    return true;
  }
  // 0: closed; -1: failed.
  ssize_t Receive(char* buffer, size_t size) {
    for (;;) {
      const ssize_t n = ::recv(fd_, buffer, size, 0);
      if (n < 0 && errno == EINTR) continue;
      return n;
    }
  }

 private:
  int fd_ = -1;
};

QByteArray RequestHead(const DeflatedPostRequest& r, const QByteArray& method,
                       const QByteArray& target, const QByteArray& host, qsizetype length) {
  QByteArray head = method + ' ' + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
  if (method == "POST") {
    head += "Content-Type: " + r.ContentType + "\r\n";
    // The length counts the body before the connection's deflating, because the peer reads it from
    // the inflated stream.
    head += "Content-Length: " + QByteArray::number(length) + "\r\n";
  }
  if (r.AcceptDeflate) head += "Accept-Encoding: deflate\r\n";
  head += "Connection: close\r\n\r\n";
  return head;
}

// One exchange on a fresh connection.
DeflatedPostResult Exchange(const DeflatedPostRequest& r, const QString& hostPort,
                            const QByteArray& method, const QByteArray& target,
                            HttpMessage& reply) {
  DeflatedPostResult result;
  Socket socket;
  const QString refused = socket.Connect(SplitHostPort(hostPort));
  if (!refused.isEmpty()) {
    result.Error = refused;
    return result;
  }
  // Head and body must pass through this same deflater: they form one continuous stream, and a
  // second deflater would start a new one in the middle of the request.
  ZlibDeflater out(r.Level);
  const QByteArray body = method == "POST" ? r.Body : QByteArray();
  if (!socket.Send(out.Write(RequestHead(r, method, target, hostPort.toLatin1(), body.size()))) ||
      (!body.isEmpty() && !socket.Send(out.Write(body)))) {
    result.Error = QStringLiteral("Connection closed gracefully.");
    return result;
  }
  ZlibInflater in;
  QByteArray plain;
  char buffer[16384];
  for (;;) {
    const ssize_t n = socket.Receive(buffer, sizeof buffer);
    if (n < 0) {
      result.Error = QStringLiteral("Socket Error # %1 %2")
                         .arg(errno)
                         .arg(QString::fromLocal8Bit(std::strerror(errno)));
      return result;
    }
    if (n > 0 && !in.Feed(QByteArray(buffer, n), plain)) {
      result.Error = in.Error();
      return result;
    }
    // No more bytes can come once the peer has closed or the zlib stream has reached its end.
    const bool closed = n == 0 || in.Finished();
    // The whole text so far is parsed again after each read, so reply reflects all that has
    // arrived.
    reply = ParseHttpMessage(plain, false, closed);
    if (!reply.Error.isEmpty()) {
      result.Error = reply.Error;
      return result;
    }
    if (reply.Complete) break;
    // Tested after Complete, so a reply finished by the last read succeeds and one cut short
    // fails.
    if (closed) {
      result.Error = QStringLiteral("Connection closed gracefully.");
      return result;
    }
  }
  result.Status = reply.Status();
  return result;
}

// The redirect's host and target; false when it leaves plain HTTP.
bool Redirect(const QByteArray& location, QString& hostPort, QByteArray& target) {
  // A path alone keeps the current host and port; hostPort is left untouched.
  if (location.startsWith('/')) {
    target = location;
    return true;
  }
  const QUrl url = QUrl::fromEncoded(location);
  if (url.scheme() != QLatin1StringView("http") || url.host().isEmpty()) return false;
  hostPort = url.host() + (url.port() > 0 ? u':' + QString::number(url.port()) : QString());
  target = url.path(QUrl::FullyEncoded).toLatin1();
  if (target.isEmpty()) target = "/";
  if (url.hasQuery()) target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
  return true;
}

}  // namespace

DeflatedPostResult DeflatedPost(const DeflatedPostRequest& Request) {
  QString hostPort = Request.HostPort;
  QByteArray target = Request.PathAndQuery;
  QByteArray method = "POST";
  for (int hop = 0;; ++hop) {
    HttpMessage reply;
    DeflatedPostResult result = Exchange(Request, hostPort, method, target, reply);
    if (!result.Error.isEmpty()) return result;
    const int status = reply.Status();
    const QByteArray location = reply.Header("Location");
    // With MaxRedirects at 5, hops 0 to 5 allow six exchanges. A further redirect, or one without
    // a Location, falls through to the status check and is returned as an error with its status
    // line.
    if (status / 100 == 3 && !location.isEmpty() && hop < Request.MaxRedirects) {
      if (!Redirect(location, hostPort, target)) {
        result.Error = QStringLiteral("Redirect outside plain HTTP refused");
        return result;
      }
      // The following hop then carries no body. Other codes, such as 307, keep the method and send
      // the body again.
      if (status == 301 || status == 302 || status == 303) method = "GET";
      continue;
    }
    if (status < 200 || status >= 300) {
      result.Error = QString::fromLatin1(reply.Start1 + ' ' + reply.Start2 + ' ' + reply.Start3);
      result.Body = reply.Body;
      return result;
    }
    result.Body = reply.Body;
    const QByteArray encoding = reply.Header("Content-Encoding").trimmed().toLower();
    // This encoding belongs to the reply body and is separate from the connection's stream.
    // Without AcceptDeflate the body is returned as it came, even if it is marked as encoded.
    if (Request.AcceptDeflate && (encoding == "deflate" || encoding == "gzip") &&
        !InflateWhole(reply.Body, result.Body)) {
      result.Error = QStringLiteral("Corrupt compressed reply body");
      return result;
    }
    result.Ok = true;
    return result;
  }
}

}  // namespace zr::http
