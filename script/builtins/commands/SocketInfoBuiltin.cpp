// SOCKETCONNECTIONGETINFO: the information the layer keeps for one connection of the session's
// WebSocket server, answered as a small JSON object with its values escaped.
#include "script/builtins/commands/CommandRows.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/services/SocketConnectionInfos.h"
#include "script/services/WebSocketConnections.h"

namespace zr::builtins {
namespace {

QString Refusal(const char* message) {
  return QStringLiteral("{\"Status\":\"False\",\"Message\":\"") + QLatin1StringView(message) +
         QStringLiteral("\"}");
}

void SocketConnectionGetInfo(TBuiltinCall& c) {
  if (c.Text(0).isEmpty())
    return ErrorsFailure(c, QStringLiteral("Invalid parameter Name for function call [") + c.Name +
                                QStringLiteral("(SocketID : String)]"));
  const QString id = c.Text(0);
  // A session without a server is answered as one whose server stopped.
  IWebSocketConnections* server = WebSocketConnectionsOf(SessionOf(c.Compiler));
  if (!server || !server->Running()) return SetString(c, Refusal("Websocket server not running"));
  if (!server->FindByGuid(id)) return SetString(c, Refusal("Connection not found"));
  TWebSocketConnectionInfos* infos = WebSocketConnectionInfosOf(c.Compiler);
  const QString data = infos ? infos->FindOrAdd(id, QString()) : QString();
  SetString(c, QStringLiteral("{\"Status\":\"1\",\"Name\":") + interp::JsonQuoted(id) +
                   QStringLiteral(",\"Value\":") + interp::JsonQuoted(data) +
                   QStringLiteral(",\"Message\":\"Successfull\"}"));
}

// Listed in the catalogue without a body: a call keeps the executor's first result.
void SocketConnectionSetInfo(TBuiltinCall&) {}

}  // namespace

std::vector<TBuiltinRow> SocketInfoRows() {
  return {UntypedRow({"SOCKETCONNECTIONGETINFO"}, TCountRule::Exactly, 1, "(SocketID : String)]",
                     TExceptionForm::Outer, &SocketConnectionGetInfo),
          UntypedRow({"SOCKETCONNECTIONSETINFO"}, TCountRule::AtLeast, 0, {}, TExceptionForm::Outer,
                     &SocketConnectionSetInfo)};
}

}  // namespace zr::builtins
