// The simulator's listener for business requests: HTTP inside one zlib stream per direction, on
// a port of its own, answered from the data file's "business" section by path.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace zr::sim {

struct BusinessReply {
  int status = 200;
  QString body;                    // sent in Windows-1252
  QString location;                // a redirect's target; empty: none
  QHash<QString, QString> byBody;  // replies to exact request bodies, before `body`
  QString encoding = {};  // "gzip" or "deflate": the body always so; empty: deflate when asked
};
using BusinessTable = QHash<QString, BusinessReply>;  // by path, without the query

// {"business": {"/ZR/APPS/SENDNOTIF": {"reply": "...", "status": 200, "location": "/x",
// "byBody": {"a&b&": "..."}, "encoding": "gzip"}}}: an entry needs "reply" or "byBody"; a body it
// does not list gets "reply", or 404 without one. None when the section is missing; an error
// text when malformed.
std::optional<BusinessTable> ParseBusinessSection(const QByteArray& json, QString* error = nullptr);

// One request as the log keeps it: the owner's password and financial codes masked.
struct BusinessRecord {
  QString method;
  QString target;
  QString body;
  QString acceptEncoding;
  QString error;          // why the request could not be read; empty when it was
  QString version;        // the request line's third word
  QString contentType;    // as sent
  QString contentLength;  // as sent
  QByteArray bodyBytes;   // the body's bytes as inflated, secrets masked
};

// The target and body with their secrets replaced by "***".
BusinessRecord MaskedRecord(const QString& method, const QString& target, const QString& body);

class BusinessListener final {
 public:
  // LogPath: one line per request (masked); empty: none.
  explicit BusinessListener(BusinessTable table, QString logPath = {});
  ~BusinessListener();
  BusinessListener(const BusinessListener&) = delete;
  BusinessListener& operator=(const BusinessListener&) = delete;

  // Listens on 127.0.0.1; port 0 picks a free one. False when it cannot bind.
  bool Start(int port = 0);
  // Closes the listener and every open connection, and waits for their threads.
  void Stop();
  int Port() const;
  QString HostPort() const;  // "127.0.0.1:PORT"
  std::vector<BusinessRecord> Requests() const;

 private:
  struct State;
  std::shared_ptr<State> d_;
};

// Reads the data file's section and starts a listener; null (with `error`) when the section is
// malformed or the port cannot be bound; null without error when there is no section.
std::unique_ptr<BusinessListener> StartBusinessListener(const QString& dataPath, int port,
                                                        const QString& logPath, QString* error);

}  // namespace zr::sim
