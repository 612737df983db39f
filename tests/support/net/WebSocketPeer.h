// A WebSocket server for tests behind the built-ins' connection look-up, on its own thread, with
// clients of its own: what each connection was asked to do and what its client received.
#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <memory>

#include "script/interpreter/TerminalUserSession.h"
#include "script/services/WebSocketConnections.h"

class QWebSocketServer;

namespace zr::test {

class WebSocketPeer final : public interp::IHostObject, public builtins::IWebSocketConnections {
 public:
  WebSocketPeer();
  ~WebSocketPeer() override;
  WebSocketPeer(const WebSocketPeer&) = delete;
  WebSocketPeer& operator=(const WebSocketPeer&) = delete;

  bool Start();
  // Connects one client; the GUID the server gave its connection (empty on failure).
  QString ConnectClient();

  std::shared_ptr<builtins::IWebSocketServerConnection> FindByGuid(const QString& Guid) override;

  // "close|code|reason", "disconnect", "send|text", in order, over all connections.
  QStringList Calls() const;
  // What the clients saw: "text|message" and "closed|code".
  QStringList Received() const;
  // Blocks (up to a few seconds) until Received() has Count entries.
  bool WaitReceived(int Count) const;

  void Note(const QString& Line);
  void Saw(const QString& Line);
  QObject* Home() const { return home_; }

 private:
  QThread thread_;
  QObject* home_ = nullptr;  // lives on the thread; parent of the server and the sockets
  QWebSocketServer* server_ = nullptr;
  mutable QMutex mutex_;
  QStringList calls_;
  QStringList received_;
};

}  // namespace zr::test
