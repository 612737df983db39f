// Protocol endpoint: outer layer, request AES, rules, reply framing.
#include "tools/platform-sim/ProtocolRoute.h"

#include <QRandomGenerator>

#include "core/protocol/OuterLayer.h"
#include "core/protocol/WireFraming.h"
#include "tools/platform-sim/CommandRules.h"

namespace zr::sim {
namespace {

// Answers protocol commands: the body is taken out of the outer layer, parsed into a command and
// slots, answered through the context's callback, framed under a fresh key word and wrapped again.
// AnswerRequest does the middle part and fills the record, so endpoints without the outer layer
// can share it. A failure in a wrapping or parsing step ends in a 400 whose text is also the
// record's error.
constexpr auto kReplyRef = "platform-sim";

RouteReply Refuse(RecordedRequest& record, const QString& why) {
  record.error = why;
  RouteReply reply;
  reply.status = 400;
  reply.body = why.toUtf8();
  return reply;
}

}  // namespace

QString NewReplyKey() {
  static constexpr char16_t kAlphabet[] =
      u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QString key(24, Qt::Uninitialized);
  // The bound is the 26 + 26 + 10 characters of the alphabet, which leaves out the array's closing
  // null.
  for (QChar& c : key) c = QChar(kAlphabet[QRandomGenerator::global()->bounded(62)]);
  return key;
}

QString AnswerRequest(const ProtocolContext& context, const core::wire::DecodedRequest& request,
                      RecordedRequest& record, const QElapsedTimer& since) {
  record.command = request.command;
  record.slotList = request.slotList;
  const auto found = context.answer(request.command, request.slotList);
  // A command nothing answers is no error: it gets an empty slot list, framed like other replies
  // and logged as "catch-all".
  QStringList slotList = found ? found->reply : QStringList();
  record.rule = found ? found->rule : QStringLiteral("catch-all");
  if (found) record.ruleKeys = found->keys;
  // The time has to be filled in before framing, since the slots are sealed there; it therefore
  // covers decoding and the lookup but not the framing.
  FillElapsedMs(slotList, since.elapsed());
  const QString key = NewReplyKey();
  // Both words are normally the same; with the fault on, the second is drawn separately, so the
  // two disagree.
  const QString inner = context.wrongKey && context.wrongKey() ? NewReplyKey() : key;
  return core::wire::FrameReply(slotList, key, inner);
}

Route MakeProtocolRoute(ProtocolContext context) {
  return [context = std::move(context)](const RouteRequest& request, RecordedRequest& record) {
    QElapsedTimer since;
    since.start();
    const core::OuterLayer outer(context.js);
    const auto framed = outer.Decrypt(QString::fromUtf8(request.body));
    if (!framed) return Refuse(record, QStringLiteral("outer layer: ") + outer.LastError());
    const auto decoded = core::wire::ParseRequest(*framed, context.keyConstant);
    if (!decoded) return Refuse(record, QStringLiteral("request could not be decoded"));
    const auto body = outer.Encrypt(AnswerRequest(context, *decoded, record, since),
                                    QString::fromLatin1(kReplyRef));
    // By now the record already holds the command and its rule, so a failure here is logged beside
    // them.
    if (!body) return Refuse(record, QStringLiteral("outer layer: ") + outer.LastError());
    RouteReply reply;
    reply.body = body->toUtf8();
    return reply;
  };
}

Route MakeCheckConnectionRoute() {
  return [](const RouteRequest&, RecordedRequest&) {
    RouteReply reply;
    reply.body = "OK";
    return reply;
  };
}

}  // namespace zr::sim
