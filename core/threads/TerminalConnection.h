// The session's own TCP connection to the platform's socket server
// (ActiveHost's host on GlobalSocketPort).
#pragma once

#include <QString>
#include <memory>
#include <mutex>

class QTcpSocket;

namespace zr::core {

class TLogin;

class TTerminalConnection final {
 public:
  TTerminalConnection();
  ~TTerminalConnection();
  TTerminalConnection(const TTerminalConnection&) = delete;
  TTerminalConnection& operator=(const TTerminalConnection&) = delete;

  // True while connected; otherwise connects again (ServerConnect) within
  // the session's connect time-out and records the outcome in
  // TerminalConnectionStatus.
  bool TerminalConnected(TLogin& session);
  // Connects to ActiveHost's host on GlobalSocketPort; never throws.
  bool ServerConnect(TLogin& session, bool CheckVersion = true, bool Silent = false);
  void Disconnect();

 private:
  bool ConnectedLocked();

  std::mutex mutex_;
  std::unique_ptr<QTcpSocket> IdTCPClientZR;
};

// The host part of "host:port" (or of a bare host).
QString HostOf(const QString& hostPort);

// The session's connection.
TTerminalConnection& TerminalConnection();

// Told to the user when a window needs the connection and none can be made.
inline constexpr auto kNoTerminalConnectionText =
    "Could not connect to Zandorel. Check internet connection";

}  // namespace zr::core
