// One blocking HTTP(S) GET with progress, for downloads.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace zr::http {

class CookieJar;

struct HttpGetRequest {
  QByteArray Url;
  int ConnectTimeOutMs = 0;  // 0: the library's default
  qint64 MaxBodyBytes = 0;   // 0: the "HttpMaxBodyBytes" setting; longer bodies fail
  QByteArray CaFile;         // PEM trust anchors in place of the system's; empty: the system's
  QByteArray UserAgent;      // empty: none sent
  bool NoCache = false;      // ask every cache on the way for a fresh answer
  // Called from the transfer's thread; false aborts the transfer.
  std::function<bool(qint64 received, qint64 total)> Progress;
  // The cookies of an HttpClient; none sent or kept without one.
  const CookieJar* Cookies = nullptr;
};

struct HttpGetResult {
  bool Ok = false;       // a complete 2xx answer arrived
  bool Aborted = false;  // Progress asked to stop
  long Status = 0;       // the answer's HTTP status; 0 when none arrived
  QByteArray Body;
  QString Error;
};

// http and https only; TLS 1.2 or later with certificate and host-name
// verification. Never throws.
HttpGetResult HttpGet(const HttpGetRequest& request);

}  // namespace zr::http
