// The local command server: an HTTP listener on 127.0.0.1 whose accepted requests are answered
// by one handler script downloaded from the platform.
#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <memory>

#include "platform/httpserver/HttpServer.h"
#include "script/interpreter/CompilerHost.h"
#include "script/runtime/commandserver/CommandServerSettings.h"
#include "script/runtime/download/DownloadConfig.h"

namespace zr::runtime {

class TMultipurposeLayer;

inline constexpr auto kCommandServerAddress = "127.0.0.1";
inline constexpr auto kNoHandlerText = "No server script to handle the request";

class TCommandServer final : public QObject {
  Q_OBJECT
 public:
  explicit TCommandServer(TCommandServerSettings settings = TCommandServerSettings::FromSettings(),
                          QObject* parent = nullptr);
  ~TCommandServer() override;

  // Draws ports until one listens; a second call while listening does nothing. False when
  // every draw failed (logged).
  bool Listen();
  bool Listening() const;
  int Port() const;

  QString ListenUUID() const;
  QString CmdManagerScriptID() const { return settings_.HandlerScriptID; }
  QString CmdManagerScriptText() const;
  void SetCmdManagerScriptText(const QString& text);

  // The handler refresh: from the cache, else one download in a pool task at a time; Done runs
  // on this object's thread once the text is known or the download ended.
  void WSZRScriptDownload(TMultipurposeLayer& layer, const TScriptDownloadConfig& config,
                          std::function<void()> Done);

  // Trace lines for the log window; called from any thread.
  std::function<void(const QString& line)> TraceLine;
  // The interpreter host of handler runs; the process's by default.
  std::function<interp::TCompilerHost()> CompilerHostSource = &interp::CompilerHost;
  // Handler runs are counted, so tests can tell that nothing ran.
  std::atomic<int> HandlerRuns{0};

 private:
  void Handle(const httpserver::THttpRequest& request, httpserver::THttpResponse& response);
  QString RunHandler(const httpserver::THttpRequest& request);
  void Trace(const QString& line) const;

  TCommandServerSettings settings_;
  std::unique_ptr<httpserver::THttpServer> server_;
  std::atomic<int> port_{0};
  mutable QMutex textMutex_;
  QString handlerText_;
  QString listenUUID_;  // nothing sets it: the accepted path is "/"
  bool downloading_ = false;
  // The handler's download; waited for when the server goes, so it never outlives it.
  QThreadPool downloads_;
};

}  // namespace zr::runtime
