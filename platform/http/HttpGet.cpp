// HTTP GET over libcurl.
#include "platform/http/HttpGet.h"

#include "platform/http/CurlTransfer.h"

namespace zr::http {
namespace {

// Runs one GET on a curl handle of its own and turns the outcome into an HttpGetResult. HttpGet
// sets the common options, adds redirects, headers, progress and cookies, and lets curl::Finish
// judge the transfer together with the body sink. Transfer carries request and result into
// ReportProgress, which libcurl calls while curl_easy_perform runs. Sink, header list and Transfer
// are locals that curl only points to, so they must live until it returns.
struct Transfer {
  const HttpGetRequest* request;
  HttpGetResult* result;
};

int ReportProgress(void* context, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<Transfer*>(context);
  if (!transfer->request->Progress || transfer->request->Progress(received, total)) return 0;
  // Set before the nonzero return that stops libcurl, so the caller can tell its own stop from a
  // network failure.
  transfer->result->Aborted = true;
  return 1;
}

}  // namespace

HttpGetResult HttpGet(const HttpGetRequest& request) {
  HttpGetResult result;
  const curl::Handle handle = curl::NewHandle();
  if (!handle) {
    result.Error = QStringLiteral("HTTP client could not be created");
    return result;
  }
  Transfer transfer{&request, &result};
  CURL* c = handle.get();
  curl::BodySink sink{&result.Body,
                      request.MaxBodyBytes > 0 ? request.MaxBodyBytes : curl::DefaultBodyLimit()};
  curl::SetCommonOptions(c, request.Url, request.ConnectTimeOutMs, &sink);
  curl::SetTrustAnchors(c, request.CaFile);
  // Redirects are followed to https targets only, even from an http address.
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  if (!request.UserAgent.isEmpty())
    curl_easy_setopt(c, CURLOPT_USERAGENT, request.UserAgent.constData());
  curl::HeaderList headers;
  if (request.NoCache) {
    headers.reset(curl_slist_append(nullptr, "Cache-Control: no-cache"));
    // Appending to an existing list keeps its head, so this result is not needed.
    curl_slist_append(headers.get(), "Pragma: no-cache");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  }
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &ReportProgress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
  curl::AttachCookies(c, request.Cookies);
  const curl::Outcome outcome = curl::Finish(c, curl_easy_perform(c), sink);
  if (!outcome.Ok) result.Body.clear();
  result.Ok = outcome.Ok;
  result.Status = outcome.Status;
  result.Error = outcome.Error;
  return result;
}

}  // namespace zr::http
