// The QR window's poll of the platform's script endpoint: the request body,
// the reply's members and one round trip.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <atomic>
#include <optional>

namespace zr::core {
class TLogin;
}

namespace zr::core::signin {

inline constexpr auto kQrScriptPath = "/zr/apps/zrscript";
inline constexpr auto kQrScriptID = "195124";
// The client's build number, also sent by "USER_LOGIN".
inline constexpr auto kClientBuildVersion = "33";

struct TQrPollRequest {
  QString MachinePhysicalID;
  QString SerialNumber;
  QString QRCode;
  QString QRSessionID;
  QString QRNEng;
  bool SaveSession = true;
  bool UserConnected = false;
};

// The request object, members in the platform's order.
QString BuildQrPollBody(const TQrPollRequest& request);

// A flat JSON object; anything else reads as an object without members.
class TQrPollReply final {
 public:
  static TQrPollReply Parse(const QString& text);
  // The member's value as text; none when the member is missing.
  std::optional<QString> Value(const QString& key) const;
  // The value, or an empty text.
  QString Text(const QString& key) const;

 private:
  QJsonObject object_;
};

// "https://" + the SSL host, else "http://" + the host, + the script path.
QByteArray QrPollUrl(const TLogin& session);

// A hung platform never holds the code back: each poll's read is bounded
// (deployment value "QrPollReadTimeOut" in ms, 30 s by default).
inline constexpr auto kQrPollReadTimeOutKey = "QrPollReadTimeOut";
inline constexpr int kQrPollReadTimeOutDefaultMs = 30000;
int QrPollReadTimeOutMs();

// A poll's reply text, or the problem in one line for the user.
struct TQrPollOutcome {
  QString Reply;
  QString Problem;  // empty when Reply holds the platform's answer
  bool Ok() const { return Problem.isEmpty(); }
};

// One poll from a worker thread: the machine identifiers added, the body
// through the outer layer, POST, the reply through the outer layer.
TQrPollOutcome RunQrPoll(TQrPollRequest request, const std::atomic<bool>* abort = nullptr);

// The deployment values the client cannot work without that are not set,
// by their names ("ActiveHost", "RequestKeyConstant", "SecuritySeed").
QStringList MissingDeploymentValues(const TLogin& session);

}  // namespace zr::core::signin
