// "/ZR/PROTOCOL3": decoded with the shared wire code, answered as "K AES_K(K slots)".
#include "tools/platform-sim/Protocol3Route.h"

#include <QRegularExpression>

#include "platform/codec/AnsiCodec.h"

namespace zr::sim {
namespace {

// Reads a Windows-1252 body in one of three forms, has the protocol route's AnswerRequest look up
// and frame the reply, and sends it back in Windows-1252. Decoding tries the encrypted form first
// and the plain ones after it. The raw body and some headers are recorded before decoding, so the
// log shows them for a refused request too.
const char* const kLoggedHeaders[] = {"Content-Type", "Accept-Encoding", "Content-Length"};

// Entries take the order and spelling of the list above, whatever case the client used; a header
// sent twice is logged twice.
void RecordHeaders(const RouteRequest& request, RecordedRequest& record) {
  for (const char* name : kLoggedHeaders)
    for (const auto& [header, value] : request.headers)
      if (header.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
        record.headers.emplace_back(QString::fromLatin1(name), value);
}

}  // namespace

std::optional<core::wire::DecodedRequest> DecodeProtocol3(const QString& body,
                                                          const QString& keyConstant) {
  // The plain reading would also match an encrypted body's command word and then take its cipher
  // text for slots, so the encrypted form goes first.
  if (auto encrypted = core::wire::ParseRequest(body, keyConstant)) return encrypted;
  static const QRegularExpression commandWord(QStringLiteral("^([A-Za-z0-9_]+) "));
  core::wire::DecodedRequest request;
  QString slotText = body;
  if (const auto match = commandWord.match(body); match.hasMatch()) {
    request.command = match.captured(1);
    slotText = body.mid(match.capturedLength(0));
  }
  // Plain slot text has to end with the separator; a command with nothing after its blank passes.
  if (!slotText.isEmpty() && !slotText.endsWith(core::wire::csExtended)) return std::nullopt;
  request.slotList = core::wire::SplitSlots(slotText);
  return request;
}

Route MakeProtocol3Route(ProtocolContext context) {
  return [context = std::move(context)](const RouteRequest& request, RecordedRequest& record) {
    QElapsedTimer since;
    since.start();
    const QString body = codec::AnsiToUnicode(request.body);
    record.rawBody = body;
    RecordHeaders(request, record);
    RouteReply reply;
    const auto decoded = DecodeProtocol3(body, context.keyConstant);
    if (!decoded) {
      record.error = QStringLiteral("request could not be decoded");
      reply.status = 400;
      reply.body = record.error.toUtf8();
      return reply;
    }
    reply.body = codec::UnicodeToAnsi(AnswerRequest(context, *decoded, record, since));
    reply.contentType = "text/xml; charset=windows-1252";
    return reply;
  };
}

}  // namespace zr::sim
