// An HTTP(S) server for tests on its own thread: replies chosen per path for any verb (status,
// headers, body, compression, redirect, delay), every request kept with its raw bytes.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QThread>
#include <memory>
#include <vector>

namespace zr::test {

class TestCa;

struct FakeHttpReply {
  int Status = 200;
  QByteArray Body;
  QList<QPair<QByteArray, QByteArray>> Headers;
  QByteArray Encoding;    // "gzip" or "deflate": the body goes compressed
  QByteArray RedirectTo;  // a 302 to this address instead
  int DelayMs = 0;        // before the reply's first byte
};

struct FakeHttpRequest {
  QByteArray Raw;  // the bytes as they came
  QByteArray Method;
  QByteArray Target;
  QList<QPair<QByteArray, QByteArray>> Headers;
  QByteArray Body;
  // The first header of that name (any case), or empty.
  QByteArray Header(const QByteArray& Name) const;
  bool Has(const QByteArray& Name) const;
};

class FakeHttpPeer final {
 public:
  // With a CA: HTTPS with the CA's server certificate.
  explicit FakeHttpPeer(const TestCa* Ca = nullptr);
  ~FakeHttpPeer();
  FakeHttpPeer(const FakeHttpPeer&) = delete;
  FakeHttpPeer& operator=(const FakeHttpPeer&) = delete;

  // Listens on 127.0.0.1; false when it cannot.
  bool Start();
  int Port() const { return port_; }
  // The address of Path ("/x") on this peer.
  QString Url(const QString& Path) const;
  // The reply for Path (without query); unknown paths get 404 "not found".
  void Reply(const QByteArray& Path, const FakeHttpReply& Reply);
  std::vector<FakeHttpRequest> Requests() const;
  // The last request, or an empty one.
  FakeHttpRequest Last() const;

 private:
  friend class FakeHttpServer;
  FakeHttpReply ReplyFor(const QByteArray& Target) const;
  void Keep(const FakeHttpRequest& Request);

  const TestCa* ca_;
  QThread thread_;
  class FakeHttpServer* server_ = nullptr;
  int port_ = 0;
  mutable QMutex mutex_;
  QMap<QByteArray, FakeHttpReply> replies_;
  std::vector<FakeHttpRequest> requests_;
};

}  // namespace zr::test
