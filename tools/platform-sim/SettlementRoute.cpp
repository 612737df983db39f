// Settlement answers per token.
#include "tools/platform-sim/SettlementRoute.h"

#include <QFile>
#include <QJsonDocument>

#include "tools/platform-sim/CommandRules.h"

namespace zr::sim {

// An unreadable file gives none with the file's own error text. A "settlements" value that is
// absent or no object becomes an empty object here, so loading succeeds and MakeSettlementRoute's
// route then finds no token.
std::optional<QJsonObject> LoadSettlements(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return std::nullopt;
  }
  const auto document = ParseDataDocument(file.readAll(), error);
  if (!document) return std::nullopt;
  return document->value(u"settlements").toObject();
}

Route MakeSettlementRoute(QJsonObject settlements) {
  return [settlements = std::move(settlements)](const RouteRequest& request,
                                                RecordedRequest& record) {
    RouteReply reply;
    // Command and raw body are recorded before the first check, so a refused request still shows
    // in the log what it sent.
    record.command = QString::fromLatin1(kSettlementCommand);
    record.rawBody = QString::fromUtf8(request.body);
    if (request.query.value(QStringLiteral("scriptID")) != QLatin1String(kSettlementScriptID)) {
      record.error = QStringLiteral("no such script");
      reply.status = 404;
      reply.body = "no such script";
      return reply;
    }
    // Malformed JSON gives a null document whose object() is empty, and toString() turns a
    // non-string value into an empty text. So both a broken body and {"TokenID":5} end in the 400
    // below, logged with one empty slot.
    const QJsonDocument document = QJsonDocument::fromJson(request.body);
    const QString token = document.object().value(u"TokenID").toString();
    record.slotList = QStringList{token};
    if (!document.isObject() || token.isEmpty()) {
      record.error = QStringLiteral("no TokenID");
      reply.status = 400;
      reply.body = record.error.toUtf8();
      return reply;
    }
    // An entry that is no object counts as no entry.
    const QJsonValue answer = settlements.value(token);
    reply.body = answer.isObject()
                     ? QJsonDocument(answer.toObject()).toJson(QJsonDocument::Compact)
                     : QByteArray(R"({"ResultString":"Token not found","ResultBoolean":"false"})");
    reply.contentType = "application/json; charset=utf-8";
    return reply;
  };
}

}  // namespace zr::sim
