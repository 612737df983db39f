// The business-request transport: HTTP/1.1 POST over a plain TCP connection that carries one
// zlib stream each way (the request line, headers and body deflated with a sync flush after
// each write; the reply inflated as it arrives). A connection per call, no read time-out.
#pragma once

#include <QByteArray>
#include <QString>

namespace zr::http {

struct DeflatedPostRequest {
  QString HostPort;         // "host" or "host:port" (80 when absent)
  QByteArray PathAndQuery;  // sent as it stands
  QByteArray Body;          // already in its byte form
  QByteArray ContentType = "text/xml; charset=utf-8";
  bool AcceptDeflate = false;  // asks for, and inflates, a deflate-encoded reply body
  int Level = 2;
  int MaxRedirects = 5;
};

struct DeflatedPostResult {
  bool Ok = false;  // a complete 2xx reply arrived
  int Status = 0;
  QByteArray Body;
  QString Error;  // why Ok is false, e.g. "HTTP/1.1 500 Internal Server Error"
};

// Never throws. Blocks the calling thread until the peer answers or closes.
DeflatedPostResult DeflatedPost(const DeflatedPostRequest& Request);

}  // namespace zr::http
