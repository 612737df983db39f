// The connections of the WebSocket server that hosts a run (session kinds 1 and 2), as the socket
// built-ins reach them by GUID. The hosting server implements it on the session's
// WebSocketServer object; the desktop client hosts none.
#pragma once

#include <QString>
#include <memory>

namespace zr::interp {
struct TTerminalUserSession;
}

namespace zr::builtins {

// One connection; each call raises when the server cannot do it.
class IWebSocketServerConnection {
 public:
  virtual ~IWebSocketServerConnection() = default;
  // Sets the close code and reason, then requests the close.
  virtual void Close(int Code, const QString& Reason) = 0;
  virtual void Disconnect() = 0;
  // One text message.
  virtual void SendText(const QString& Text) = 0;
};

class IWebSocketConnections {
 public:
  virtual ~IWebSocketConnections() = default;
  // Whether the server still listens.
  virtual bool Running() const { return true; }
  // Null when no connection has that GUID.
  virtual std::shared_ptr<IWebSocketServerConnection> FindByGuid(const QString& Guid) = 0;
};

// The session's server when its kind is 1 or 2 and it offers the look-up; null otherwise.
IWebSocketConnections* WebSocketConnectionsOf(const interp::TTerminalUserSession& Session);

}  // namespace zr::builtins
