// One blocking HTTP(S) POST per call, as the request road needs it.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>

namespace zr::http {

class CookieJar;

struct HttpPostRequest {
  QByteArray Url;
  QByteArray Body;
  QByteArray ContentType = "text/plain; charset=utf-8";
  int ConnectTimeOutMs = 0;  // 0: the library's default
  int ReadTimeOutMs = 0;     // 0: unbounded
  qint64 MaxBodyBytes = 0;   // 0: the "HttpMaxBodyBytes" setting; longer bodies fail
  QByteArray CaFile;         // PEM trust anchors in place of the system's; empty: the system's
  // When set, the transfer gives up soon after it turns true (a stopping thread).
  const std::atomic<bool>* Abort = nullptr;
  // The cookies of an HttpClient; none sent or kept without one.
  const CookieJar* Cookies = nullptr;
};

struct HttpPostResult {
  bool Ok = false;  // a complete 2xx answer arrived
  long Status = 0;
  QByteArray Body;
  QString Error;  // why Ok is false
};

// Fresh connection per call (no reuse), deflate accepted, TLS 1.2 or later
// with certificate and host-name verification. Never throws.
HttpPostResult HttpPost(const HttpPostRequest& request);

}  // namespace zr::http
