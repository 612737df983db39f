// FTP over libcurl: upload in append mode, binary type, passive (EPSV/PASV) or active (EPRT/PORT).
#include "platform/http/FtpUpload.h"

#include <QUrl>
#include <cstring>

#include "platform/http/CurlTransfer.h"
#include "platform/settings/Settings.h"

namespace zr::http {
namespace {

// Appends a block of memory to a remote file in one blocking libcurl transfer. FtpUpload builds
// the URL, sets the options and performs the transfer, during which libcurl calls ReadData to draw
// the bytes through a Source that remembers the position. The request's data, the Source and the
// error buffer are used by pointer, so they must stay in place until the transfer returns.
struct Source {
  const QByteArray* data;
  qsizetype at = 0;
};

// Copies what fits and moves the position on: 40000 bytes through a 16384-byte buffer go as 16384,
// 16384 and 7232. A further call returns 0, which means end of data.
size_t ReadData(char* buffer, size_t size, size_t count, void* target) {
  auto* source = static_cast<Source*>(target);
  const size_t left = size_t(source->data->size() - source->at);
  const size_t chunk = std::min(left, size * count);
  std::memcpy(buffer, source->data->constData() + source->at, chunk);
  source->at += qsizetype(chunk);
  return chunk;
}

// The host may be a name or an address; an IPv6 address goes in brackets.
QByteArray UrlOf(const FtpUploadRequest& request) {
  const QString host = request.Host.contains(u':') ? u'[' + request.Host + u']' : request.Host;
  // Encoding keeps special characters in the name: "a#1.txt" becomes "a%231.txt", where a bare #
  // would start a fragment. Brackets and colons of the host are exempt, as an IPv6 address needs
  // them.
  return "ftp://" + QUrl::toPercentEncoding(host, "[]:") + ':' + QByteArray::number(request.Port) +
         '/' + QUrl::toPercentEncoding(request.RemoteName);
}

void SetTls(CURL* handle) {
  // Makes TLS a requirement for both channels: if the server refuses it, the transfer fails
  // instead of going on in plain text.
  curl_easy_setopt(handle, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
  curl_easy_setopt(handle, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
  curl_easy_setopt(handle, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  curl::TrustExtraCa(handle, settings::Settings::instance().Deployment(settings::kExtraCaFile));
}

}  // namespace

FtpUploadResult FtpUpload(const FtpUploadRequest& request) {
  FtpUploadResult result;
  const curl::Handle handle = curl::NewHandle();
  if (!handle) {
    result.Error = QStringLiteral("FTP client could not be created");
    return result;
  }
  CURL* c = handle.get();
  const QByteArray url = UrlOf(request);
  Source source{&request.Data};
  // Starts empty, so a first byte still zero after a failure means that libcurl left no text and
  // the code's general message is used.
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(c, CURLOPT_USERNAME, request.UserName.constData());
  curl_easy_setopt(c, CURLOPT_PASSWORD, request.Password.constData());
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_APPEND, 1L);
  curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
  curl_easy_setopt(c, CURLOPT_READFUNCTION, &ReadData);
  curl_easy_setopt(c, CURLOPT_READDATA, &source);
  curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(request.Data.size()));
  // Under TLS the data connection is always made passively: this libcurl leaves the data of an
  // active-mode connection unencrypted.
  if (!request.Passive && !request.Tls) curl_easy_setopt(c, CURLOPT_FTPPORT, "-");
  if (request.Tls) SetTls(c);
  const CURLcode code = curl_easy_perform(c);
  result.Ok = code == CURLE_OK;
  if (!result.Ok)
    result.Error = errorText[0] != 0 ? QString::fromUtf8(errorText)
                                     : QString::fromUtf8(curl_easy_strerror(code));
  return result;
}

}  // namespace zr::http
