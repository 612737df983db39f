// POSIX sockets, a thread per connection; Stop wakes the accept loop through a pipe and shuts
// the open connections down, so nothing waits or spins once it is asked to stop.
#include "tools/platform-sim/BusinessListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "platform/codec/AnsiCodec.h"
#include "platform/http/HttpMessage.h"
#include "platform/http/ZlibConnectionStream.h"
#include "tools/platform-sim/SimFail.h"

namespace zr::sim {
namespace {

// Bodies whose field (counted from 0) carries a financial code.
int SecretField(const QString& path) {
  // Only the end of the path is compared, so whatever comes before it does not matter. A path
  // ending in TRANSFER_DIRECT does not also end in TRANSFER, so the order of these tests is free.
  // The result is used by MaskedRecord as an index into the body split at "&"; -1 means there is
  // nothing to mask.
  if (path.endsWith(QLatin1StringView("/CREDIT/TRANSFER"))) return 1;
  if (path.endsWith(QLatin1StringView("/CREDIT/TRANSFER_DIRECT"))) return 2;
  if (path.endsWith(QLatin1StringView("/TICKET/SETTLEMENT"))) return 1;
  return -1;
}

// Statuses without a phrase of their own, such as 302, go out as "Status": the status line needs
// some word there, but clients go by the number.
QByteArray ReasonOf(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

}  // namespace

// Has three outcomes: nullopt when "business" is absent, a filled table, or an error text together
// with a placeholder table whose one entry has status -1. The caller must look at the error text
// before it uses the table.
std::optional<BusinessTable> ParseBusinessSection(const QByteArray& json, QString* error) {
  const QJsonValue section = QJsonDocument::fromJson(json).object().value(u"business");
  if (section.isUndefined()) return std::nullopt;
  BusinessTable table;
  const QJsonObject object = section.toObject();
  for (auto it = object.begin(); it != object.end(); ++it) {
    const QJsonObject entry = it.value().toObject();
    const QJsonValue reply = entry.value(u"reply");
    const QJsonValue byBody = entry.value(u"byBody");
    // "reply" may be left out only when "byBody" is an object: {"byBody": {}} passes, while {} and
    // {"reply": 5} are refused.
    const bool replyOk = reply.isString() || (reply.isUndefined() && byBody.isObject());
    if (!it.value().isObject() || !replyOk || !(byBody.isUndefined() || byBody.isObject())) {
      Fail(error, QStringLiteral("business path \"%1\" needs a \"reply\" text").arg(it.key()));
      return BusinessTable{{QString(), BusinessReply{-1, {}, {}, {}, {}}}};
    }
    const QString encoding = entry.value(u"encoding").toString();
    if (!encoding.isEmpty() && encoding != u"gzip" && encoding != u"deflate") {
      Fail(error,
           QStringLiteral("business path \"%1\": \"encoding\" is gzip or deflate").arg(it.key()));
      return BusinessTable{{QString(), BusinessReply{-1, {}, {}, {}, {}}}};
    }
    // A missing "status", or one that is not a whole number, becomes 200.
    BusinessReply answer{entry.value(u"status").toInt(200),
                         reply.toString(),
                         entry.value(u"location").toString(),
                         {},
                         encoding};
    // With only "byBody", a body that is not listed gets 404 even if the entry states another
    // status; Reply then supplies the text "NA".
    if (reply.isUndefined()) answer.status = 404;
    const QJsonObject bodies = byBody.toObject();
    for (auto b = bodies.begin(); b != bodies.end(); ++b) {
      if (!b.value().isString()) {
        Fail(error,
             QStringLiteral("business path \"%1\": \"byBody\" replies are texts").arg(it.key()));
        return BusinessTable{{QString(), BusinessReply{-1, {}, {}, {}, {}}}};
      }
      answer.byBody.insert(b.key(), b.value().toString());
    }
    table.insert(it.key(), answer);
  }
  return table;
}

// Serve builds its record through here, so what Record stores and logs has already been masked.
BusinessRecord MaskedRecord(const QString& method, const QString& target, const QString& body) {
  BusinessRecord record;
  record.method = method;
  // The password is sent unescaped and may hold "&": everything up to the operation's own key
  // (UserID, or the balance's second Password holding an account number) is masked.
  static const QRegularExpression password(
      QStringLiteral("([?&]Password=).*?(&UserID=|&Password=\\d*$|$)"));
  // Both captured ends are put back and only the text between them is lost:
  // "/x?Password=a&b&UserID=7" becomes "/x?Password=***&UserID=7".
  record.target = QString(target).replace(password, QStringLiteral("\\1***\\2"));
  const int secret = SecretField(target.section(u'?', 0, 0));
  QStringList fields = body.split(u'&');
  // A body with too few fields is left as it is. For /CREDIT/TRANSFER the index is 1, so "a&b&c"
  // is kept as "a&***&c".
  if (secret >= 0 && secret < fields.size()) fields[secret] = QStringLiteral("***");
  record.body = fields.join(u'&');
  return record;
}

// Shared by the acceptor, the workers and the callers' threads. The mutex guards workers, open,
// records, stopping and the writes to the log; table, logPath, listenFd and port are set before
// the acceptor starts. The threads hold a plain pointer to this object, so they must be joined
// before it is freed.
struct BusinessListener::State {
  BusinessTable table;
  QString logPath;
  int listenFd = -1;
  // Stop writes a byte to wake[1]; Accept polls wake[0] beside the listening socket.
  int wake[2] = {-1, -1};
  int port = 0;
  std::thread acceptor;
  mutable std::mutex mutex;
  std::vector<std::thread> workers;
  // Connections now being served. A worker erases its descriptor and closes it under one lock, so
  // Stop cannot shut down a number the system has since given to something else.
  std::set<int> open;
  std::vector<BusinessRecord> records;
  bool stopping = false;

  // One lock covers both the list and the file, so lines from different workers do not mix and
  // both keep the same order. If the log cannot be opened, the record still stays in memory.
  void Record(const BusinessRecord& record) {
    std::lock_guard lock(mutex);
    records.push_back(record);
    if (logPath.isEmpty()) return;
    QFile log(logPath);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return;
    log.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QJsonObject line{{"business", record.target},
                           {"method", record.method},
                           {"body", record.body},
                           {"error", record.error}};
    log.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
  }

  void RecordError(const QString& error) {
    BusinessRecord record;
    record.error = error;
    Record(record);
  }

  // send may take only part of the bytes, so the loop goes on from where it stopped. MSG_NOSIGNAL
  // turns a peer that has gone away into a failed call instead of a SIGPIPE that would end the
  // process.
  static bool SendAll(int fd, const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
      const ssize_t n =
          ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += n;
    }
    return true;
  }

  // Picks the answer in the order listed body, the entry's own reply, 404. It matches against the
  // request's unmasked body, since the keys of byBody are exact texts, and it works on a copy of
  // the entry, so the table shared by the workers stays unchanged.
  QByteArray Reply(const http::HttpMessage& request, BusinessRecord& record) {
    const QString target = QString::fromLatin1(request.Start2);
    const QString path = target.section(u'?', 0, 0);
    const auto it = table.find(path);
    BusinessReply reply =
        it == table.end() ? BusinessReply{404, QStringLiteral("NA"), {}, {}, {}} : *it;
    if (it == table.end()) record.error = QStringLiteral("no such business path");
    const auto listed = reply.byBody.constFind(codec::AnsiToUnicode(request.Body));
    // A listed body brings its own text with status 200 and no location; only the encoding is
    // carried over. An entry with status 302 therefore still answers its listed bodies with 200.
    if (listed != reply.byBody.cend())
      reply = {200, *listed, {}, {}, reply.encoding};
    else if (reply.status == 404 && reply.body.isEmpty())
      reply.body = QStringLiteral("NA");
    QByteArray body = codec::UnicodeToAnsi(reply.body);
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' +
                      ReasonOf(reply.status) +
                      "\r\nContent-Type: text/plain; charset=windows-1252\r\n";
    if (!reply.location.isEmpty()) head += "Location: " + reply.location.toLatin1() + "\r\n";
    const bool asked = request.Header("Accept-Encoding").toLower().contains("deflate");
    if (reply.encoding == u"gzip") {
      body = http::GzipWhole(body);
      head += "Content-Encoding: gzip\r\n";
    } else if (reply.encoding == u"deflate" || asked) {
      body = qCompress(body).mid(4);  // the zlib stream without Qt's length prefix
      head += "Content-Encoding: deflate\r\n";
    }
    // The length is that of the body as sent, so it has to be taken after compression.
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
    return head + body;
  }

  // Handles one request per connection. Each chunk is inflated onto the end of `plain`, and the
  // whole text is parsed again until the request is complete, is in error or the peer has
  // finished. On an unreadable request it returns without an answer, and the worker then closes
  // the connection.
  void Serve(int fd) {
    http::ZlibInflater in;
    QByteArray plain;
    char buffer[16384];
    http::HttpMessage request;
    for (;;) {
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n > 0 && !in.Feed(QByteArray(buffer, n), plain)) {
        RecordError(in.Error());
        return;
      }
      // The last argument is true once recv gives no more bytes, so what has arrived is parsed one
      // final time before the loop ends.
      request = http::ParseHttpMessage(plain, true, n <= 0);
      if (!request.Error.isEmpty() || n <= 0 || request.Complete) break;
    }
    if (!request.Complete) {
      // A connection that ends without sending anything leaves no record.
      if (!plain.isEmpty())
        RecordError(request.Error.isEmpty() ? QStringLiteral("incomplete request") : request.Error);
      return;
    }
    BusinessRecord record =
        MaskedRecord(QString::fromLatin1(request.Start1), QString::fromLatin1(request.Start2),
                     codec::AnsiToUnicode(request.Body));
    record.acceptEncoding = QString::fromLatin1(request.Header("Accept-Encoding"));
    record.version = QString::fromLatin1(request.Start3);
    record.contentType = QString::fromLatin1(request.Header("Content-Type"));
    record.contentLength = QString::fromLatin1(request.Header("Content-Length"));
    // Made from the masked text, not from request.Body, which would bring the secrets back into
    // the record.
    record.bodyBytes = codec::UnicodeToAnsi(record.body);
    http::ZlibDeflater out(2);
    // Reply may set record.error, so it runs before Record. Recording before sending means that a
    // client holding its answer can already find its request in Requests.
    const QByteArray reply = Reply(request, record);
    Record(record);
    SendAll(fd, out.Write(reply));
  }

  void Accept() {
    for (;;) {
      pollfd fds[2] = {{listenFd, POLLIN, 0}, {wake[0], POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0) {
        if (errno == EINTR) continue;
        return;
      }
      // Tested before the listening socket, so a stop wins over a connection that is waiting.
      if (fds[1].revents) return;
      const int fd = ::accept(listenFd, nullptr, nullptr);
      if (fd < 0) {
        // Out of descriptors: wait for connections to end instead of retrying at once.
        if (errno == EMFILE || errno == ENFILE)
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
        continue;
      }
      std::lock_guard lock(mutex);
      // Stop may have gone through `open` between the accept and this lock. A connection added now
      // would miss its shutdown, and its worker could wait in recv while Stop waits to join it.
      if (stopping) {
        ::close(fd);
        return;
      }
      // The descriptor and its thread are added under the same lock, so Stop sees both or neither,
      // and the worker cannot erase the descriptor before it is in the set.
      open.insert(fd);
      workers.emplace_back([this, fd] {
        Serve(fd);
        std::lock_guard done(mutex);
        open.erase(fd);
        ::close(fd);
      });
    }
  }
};

BusinessListener::BusinessListener(BusinessTable table, QString logPath)
    : d_(std::make_shared<State>()) {
  d_->table = std::move(table);
  d_->logPath = std::move(logPath);
}

BusinessListener::~BusinessListener() {
  Stop();
}

// Nothing but the wake pipe is written to the state until every call has succeeded, so after a
// failure listenFd is still -1 and Stop has nothing to do.
bool BusinessListener::Start(int port) {
  if (d_->listenFd >= 0) return false;
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return false;
  const int on = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(quint16(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // getsockname reads the address back because with port 0 the system chooses the port at bind.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(fd, 16) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      ::pipe(d_->wake) != 0) {
    ::close(fd);
    return false;
  }
  // Both fields must be set before the thread starts, since Accept reads listenFd without the
  // lock.
  d_->listenFd = fd;
  d_->port = ntohs(address.sin_port);
  d_->acceptor = std::thread([state = d_.get()] { state->Accept(); });
  return true;
}

// The order matters: `stopping` is set and the open connections are shut down, then the acceptor
// is woken and joined, and only then are the workers collected, when no more can be added. A
// second call, such as the destructor's, returns at once.
void BusinessListener::Stop() {
  if (d_->listenFd < 0) return;
  {
    std::lock_guard lock(d_->mutex);
    d_->stopping = true;
    // Shut down, not closed: a worker blocked in recv wakes up, and closing remains that worker's
    // task.
    for (const int fd : d_->open) ::shutdown(fd, SHUT_RDWR);
  }
  const char stop = 1;
  [[maybe_unused]] const ssize_t woken = ::write(d_->wake[1], &stop, 1);
  d_->acceptor.join();
  std::vector<std::thread> workers;
  {
    std::lock_guard lock(d_->mutex);
    // The threads are moved out so that they can be joined without the lock. Each worker needs the
    // mutex to finish, so joining while holding it would deadlock.
    workers.swap(d_->workers);
  }
  for (std::thread& worker : workers) worker.join();
  ::close(d_->listenFd);
  ::close(d_->wake[0]);
  ::close(d_->wake[1]);
  d_->listenFd = -1;
}

int BusinessListener::Port() const {
  return d_->port;
}

QString BusinessListener::HostPort() const {
  return QStringLiteral("127.0.0.1:%1").arg(d_->port);
}

// The copy is made under the lock, so the caller can read it while further requests arrive.
std::vector<BusinessRecord> BusinessListener::Requests() const {
  std::lock_guard lock(d_->mutex);
  return d_->records;
}

std::unique_ptr<BusinessListener> StartBusinessListener(const QString& dataPath, int port,
                                                        const QString& logPath, QString* error) {
  QFile file(dataPath);
  if (!file.open(QIODevice::ReadOnly)) {
    Fail(error, file.errorString());
    return nullptr;
  }
  // A local text, so that a malformed section is noticed even when the caller passes no `error`.
  QString parseError;
  const std::optional<BusinessTable> table = ParseBusinessSection(file.readAll(), &parseError);
  if (!table) return nullptr;
  if (!parseError.isEmpty()) {
    Fail(error, parseError);
    return nullptr;
  }
  auto listener = std::make_unique<BusinessListener>(*table, logPath);
  if (!listener->Start(port)) {
    Fail(error, QStringLiteral("cannot listen on 127.0.0.1:%1").arg(port));
    return nullptr;
  }
  return listener;
}

}  // namespace zr::sim
