// Mobile-money answers per phone number or payment.
#include "tools/platform-sim/MobileMoneyRoute.h"

#include <QFile>
#include <QJsonDocument>

#include "platform/codec/AnsiCodec.h"

namespace zr::sim {

// Answers mobile-money GETs by looking up one query value in a JSON object. RegisterMobileMoney
// reads the data file and ParseMobileMoneySection takes out the section, which the route keeps as
// its own copy and searches on each request. A file without the section adds no route and still
// counts as success.
std::optional<QJsonObject> ParseMobileMoneySection(const QByteArray& json) {
  const QJsonValue section = QJsonDocument::fromJson(json).object().value(u"mobilemoney");
  if (!section.isObject()) return std::nullopt;
  return section.toObject();
}

Route MakeMobileMoneyRoute(QJsonObject section) {
  return [section = std::move(section)](const RouteRequest& request, RecordedRequest& record) {
    RouteReply reply;
    const QString endpoint = request.path.mid(qsizetype(qstrlen(kMobileMoneyPrefix)));
    record.command = endpoint;
    record.rawBody = request.target.section(u'?', 1);
    // The endpoint name picks the lookup field: "PlacePayment" goes by phone number, every other
    // name by PaymentID.
    const QString key = endpoint == u"PlacePayment" ? QStringLiteral("CustomerPhonenumber")
                                                    : QStringLiteral("PaymentID");
    const QJsonObject answers = section.value(endpoint).toObject();
    // An exact key wins over "*", and a key whose value is not a string ends in the 404 below
    // instead of falling back to "*".
    const QJsonValue answer = answers.contains(request.query.value(key))
                                  ? answers.value(request.query.value(key))
                                  : answers.value(u"*");
    record.slotList = QStringList{request.query.value(key)};
    if (!answer.isString()) {
      record.error = QStringLiteral("no answer");
      reply.status = 404;
      reply.body = "no answer";
      return reply;
    }
    reply.body = codec::UnicodeToAnsi(answer.toString());
    reply.contentType = "text/plain; charset=windows-1252";
    return reply;
  };
}

bool RegisterMobileMoney(PlatformSim& sim, const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  if (std::optional<QJsonObject> section = ParseMobileMoneySection(file.readAll()))
    sim.AddGetRoute(QString::fromLatin1(kMobileMoneyPrefix), MakeMobileMoneyRoute(*section));
  return true;
}

}  // namespace zr::sim
