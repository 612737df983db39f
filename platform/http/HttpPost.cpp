// HTTP POST over libcurl.
#include "platform/http/HttpPost.h"

#include "platform/http/CurlTransfer.h"

namespace zr::http {
namespace {

// Sends one body by POST on a curl handle of its own and reports the reply as an HttpPostResult.
// HttpPost builds the header list and the body sink, applies the common options and trust anchors,
// and lets SetPostOptions add what belongs to a POST before cookies are attached and the transfer
// runs. CheckAbort polls the caller's flag during the transfer, and its 1 makes libcurl stop.
// Request body, headers, sink and flag are only pointed to, so they must stay in place until
// curl_easy_perform returns.
int CheckAbort(void* abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(abort)->load() ? 1 : 0;
}

void SetPostOptions(CURL* handle, const HttpPostRequest& request, curl_slist* headers) {
  curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(handle, CURLOPT_POST, 1L);
  curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.Body.constData());
  // With the size given, libcurl does not look for a terminating zero, so bodies may contain zero
  // bytes.
  curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                   static_cast<curl_off_t>(request.Body.size()));
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "deflate");
  if (request.ReadTimeOutMs > 0)
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.ReadTimeOutMs));
  if (request.Abort) {
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &CheckAbort);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(request.Abort));
  }
}

}  // namespace

HttpPostResult HttpPost(const HttpPostRequest& request) {
  HttpPostResult result;
  const curl::Handle handle = curl::NewHandle();
  if (!handle) {
    result.Error = QStringLiteral("HTTP client could not be created");
    return result;
  }
  // "Expect:" off: the server answers the whole body at once.
  const QByteArray contentType = "Content-Type: " + request.ContentType;
  curl_slist* list = curl_slist_append(nullptr, contentType.constData());
  list = curl_slist_append(list, "Expect:");
  const curl::HeaderList headers(list);
  curl::BodySink sink{&result.Body,
                      request.MaxBodyBytes > 0 ? request.MaxBodyBytes : curl::DefaultBodyLimit()};
  curl::SetCommonOptions(handle.get(), request.Url, request.ConnectTimeOutMs, &sink);
  curl::SetTrustAnchors(handle.get(), request.CaFile);
  SetPostOptions(handle.get(), request, headers.get());
  curl::AttachCookies(handle.get(), request.Cookies);
  const curl::Outcome outcome = curl::Finish(handle.get(), curl_easy_perform(handle.get()), sink);
  // A failed transfer may have left part of a body here; the caller gets none of it.
  if (!outcome.Ok) result.Body.clear();
  result.Ok = outcome.Ok;
  result.Status = outcome.Status;
  result.Error = outcome.Error;
  return result;
}

}  // namespace zr::http
