// A local stand-in for the platform server: answers protocol commands from
// rules, records every decoded request and can be told to misbehave.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/js/JsServices.h"
#include "tools/platform-sim/CommandRules.h"
#include "tools/platform-sim/model/DemoModel.h"

namespace zr::sim {

class UploadStore;

struct RecordedRequest {
  QString path;
  QString command;
  QStringList slotList;
  QString error;  // why the body could not be decoded; empty when it was
  // What answered a protocol request: "model:COMMAND", a rule, or "catch-all"
  // when none did.
  QString rule;
  QVector<int> ruleKeys;  // the request slots that rule chose its answer by
  // Logged only by the routes that fill them.
  QString rawBody;
  std::vector<std::pair<QString, QString>> headers;
};

// One part of a multipart/form-data body, in the body's order.
struct RoutePart {
  QString name;
  QString fileName;
  QString contentType;
  QByteArray data;
};

struct RouteRequest {
  QString path;
  QString target;   // the request line's target: path and query as sent
  QByteArray body;  // empty for a multipart body: see parts
  std::vector<RoutePart> parts;
  QHash<QString, QString> query;
  std::vector<std::pair<QString, QString>> headers;
};

struct RouteReply {
  int status = 200;
  QByteArray body;
  QByteArray contentType = "text/plain; charset=utf-8";
  std::vector<std::pair<QByteArray, QByteArray>> headers;  // sent besides the content type
};

// An endpoint: answers a request and fills in what the request log shows.
using Route = std::function<RouteReply(const RouteRequest&, RecordedRequest& record)>;

enum class Fault {
  None,
  Http500,          // every request answered with status 500
  CloseConnection,  // the connection closes before the answer is complete
  NoAnswer,         // requests hang until ReleaseHung() or Stop()
  WrongReplyKey,    // protocol replies carry a key word the client must refuse
};

// Called on the server thread once a request is recorded, before its answer
// goes out: a test blocks in it to hold one answer back while others pass.
using AnswerGate = std::function<void(const RecordedRequest&)>;

struct SimConfig {
  QString RequestKeyConstant;
  std::shared_ptr<const js::JsHostConfig> Js;  // no security script: outer layer off
  QString LogPath;                             // one JSON line per request; empty: none

  // The deployment values of this process (ZR_* variables, "Config.ini").
  static SimConfig FromSettings();
};

class PlatformSim final {
 public:
  explicit PlatformSim(SimConfig config = SimConfig::FromSettings());
  ~PlatformSim();
  PlatformSim(const PlatformSim&) = delete;
  PlatformSim& operator=(const PlatformSim&) = delete;

  // Listens on 127.0.0.1; port 0 picks a free one. False when it cannot bind.
  bool Start(int port = 0);
  // Releases hung requests, stops listening and waits for the server thread.
  void Stop();
  // Blocks until Stop() (the program's main loop).
  void Wait();
  int Port() const;
  QString HostPort() const;  // "127.0.0.1:PORT"

  // Adds or replaces an endpoint (POST).
  void AddRoute(const QString& path, Route route);
  // Adds a GET endpoint for every path that starts with `prefix`.
  void AddGetRoute(const QString& prefix, Route route);

  void SetCommands(CommandTable table);
  void SetRules(const QString& command, std::vector<CommandRule> rules);
  void SetReply(const QString& command, const QStringList& reply);
  // Rules answered before everything else; a request none of them matches is
  // answered as without them (by the model, when it holds the command).
  // SetCommands drops them.
  void SetRulesFirst(const QString& command, std::vector<CommandRule> rules);
  // The demo's model answers the commands it knows, before the rules; a
  // command set by SetRules or SetReply keeps its rules.
  void SetModel(std::shared_ptr<DemoModel> model);
  // The model beside `dataFile` (see OpenDemoModel), dated to `now` (none: the
  // seed's own day).
  bool UseDemoModel(const QString& dataFile, const QDateTime& now = {}, QString* error = nullptr);
  // The same, dated to `clock`'s time and asking it for each request's time,
  // the seed's days following its day (none: the seed's own day).
  bool UseDemoModel(const QString& dataFile, ModelClock clock, QString* error = nullptr);
  // Where uploads are kept and published: the upload pages keep their parts
  // there, the model's saves publish them and the pictures route serves them.
  // None (the default): uploads are checked and dropped.
  void SetUploadStore(std::shared_ptr<UploadStore> store);
  std::shared_ptr<UploadStore> Uploads() const;

  // Answers a protocol command for another endpoint of the platform (the
  // terminal's USSD screens) as a client request would be, and logs it under
  // `path` with the `secret` slots (codes, PINs) masked.
  std::optional<QStringList> Ask(const QString& path, const QString& command,
                                 const QStringList& slotList, const QVector<int>& secret = {});

  std::vector<RecordedRequest> Requests() const;
  void ClearRequests();

  void SetFault(Fault fault);
  void SetAnswerGate(AnswerGate gate);  // empty: none
  void ReleaseHung();

 private:
  struct State;
  std::unique_ptr<State> d_;
};

// What the platform answers: the model's answer when it is given and knows
// the command (logged "model:COMMAND"), else the first rule that holds.
std::optional<FoundReply> AnswerRequest(const CommandTable& demo, const QString& command,
                                        const QStringList& slotList, DemoModel* model = nullptr);

}  // namespace zr::sim
