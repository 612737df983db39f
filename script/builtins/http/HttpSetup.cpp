// The shared client set-up of the HTTP built-ins, applied in the order the family relies on.
#include "script/builtins/http/HttpSetup.h"

#include "platform/settings/ScriptFolders.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/ArrayStore.h"
#include "script/services/CompilerVersion.h"

namespace zr::builtins {
namespace {

// Prepares and sends the request shared by the HTTP built-ins. NewHttpClient comes first because
// it creates the THttpClient with its defaults; the Apply functions and AddCustomHeaders then
// change that object in place. SendHttp comes last, since it turns the collected header fields
// into lines and passes a copy of the request to HttpCall. The leading blank of this text
// separates it from the version number.
const QByteArray kAgentTail =
    " Mozilla/5.0 (Windows NT 6.1; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/66.0.3359.181 Safari/537.36";

void ApplyField(THttpClient& client, int index, const QString& value) {
  switch (index) {
    case 0:
      client.ContentType = value;
      break;
    case 1:
      client.CharSet = value;
      break;
    case 2:
      client.Accept = value;
      break;
    case 3:
      // Only files open to scripts; they join the trusted authorities, never replace them.
      if (const auto file = settings::ResolveScriptPath(value); file && client.Tls)
        client.Request.ExtraCaFiles.append(*file);
      break;
    case 4:
      client.Request.UserName = value.toUtf8();
      // Either the user name or the password alone switches on basic authentication, leaving the
      // other as it was.
      client.Request.BasicAuth = true;
      break;
    case 5:
      client.Request.Password = value.toUtf8();
      client.Request.BasicAuth = true;
      break;
  }
}

}  // namespace

QString TrimmedUrl(const QString& Url) {
  qsizetype begin = 0;
  qsizetype end = Url.size();
  while (begin < end && Url.at(begin) <= u' ') ++begin;
  while (end > begin && Url.at(end - 1) <= u' ') --end;
  return Url.mid(begin, end - begin);
}

bool SchemeIsTls(const QString& TrimmedUrl) {
  // The text must already be trimmed: a leading blank would shift the five characters to " http"
  // and the test would fail.
  return TrimmedUrl.left(5).toLower() == QLatin1StringView("https");
}

THttpClient NewHttpClient(const QString& TrimmedUrl) {
  THttpClient client;
  client.Url = TrimmedUrl;
  client.Tls = SchemeIsTls(TrimmedUrl);
  client.Request.Url = TrimmedUrl.toUtf8();
  client.Request.FollowRedirects = true;
  client.Request.AcceptEncoding = "deflate";
  client.Request.UserAgent = QByteArray("ZRScript/") + kCompilerVersion + kAgentTail;
  return client;
}

void ApplyTimeOut(THttpClient& Client, const QString& TimeOut) {
  qint32 ms = 0;
  // Negative numbers become 0, so "3000" sets 3000 and "-5" sets 0, while unreadable text leaves
  // the field untouched.
  if (TryArgToInt32(TimeOut, ms)) Client.Request.ReadTimeOutMs = ms > 0 ? ms : 0;
}

void ApplyHeadersText(THttpClient& Client, const QString& Headers, THeaderRule Rule) {
  const QStringList fields = Headers.split(u':');
  const bool firstThree = Rule == THeaderRule::PlainFirstThree;
  const int last = int(std::min<qsizetype>(fields.size(), firstThree ? 3 : 6));
  // "text/xml::text/html" has an empty second field: NonEmpty leaves CharSet as it was,
  // PlainFirstThree clears it. An empty Headers text still splits into one empty field, which
  // clears ContentType under PlainFirstThree.
  for (int i = 0; i < last; ++i)
    if (firstThree || !fields[i].isEmpty()) ApplyField(Client, i, fields[i]);
}

void AddCustomHeaders(interp::TRunState& Compiler, THttpClient& Client, const QString& ArrayName) {
  if (ArrayName.isEmpty()) return;
  const int index = FindArray(Compiler, ArrayName);
  if (index >= 0) Client.CustomLines += ArrayDimension(Compiler, index, 0);
}

QList<QByteArray> HeaderLinesOf(const THttpClient& Client) {
  QList<QByteArray> lines;
  // The charset is only a suffix of the content type, so it is not sent when ContentType is empty.
  if (!Client.ContentType.isEmpty()) {
    QString type = QStringLiteral("Content-Type: ") + Client.ContentType;
    if (!Client.CharSet.isEmpty()) type += QStringLiteral("; charset=") + Client.CharSet;
    lines.append(type.toUtf8());
  }
  if (!Client.Accept.isEmpty()) lines.append("Accept: " + Client.Accept.toUtf8());
  for (const QString& line : Client.CustomLines) lines.append(line.toUtf8());
  return lines;
}

http::HttpCallResult SendHttp(const THttpClient& Client, const QByteArray& Method,
                              const QByteArray& Body) {
  // Working on a copy leaves the client's own request unchanged by the method, body and header
  // lines.
  http::HttpCallRequest request = Client.Request;
  request.Method = Method;
  request.Body = Body;
  request.HeaderLines = HeaderLinesOf(Client);
  return http::HttpCall(request);
}

}  // namespace zr::builtins
