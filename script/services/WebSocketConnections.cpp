// Only the two server kinds that look connections up by GUID count as a WebSocket server.
#include "script/services/WebSocketConnections.h"

#include "script/interpreter/BuiltinInterface.h"

namespace zr::builtins {

IWebSocketConnections* WebSocketConnectionsOf(const interp::TTerminalUserSession& Session) {
  if (Session.WebSocketType != 1 && Session.WebSocketType != 2) return nullptr;
  return dynamic_cast<IWebSocketConnections*>(Session.WebSocketServer);
}

}  // namespace zr::builtins
