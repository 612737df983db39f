// The SMTP transfer: TLS policy, envelope, headers and the MIME body through libcurl.
#include "platform/mail/SmtpSend.h"

#include <curl/curl.h>

#include <memory>

#include "platform/http/CurlTransfer.h"

namespace zr::mail {
namespace {

// Sends one mail in a blocking call and returns an empty text on success, else the reason. The
// message is checked by HeaderLines() before any connection is made; then the transport, envelope,
// headers and body are set on one curl handle and the transfer runs. The recipient and header
// lists, the MIME tree and the error buffer are used by the handle in place, so they must live
// until the transfer returns.
struct MimeCleanup {
  void operator()(curl_mime* m) const { curl_mime_free(m); }
};
using HeaderList = http::curl::HeaderList;

curl_slist* Append(curl_slist* list, const QString& line) {
  return curl_slist_append(list, line.toUtf8().constData());
}

// Port 465 speaks TLS at once; elsewhere STARTTLS, which is required before any login.
void SetTransport(CURL* h, const TSmtpServer& s) {
  const QString scheme = s.Port == 465 ? QStringLiteral("smtps") : QStringLiteral("smtp");
  const QByteArray url =
      (scheme + QStringLiteral("://") + s.Host + u':' + QString::number(s.Port) + u'/').toUtf8();
  // libcurl copies string options such as this one, so local and temporary byte arrays may go
  // afterwards.
  curl_easy_setopt(h, CURLOPT_URL, url.constData());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  const bool login = !s.Username.isEmpty() || !s.Password.isEmpty();
  // CURLUSESSL_ALL fails the transfer when TLS cannot be had, before the password is sent;
  // CURLUSESSL_TRY goes on without it.
  curl_easy_setopt(h, CURLOPT_USE_SSL, long(login ? CURLUSESSL_ALL : CURLUSESSL_TRY));
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(h, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
  http::curl::TrustExtraCa(h, s.ExtraCaFile);
  if (login) {
    curl_easy_setopt(h, CURLOPT_USERNAME, s.Username.toUtf8().constData());
    curl_easy_setopt(h, CURLOPT_PASSWORD, s.Password.toUtf8().constData());
  }
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 30L);
  // Zero would mean no limit to libcurl, so zero and negative settings become one second.
  curl_easy_setopt(h, CURLOPT_TIMEOUT, long(qMax(1, s.TimeOutSeconds)));
}

}  // namespace

QString SendSmtp(const TSmtpServer& Server, const TMailMessage& Message) {
  QString error;
  const auto lines = HeaderLines(Message, &error);
  if (!lines) return error;
  const http::curl::Handle h = http::curl::NewHandle();
  if (!h) return QStringLiteral("The mail library could not start");
  SetTransport(h.get(), Server);
  const QByteArray from = (u'<' + Message.From.Address + u'>').toUtf8();
  curl_easy_setopt(h.get(), CURLOPT_MAIL_FROM, from.constData());
  HeaderList rcpt;
  // Appending to a non-empty list returns the same head, so it is released first; reset() would
  // otherwise free the list it is given.
  for (const QString& to : Message.To) rcpt.reset(Append(rcpt.release(), u'<' + to + u'>'));
  curl_easy_setopt(h.get(), CURLOPT_MAIL_RCPT, rcpt.get());
  HeaderList headers;
  for (const QString& line : *lines) headers.reset(Append(headers.release(), line));
  curl_easy_setopt(h.get(), CURLOPT_HTTPHEADER, headers.get());
  std::unique_ptr<curl_mime, MimeCleanup> mime(curl_mime_init(h.get()));
  curl_mimepart* part = curl_mime_addpart(mime.get());
  const QByteArray body = Message.HtmlBody.toUtf8();
  curl_mime_data(part, body.constData(), size_t(body.size()));
  curl_mime_type(part, "text/html; charset=UTF-8");
  // Base64 keeps the body 7-bit and its lines short, whatever the HTML holds.
  curl_mime_encoder(part, "base64");
  curl_easy_setopt(h.get(), CURLOPT_MIMEPOST, mime.get());
  // Zeroed so that an empty buffer afterwards means libcurl wrote no detail, and the general text
  // for the code is used.
  char reason[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(h.get(), CURLOPT_ERRORBUFFER, reason);
  const CURLcode rc = curl_easy_perform(h.get());
  if (rc == CURLE_OK) return {};
  error = QString::fromUtf8(reason[0] ? reason : curl_easy_strerror(rc));
  // Stays 0 when no server reply arrived; a refusal with 550 adds " (server reply 550)".
  long code = 0;
  curl_easy_getinfo(h.get(), CURLINFO_RESPONSE_CODE, &code);
  // The library's text alone ("Weird server reply") hides the server's refusal.
  if (code > 0) error += QStringLiteral(" (server reply ") + QString::number(code) + u')';
  return error;
}

}  // namespace zr::mail
