// The texts the HTTP built-ins answer a failed or wrapped exchange with: multi-line reports,
// JSON envelopes, and the masking of credentials in everything they show.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace zr::builtins {

// What a report shows of one exchange; Status 0 when no reply arrived.
struct THttpExchangeView {
  QString Method;
  QString Url;
  long Status = 0;
  QString Message;
  QList<QByteArray> RequestLines;
  QList<QByteArray> ReplyLines;
  QStringList CustomLines;
  QString Payload;
};

// Authorization, Proxy-Authorization, Cookie and names holding "key", "token", "secret" or
// "password" keep their name, the value becomes "***".
QString MaskedHeaderLine(const QString& Line);
// "scheme://user:password@" anywhere in the text keeps the user, the password becomes "***".
QString MaskedCredentials(const QString& Text);

// HTTP_POST's report: the status line only when a reply arrived.
QString PostReport(const THttpExchangeView& View);
// HTTP_GET's report; plain HTTP ends with one more empty line.
QString GetReport(const THttpExchangeView& View, bool Plain);
// HTTP_REQUEST's report over TLS.
QString RequestReport(const THttpExchangeView& View);

// {"Status":"True", "Response":...}: Blank puts a blank after the first comma and around the
// error members, as the posting built-ins write it.
QString SuccessEnvelope(const QString& Reply, bool Blank, bool BlankErrors);
// The error-status envelope of HTTP_POST2 and HTTP_GET2.
QString StatusEnvelope(long Status, const QString& Message, const QString& Url);
// Any other failure of HTTP_POST2.
QString ExceptionEnvelope(const QString& Message);

// The reply text as the client decodes it by the reply's charset (UTF-8 or Windows-1252).
QString DecodedByCharset(const QList<QByteArray>& ReplyLines, const QByteArray& Body);

}  // namespace zr::builtins
