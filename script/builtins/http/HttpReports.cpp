// Report lines are joined by CR LF without a break after the last; nothing secret is shown.
#include "script/builtins/http/HttpReports.h"

#include <QRegularExpression>

#include "platform/codec/AnsiCodec.h"
#include "script/runtime/protocol/JsonHelpers.h"

namespace zr::builtins {
namespace {

// Builds the text a script receives after an HTTP exchange: multi-line reports, JSON envelopes, or
// the decoded reply body. The three report functions fill a list from one THttpExchangeView and
// join it with kCrLf, passing URLs through MaskedCredentials and header lines through Shown, which
// applies both maskers. The envelope functions join fixed JSON literals with values formatted by
// J. No state is kept between calls, so the functions can be called in any order.
const QString kCrLf = QStringLiteral("\r\n");
const QString kTool = QStringLiteral("Tool: ZR Script Engine");

// The first three names must match whole after trimming and lower-casing, while the four words
// match anywhere in the name. "X-Api-Key" is therefore masked because it contains "key", but
// "Cookie-Policy" is not, since it only starts with a listed name.
bool SecretName(const QString& name) {
  const QString lower = name.trimmed().toLower();
  if (lower == u"authorization" || lower == u"proxy-authorization" || lower == u"cookie")
    return true;
  for (const char* word : {"key", "token", "secret", "password"})
    if (lower.contains(QLatin1StringView(word))) return true;
  return false;
}

QStringList Shown(const QList<QByteArray>& lines) {
  QStringList shown;
  // Latin-1 gives one character per byte, so a header line with bytes outside ASCII still decodes
  // without failing.
  for (const QByteArray& line : lines)
    shown.append(MaskedCredentials(MaskedHeaderLine(QString::fromLatin1(line))));
  return shown;
}

QStringList Shown(const QStringList& lines) {
  QStringList shown;
  for (const QString& line : lines) shown.append(MaskedCredentials(MaskedHeaderLine(line)));
  return shown;
}

QString J(const QString& text) {
  return runtime::JSonFormating(text);
}

}  // namespace

QString MaskedHeaderLine(const QString& Line) {
  const qsizetype colon = Line.indexOf(u':');
  // A line without a colon has no name to test and comes back unchanged, as a status line such as
  // "HTTP/1.1 200 OK" does.
  if (colon < 0 || !SecretName(Line.left(colon))) return Line;
  return Line.left(colon) + QStringLiteral(": ***");
}

QString MaskedCredentials(const QString& Text) {
  static const QRegularExpression userInfo(QStringLiteral("(://[^/@:\\s]*):[^/@\\s]*@"));
  QString masked = Text;
  return masked.replace(userInfo, QStringLiteral("\\1:***@"));
}

QString PostReport(const THttpExchangeView& View) {
  QStringList lines{QStringLiteral("0,")};
  // Status 0 means no reply arrived, so the line is left out here, whereas GetReport writes
  // "Response ErrorCode: 0" in that case.
  if (View.Status > 0)
    lines << QStringLiteral("Response ErrorCode: ") + QString::number(View.Status);
  // Each empty QString becomes an empty line once joined. An empty header list adds no entry, so
  // its heading is then followed directly by the empty line.
  lines << QStringLiteral("Response ErrorMessage: ") + View.Message
        << QStringLiteral("Request Method: ") + View.Method << QString()
        << QStringLiteral("Url: ") + MaskedCredentials(View.Url) << QString()
        << QStringLiteral("Request RawHeaders") << Shown(View.RequestLines) << QString()
        << QStringLiteral("Response RawHeaders") << Shown(View.ReplyLines) << QString()
        << QStringLiteral("Request Payload: ") << View.Payload << QString() << kTool;
  return lines.join(kCrLf);
}

QString GetReport(const THttpExchangeView& View, bool Plain) {
  QStringList lines{QStringLiteral("0,")};
  lines << QStringLiteral("Response ErrorCode: ") + QString::number(View.Status)
        << QStringLiteral("Response ErrorMessage: ") + View.Message
        << QStringLiteral("Request Method: ") + View.Method << QString()
        << QStringLiteral("Request Url: ") + MaskedCredentials(View.Url) << QString()
        << QStringLiteral("Request RawHeaders") << Shown(View.RequestLines) << QString()
        << QStringLiteral("Response RawHeaders") << Shown(View.ReplyLines) << QString();
  // The extra empty line lands before the tool line, not after it, so the report still ends with
  // kTool.
  if (Plain) lines << QString();
  lines << kTool;
  return lines.join(kCrLf);
}

QString RequestReport(const THttpExchangeView& View) {
  // The message stands on its own line below the label, and neither the status nor the reply
  // headers appear in this report.
  QStringList lines{QStringLiteral("0,ErrorMessage:"), View.Message, QString()};
  lines << QStringLiteral("Method: ") + View.Method << QString()
        << QStringLiteral("Url: ") + MaskedCredentials(View.Url) << QString()
        << QStringLiteral("RawHeaders:") << Shown(View.RequestLines) << QString()
        << QStringLiteral("CustomHeaders: ") << Shown(View.CustomLines) << QString()
        << QStringLiteral("Payload: ") << View.Payload << QString() << kTool;
  return lines.join(kCrLf);
}

QString SuccessEnvelope(const QString& Reply, bool Blank, bool BlankErrors) {
  // BlankErrors controls only the spacing of the error members and is independent of Blank, so
  // four spacings are possible with the same members and order.
  const QString errors = BlankErrors
                             ? QStringLiteral(", \"ErrorCode\":\"\", \"ErrorMessage\":\"\"}")
                             : QStringLiteral(",\"ErrorCode\":\"\",\"ErrorMessage\":\"\"}");
  return (Blank ? QStringLiteral("{\"Status\":\"True\", \"Response\":")
                : QStringLiteral("{\"Status\":\"True\",\"Response\":")) +
         J(Reply) + errors;
}

QString StatusEnvelope(long Status, const QString& Message, const QString& Url) {
  return QStringLiteral(
             "{\"Status\":\"False\", \"Exception\":\"EIdHTTPProtocolException\", "
             "\"Response\":") +
         J(Message) + QStringLiteral(", \"ErrorCode\":") + J(QString::number(Status)) +
         QStringLiteral(", \"ErrorMessage\":") + J(Message) + QStringLiteral(", \"url\":") +
         J(MaskedCredentials(Url)) + u'}';
}

QString ExceptionEnvelope(const QString& Message) {
  return QStringLiteral("{\"Status\":\"False\", \"Exception\":\"Exception\", \"Response\":") +
         J(Message) + QStringLiteral(", \"ErrorCode\":\"Exception\", \"ErrorMessage\":") +
         J(Message) + u'}';
}

QString DecodedByCharset(const QList<QByteArray>& ReplyLines, const QByteArray& Body) {
  for (const QByteArray& line : ReplyLines) {
    if (!line.toLower().startsWith("content-type:")) continue;
    // A Content-Type line without this charset does not end the search, so one matching line among
    // several is enough for UTF-8. With no match the body is decoded as ANSI.
    if (line.toLower().contains("charset=utf-8")) return QString::fromUtf8(Body);
  }
  return codec::AnsiToUnicode(Body);
}

}  // namespace zr::builtins
