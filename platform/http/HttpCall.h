// One blocking HTTP(S) request with any verb, as the scripts' HTTP built-ins make it: own
// header lines, Basic authentication, multipart forms, and the header lines both ways.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace zr::http {

// One part of a multipart form: a file part has a file name.
struct HttpCallPart {
  QByteArray Name;
  QByteArray Data;
  QByteArray FileName;     // empty: a plain field
  QByteArray ContentType;  // empty: none of its own
};

struct HttpCallRequest {
  QByteArray Method = "GET";  // HEAD sends no body and reads none
  QByteArray Url;
  QByteArray Body;
  // Whole lines "Name: value" in order; "Content-Type" among them replaces the default of none.
  QList<QByteArray> HeaderLines;
  bool BasicAuth = false;
  QByteArray UserName;
  QByteArray Password;  // secret: never logged
  QByteArray UserAgent;
  QByteArray AcceptEncoding = "deflate";  // deflate and gzip replies are decoded either way
  bool FollowRedirects = true;            // http and https targets only
  int ReadTimeOutMs = 0;  // the call ends when no byte moved for this long; 0: no limit
  int ConnectTimeOutMs = 0;
  // PEM authorities trusted besides the system's and the "ExtraCaFile" setting's.
  QStringList ExtraCaFiles;
  bool Multipart = false;  // the body is the form of Parts (which may be empty)
  QList<HttpCallPart> Parts;
  qint64 MaxBodyBytes = 0;  // 0: the "HttpMaxBodyBytes" setting
};

struct HttpCallResult {
  bool Replied = false;  // a whole reply arrived, whatever its status
  long Status = 0;
  QByteArray StatusLine;  // of the final reply, e.g. "HTTP/1.1 404 Not Found"
  QByteArray Body;
  QList<QByteArray> RequestHeaderLines;  // of the last request as sent, start line dropped
  QList<QByteArray> ReplyHeaderLines;    // of the final reply, start line dropped
  QString Error;                         // why no reply arrived
  bool ErrorStatus() const { return Replied && Status >= 400; }
};

// The message a read time-out ends with.
inline constexpr auto kReadTimedOut = "Read timed out.";

// A fresh connection per call; TLS 1.2 or later with certificate and host-name verification.
// Never throws.
HttpCallResult HttpCall(const HttpCallRequest& request);

}  // namespace zr::http
