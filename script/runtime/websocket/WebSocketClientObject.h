// A scripted WebSocket client: configured from a named JSON object of the calling script, it
// connects on the main thread and turns every event of the connection into a run of one event
// script. Events run with the connecting session's owner account, and never reach an
// interpreter that has ended.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "script/interpreter/CompilerHost.h"
#include "script/interpreter/ResultRecord.h"
#include "script/runtime/download/DownloadConfig.h"
#include "script/runtime/websocket/WebSocketLink.h"
#include "script/runtime/websocket/WebSocketProperties.h"
#include "script/services/InterpreterLife.h"

namespace zr::interp {
class TRunState;
class IMonitorView;
}  // namespace zr::interp

namespace zr::runtime {

class TMultipurposeLayer;

class TWebSocketClientObject final : public QObject {
  Q_OBJECT
 public:
  // The layer gives the script cache, the download and the pool; none: only script files.
  explicit TWebSocketClientObject(TMultipurposeLayer* layer = nullptr, QObject* parent = nullptr);
  ~TWebSocketClientObject() override;

  QString Name;
  QString ScriptFileName;
  QString ScriptFileID;
  bool DebugMode = false;

  // The three operations of the built-ins; from any thread (the socket lives on this object's).
  interp::TAllResultTypeExtended Connect(interp::TRunState* iCompilerObject,
                                         const QString& ParametersJSonName);
  interp::TAllResultTypeExtended DisConnect(interp::TRunState* iCompilerObject,
                                            const QString& Parameters);
  interp::TAllResultTypeExtended WriteData(interp::TRunState* iCompilerObject, const QString& Data);
  // Connects with properties already read; OwnerAccountID is the account events run under.
  interp::TAllResultTypeExtended ConnectWith(const TWebSocketProperties& properties,
                                             qint64 OwnerAccountID);
  interp::TAllResultTypeExtended GetEventsScript(const QString& EventType);

  // The interpreter is going away: later events run without its log memo.
  void InterpreterEnded(interp::TRunState* iCompilerObject);
  bool Active() const;

  // The event-run's interpreter host and download settings; the process's by default.
  std::function<interp::TCompilerHost()> CompilerHostSource = &interp::CompilerHost;
  TScriptDownloadConfig DownloadConfig = TScriptDownloadConfig::FromSettings();
  // Told after each event run (event name, data, the run's result); main thread.
  std::function<void(const QString&, const QString&, const interp::TAllResultTypeExtended&)>
      EventRan;

  // Used by the event handler.
  TMultipurposeLayer* Layer() const { return layer_; }
  qint64 OwnerAccountID() const { return ownerAccountID_; }
  interp::IMonitorView* LogMemo() const;

 private:
  void WSClientEvent(const QString& event, const QString& data, const char* debugPrefix);
  void DebugLine(const QString& line) const;
  void Log(const QString& text) const;
  template <typename F>
  interp::TAllResultTypeExtended OnOwnThread(F&& work);

  TMultipurposeLayer* layer_;
  std::unique_ptr<IWebSocketLink> WSClient;  // null without its module
  QString noSocketReason_;                   // why, then
  // The interpreter of the last call; turns null when it ends, so events never reach it after.
  builtins::TInterpreterRef iCompilerObject;
  qint64 ownerAccountID_ = 0;
};

}  // namespace zr::runtime
