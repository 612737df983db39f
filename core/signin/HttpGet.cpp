// HTTP GET over libcurl.
#include "core/signin/HttpGet.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace zr::core::signin {
namespace {

// Performs one blocking GET through libcurl and sorts the outcome into success, error text and an
// aborted mark. The callbacks get plain pointers to the caller's request and the local result;
// these stay valid because libcurl calls them only inside curl_easy_perform.
struct Transfer {
  const HttpGetRequest* request;
  HttpGetResult* result;
};

// Called once per received chunk; returning less than size * count would make libcurl fail the
// transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* target) {
  static_cast<QByteArray*>(target)->append(data, static_cast<qsizetype>(size * count));
  return size * count;
}

int ReportProgress(void* context, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<Transfer*>(context);
  // Without a Progress function the transfer goes on. A non-zero return makes curl_easy_perform
  // fail, so an aborted transfer carries an error text too.
  if (!transfer->request->Progress || transfer->request->Progress(received, total)) return 0;
  transfer->result->Aborted = true;
  return 1;
}

struct CurlCleanup {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

}  // namespace

HttpGetResult HttpGet(const HttpGetRequest& request) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  HttpGetResult result;
  std::unique_ptr<CURL, CurlCleanup> curl(curl_easy_init());
  if (!curl) {
    result.Error = QStringLiteral("HTTP client could not be created");
    return result;
  }
  Transfer transfer{&request, &result};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, request.Url.constData());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // An http start address may be redirected to https, but no redirect may lead to http.
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  // Zero or less keeps libcurl's own connect timeout.
  if (request.ConnectTimeOutMs > 0)
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.ConnectTimeOutMs));
  // libcurl skips the progress callback unless this is switched off.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &ReportProgress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &AppendBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &result.Body);
  const CURLcode code = curl_easy_perform(c);
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  // A transport error wins over the status: 204 succeeds, while 304 and 404 become errors.
  if (code != CURLE_OK)
    result.Error = QString::fromUtf8(curl_easy_strerror(code));
  else if (status < 200 || status > 299)
    result.Error = QStringLiteral("HTTP status %1").arg(status);
  else
    result.Ok = true;
  return result;
}

}  // namespace zr::core::signin
