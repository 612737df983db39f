// An event run of a scripted WebSocket client.
#include "script/runtime/websocket/WebSocketEventHandler.h"

#include "script/interpreter/CodeModel.h"
#include "script/interpreter/Compiler.h"
#include "script/runtime/download/HandlerInputs.h"
#include "script/runtime/layer/MultipurposeLayer.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "script/runtime/websocket/WebSocketClientObject.h"

namespace zr::runtime {

// Runs a single socket event as one script execution. The constructor only stores the event's
// name, script and message with the client pointer; HandleEvent then takes a service object, fills
// the script's inputs, stamps the session and hands everything to a fresh compiler that writes
// into the returned result. The client must outlive the run, because its layer, account, host
// settings and log memo are read from it along the way.
TWebSocketEventHandler::TWebSocketEventHandler(const QString& Event_, const QString& EventScript_,
                                               TWebSocketClientObject* client,
                                               const QString& WSMessage_)
    : WSMessage(WSMessage_),
      Event(Event_),
      EventScript(EventScript_),
      WebSocketClientObject(client) {}

interp::TAllResultTypeExtended TWebSocketEventHandler::HandleEvent() {
  interp::TAllResultTypeExtended result;
  result.ResultString = QStringLiteral("In ws Server");
  TMultipurposeLayer* layer = WebSocketClientObject->Layer();
  // Owns the service object only when there is no layer, so it dies on return; a borrowed one
  // stays out of this pointer and must go back to the layer.
  std::unique_ptr<TServerObjectLight> own;
  TServerObjectLight* service = nullptr;
  if (layer) {
    service = layer->BorrowServiceObject(QString(), QString());
  } else {
    own = std::make_unique<TServerObjectLight>(QString(), nullptr, QString());
    service = own.get();
  }
  try {
    interp::TiCodeSource code;
    FillHandlerInputs(code,
                      {QString(), QString(),
                       QStringLiteral("{\"Event\":\"") + Event + QStringLiteral("\"}"), WSMessage});
    // The run belongs to the account that connected, never to the platform's own.
    service->Session.OwnerAccountID = WebSocketClientObject->OwnerAccountID();
    service->Session.IsSimulationSession = 1;
    service->Session.ServerAdress =
        WebSocketClientObject->DownloadConfig.EventScriptHost + QStringLiteral(":88");
    if (EventScript.isEmpty()) {
      result.ResultString = QStringLiteral("No script to handle the event [") + Event + u']';
    } else {
      interp::TiCompiler compiler(WebSocketClientObject->CompilerHostSource());
      compiler.IsServerScript = true;
      compiler.Silent = true;
      compiler.ExecuteExpression(EventScript, code, service, nullptr, nullptr, nullptr, false,
                                 QString(), WebSocketClientObject->LogMemo(), result);
    }
  } catch (...) {
    // The result is what the run reached.
  }
  // Placed after the catch, so a run that throws still gives its borrowed object back.
  if (layer) layer->ReturnServiceObject(service);
  return result;
}

}  // namespace zr::runtime
