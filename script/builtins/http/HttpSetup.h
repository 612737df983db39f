// The client every HTTP built-in sets up the same way: TLS by the URL's scheme, redirects,
// deflate, the engine's user agent, the read time-out, the colon-separated Headers text and the
// header lines of a named array.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/http/HttpCall.h"

namespace zr::interp {
class TRunState;
}

namespace zr::builtins {

struct THttpClient {
  QString Url;  // trimmed
  bool Tls = false;
  QString ContentType;
  QString CharSet;
  QString Accept;
  QStringList CustomLines;  // whole header lines, sent after the others
  http::HttpCallRequest Request;
};

// How the Headers fields apply: each only when not empty (fields 1 to 6), or over plain HTTP
// only fields 1 to 3, each as given so an empty one clears its default.
enum class THeaderRule { NonEmpty, PlainFirstThree };

// Without leading and trailing blanks and control characters.
QString TrimmedUrl(const QString& Url);
// TLS when the first five characters, lower-cased, are "https".
bool SchemeIsTls(const QString& TrimmedUrl);

THttpClient NewHttpClient(const QString& TrimmedUrl);
// A whole 32-bit number of milliseconds; any other text keeps the default of no limit.
void ApplyTimeOut(THttpClient& Client, const QString& TimeOut);
void ApplyHeadersText(THttpClient& Client, const QString& Headers, THeaderRule Rule);
// The items of the named array as header lines; an unknown or empty name adds none.
void AddCustomHeaders(interp::TRunState& Compiler, THttpClient& Client, const QString& ArrayName);

// The content type line, the Accept line, then the custom lines.
QList<QByteArray> HeaderLinesOf(const THttpClient& Client);
http::HttpCallResult SendHttp(const THttpClient& Client, const QByteArray& Method,
                              const QByteArray& Body);

}  // namespace zr::builtins
