// The shared libcurl set-up of HttpPost and HttpGet.
#include "platform/http/CurlTransfer.h"

#include <QFile>
#include <mutex>

#include "platform/settings/Settings.h"

namespace zr::http::curl {
namespace {

// A hostile or broken server must not fill the memory.
constexpr qint64 kDefaultBodyLimit = 256 * 1024 * 1024;

// libcurl hands the body over in pieces. The bound is tested before the append, so a refused piece
// leaves the body as it was: with a limit of 100 and 90 bytes held, a piece of 16 would make 106
// and is dropped whole.
size_t AppendBody(char* data, size_t size, size_t count, void* target) {
  auto* sink = static_cast<BodySink*>(target);
  const qint64 bytes = static_cast<qint64>(size * count);
  if (sink->body->size() + bytes > sink->limit) {
    // The zero returned next reaches Finish as a general write error, so this flag is what names
    // the real cause.
    sink->tooLarge = true;
    return 0;  // ends the transfer
  }
  sink->body->append(data, static_cast<qsizetype>(bytes));
  return size * count;
}

}  // namespace

// Text that is not a number, zero and negative values fall back to the built-in bound of 268435456
// bytes.
qint64 DefaultBodyLimit() {
  bool ok = false;
  const qint64 limit =
      settings::Settings::instance().Deployment(QStringLiteral("HttpMaxBodyBytes")).toLongLong(&ok);
  return ok && limit > 0 ? limit : kDefaultBodyLimit;
}

// The global set-up has to be done before the first easy handle is made; call_once makes threads
// that arrive together wait for it.
Handle NewHandle() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  return Handle(curl_easy_init());
}

void SetCommonOptions(CURL* handle, const QByteArray& url, int connectTimeOutMs, BodySink* sink) {
  curl_easy_setopt(handle, CURLOPT_URL, url.constData());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  TrustExtraCa(handle, settings::Settings::instance().Deployment(settings::kExtraCaFile));
  if (connectTimeOutMs > 0)
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeOutMs));
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &AppendBody);
  // libcurl keeps this pointer, but the limit below is copied now, so sink->limit must be set
  // before this call.
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, sink);
  // An announced length past the bound is refused before any byte arrives.
  curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink->limit));
}

void FollowRedirects(CURL* handle, const QByteArray& url) {
  const bool secure = url.trimmed().toLower().startsWith("https:");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
}

void SetTrustAnchors(CURL* handle, const QByteArray& caFile) {
  if (!caFile.isEmpty()) curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.constData());
}

void TrustExtraCa(CURL* handle, const QString& CaFile) {
  if (CaFile.isEmpty()) return;
  // CAINFO replaces the bundle; the system's folder keeps the usual authorities trusted.
  curl_easy_setopt(handle, CURLOPT_CAINFO, CaFile.toUtf8().constData());
  curl_easy_setopt(handle, CURLOPT_CAPATH, "/etc/ssl/certs");
}

void TrustExtraCas(CURL* handle, const QStringList& CaFiles) {
  // For an empty list value(0) is an empty name, which TrustExtraCa ignores.
  if (CaFiles.size() <= 1) return TrustExtraCa(handle, CaFiles.value(0));
  // One bundle file only: the extra authorities travel together in memory.
  QByteArray pem;
  for (const QString& name : CaFiles) {
    QFile file(name);
    // The newline keeps the last PEM line of one file from running into the first line of the
    // next.
    if (file.open(QIODevice::ReadOnly)) pem += file.readAll() + '\n';
  }
  // pem ends with this function, before the transfer runs, so libcurl must take a copy.
  curl_blob blob{pem.data(), size_t(pem.size()), CURL_BLOB_COPY};
  curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &blob);
  curl_easy_setopt(handle, CURLOPT_CAPATH, "/etc/ssl/certs");
}

// The size cases are tested first because their message says more than libcurl's code. A 404
// arrives with CURLE_OK and still becomes the error "HTTP status 404". Status is read on failures
// too and is 0 when no reply came.
Outcome Finish(CURL* handle, CURLcode code, const BodySink& sink) {
  Outcome outcome;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &outcome.Status);
  if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    outcome.Error = QStringLiteral("reply larger than %1 bytes").arg(sink.limit);
  else if (code != CURLE_OK)
    outcome.Error = QString::fromUtf8(curl_easy_strerror(code));
  else if (outcome.Status < 200 || outcome.Status > 299)
    outcome.Error = QStringLiteral("HTTP status %1").arg(outcome.Status);
  else
    outcome.Ok = true;
  return outcome;
}

}  // namespace zr::http::curl
