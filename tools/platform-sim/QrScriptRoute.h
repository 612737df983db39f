// The simulator's QR sign-in script endpoint: hands out codes, reports a scan
// after a number of polls and can refuse or force signed-in clients out.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/js/JsServices.h"
#include "tools/platform-sim/PlatformSim.h"

namespace zr::sim {

inline constexpr auto kQrScriptRoutePath = "/zr/apps/zrscript";
inline constexpr auto kQrScriptID = "195124";
// The command name the request log gives a QR poll; its one slot is the body.
inline constexpr auto kQrPollCommand = "QR_POLL";

// The "qr" section of the data file:
// {"scanAfterPolls": 3, "signIn": {...reply members...}, "forceDisconnect": false,
//  "refuse": {"message": "...", "requestDownload": false}}
struct QrScenario {
  // The scan is reported on this poll carrying a code; below 1: never.
  int scanAfterPolls = -1;
  // What the phone that scans tells: the user it signs in ("UserID") and the
  // typed members; the platform's own members come from its sign-in reply.
  QJsonObject signIn;
  // Signed-in clients are told to sign out.
  bool forceDisconnect = false;
  // Every poll is refused with this message.
  bool refuse = false;
  QString refusalMessage;
  bool requestDownload = false;
};

// The "qr" section of a data file; the defaults when the file has none.
std::optional<QrScenario> ParseQrScenario(const QByteArray& json, QString* error = nullptr);
std::optional<QrScenario> LoadQrScenario(const QString& path, QString* error = nullptr);

// The platform's sign-in reply ("USER_LOGIN" slots) of a user; none when it
// has none.
using QrSignInSource = std::function<std::optional<QStringList>(const QString& user)>;

// The poll reply's members read from a sign-in reply, by its slots.
QJsonObject QrSignInMembers(const QStringList& signedIn);
// The sign-in `sim` answers for a user switching in, logged as the QR
// script's; `sim` outlives the source.
QrSignInSource SimSignIn(PlatformSim& sim);

// The scenario and the codes handed out; shared by the route and its owner.
class QrScript final {
 public:
  explicit QrScript(QrScenario scenario = {}, QrSignInSource source = {})
      : scenario_(std::move(scenario)), source_(std::move(source)) {}

  void SetScenario(QrScenario scenario);
  QrScenario Scenario() const;
  // The reply to one decoded poll body.
  QJsonObject Answer(const QJsonObject& poll);

 private:
  struct Code {
    QString neng;
    QString sessionID;
    int polls = 0;
    bool scanned = false;
  };
  QJsonObject NewCode();
  QJsonObject PollWithCode(const QString& code);

  mutable std::mutex mutex_;
  QrScenario scenario_;
  QrSignInSource source_;
  QHash<QString, Code> codes_;
  int nextNEng_ = 4101;
};

// POST "/zr/apps/zrscript?scriptID=195124" through the outer layer.
Route MakeQrScriptRoute(std::shared_ptr<const js::JsHostConfig> js,
                        std::shared_ptr<QrScript> script);

}  // namespace zr::sim
