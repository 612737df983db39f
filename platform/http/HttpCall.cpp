// Any-verb HTTP over libcurl, with the header lines of both directions kept.
#include "platform/http/HttpCall.h"

#include <QElapsedTimer>
#include <memory>

#include "platform/http/CurlTransfer.h"
#include "platform/http/HttpHeaderLines.h"
#include "platform/settings/Settings.h"

namespace zr::http {
namespace {

// What the callbacks of one transfer write to.
struct Capture {
  HttpCallResult* result = nullptr;
  HttpHeadLines head;
  int readTimeOutMs = 0;
  // No real total is negative, so the first call of WatchIdle sees a change and starts the idle
  // clock.
  qint64 bytesSeen = -1;
  QElapsedTimer idle;
  // Tells a stop made by WatchIdle from other failures when HttpCall picks its error text.
  bool timedOut = false;
};

// Every reply's head passes here; a new status line starts the next reply (redirects).
size_t KeepReplyHeader(char* data, size_t size, size_t count, void* target) {
  auto* capture = static_cast<Capture*>(target);
  KeepReplyHeadLine(capture->head, QByteArray(data, qsizetype(size * count)));
  // Any other count would make libcurl fail the transfer.
  return size * count;
}

// The request head as libcurl wrote it; the last request wins.
int KeepRequestHeader(CURL*, curl_infotype type, char* data, size_t size, void* target) {
  // The debug callback also receives libcurl's own messages and the data of both directions; these
  // are passed over.
  if (type != CURLINFO_HEADER_OUT) return 0;
  auto* capture = static_cast<Capture*>(target);
  capture->result->RequestHeaderLines = RequestHeadLines(QByteArray(data, qsizetype(size)));
  return 0;
}

// A read time-out: no byte moved either way for the limit.
int WatchIdle(void* target, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
  auto* capture = static_cast<Capture*>(target);
  const qint64 bytes = qint64(received) + qint64(sent);
  if (bytes != capture->bytesSeen) {
    capture->bytesSeen = bytes;
    capture->idle.start();
    return 0;
  }
  // The clock restarts whenever the total changes. With a limit of 5000, a total unchanged for
  // 4999 ms goes on and one unchanged for 5000 ms stops the transfer.
  if (capture->idle.elapsed() < capture->readTimeOutMs) return 0;
  capture->timedOut = true;
  return 1;
}

// libcurl does not copy the list, so the caller must hold the returned owner until the transfer
// has ended.
curl::HeaderList HeaderLines(const HttpCallRequest& request) {
  bool ownType = false;
  curl_slist* list = nullptr;
  for (const QByteArray& line : request.HeaderLines) {
    const bool isType = line.toLower().startsWith("content-type:");
    if (isType && request.Multipart) continue;  // the form's own type replaces it
    ownType = ownType || isType;
    list = curl_slist_append(list, line.constData());
  }
  // libcurl's own defaults are not this client's: no type unless one is given, no "Expect".
  if (!ownType && !request.Multipart) list = curl_slist_append(list, "Content-Type:");
  // A name with nothing after its colon tells libcurl to leave that header out. Without this line
  // a large body could be held back while libcurl waits for a "100 Continue".
  list = curl_slist_append(list, "Expect:");
  return curl::HeaderList(list);
}

curl::Mime Form(CURL* handle, const HttpCallRequest& request) {
  curl::Mime mime(curl_mime_init(handle));
  for (const HttpCallPart& part : request.Parts) {
    curl_mimepart* added = curl_mime_addpart(mime.get());
    curl_mime_name(added, part.Name.constData());
    // The size is passed explicitly, so zero bytes inside a part do not cut it short.
    curl_mime_data(added, part.Data.constData(), size_t(part.Data.size()));
    if (!part.FileName.isEmpty()) curl_mime_filename(added, part.FileName.constData());
    if (!part.ContentType.isEmpty()) curl_mime_type(added, part.ContentType.constData());
  }
  return mime;
}

void SetMethod(CURL* handle, const HttpCallRequest& request, curl_mime* form) {
  const QByteArray& verb = request.Method;
  // HEAD returns before any body is set, as a body option would turn the request into another
  // kind.
  if (verb == "HEAD") {
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    return;
  }
  if (form) {
    curl_easy_setopt(handle, CURLOPT_MIMEPOST, form);
  } else if (!request.Body.isEmpty() || verb == "POST" || verb == "PUT" || verb == "PATCH") {
    // An explicit size lets the body contain zero bytes. The body itself is not copied, so
    // request.Body must stay unchanged until the transfer ends.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.Body.size()));
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.Body.constData());
  }
  if (verb != "GET" && verb != "POST")
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, verb.constData());
}

void SetOptions(CURL* handle, const HttpCallRequest& request, curl_slist* headers,
                Capture& capture) {
  curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
  // Setting this also makes libcurl decode the reply, so the body limit counts decoded bytes.
  curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, request.AcceptEncoding.constData());
  if (!request.UserAgent.isEmpty())
    curl_easy_setopt(handle, CURLOPT_USERAGENT, request.UserAgent.constData());
  if (request.BasicAuth) {
    curl_easy_setopt(handle, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
    curl_easy_setopt(handle, CURLOPT_USERNAME, request.UserName.constData());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, request.Password.constData());
  }
  if (request.FollowRedirects) curl::FollowRedirects(handle, request.Url);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &KeepReplyHeader);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &capture);
  curl_easy_setopt(handle, CURLOPT_DEBUGFUNCTION, &KeepRequestHeader);
  curl_easy_setopt(handle, CURLOPT_DEBUGDATA, &capture);
  // libcurl calls the debug callback just in verbose mode, so without this RequestHeaderLines
  // would stay empty. With the callback set, nothing is printed to stderr.
  curl_easy_setopt(handle, CURLOPT_VERBOSE, 1L);
  if (request.ReadTimeOutMs > 0) {
    // Progress calls are off by default, and WatchIdle would not run without this.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &WatchIdle);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &capture);
  }
}

// The deployment's file is added again because the bundle that TrustExtraCas builds from several
// files takes the place of the one SetCommonOptions set. An unset name is removed, so that it does
// not count as a file.
QStringList TrustedExtras(const HttpCallRequest& request) {
  QStringList files = request.ExtraCaFiles;
  files.prepend(settings::Settings::instance().Deployment(settings::kExtraCaFile));
  files.removeAll(QString());
  return files;
}

}  // namespace

HttpCallResult HttpCall(const HttpCallRequest& request) {
  HttpCallResult result;
  const curl::Handle handle = curl::NewHandle();
  if (!handle) {
    result.Error = QStringLiteral("HTTP client could not be created");
    return result;
  }
  CURL* c = handle.get();
  Capture capture;
  capture.result = &result;
  capture.readTimeOutMs = request.ReadTimeOutMs;
  curl::BodySink sink{&result.Body,
                      request.MaxBodyBytes > 0 ? request.MaxBodyBytes : curl::DefaultBodyLimit()};
  curl::SetCommonOptions(c, request.Url, request.ConnectTimeOutMs, &sink);
  // Must follow SetCommonOptions, which sets the deployment's file alone and would otherwise undo
  // a single file given by the request.
  curl::TrustExtraCas(c, TrustedExtras(request));
  const curl::HeaderList headers = HeaderLines(request);
  curl::Mime form;
  if (request.Multipart && request.Method != "HEAD") form = Form(c, request);
  SetMethod(c, request, form.get());
  SetOptions(c, request, headers.get(), capture);
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
  const CURLcode code = curl_easy_perform(c);
  const curl::Outcome outcome = curl::Finish(c, code, sink);
  result.StatusLine = capture.head.StatusLine;
  result.ReplyHeaderLines = capture.head.Lines;
  result.Status = outcome.Status;
  // Unlike Outcome.Ok, this accepts any status: a 404 that arrived whole counts as replied, keeps
  // its body and leaves Error empty.
  result.Replied = code == CURLE_OK && !sink.tooLarge && outcome.Status > 0;
  if (result.Replied) return result;
  // What arrived before the failure is dropped, so a partial body cannot pass for a reply.
  result.Body.clear();
  // The time-out is tested first, because libcurl knows it merely as a callback that aborted. When
  // sink.tooLarge is set, libcurl's text is skipped too, as it would speak of a failed write;
  // Finish names the limit instead.
  if (capture.timedOut)
    result.Error = QString::fromLatin1(kReadTimedOut);
  else if (errorText[0] != 0 && !sink.tooLarge)
    result.Error = QString::fromUtf8(errorText);
  else
    result.Error = outcome.Error;
  return result;
}

}  // namespace zr::http
