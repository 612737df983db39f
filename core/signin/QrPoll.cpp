// QR poll: body, reply members and the round trip.
#include "core/signin/QrPoll.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <cmath>

#include "core/login/Login.h"
#include "core/protocol/OuterLayer.h"
#include "core/signin/JsonObjectWriter.h"
#include "platform/http/HttpPost.h"
#include "platform/machine/MachineIdentifiers.h"
#include "platform/settings/Settings.h"

namespace zr::core::signin {
namespace {

// Flags go to the body writer as text, so the default request carries "1" for SaveSession and "0"
// for UserConnected, not JSON booleans.
QString Flag(bool on) {
  return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Brings every JSON type to text, so callers compare a member in one way whether the platform sent
// "1" or 1. A JSON true becomes "true", which equals neither "1" nor "True".
QString ValueText(const QJsonValue& value) {
  switch (value.type()) {
    case QJsonValue::String: {
      const QString text = value.toString();
      // A string made of just two quote characters counts as empty.
      return text == u"\"\"" ? QString() : text;
    }
    case QJsonValue::Double: {
      const double number = value.toDouble();
      // Whole numbers are printed without exponent or fraction: 195124.0 gives "195124". The bound
      // lies below the qint64 maximum of about 9.22e18 and is tested first, because casting a
      // larger double would be undefined.
      if (std::abs(number) < 9.0e18 && double(static_cast<qint64>(number)) == number)
        return QString::number(static_cast<qint64>(number));
      // Seventeen significant digits are enough to read the same double back.
      return QString::number(number, 'g', 17);
    }
    case QJsonValue::Bool:
      return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null:
    case QJsonValue::Undefined:
      return {};
    case QJsonValue::Array:
      return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
      return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
  }
  return {};
}

}  // namespace

QString BuildQrPollBody(const TQrPollRequest& request) {
  return TJsonObjectWriter()
      .Add(QStringLiteral("ClientBuildVersion"), QString::fromLatin1(kClientBuildVersion))
      .Add(QStringLiteral("MachinePhysicalID"), request.MachinePhysicalID)
      .Add(QStringLiteral("SerialNumber"), request.SerialNumber)
      .Add(QStringLiteral("QRCode"), request.QRCode)
      .Add(QStringLiteral("QRSessionID"), request.QRSessionID)
      .Add(QStringLiteral("QRNEng"), request.QRNEng)
      .Add(QStringLiteral("SaveSession"), Flag(request.SaveSession))
      .Add(QStringLiteral("UserConnected"), Flag(request.UserConnected))
      .Text();
}

// Never reports a parse error: broken JSON or a top-level array leaves object_ empty, so each
// later lookup finds its member missing.
TQrPollReply TQrPollReply::Parse(const QString& text) {
  TQrPollReply reply;
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
  if (document.isObject()) reply.object_ = document.object();
  return reply;
}

// Missing and empty stay distinct here: {"AccountID":null} yields an empty text, {} yields none.
// TQrSignIn relies on this when it tests for AccountID and when it fills in a default.
std::optional<QString> TQrPollReply::Value(const QString& key) const {
  const auto it = object_.constFind(key);
  if (it == object_.constEnd()) return std::nullopt;
  return ValueText(*it);
}

QString TQrPollReply::Text(const QString& key) const {
  return Value(key).value_or(QString());
}

QByteArray QrPollUrl(const TLogin& session) {
  return (session.PlatformBaseUrl() + QLatin1String(kQrScriptPath) + QStringLiteral("?scriptID=") +
          QLatin1String(kQrScriptID))
      .toUtf8();
}

// Only a positive whole number overrides the default: "45000" gives 45000, while an unset value,
// "abc", "0" or "-5" gives 30000.
int QrPollReadTimeOutMs() {
  bool ok = false;
  const int ms =
      settings::Settings::instance().Deployment(QLatin1String(kQrPollReadTimeOutKey)).toInt(&ok);
  return ok && ms > 0 ? ms : kQrPollReadTimeOutDefaultMs;
}

namespace {

TQrPollOutcome Problem(const QString& text) {
  return {QString(), text};
}

TQrPollOutcome Unreadable() {
  return Problem(QStringLiteral(
      "The platform's answer could not be read: check the deployment's SecuritySeed"));
}

}  // namespace

// The names are matched and shown by TQrSignIn::CheckDeployment, so "ActiveHost" must keep its
// spelling in both places.
QStringList MissingDeploymentValues(const TLogin& session) {
  QStringList missing;
  if (session.PlatformHost().isEmpty()) missing << QStringLiteral("ActiveHost");
  const settings::Settings& deployment = settings::Settings::instance();
  if (deployment.RequestKeyConstant().isEmpty()) missing << QStringLiteral("RequestKeyConstant");
  if (deployment.SecuritySeed().isEmpty()) missing << QStringLiteral("SecuritySeed");
  return missing;
}

// Blocks for the whole round trip and turns each exception into a Problem, so nothing is thrown
// into the pool task. The request is taken by value because the machine identifiers are filled in
// here. The abort flag must outlive the call; TQrSignIn's task holds a shared pointer to it for
// that reason.
TQrPollOutcome RunQrPoll(TQrPollRequest request, const std::atomic<bool>* abort) {
  try {
    TLogin& session = Login();
    const QString host = session.PlatformHost();
    // Checked first, so a client without a host neither reads the machine identifiers nor encrypts
    // anything.
    if (host.isEmpty()) return Problem(QStringLiteral("No platform host is configured"));
    request.MachinePhysicalID = machine::GetMachinePhysicalID();
    request.SerialNumber = machine::GetMachineBiosID();
    const OuterLayer outer;
    const auto body = outer.Encrypt(BuildQrPollBody(request), session.ZRPlatform());
    if (!body)
      return Problem(QStringLiteral("The request could not be prepared: ") + outer.LastError());
    zr::http::HttpPostRequest post;
    post.Url = QrPollUrl(session);
    post.Body = body->toUtf8();
    post.ConnectTimeOutMs = session.GlobalSocketTimeOutConnect;
    post.ReadTimeOutMs = QrPollReadTimeOutMs();
    post.Abort = abort;
    const zr::http::HttpPostResult reply = zr::http::HttpPost(post);
    // A platform that cannot open the envelope refuses it: the seeds differ.
    if (reply.Status >= 400 && reply.Status < 500) return Unreadable();
    // Comes after the 4xx test, so a refusal gets the deployment hint instead of being reported as
    // an unreachable platform.
    if (!reply.Ok)
      return Problem(QStringLiteral("Cannot reach the platform at %1: %2").arg(host, reply.Error));
    // The same outer layer object that encrypted the request opens the reply.
    const auto plain = outer.Decrypt(QString::fromUtf8(reply.Body));
    if (!plain) return Unreadable();
    return {*plain, QString()};
  } catch (const std::exception& error) {
    return Problem(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    return Problem(QStringLiteral("QR poll failed"));
  }
}

}  // namespace zr::core::signin
