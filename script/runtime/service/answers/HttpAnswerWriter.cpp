// The answer writer: counters and dumps, the security layer, headers, gzip and the write itself.
#include "script/runtime/service/answers/HttpAnswerWriter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <exception>

#include "platform/httpserver/Gzip.h"

namespace zr::runtime {
namespace {

using httpserver::THttpRequest;
using httpserver::THttpResponse;

// Bundles the arguments of one write for the helpers below. It holds references, so it must not
// outlive the WriteHttpConnection call that builds it.
struct TWrite {
  const TAnswerContext& context;
  int kind;
  THttpResponse& response;
  const THttpRequest& request;
  bool filter;  // the account filter of the dumps passes

  void Log(const char* category, const QString& value, int importance, int color) const {
    if (context.Log) context.Log(QString::fromLatin1(category), value, importance, color);
  }
  // Needs both the global dump switch and the account filter, while Log needs only a log function;
  // dropped headers and encryption failures are therefore logged with dumps off.
  void Dump(const char* category, const QString& value) const {
    if (context.Settings.DUMP_RESPONSES_Global && filter) Log(category, value, 1, 0);
  }
};

// Gets the body as the caller gave it, before any encryption or compression. The two switches are
// independent, so an answer with no virtual account can be logged under both categories.
void DumpRaw(const TWrite& w, const QString& body) {
  const TAnswerSettings& s = w.context.Settings;
  if (!w.filter) return;
  const QString options = RedactedOtherOptions(w.context.Session.OtherOptions);
  if (s.DUMP_RESPONSES_RAW_Global) {
    w.Log("Server Reponse RAW", body, 0, 1);
    w.Log("OtherOptions", options, 0, 1);
  }
  if (w.context.Session.VirtualAccountID == 0 && s.DUMP_RESPONSES_NATIVE_USSD_Global) {
    w.Log("Server Reponse RAW [NATIVE_USSD]", body, 0, 1);
    w.Log("OtherOptions [NATIVE_USSD]", options, 0, 1);
  }
}

// Both options must be non-empty JSON strings. Text that does not parse to a JSON object gives an
// empty one, and so false.
bool WantsEncryption(const QString& otherOptions) {
  const QJsonObject options = QJsonDocument::fromJson(otherOptions.toUtf8()).object();
  return !options.value(QStringLiteral("CryptKey")).toString().isEmpty() &&
         !options.value(QStringLiteral("CryptAlgorithm")).toString().isEmpty();
}

// An answer that must be encrypted is never sent in clear: a failure of the layer is a 500.
void FailEncryption(const TWrite& w) {
  w.context.Counters->NBHttpResponsesErrors++;
  w.Log("Server Reponse Exception", QStringLiteral("The answer could not be encrypted"), 1, 0);
  w.response.StatusCode = 500;
  w.response.StatusText = QStringLiteral("Internal Server Error");
  w.response.Body.clear();
  w.response.ContentEncoding.clear();
  // Marks the answer as final, so a later ctServerResponse write is turned away and cannot replace
  // the 500 with another body.
  w.response.HeaderWritten = true;
}

// The case of the line does not matter. Kinds other than ctEmbeddedServer also accept the spelling
// without a hyphen, as in "ContentType: text/plain".
bool NamesContentType(const QString& line, int kind) {
  const QString upper = line.toUpper();
  return upper.contains(QStringLiteral("CONTENT-TYPE")) ||
         (kind != ctEmbeddedServer && upper.contains(QStringLiteral("CONTENTTYPE")));
}

// Custom lines: the content type, or "Name: value" headers; the value keeps all text after the
// first ":". Lines that could start a header of their own, or name nothing, are dropped.
void ApplyHeaders(const TWrite& w, const QStringList* custom) {
  // An origin header already on the response is kept, except for ctEmbeddedServer, which sets "*"
  // each time.
  if (w.kind == ctEmbeddedServer || !w.response.HasHeader("Access-Control-Allow-Origin"))
    w.response.SetHeader(QStringLiteral("Access-Control-Allow-Origin"), QStringLiteral("*"));
  // No list means the answer takes the request's content type. An empty list is different: it
  // leaves the response's content type as it stands.
  if (!custom) {
    w.response.ContentType = w.request.ContentType();
    return;
  }
  for (const QString& line : *custom) {
    const qsizetype colon = line.indexOf(u':');
    // A colon position of -1 means there is none, and 0 means the name before it is empty.
    if (line.contains(u'\r') || line.contains(u'\n') || colon <= 0) {
      w.Log("Server Reponse Header Dropped", line, 1, 0);
      continue;
    }
    // Cutting at the first colon keeps later ones: "X-Time: 10:30" gives "10:30".
    const QString value = line.mid(colon + 1).trimmed();
    if (NamesContentType(line, w.kind))
      w.response.ContentType = value;
    else
      w.response.Headers.push_back({line.left(colon).trimmed(), value});
  }
}

bool AcceptsCompression(const THttpRequest& request) {
  const QString accepted = request.Header(QStringLiteral("Accept-Encoding"));
  return accepted.contains(QStringLiteral("gzip"), Qt::CaseInsensitive) ||
         accepted.contains(QStringLiteral("deflate"), Qt::CaseInsensitive);
}

void WriteServerResponse(const TWrite& w, const QString& body, int code, const QString& text) {
  THttpResponse& r = w.response;
  const int level = w.context.Settings.HttpCompressionLevel;
  r.StatusCode = code;
  r.StatusText = text;
  r.ETag.clear();
  if (level != -1 && AcceptsCompression(w.request)) {
    const auto packed = httpserver::GzipCompress(body.toUtf8(), ZlibLevelOf(level));
    // Thrown before Body and HeaderWritten are set, so the response still counts as unwritten;
    // WriteHttpConnection catches it and counts an error.
    if (!packed) throw std::runtime_error("gzip compression failed");
    r.ContentEncoding = QStringLiteral("gzip");
    r.Body = *packed;
    w.context.Counters->NBHttpGZIPResponses++;
  } else {
    r.ContentEncoding.clear();
    r.Body = body.toUtf8();
  }
  r.HeaderWritten = true;
}

// The order matters: the repeat check comes first, then encryption, then headers, and compression
// last, so gzip packs the sealed text.
void Write(const TWrite& w, QString body, const QStringList* custom, int code,
           const QString& text) {
  // Only the first ctServerResponse write takes effect; a repeat is counted and dumped, and the
  // response stays as it was.
  if (w.kind == ctServerResponse && w.response.HeaderWritten) {
    w.context.Counters->NBHttpResponsesHasBeenWritten++;
    w.Dump("Server Reponse", QStringLiteral("HeaderHasBeenWritten"));
    return;
  }
  if (WantsEncryption(w.context.Session.OtherOptions)) {
    const auto sealed =
        w.context.Encrypt ? w.context.Encrypt(body, w.context.Settings.ZRPlatform) : std::nullopt;
    // Returns before ApplyHeaders, so the error answer carries none of the custom headers. A
    // missing Encrypt function ends here too.
    if (!sealed) return FailEncryption(w);
    body = *sealed;
  }
  w.Dump("Server Reponse", body);
  ApplyHeaders(w, custom);
  // This kind gets the plain bytes: the status code and text are not applied, and nothing is
  // compressed.
  if (w.kind == ctEmbeddedServer) {
    // The server sets Content-Length from these bytes.
    w.response.Body = body.toUtf8();
    w.response.HeaderWritten = true;
    return;
  }
  WriteServerResponse(w, body, code, text);
}

}  // namespace

// Masks the key's value for the logs and leaves the rest as it is: {"CryptKey":"ab","X":1} becomes
// {"CryptKey":"***","X":1}. The pattern steps over backslash escapes, so a quote inside the key
// does not end the match early.
QString RedactedOtherOptions(const QString& OtherOptions) {
  static const QRegularExpression kKey(
      QString::fromLatin1(R"re(("CryptKey"\s*:\s*)"(?:[^"\\]|\\.)*")re"));
  QString text = OtherOptions;
  return text.replace(kKey, QString::fromLatin1(R"re(\1"***")re"));
}

// Maps the setting to a zlib level; 3 and unlisted values give 9, the strongest. The setting -1
// means no compression and is handled by WriteServerResponse before this call, whereas the -1
// returned here asks zlib for its default.
int ZlibLevelOf(int HttpCompressionLevel) {
  switch (HttpCompressionLevel) {
    case 0:
      return 0;
    case 1:
      return 1;
    case 2:
      return -1;  // the library's default
    default:
      return 9;
  }
}

void WriteHttpConnection(const TAnswerContext& Context, int ConnectionType, const QString& Data,
                         httpserver::THttpResponse& AResponseInfo,
                         const QStringList* ResponseCustomHeaders,
                         const httpserver::THttpRequest& ARequestInfo, int ResponseCode,
                         const QString& ResponseText) {
  const qint64 debugAccount = Context.Settings.DEBUG_AccountID;
  // A debug account of 0 lets the dumps of all accounts through; otherwise only the matching
  // session's answers pass.
  const TWrite w{Context, ConnectionType, AResponseInfo, ARequestInfo,
                 debugAccount == 0 || debugAccount == Context.Session.AccountID};
  try {
    // Counted before anything is written, so the total includes repeats that are dropped and
    // answers that fail.
    Context.Counters->NBHttpResponses++;
    DumpRaw(w, Data);
    Write(w, Data, ResponseCustomHeaders, ResponseCode, ResponseText);
  } catch (const std::exception& e) {
    // Failures of other connection kinds end here without a count or a log line.
    if (ConnectionType != ctServerResponse) return;
    Context.Counters->NBHttpResponsesErrors++;
    w.Dump("Server Reponse Exception", QString::fromUtf8(e.what()));
  } catch (...) {
    if (ConnectionType == ctServerResponse) Context.Counters->NBHttpResponsesErrors++;
  }
}

}  // namespace zr::runtime
