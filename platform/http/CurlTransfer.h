// What every libcurl transfer of the client shares: one-time set-up, the
// TLS policy, body collection and the outcome of a finished transfer.
#pragma once

#include <curl/curl.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

namespace zr::http {
class CookieJar;
}  // namespace zr::http

namespace zr::http::curl {

struct Cleanup {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
  void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};
using Handle = std::unique_ptr<CURL, Cleanup>;
using HeaderList = std::unique_ptr<curl_slist, Cleanup>;
using Mime = std::unique_ptr<curl_mime, Cleanup>;

// A fresh easy handle (none when the library cannot make one).
Handle NewHandle();

// Where a transfer's body goes: appended to `body` up to `limit` bytes; a
// longer body ends the transfer as refused.
struct BodySink {
  QByteArray* body = nullptr;
  qint64 limit = 0;
  bool tooLarge = false;
};

// The body bound when a request gives none: the "HttpMaxBodyBytes" setting.
qint64 DefaultBodyLimit();

// http/https only, TLS 1.2 or later with certificate and host-name
// verification (the "ExtraCaFile" setting trusted too), no signals, an optional connect time-out,
// the body handed to `sink` (which must outlive the transfer).
void SetCommonOptions(CURL* handle, const QByteArray& url, int connectTimeOutMs, BodySink* sink);

// Follows redirects that keep or raise the scheme of `url`: after https only
// https, so an encrypted exchange never continues in plain text.
void FollowRedirects(CURL* handle, const QByteArray& url);

// Trust only the CA certificates in `caFile` (PEM) instead of the system's; nothing when empty.
void SetTrustAnchors(CURL* handle, const QByteArray& caFile);

// Trusts the authorities of CaFile besides the system's; nothing for an empty name.
void TrustExtraCa(CURL* handle, const QString& CaFile);
// The same for several files; an unreadable one adds nothing.
void TrustExtraCas(CURL* handle, const QStringList& CaFiles);

// Shares an HttpClient's cookies with the transfer; nothing without a jar.
void AttachCookies(CURL* handle, const CookieJar* jar);

struct Outcome {
  bool Ok = false;  // a complete 2xx answer arrived
  long Status = 0;
  QString Error;
};
Outcome Finish(CURL* handle, CURLcode code, const BodySink& sink);

}  // namespace zr::http::curl
