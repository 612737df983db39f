// QR sign-in endpoint of the simulator.
#include "tools/platform-sim/QrScriptRoute.h"

#include <QFile>
#include <QJsonDocument>
#include <QUuid>

#include "core/protocol/OuterLayer.h"
#include "tools/platform-sim/CommandRules.h"
#include "tools/platform-sim/ProtocolRoute.h"

namespace zr::sim {
namespace {

// Plays the platform's side of a QR sign-in: a client polls without a code to get one, then polls
// with it until the scenario counts it as scanned. The route checks the script id, unwraps the
// outer layer, hands the JSON poll to the shared QrScript and wraps its answer. QrScript keeps the
// scenario and a poll count for each code under one mutex, so the scenario can be swapped while
// requests are being served.
constexpr auto kReplyRef = "platform-sim";

RouteReply Refuse(RecordedRequest& record, int status, const QString& why) {
  record.error = why;
  RouteReply reply;
  reply.status = status;
  reply.body = why.toUtf8();
  return reply;
}

// A missing member and one that is not a string both read as empty, so a numeric 1 does not count
// as "1".
QString Text(const QJsonObject& object, const char* key) {
  return object.value(QLatin1String(key)).toString();
}

}  // namespace

std::optional<QrScenario> ParseQrScenario(const QByteArray& json, QString* error) {
  const auto document = ParseDataDocument(json, error);
  if (!document) return std::nullopt;
  QrScenario scenario;
  // A missing "qr" section becomes an empty object, and each lookup below then falls back to its
  // default.
  const QJsonObject qr = document->value(u"qr").toObject();
  scenario.scanAfterPolls = qr.value(u"scanAfterPolls").toInt(-1);
  scenario.signIn = qr.value(u"signIn").toObject();
  scenario.forceDisconnect = qr.value(u"forceDisconnect").toBool(false);
  // Only an object turns refusal on; a bare true is ignored.
  if (qr.value(u"refuse").isObject()) {
    const QJsonObject refuse = qr.value(u"refuse").toObject();
    scenario.refuse = true;
    scenario.refusalMessage = refuse.value(u"message").toString();
    scenario.requestDownload = refuse.value(u"requestDownload").toBool(false);
  }
  return scenario;
}

std::optional<QrScenario> LoadQrScenario(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return std::nullopt;
  }
  return ParseQrScenario(file.readAll(), error);
}

// Codes and their poll counts survive the change, so a code handed out earlier goes on under the
// new scenario.
void QrScript::SetScenario(QrScenario scenario) {
  std::lock_guard lock(mutex_);
  scenario_ = std::move(scenario);
}

QrScenario QrScript::Scenario() const {
  std::lock_guard lock(mutex_);
  return scenario_;
}

// The order of the checks is the precedence: a refusal also hits signed-in clients, and a
// signed-in client is never given a code. The lock is held through NewCode and PollWithCode, which
// must not take it themselves because the mutex is not recursive.
QJsonObject QrScript::Answer(const QJsonObject& poll) {
  std::lock_guard lock(mutex_);
  if (scenario_.refuse)
    return {{"Status", "Failed"},
            {"Message", scenario_.refusalMessage},
            {"RequestDownload", scenario_.requestDownload ? "1" : "0"}};
  if (Text(poll, "UserConnected") == u"1") {
    if (scenario_.forceDisconnect) return {{"Status", "True"}, {"ForceDisconnect", "1"}};
    return {{"Status", "True"}};
  }
  const QString code = Text(poll, "QRCode");
  return code.isEmpty() ? NewCode() : PollWithCode(code);
}

// Needs the mutex held by Answer. The poll that fetches the code is not counted, so counting
// starts with the first poll that carries it.
QJsonObject QrScript::NewCode() {
  const QString code = NewReplyKey();
  Code entry;
  entry.neng = QString::number(nextNEng_++);
  entry.sessionID = QUuid::createUuid().toString(QUuid::WithoutBraces);
  codes_.insert(code, entry);
  return {{"Status", "True"},
          {"Message", ""},
          {"QRCode", code},
          {"QRNEng", entry.neng},
          {"QRSessionID", entry.sessionID}};
}

QJsonObject QrScript::PollWithCode(const QString& code) {
  // An unknown code gets an entry here with no number or session id, and is counted like one that
  // was handed out.
  Code& entry = codes_[code];
  ++entry.polls;
  const int after = scenario_.scanAfterPolls;
  // With scanAfterPolls 3, polls 1 and 2 get the bare status and poll 3 reports the scan. Once
  // scanned, a code stays so, even if a later scenario asks for more polls or for none.
  if (!entry.scanned && (after < 1 || entry.polls < after)) return {{"Status", "True"}};
  entry.scanned = true;
  // The scenario's members go in first so that the status, code and ids inserted after them
  // replace any of the same name.
  QJsonObject reply = scenario_.signIn;
  reply.insert("Status", "True");
  reply.insert("QRCode", code);
  if (!entry.neng.isEmpty()) reply.insert("QRNEng", entry.neng);
  if (!entry.sessionID.isEmpty()) reply.insert("QRSessionID", entry.sessionID);
  return reply;
}

Route MakeQrScriptRoute(std::shared_ptr<const js::JsHostConfig> js,
                        std::shared_ptr<QrScript> script) {
  return [js = std::move(js), script = std::move(script)](const RouteRequest& request,
                                                          RecordedRequest& record) {
    if (request.query.value(QStringLiteral("scriptID")) != QLatin1String(kQrScriptID))
      return Refuse(record, 404, QStringLiteral("no such script"));
    const core::OuterLayer outer(js);
    const auto body = outer.Decrypt(QString::fromUtf8(request.body));
    if (!body) return Refuse(record, 400, QStringLiteral("outer layer: ") + outer.LastError());
    record.command = QString::fromLatin1(kQrPollCommand);
    // Logged before the JSON is parsed, so a malformed poll can still be read in the request log.
    record.slotList = QStringList{*body};
    const QJsonDocument poll = QJsonDocument::fromJson(body->toUtf8());
    if (!poll.isObject()) return Refuse(record, 400, QStringLiteral("the poll is no JSON object"));
    const QJsonObject answer = script->Answer(poll.object());
    const QString text = QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
    const auto wrapped = outer.Encrypt(text, QString::fromLatin1(kReplyRef));
    if (!wrapped) return Refuse(record, 400, QStringLiteral("outer layer: ") + outer.LastError());
    RouteReply reply;
    reply.body = wrapped->toUtf8();
    return reply;
  };
}

}  // namespace zr::sim
