// The socket family's table and works. Status texts are JSON written as text, messages inserted
// as they are; failures of remote work answer in the text and keep the call a success.
#include "script/builtins/sockets/SocketBuiltins.h"

#include "core/windows/logic/DialogProvider.h"
#include "platform/codec/AnsiCodec.h"
#include "platform/http/HttpCall.h"
#include "platform/settings/Settings.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/ArrayEditorView.h"
#include "script/builtins/frame/ArrayStore.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/runtime/protocol/JsonHelpers.h"
#include "script/services/EditorResultPages.h"
#include "script/services/NetServices.h"
#include "script/services/WebSocketConnections.h"

namespace zr::builtins {
namespace {

// Lets a script send to, close or disconnect WebSocket connections, and exchange an array through
// the protocol service. A connection on the run's own server is found by the GUID in argument 0,
// after HasServer has confirmed that there is such a server. A message for another host is posted
// to that host's relay over HTTP instead. Problems with a connection or the relay end as a JSON
// status text in the result, and exceptions from connection work are caught here.
const QString kNoServer = QStringLiteral("This server environment is not a websocket server");

// A relay that accepts the post and then stays silent must not hold the run for ever.
constexpr auto kRelayReadTimeOutKey = "SocketRelayReadTimeOut";  // milliseconds
constexpr int kRelayReadTimeOutDefaultMs = 60000;

// A setting that is missing, no number, zero or negative gives the default: "1500" is used as
// 1500, while "abc" and "0" give 60000. It is read again for each relay call.
int RelayReadTimeOutMs() {
  bool ok = false;
  const int ms =
      settings::Settings::instance().Deployment(QLatin1String(kRelayReadTimeOutKey)).toInt(&ok);
  return ok && ms > 0 ? ms : kRelayReadTimeOutDefaultMs;
}

QString Failed(const QString& message) {
  return QStringLiteral("{\"Status\":\"Failed\",\"Message\":\"") + message + QStringLiteral("\"}");
}

// False after failing the call: the run is hosted by no WebSocket server.
bool HasServer(TBuiltinCall& c) {
  // The values 1 and 2 both count as hosted by a server; any other fails the call and fills both
  // the error and the text.
  const int kind = SessionOf(c.Compiler).WebSocketType;
  if (kind == 1 || kind == 2) return true;
  ErrorsFailure(c, kNoServer);
  SetString(c, Failed(kNoServer));
  return false;
}

// Null means either that there is no server or that no connection has this GUID, so callers must
// test it. The shared pointer keeps the connection object alive while it is being used.
std::shared_ptr<IWebSocketServerConnection> Connection(TBuiltinCall& c) {
  IWebSocketConnections* server = WebSocketConnectionsOf(SessionOf(c.Compiler));
  return server ? server->FindByGuid(c.Text(0)) : nullptr;
}

// Close and disconnect: a found connection gets Act, an exception is answered in the text.
template <typename Act>
void OnConnection(TBuiltinCall& c, const QString& done, Act act) {
  if (!HasServer(c)) return;
  try {
    // The lookup is inside the try as well, so an exception from it is answered the same way as
    // one from the action. The success text is set only after the action has returned.
    const auto connection = Connection(c);
    if (!connection)
      return SetString(
          c, QStringLiteral("{\"Status\":\"False\",\"Message\":\"Connection not found\"}"));
    act(*connection);
    SetString(c, done);
  } catch (...) {
    c.Result.Errors = CurrentException().Message;
    SetString(c, Failed(c.Result.Errors));
  }
}

void SocketConnectionClose(TBuiltinCall& c) {
  qint32 code = 1;
  // A close code that is no integer becomes 1; setting it again covers a conversion that changes
  // the variable before it fails.
  if (!TryArgToInt32(c.Text(2), code)) code = 1;
  OnConnection(
      c, QStringLiteral("{\"Status\":\"True\",\"Message\":\"Connection closed request sent\"}"),
      [&](IWebSocketServerConnection& connection) { connection.Close(code, c.Text(1)); });
}

void SocketConnectionDisconnect(TBuiltinCall& c) {
  OnConnection(c, QStringLiteral("{\"Status\":\"True\",\"Message\":\"Connection closed\"}"),
               [](IWebSocketServerConnection& connection) { connection.Disconnect(); });
}

// Success returns from inside the try. A missing connection and an exception both go on to the
// shared failure text, which gives the reason in its Exception field.
void SendDirect(TBuiltinCall& c) {
  QString why;
  try {
    if (const auto connection = Connection(c)) {
      connection->SendText(c.Text(1));
      return SetString(c, QStringLiteral("{\"Status\":\"Success\", \"Message\":\"Sent\"}"));
    }
    why = QStringLiteral("Connection not found");
  } catch (...) {
    why = CurrentException().Message;
  }
  SetString(c, QStringLiteral("{\"Status\":\"Failed\", \"Message\":\"Send message failed, Socket "
                              "connection not found or lost\",\"Exception\":\"") +
                   why + QStringLiteral("\"}"));
}

// The relay of another host; Secured "1" reaches it over TLS.
void SendByRelay(TBuiltinCall& c) {
  http::HttpCallRequest request;
  const QString port = c.Text(3).isEmpty() ? QStringLiteral("5414") : c.Text(3);
  const QString scheme = c.Text(4) == u"1" ? QStringLiteral("https://") : QStringLiteral("http://");
  request.Method = "POST";
  request.ReadTimeOutMs = RelayReadTimeOutMs();
  request.Url = (scheme + c.Text(2) + u':' + port + QStringLiteral("/zr-ws-relay")).toUtf8();
  // No quotes are added around PostMessage, so its value appears in the body exactly as
  // JSonFormating returns it.
  request.Body = codec::UnicodeToAnsi(QStringLiteral("{\"ConnectionID\":\"") + c.Text(0) +
                                      QStringLiteral("\", \"PostMessage\":") +
                                      runtime::JSonFormating(c.Text(1)) + u'}');
  const http::HttpCallResult reply = http::HttpCall(request);
  if (reply.Replied && !reply.ErrorStatus()) return SetString(c, codec::AnsiToUnicode(reply.Body));
  // A reply with an error status is reported by its status line; without a reply there is none,
  // and the transport error is used.
  const QString message = reply.Replied ? QString::fromLatin1(reply.StatusLine) : reply.Error;
  c.Result.Errors = message;
  SetString(c, Failed(message));
  core::windows::DialogProvider()->ShowPlainMessage(QStringLiteral("E.Message ") + message);
}

void SocketConnectionWriteData(TBuiltinCall& c) {
  // A given host always means the relay, even if it is this machine. HasServer is not asked on
  // that path, so a run without a WebSocket server can still send this way.
  if (!c.Text(2).isEmpty()) return SendByRelay(c);
  if (HasServer(c)) SendDirect(c);
}

void SystemWriteReadBuffer(TBuiltinCall& c) {
  if (c.Text(0).isEmpty()) return ErrorsFailure(c, QStringLiteral("Invalid ZRDataHeader"));
  if (c.Text(1).isEmpty()) return ErrorsFailure(c, QStringLiteral("Invalid DataArrayName"));
  const QString name = ArrayStoreName(c.Text(1));
  const int array = FindArray(c.Compiler, name);
  if (array < 0)
    return ResultFailure(c, QStringLiteral("0. Array \"") + name + QStringLiteral("\" not found"));
  // A reference to the script array's own list, and its address goes to the exchange. Whatever
  // WriteReadBuffer puts there is therefore in the array at once, with no copying back.
  QStringList& items = ArrayDimension(c.Compiler, array, 0);
  c.Result.ResultBoolean =
      ProtocolExchangeOf(c.Compiler).WriteReadBuffer(c.Text(0), &items, true, true);
  SetString(
      c, c.Result.ResultBoolean ? QStringLiteral("1. Successfull") : QStringLiteral("0. Failed"));
  // Runs after a failed exchange too, and shows what the list holds at that point.
  ShowArrayLoaded(ResultPagesFor(c.Compiler), name, items);
}

using enum TCountRule;
using enum TExceptionForm;

// SOCKETCONNECTIONWRITEDATA asks for five arguments even for a local send, so SendByRelay can read
// host, port and Secured directly; a script passes an empty host to stay on its own server.
std::vector<TBuiltinRow> SocketRows() {
  return {
      UntypedRow({"SOCKETCONNECTIONCLOSE"}, Exactly, 3,
                 "(SocketConnectionID, CloseMessage, CloseCode : String)];", Outer,
                 &SocketConnectionClose),
      UntypedRow({"SOCKETCONNECTIONDISCONNECT"}, AtLeast, 1, "(SocketConnectionID : String)];",
                 Outer, &SocketConnectionDisconnect),
      UntypedRow({"SOCKETCONNECTIONWRITEDATA"}, AtLeast, 5,
                 "(SocketConnectionID, Message, Host, Port, Secured)];", Outer,
                 &SocketConnectionWriteData),
      UntypedRow({"SYSTEMWRITEREADBUFFER"}, AtLeast, 2,
                 "(ZRDataHeader : String, DataArrayName : String)]", Outer, &SystemWriteReadBuffer),
  };
}

}  // namespace

void RegisterSocketBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, SocketRows());
}

}  // namespace zr::builtins
