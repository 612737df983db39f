// The simulator's HTTP server: route table, request log and fault switches.
#include "tools/platform-sim/PlatformSim.h"

#include <httplib.h>
#include <sys/socket.h>

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/protocol/WireFraming.h"
#include "platform/js/SecurityScript.h"
#include "platform/settings/Settings.h"
#include "tools/platform-sim/DevScriptRoute.h"
#include "tools/platform-sim/Protocol3Route.h"
#include "tools/platform-sim/ProtocolRoute.h"
#include "tools/platform-sim/UploadStore.h"
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim {

// Runs an HTTP server whose routes, rules, model and request log share one mutex. The httplib
// handlers pass each request to Dispatch, which picks route and fault under the lock, runs the
// route without it, records the request, then sends the reply or plays the fault. Protocol routes
// come back through Answer, whose callers take the lock again, so a route must not run while it is
// held. Ask reaches Answer without HTTP. Start binds before its thread begins, and Stop wakes hung
// requests before it ends the server.
struct PlatformSim::State {
  SimConfig config;
  httplib::Server server;
  std::thread listener;
  int port = 0;
  // Filled by the socket options callback while Start binds, so that Start can call listen on it
  // again.
  socket_t listening = INVALID_SOCKET;

  mutable std::mutex mutex;
  std::condition_variable released;
  QHash<QString, Route> routes;
  std::vector<std::pair<QString, Route>> getRoutes;  // by path prefix
  CommandTable commands;
  std::shared_ptr<DemoModel> model;
  std::shared_ptr<UploadStore> uploads;
  // Commands a caller set one by one: their rules answer before the model.
  QSet<QString> ownRules;
  // Rules a caller put before the model: what they do not match, it answers.
  CommandTable firstRules;

  // The caller must hold the mutex. For a command in ownRules the model is passed as null, so a
  // request that none of its rules match gets no answer instead of the model's.
  std::optional<FoundReply> Answer(const QString& command, const QStringList& slotList) {
    if (const auto first = firstRules.constFind(command); first != firstRules.cend())
      if (auto found = FindRule(command, *first, slotList)) return found;
    return AnswerRequest(commands, command, slotList,
                         ownRules.contains(command) ? nullptr : model.get());
  }
  std::vector<RecordedRequest> requests;
  Fault fault = Fault::None;
  AnswerGate gate;
  // Goes up by one with each ReleaseHung. A hung request waits for a number other than the one it
  // saw, so a release frees those already waiting but not the ones that arrive later.
  quint64 releaseGeneration = 0;
  bool stopping = false;
  QFile log;

  void Dispatch(const httplib::Request& req, httplib::Response& res,
                std::vector<RoutePart> parts = {});
  Route RouteFor(const httplib::Request& req, const QString& path) const;
  void Record(const RecordedRequest& record);
  // Waits for a release after Generation, the one seen when the request arrived.
  void HangUntilReleased(quint64 Generation);
};

namespace {

// Clients that keep their connection: an idle one holds a worker until it
// asks again or this many seconds pass, so there are more workers than
// connections a demo opens at once.
constexpr time_t kKeepAliveSeconds = 2;
constexpr size_t kKeepAliveRequests = 1000;
constexpr size_t kWorkers = 128;

// The body is copied as raw bytes and the other texts are read as UTF-8, so a route can choose the
// codec for the body itself.
RouteRequest ToRouteRequest(const httplib::Request& req) {
  RouteRequest request;
  request.path = QString::fromStdString(req.path);
  request.target = QString::fromStdString(req.target);
  request.body = QByteArray::fromStdString(req.body);
  for (const auto& [name, value] : req.params)
    request.query.insert(QString::fromStdString(name), QString::fromStdString(value));
  for (const auto& [name, value] : req.headers)
    request.headers.emplace_back(QString::fromStdString(name), QString::fromStdString(value));
  return request;
}

void CloseBeforeAnswer(httplib::Response& res) {
  // The headers go out, the promised body never does: the peer sees the
  // connection close mid-answer.
  res.set_content_provider(64, "text/plain",
                           [](size_t, size_t, httplib::DataSink&) { return false; });
}

// Makes one JSON object per line: the compact form escapes line breaks inside texts, so a record
// cannot spread over two lines. Empty optional fields are left out.
QByteArray LogLine(const RecordedRequest& record) {
  QJsonObject line{{"path", record.path},
                   {"command", record.command},
                   {"slots", QJsonArray::fromStringList(record.slotList)},
                   // When it was logged, for start-up timing against the client's start.
                   {"at", QDateTime::currentMSecsSinceEpoch()}};
  if (!record.error.isEmpty()) line.insert("error", record.error);
  if (!record.rule.isEmpty()) line.insert("rule", record.rule);
  if (!record.ruleKeys.isEmpty()) {
    QJsonArray keys;
    for (int slot : record.ruleKeys) keys.append(slot);
    line.insert("keys", keys);
  }
  if (!record.rawBody.isEmpty()) line.insert("body", record.rawBody);
  if (!record.headers.empty()) {
    QJsonObject headers;
    // A repeated header name keeps its last value here, while the record itself holds them all.
    for (const auto& [name, value] : record.headers) headers.insert(name, value);
    line.insert("headers", headers);
  }
  return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

}  // namespace

SimConfig SimConfig::FromSettings() {
  SimConfig config;
  config.RequestKeyConstant = settings::Settings::instance().RequestKeyConstant();
  config.Js = std::make_shared<const js::JsHostConfig>(js::HostConfigFromSettings());
  return config;
}

// Memory and file are written under the same lock, so both keep the same order. The flush after
// each line lets another process follow the log while the simulator runs.
void PlatformSim::State::Record(const RecordedRequest& record) {
  std::lock_guard lock(mutex);
  requests.push_back(record);
  if (log.isOpen()) {
    log.write(LogLine(record));
    log.flush();
  }
}

void PlatformSim::State::HangUntilReleased(quint64 Generation) {
  std::unique_lock lock(mutex);
  // The wait gives up the lock and tests the condition first, so a release that came just before
  // is not lost: with 3 seen on arrival and the counter already at 4, it returns at once.
  released.wait(lock, [&] { return stopping || releaseGeneration != Generation; });
}

// Under the lock.
Route PlatformSim::State::RouteFor(const httplib::Request& req, const QString& path) const {
  // Other methods need the exact path; an unknown one gives an empty Route, which Dispatch turns
  // into a 404.
  if (req.method != "GET") return routes.value(path);
  for (const auto& [prefix, route] : getRoutes)
    if (path.startsWith(prefix)) return route;
  return {};
}

void PlatformSim::State::Dispatch(const httplib::Request& req, httplib::Response& res,
                                  std::vector<RoutePart> parts) {
  RouteRequest request = ToRouteRequest(req);
  request.parts = std::move(parts);
  RecordedRequest record;
  record.path = request.path;
  Route route;
  Fault current;
  AnswerGate gate;
  // Taken before the request is recorded: a release that follows seeing the request frees it.
  quint64 generation;
  {
    // Taken together in one locked step, so a SetFault or SetAnswerGate call made later leaves
    // this request's fault and gate unchanged.
    std::lock_guard lock(mutex);
    route = RouteFor(req, request.path);
    current = fault;
    gate = this->gate;
    generation = releaseGeneration;
  }
  RouteReply reply;
  if (route) {
    // The route runs even when a fault is set: the command takes effect and is logged, and only
    // its answer is lost or replaced.
    reply = route(request, record);
  } else {
    reply.status = 404;
    record.error = QStringLiteral("no such endpoint");
  }
  Record(record);
  // Called after the request is recorded and without the lock, so a gate can hold the answer back
  // or call methods such as Requests() without a deadlock.
  if (gate) gate(record);
  switch (current) {
    case Fault::Http500:
      res.status = 500;
      res.set_content("Internal Server Error", "text/plain");
      return;
    case Fault::CloseConnection:
      CloseBeforeAnswer(res);
      return;
    case Fault::NoAnswer:
      HangUntilReleased(generation);
      CloseBeforeAnswer(res);
      return;
    case Fault::None:
    // The protocol route has already asked for this fault through wrongKey, so its reply goes out
    // here like a normal one.
    case Fault::WrongReplyKey:
      break;
  }
  res.status = reply.status;
  for (const auto& [name, value] : reply.headers)
    res.set_header(name.toStdString(), value.toStdString());
  res.set_content(reply.body.toStdString(), reply.contentType.toStdString());
}

PlatformSim::PlatformSim(SimConfig config) : d_(std::make_unique<State>()) {
  d_->config = std::move(config);
  // Each answer goes out as it is written (no waiting to join small writes).
  d_->server.set_tcp_nodelay(true);
  d_->server.set_keep_alive_timeout(kKeepAliveSeconds);
  d_->server.set_keep_alive_max_count(kKeepAliveRequests);
  d_->server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  d_->server.set_socket_options([state = d_.get()](socket_t sock) {
    // Setting this callback replaces the library's own, so its default options have to be applied
    // by hand.
    httplib::default_socket_options(sock);
    state->listening = sock;
  });
  ProtocolContext protocol;
  protocol.keyConstant = d_->config.RequestKeyConstant;
  protocol.js = d_->config.Js;
  // The handlers keep this bare pointer. State stays at one heap address, and the destructor stops
  // the server before State is freed.
  State* state = d_.get();
  protocol.answer = [state](const QString& command,
                            const QStringList& slotList) -> std::optional<FoundReply> {
    // The lock covers the whole answer, so commands arriving on different workers use the model
    // one at a time.
    std::lock_guard lock(state->mutex);
    return state->Answer(command, slotList);
  };
  protocol.wrongKey = [state] {
    std::lock_guard lock(state->mutex);
    return state->fault == Fault::WrongReplyKey;
  };
  AddRoute(QString::fromLatin1(core::wire::kProtocolFinalPath), MakeProtocolRoute(protocol));
  AddRoute(QString::fromLatin1(core::wire::kCheckConnectionPath), MakeCheckConnectionRoute());
  AddRoute(QString::fromLatin1(kProtocol3Path), MakeProtocol3Route(protocol));
  AddRoute(QString::fromLatin1(kDevScriptRoutePath), MakeDevScriptRoute());
  // With a content reader the library leaves the body unread until the handler asks for it, which
  // lets large uploads be cut while they stream in.
  d_->server.Post(".*", [state](const httplib::Request& req, httplib::Response& res,
                                const httplib::ContentReader& content) {
    if (!req.is_multipart_form_data()) {
      // The request is const and its body still empty, so a copy collects the body for Dispatch.
      httplib::Request full = req;
      content([&full](const char* data, size_t size) {
        full.body.append(data, size);
        return true;
      });
      state->Dispatch(full, res);
      return;
    }
    // Parts kept in the body's order (the library's own map sorts them by name).
    std::vector<RoutePart> parts;
    content(
        [&parts](const httplib::MultipartFormData& part) {
          // Each part's header opens a new entry, and the data chunks that follow go to the last
          // one.
          parts.push_back({QString::fromStdString(part.name),
                           QString::fromStdString(part.filename),
                           QString::fromStdString(part.content_type),
                           {}});
          return true;
        },
        [&parts](const char* data, size_t size) {
          // A part past the upload limit keeps one byte more than the limit:
          // enough to refuse it without holding all of it.
          if (parts.empty()) return true;
          QByteArray& kept = parts.back().data;
          // With a limit of 10 bytes and 8 kept, room is 3: a chunk of 5 adds 3 bytes, and the 11
          // kept show that the part is too long.
          const qsizetype room = qsizetype(kMaxUploadBytes + 1) - kept.size();
          if (room > 0) kept.append(data, std::min(room, qsizetype(size)));
          // Still true when bytes were dropped: false would break off the read, and the rest of
          // the body has to be consumed before the route can answer.
          return true;
        });
    // The body stays empty for a multipart post; routes read it through the parts.
    state->Dispatch(req, res, std::move(parts));
  });
  d_->server.Get(".*", [state](const httplib::Request& req, httplib::Response& res) {
    state->Dispatch(req, res);
  });
}

PlatformSim::~PlatformSim() {
  Stop();
}

// Returns true once the server is running, so a client may connect right away. It returns false
// when a listener thread is still joinable, the log cannot be opened or the port cannot be bound.
bool PlatformSim::Start(int port) {
  if (d_->listener.joinable()) return false;
  if (!d_->config.LogPath.isEmpty()) {
    d_->log.setFileName(d_->config.LogPath);
    if (!d_->log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return false;
    // The log holds codes and session ids: private to the user.
    d_->log.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  // Port 0 lets the system choose a free port, which Port() and HostPort() then report.
  if (port == 0) {
    d_->port = d_->server.bind_to_any_port("127.0.0.1");
    if (d_->port < 0) return false;
  } else {
    if (!d_->server.bind_to_port("127.0.0.1", port)) return false;
    d_->port = port;
  }
  // The library listens with a queue of five: a burst of clients would wait
  // a second for the handshake to be sent again.
  if (d_->listening != INVALID_SOCKET) ::listen(d_->listening, SOMAXCONN);
  {
    std::lock_guard lock(d_->mutex);
    // Cleared before the thread starts; left set by an earlier Stop, it would make NoAnswer
    // requests close at once instead of hanging.
    d_->stopping = false;
  }
  // Binding was done above on the caller's thread, so a taken port shows as Start's return value
  // and not as a failure inside this thread.
  d_->listener = std::thread([state = d_.get()] { state->server.listen_after_bind(); });
  // Stop() only reaches a server that is already running.
  while (!d_->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void PlatformSim::Stop() {
  {
    std::lock_guard lock(d_->mutex);
    // Set under the lock, so a request about to wait either sees it or is already waiting when the
    // notification comes.
    d_->stopping = true;
  }
  // Must come before the join: a hung request holds a worker, and the listener does not finish
  // until its workers have.
  d_->released.notify_all();
  d_->server.stop();
  if (d_->listener.joinable()) d_->listener.join();
  // Taken only after the join, since workers still finishing need this lock to record their
  // requests.
  std::lock_guard lock(d_->mutex);
  d_->log.close();
}

void PlatformSim::Wait() {
  if (d_->listener.joinable()) d_->listener.join();
}

int PlatformSim::Port() const {
  return d_->port;
}

QString PlatformSim::HostPort() const {
  return QStringLiteral("127.0.0.1:%1").arg(d_->port);
}

void PlatformSim::AddRoute(const QString& path, Route route) {
  std::lock_guard lock(d_->mutex);
  // Replaces an earlier route of the same path, including those the constructor added.
  d_->routes.insert(path, std::move(route));
}

void PlatformSim::AddGetRoute(const QString& prefix, Route route) {
  std::lock_guard lock(d_->mutex);
  // Appended in order, and RouteFor takes the first match: "/pages/x/" added after "/pages/" would
  // never be reached.
  d_->getRoutes.emplace_back(prefix, std::move(route));
}

void PlatformSim::SetCommands(CommandTable table) {
  std::lock_guard lock(d_->mutex);
  d_->commands = std::move(table);
  // A new table replaces the rules set one by one: the model answers again.
  d_->ownRules.clear();
  d_->firstRules.clear();
}

void PlatformSim::SetRulesFirst(const QString& command, std::vector<CommandRule> rules) {
  std::lock_guard lock(d_->mutex);
  // Unlike SetRules, this leaves the command out of ownRules, so requests these rules do not match
  // still reach the model.
  d_->firstRules.insert(command, std::move(rules));
}

void PlatformSim::SetRules(const QString& command, std::vector<CommandRule> rules) {
  std::lock_guard lock(d_->mutex);
  d_->commands.insert(command, std::move(rules));
  // Shuts the model out for this command, even where no rule matches, until SetCommands is called.
  d_->ownRules.insert(command);
}

void PlatformSim::SetReply(const QString& command, const QStringList& reply) {
  SetRules(command, {CommandRule{{}, reply}});
}

void PlatformSim::SetModel(std::shared_ptr<DemoModel> model) {
  std::lock_guard lock(d_->mutex);
  d_->model = std::move(model);
  // Both this setter and SetUploadStore pass the store on, so the model gets it whichever is
  // called first.
  if (d_->model) d_->model->SetUploads(d_->uploads);
}

void PlatformSim::SetUploadStore(std::shared_ptr<UploadStore> store) {
  std::lock_guard lock(d_->mutex);
  d_->uploads = std::move(store);
  if (d_->model) d_->model->SetUploads(d_->uploads);
}

std::shared_ptr<UploadStore> PlatformSim::Uploads() const {
  std::lock_guard lock(d_->mutex);
  return d_->uploads;
}

bool PlatformSim::UseDemoModel(const QString& dataFile, const QDateTime& now, QString* error) {
  // An invalid `now` becomes an empty clock: the model is then opened with an invalid time and
  // given no clock to follow.
  return UseDemoModel(dataFile, now.isValid() ? PinnedClock(now) : ModelClock(), error);
}

bool PlatformSim::UseDemoModel(const QString& dataFile, ModelClock clock, QString* error) {
  auto model = OpenDemoModel(dataFile, clock ? clock() : QDateTime(), error);
  // A failed open leaves the model already in use in place.
  if (!model) return false;
  if (clock) model->FollowClock(std::move(clock));
  SetModel(std::move(model));
  return true;
}

// Answers in-process, so routes, faults and the answer gate play no part, but the request is
// logged as an HTTP one would be.
std::optional<QStringList> PlatformSim::Ask(const QString& path, const QString& command,
                                            const QStringList& slotList,
                                            const QVector<int>& secret) {
  RecordedRequest record;
  record.path = path;
  record.command = command;
  record.slotList = slotList;
  // Only the logged copy is masked; the rules and the model get the real values. With secret {1},
  // the slots "a", "pw" are logged as "a", "***". An empty slot stays empty, so the log shows that
  // nothing was sent.
  for (int slot : secret)
    if (slot < record.slotList.size() && !record.slotList[slot].isEmpty())
      record.slotList[slot] = QStringLiteral("***");
  std::optional<FoundReply> found;
  {
    std::lock_guard lock(d_->mutex);
    found = d_->Answer(command, slotList);
  }
  record.rule = found ? found->rule : QStringLiteral("catch-all");
  if (found) record.ruleKeys = found->keys;
  // Record takes the mutex itself, so the locked block above has to end first.
  d_->Record(record);
  if (!found) return std::nullopt;
  return found->reply;
}

std::vector<RecordedRequest> PlatformSim::Requests() const {
  std::lock_guard lock(d_->mutex);
  return d_->requests;
}

void PlatformSim::ClearRequests() {
  std::lock_guard lock(d_->mutex);
  d_->requests.clear();
}

void PlatformSim::SetFault(Fault fault) {
  std::lock_guard lock(d_->mutex);
  d_->fault = fault;
}

void PlatformSim::SetAnswerGate(AnswerGate gate) {
  std::lock_guard lock(d_->mutex);
  d_->gate = std::move(gate);
}

void PlatformSim::ReleaseHung() {
  {
    std::lock_guard lock(d_->mutex);
    // Changed under the lock, so a waiter cannot test the old number and then miss the
    // notification.
    ++d_->releaseGeneration;
  }
  d_->released.notify_all();
}

// A command the model knows never falls back to the table, whatever the model answers. The table
// serves the other commands, and all of them when `model` is null; nullopt means that it has no
// entry or no matching rule. The rule name "model:" plus the command shows in the log who
// answered.
std::optional<FoundReply> AnswerRequest(const CommandTable& demo, const QString& command,
                                        const QStringList& slotList, DemoModel* model) {
  if (model)
    if (const auto known = AllModelCommands().constFind(command);
        known != AllModelCommands().cend()) {
      model->KeepToday();
      ModelAnswer answer = known->answer(*model, slotList);
      return FoundReply{ShownRefusal(command, std::move(answer.reply)),
                        QStringLiteral("model:") + command, answer.keys};
    }
  const auto it = demo.constFind(command);
  return it == demo.cend() ? std::nullopt : FindRule(command, *it, slotList);
}

}  // namespace zr::sim
