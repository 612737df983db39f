// The shared libcurl set-up of HttpPost and HttpGet.
#include "platform/http/CurlTransfer.h"

#include <mutex>

namespace zr::http::curl {
namespace {

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
  static_cast<QByteArray*>(target)->append(data, static_cast<qsizetype>(size * count));
  return size * count;
}

}  // namespace

Handle NewHandle() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  return Handle(curl_easy_init());
}

void SetCommonOptions(CURL* handle, const QByteArray& url, int connectTimeOutMs, QByteArray* body) {
  curl_easy_setopt(handle, CURLOPT_URL, url.constData());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  if (connectTimeOutMs > 0)
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeOutMs));
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &AppendBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, body);
}

Outcome Finish(CURL* handle, CURLcode code) {
  Outcome outcome;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &outcome.Status);
  if (code != CURLE_OK)
    outcome.Error = QString::fromUtf8(curl_easy_strerror(code));
  else if (outcome.Status < 200 || outcome.Status > 299)
    outcome.Error = QStringLiteral("HTTP status %1").arg(outcome.Status);
  else
    outcome.Ok = true;
  return outcome;
}

}  // namespace zr::http::curl
