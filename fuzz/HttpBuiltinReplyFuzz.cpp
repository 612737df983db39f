// A reply of any bytes (head lines, then a blank line, then the body) through the HTTP call's
// head keeping and into the HTTP built-ins' reports and envelopes: nothing fails hard, a secret
// header keeps only its name, and every text keeps its fixed frame.
#include "fuzz/FuzzSupport.h"
#include "platform/http/HttpHeaderLines.h"
#include "script/builtins/http/HttpReports.h"

using namespace zr::builtins;
using namespace zr::http;

namespace {

// A secret header keeps only its name.
bool Masked(const QByteArray& line) {
  const QString text = QString::fromLatin1(line);
  const qsizetype colon = text.indexOf(u':');
  const QString name = text.left(colon);
  const bool secret =
      colon > 0 && name.trimmed().compare(u"authorization", Qt::CaseInsensitive) == 0;
  return !secret || MaskedHeaderLine(text) == name + QStringLiteral(": ***");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = zr::fuzz::Bytes(data, size);
  const qsizetype end = bytes.indexOf("\r\n\r\n");
  const QByteArray head = end < 0 ? bytes : bytes.left(end);
  const QByteArray body = end < 0 ? QByteArray() : bytes.mid(end + 4);
  HttpHeadLines reply;
  for (const QByteArray& line : head.split('\n')) KeepReplyHeadLine(reply, line + '\n');
  const QList<QByteArray> request = RequestHeadLines(head);
  for (const QByteArray& line : reply.Lines) ZR_FUZZ_CHECK(!line.isEmpty() && !line.endsWith('\r'));

  const QString text = DecodedByCharset(reply.Lines, body);
  const long status = reply.StatusLine.mid(9, 3).toLong();
  const THttpExchangeView view{"POST",  QString::fromLatin1(reply.StatusLine),
                               status,  text,
                               request, reply.Lines,
                               {},      QStringLiteral("a=1")};
  for (const QByteArray& line : request + reply.Lines) ZR_FUZZ_CHECK(Masked(line));
  const QString tool = QStringLiteral("Tool: ZR Script Engine");
  for (const QString& report : {PostReport(view), GetReport(view, true), RequestReport(view)}) {
    ZR_FUZZ_CHECK(report.startsWith(u"0,") && report.endsWith(tool));
  }
  for (const QString& envelope : {SuccessEnvelope(text, true, true),
                                  StatusEnvelope(status, text, view.Url), ExceptionEnvelope(text)})
    ZR_FUZZ_CHECK(envelope.startsWith(u"{\"Status\":\"") && envelope.endsWith(u'}'));
  ZR_FUZZ_CHECK(MaskedCredentials(MaskedCredentials(view.Url)) == MaskedCredentials(view.Url));
  return 0;
}
