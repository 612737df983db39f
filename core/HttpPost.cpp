// HTTP POST over libcurl.
#include "core/HttpPost.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace zr::core {
namespace {

// Sends one POST per call on a fresh libcurl handle and gathers status, body and error text in the
// result. The handle and the header list are owned by smart pointers, so the early return and the
// normal end both free them. SetOptions lends libcurl pointers into the request, the header list
// and the result body, which must stay alive until the transfer ends. The global set-up runs once
// even when several threads post at the same time.
void EnsureCurlInitialised() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl calls this for each piece of the body, which has no terminating zero. Returning anything
// but the full byte count would abort the transfer with a write error.
size_t AppendBody(char* data, size_t size, size_t count, void* target) {
  static_cast<QByteArray*>(target)->append(data, static_cast<qsizetype>(size * count));
  return size * count;
}

// A non-zero return makes libcurl abort the transfer, so a flag set by another thread ends a
// running post.
int CheckAbort(void* abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(abort)->load() ? 1 : 0;
}

struct CurlCleanup {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

void SetOptions(CURL* curl, const HttpPostRequest& request, curl_slist* headers, QByteArray* body) {
  curl_easy_setopt(curl, CURLOPT_URL, request.Url.constData());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps libcurl from using signals for timeouts, which is unsuited to programs with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(curl, CURLOPT_POST, 1L);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.Body.constData());
  // The explicit size lets a body with zero bytes go out whole; libcurl would otherwise measure it
  // with strlen.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  // libcurl also inflates the answer, so AppendBody receives plain bytes.
  curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "deflate");
  curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (request.ConnectTimeOutMs > 0)
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.ConnectTimeOutMs));
  // This limit covers the whole transfer, connecting included. At 0 or below the option stays
  // unset and libcurl sets no overall limit.
  if (request.ReadTimeOutMs > 0)
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.ReadTimeOutMs));
  if (request.Abort) {
    // Progress calls are off by default, and without this line CheckAbort would not run.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CheckAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(request.Abort));
  }
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, body);
}

}  // namespace

HttpPostResult HttpPost(const HttpPostRequest& request) {
  EnsureCurlInitialised();
  HttpPostResult result;
  std::unique_ptr<CURL, CurlCleanup> curl(curl_easy_init());
  if (!curl) {
    result.Error = QStringLiteral("HTTP client could not be created");
    return result;
  }
  // "Expect:" off: the server answers the whole body at once.
  const QByteArray contentType = "Content-Type: " + request.ContentType;
  curl_slist* list = curl_slist_append(nullptr, contentType.constData());
  list = curl_slist_append(list, "Expect:");
  std::unique_ptr<curl_slist, CurlCleanup> headers(list);
  SetOptions(curl.get(), request, headers.get(), &result.Body);
  const CURLcode code = curl_easy_perform(curl.get());
  // Stays 0 when no response arrived, so the transport error is tested first. Redirects are not
  // followed: a 302 ends as "HTTP status 302", with the body received so far kept in the result.
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &result.Status);
  if (code != CURLE_OK) {
    result.Error = QString::fromUtf8(curl_easy_strerror(code));
  } else if (result.Status < 200 || result.Status > 299) {
    result.Error = QStringLiteral("HTTP status %1").arg(result.Status);
  } else {
    result.Ok = true;
  }
  return result;
}

}  // namespace zr::core
