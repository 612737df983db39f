// A WebSocket server double for the socket built-ins: whether it runs and which connection GUIDs
// it knows, without any network.
#pragma once

#include <QStringList>

#include "script/interpreter/TerminalUserSession.h"
#include "script/services/WebSocketConnections.h"

namespace zr::builtins::test {

class SocketServerDouble final : public interp::IHostObject, public IWebSocketConnections {
 public:
  class Connection final : public IWebSocketServerConnection {
   public:
    void Close(int, const QString&) override {}
    void Disconnect() override {}
    void SendText(const QString&) override {}
  };

  bool Running() const override { return running; }
  std::shared_ptr<IWebSocketServerConnection> FindByGuid(const QString& Guid) override {
    return known.contains(Guid) ? std::make_shared<Connection>() : nullptr;
  }
  // Serves the session as a server of kind 1.
  void Serve(interp::TTerminalUserSession& Session) {
    Session.WebSocketServer = this;
    Session.WebSocketType = 1;
  }

  bool running = true;
  QStringList known;
};

}  // namespace zr::builtins::test
