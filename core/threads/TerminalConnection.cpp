// A peer that closed is noticed by a zero-time read poll before the state is
// trusted.
#include "core/threads/TerminalConnection.h"

#include <QTcpSocket>

#include "core/login/Login.h"

namespace zr::core {

// Keeps one TCP connection to the active host and renews it when it is found closed.
// TerminalConnected is the usual entry: it tests the socket, and if that fails drops it and
// connects afresh. The mutex guards the socket pointer in each of these steps.
QString HostOf(const QString& hostPort) {
  const int colon = hostPort.lastIndexOf(u':');
  return colon < 0 ? hostPort : hostPort.left(colon);
}

TTerminalConnection::TTerminalConnection() = default;

TTerminalConnection::~TTerminalConnection() = default;

// The caller must hold the mutex.
bool TTerminalConnection::ConnectedLocked() {
  if (!IdTCPClientZR || IdTCPClientZR->state() != QAbstractSocket::ConnectedState) return false;
  IdTCPClientZR->waitForReadyRead(0);
  return IdTCPClientZR->state() == QAbstractSocket::ConnectedState;
}

bool TTerminalConnection::TerminalConnected(TLogin& session) {
  {
    std::lock_guard lock(mutex_);
    if (ConnectedLocked()) return true;
  }
  // The lock has been released by now because Disconnect and ServerConnect each take the same
  // non-recursive mutex.
  Disconnect();
  const bool connected = ServerConnect(session, true, false);
  if (connected) session.TerminalConnectionStatus = true;
  return connected;
}

bool TTerminalConnection::ServerConnect(TLogin& session, bool, bool) {
  try {
    std::lock_guard lock(mutex_);
    IdTCPClientZR = std::make_unique<QTcpSocket>();
    IdTCPClientZR->connectToHost(HostOf(session.ActiveHost()), quint16(session.GlobalSocketPort));
    // Blocks up to the connect time-out with the mutex held, so other callers wait as long.
    IdTCPClientZR->waitForConnected(session.GlobalSocketTimeOutConnect);
    return IdTCPClientZR->state() == QAbstractSocket::ConnectedState;
  } catch (...) {
    return false;
  }
}

void TTerminalConnection::Disconnect() {
  std::lock_guard lock(mutex_);
  if (IdTCPClientZR) IdTCPClientZR->abort();
  IdTCPClientZR.reset();
}

TTerminalConnection& TerminalConnection() {
  // Created at the first call and shared by all callers.
  static TTerminalConnection connection;
  return connection;
}

}  // namespace zr::core
