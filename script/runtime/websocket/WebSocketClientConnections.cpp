/*
 * Gives the built-ins' named WebSocket connections their implementation. The installed factory
 * makes one wrapper per requested connection, and the wrapper passes each call, with the calling
 * interpreter, to a client object it owns. That object lives on the application's thread, while
 * the calls may come from another.
 */
#include "script/runtime/websocket/WebSocketClientConnections.h"

#include <QCoreApplication>
#include <QThread>

#include "script/runtime/websocket/WebSocketClientObject.h"
#include "script/services/WebSocketClients.h"

namespace zr::runtime {
namespace {

class TWebSocketConnection final : public builtins::IWebSocketConnection {
 public:
  // The client object gets no parent, because Qt refuses to move an object that has one to another
  // thread.
  TWebSocketConnection(const QString& name, TMultipurposeLayer* layer)
      : object_(new TWebSocketClientObject(layer)) {
    object_->Name = name;
    // The socket needs an event loop; the application's serves every connection.
    if (QCoreApplication* app = QCoreApplication::instance()) object_->moveToThread(app->thread());
  }
  // The object belongs to the application's thread, so its deletion is left to that thread's event
  // loop.
  ~TWebSocketConnection() override { object_->deleteLater(); }
  TWebSocketConnection(const TWebSocketConnection&) = delete;
  TWebSocketConnection& operator=(const TWebSocketConnection&) = delete;

  interp::TAllResultTypeExtended Connect(interp::TRunState& Compiler,
                                         const QString& ParametersJSON) override {
    return object_->Connect(&Compiler, ParametersJSON);
  }
  interp::TAllResultTypeExtended WriteData(interp::TRunState& Compiler,
                                           const QString& Data) override {
    return object_->WriteData(&Compiler, Data);
  }
  interp::TAllResultTypeExtended DisConnect(interp::TRunState& Compiler,
                                            const QString& Parameters) override {
    return object_->DisConnect(&Compiler, Parameters);
  }
  bool IsConnected() const override { return object_->Active(); }

 private:
  TWebSocketClientObject* object_;
};

}  // namespace

void InstallWebSocketConnections(TMultipurposeLayer* layer) {
  // The factory keeps the plain layer pointer, so it must be replaced before the layer goes.
  builtins::WebSocketClients().SetFactory(
      [layer](const QString& Name) { return std::make_unique<TWebSocketConnection>(Name, layer); });
}

}  // namespace zr::runtime
