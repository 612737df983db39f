// The command server: listening, request handling and the handler's refresh.
#include "script/runtime/commandserver/CommandServer.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QThreadPool>

#include "script/interpreter/CodeModel.h"
#include "script/interpreter/Compiler.h"
#include "script/runtime/commandserver/CommandRequest.h"
#include "script/runtime/download/HandlerInputs.h"
#include "script/runtime/download/ScriptDownload.h"
#include "script/runtime/layer/MultipurposeLayer.h"
#include "script/runtime/service/ServerObjectLight.h"

namespace zr::runtime {
namespace {

// Runs a local HTTP server on a drawn port and answers its requests with the result of one handler
// script. Handle takes each request on a server worker, and only a Run verdict goes on to
// RunHandler, which copies the script text under textMutex_ and executes the copy.
// WSZRScriptDownload supplies that text from the layer's cache or from a pool task, whose outcome
// is picked up on this object's thread. port_ is atomic and the text is locked because workers
// read both while other threads may write them.
constexpr int kCommandServerWorkers = 64;

}  // namespace

TCommandServer::TCommandServer(TCommandServerSettings settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)) {
  downloads_.setMaxThreadCount(1);
}

TCommandServer::~TCommandServer() {
  // The pool task uses this object through a guarded pointer, so it must end while the object
  // still exists. The call it queued is then discarded with the object, and its Done does not run.
  downloads_.waitForDone();
  // Workers call Handle, which reads the handler text and its mutex. Both are declared after
  // server_ and would be destroyed before it, so the server is stopped here first.
  if (server_) server_->Stop();
}

bool TCommandServer::Listen() {
  if (server_) return true;
  const QString address = QString::fromLatin1(kCommandServerAddress);
  int below = settings_.ConfiguredPort;
  for (int draw = 0; draw < settings_.MaxPortDraws && below > 1024; ++draw) {
    // Each failure draws again below the last port drawn; the configured one is never tried.
    const int port = 1024 + int(QRandomGenerator::global()->bounded(below - 1024));
    // bounded(n) gives 0 to n - 1, so with 57577 the first draw lies in 1024 to 57576. After a
    // failure on 30000 the next lies in 1024 to 29999. A failed 1024 ends the loop, which also
    // keeps bounded from being given 0.
    below = port;
    httpserver::THttpServerOptions options;
    options.Port = quint16(port);
    options.MaxRequestBytes = settings_.MaxBodyBytes;
    // A worker serves one kept-alive connection at a time: with fewer workers than a page's
    // connections, the others wait behind them.
    options.WorkerThreads = kCommandServerWorkers;
    auto server = std::make_unique<httpserver::THttpServer>(
        [this](const httpserver::THttpRequest& request, httpserver::THttpResponse& response) {
          Handle(request, response);
        },
        options);
    // Stored before Start because a request may arrive at once and its Host is checked against
    // port_. After a failed start the next draw overwrites it, or the end of the loop sets it back
    // to 0.
    port_ = port;
    if (!server->Start()) continue;
    // Kept only after a successful start, so a non-null server_ is what Listening reports and what
    // makes a second Listen return early.
    server_ = std::move(server);
    Trace(QString());
    Trace(QString(100, u'-'));
    Trace(QStringLiteral("Listen Start : ") + address + QStringLiteral("; ") +
          QString::number(port));
    return true;
  }
  port_ = 0;
  Trace(QStringLiteral("Listen failed : no free port on ") + address);
  return false;
}

bool TCommandServer::Listening() const {
  return server_ != nullptr;
}

int TCommandServer::Port() const {
  return port_;
}

QString TCommandServer::ListenUUID() const {
  return listenUUID_;
}

QString TCommandServer::CmdManagerScriptText() const {
  // The lock covers only taking the copy, so a long handler run never holds up
  // SetCmdManagerScriptText.
  QMutexLocker lock(&textMutex_);
  return handlerText_;
}

void TCommandServer::SetCmdManagerScriptText(const QString& text) {
  QMutexLocker lock(&textMutex_);
  handlerText_ = text;
}

void TCommandServer::Trace(const QString& line) const {
  // Workers read TraceLine without a lock, so it has to be set before Listen.
  if (TraceLine) TraceLine(line);
}

void TCommandServer::Handle(const httpserver::THttpRequest& request,
                            httpserver::THttpResponse& response) {
  const int port = port_;
  const TCommandVerdict verdict = CheckCommandRequest(request, port, listenUUID_, settings_);
  const QString origin = AllowedOrigin(request, settings_);
  // Set before the verdict is looked at, so "Forbidden" and "NA" replies carry the headers too
  // when the origin may be named. Vary tells caches that the reply depends on the Origin sent.
  if (!origin.isEmpty()) {
    response.SetHeader(QStringLiteral("Access-Control-Allow-Origin"), origin);
    response.SetHeader(QStringLiteral("Vary"), QStringLiteral("Origin"));
  }
  response.StatusCode = 200;
  response.ContentType = QStringLiteral("text/html");
  switch (verdict) {
    case TCommandVerdict::Forbidden:
      response.StatusCode = 403;
      response.Body = "Forbidden";
      Trace(QStringLiteral("Refused request : ") + request.Path);
      return;
    case TCommandVerdict::NotHandled:
      response.Body = "NA";
      Trace(QStringLiteral("RequestFileName : ") + request.Path);
      return;
    case TCommandVerdict::Run:
      response.Body = RunHandler(request).toUtf8();
      return;
  }
}

QString TCommandServer::RunHandler(const httpserver::THttpRequest& request) {
  const int port = port_;
  // The reply if the run throws: ResultString is copied only after ExecuteExpression returns, so a
  // script that throws out of it is answered with "In Server".
  QString result = QStringLiteral("In Server");
  Trace(result);
  try {
    // Service, code source, compiler and result are made anew for each request, so handlers
    // running on several workers do not share them.
    TServerObjectLight service(QString(), nullptr, QString());
    interp::TiCodeSource code;
    FillHandlerInputs(
        code, CommandHandlerInputs(request, QString::fromLatin1(kCommandServerAddress), port,
                                   listenUUID_));
    service.Session.OwnerAccountID = 9;
    service.Session.IsSimulationSession = 1;
    service.Session.ServerAdress =
        QString::fromLatin1(kCommandServerAddress) + u':' + QString::number(port);
    const QString text = CmdManagerScriptText();
    if (text.isEmpty()) {
      result = QString::fromLatin1(kNoHandlerText);
    } else {
      interp::TiCompiler compiler(CompilerHostSource());
      compiler.IsServerScript = true;
      // Counted before the run, so a run that throws counts too, while a request that finds no
      // handler text does not.
      ++HandlerRuns;
      interp::TAllResultTypeExtended run;
      compiler.ExecuteExpression(text, code, &service, nullptr, nullptr, nullptr, false, QString(),
                                 nullptr, run);
      result = run.ResultString;
    }
  } catch (...) {
    // The reply is what the run reached.
  }
  Trace(QStringLiteral("Request : ") + (request.Target.isEmpty() ? request.Path : request.Target));
  Trace(QStringLiteral("Script Result : ") + result);
  return result;
}

void TCommandServer::WSZRScriptDownload(TMultipurposeLayer& layer,
                                        const TScriptDownloadConfig& config,
                                        std::function<void()> Done) {
  const QString id = settings_.HandlerScriptID;
  const int index = layer.Scripts.GetZRScriptIndex(id);
  // A cached script is taken over at once, and Done then runs inside this call, before it returns.
  if (index >= 0) {
    SetCmdManagerScriptText(layer.Scripts.Script(index).ScriptText);
    if (Done) Done();
    return;
  }
  // downloading_ is a plain bool, so this method must be called on the object's own thread, where
  // the queued call below clears it. A call made during a download returns without running its own
  // Done.
  if (downloading_) return;
  downloading_ = true;
  QPointer<TCommandServer> self(this);
  QPointer<TMultipurposeLayer> layerRef(&layer);
  const QString key = settings_.HandlerAccessKey;
  downloads_.start([self, layerRef, config, id, key, Done] {
    if (layerRef) {
      try {
        TScriptDownload job(*layerRef, QStringLiteral("ZRAppCmdsManager"), id, key, QString(),
                            QStringLiteral("0"), config);
        job.ZRScriptDownload();
      } catch (...) {
        // The next tick tries again.
      }
    }
    if (!self) return;
    // Reached after a failed job as well, so downloading_ is cleared and Done runs either way.
    QMetaObject::invokeMethod(
        self.data(),
        [self, layerRef, id, Done] {
          if (!self) return;
          self->downloading_ = false;
          // Success is judged by whether the script is now in the layer's cache. If it is not, the
          // previous handler text stays in use.
          const int found = layerRef ? layerRef->Scripts.GetZRScriptIndex(id) : -1;
          if (found >= 0) {
            const QString text = layerRef->Scripts.Script(found).ScriptText;
            self->SetCmdManagerScriptText(text);
            self->Trace(QString());
            self->Trace(QString(100, u'-'));
            self->Trace(QStringLiteral("Script downloaded : [ID:") + id +
                        QStringLiteral("] - [Length:") + QString::number(text.size()) + u']');
          }
          if (Done) Done();
        },
        Qt::QueuedConnection);
  });
}

}  // namespace zr::runtime
