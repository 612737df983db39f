// The session's terminal connection against a loopback listener.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include "core/login/Login.h"
#include "core/threads/TerminalConnection.h"

namespace zr::core {
namespace {

// Checks TerminalConnected while a listener is up, again over the open connection, and after both
// ends are gone. The listener takes a free port from the system and hands it over in
// GlobalSocketPort, since the 89 in the active host is not the port to connect to. The accepted
// peer is aborted as well as the listener, because closing the listener alone would leave the
// connection open. The shared session's host and time-out are set again at the end.
TEST(TerminalConnection, UpWhileTheListenerIsUpDownWithinTheTimeOutAfter) {
  auto server = std::make_unique<QTcpServer>();
  ASSERT_TRUE(server->listen(QHostAddress::LocalHost));
  TLogin& session = Login();
  session.SetActiveHost(QStringLiteral("127.0.0.1:89"));
  session.GlobalSocketPort = server->serverPort();
  session.GlobalSocketTimeOutConnect = 1000;
  session.TerminalConnectionStatus = false;
  TTerminalConnection connection;

  EXPECT_TRUE(connection.TerminalConnected(session));
  EXPECT_TRUE(session.TerminalConnectionStatus);
  ASSERT_TRUE(server->waitForNewConnection(1000));
  QTcpSocket* peer = server->nextPendingConnection();
  EXPECT_TRUE(connection.TerminalConnected(session));

  const quint16 port = server->serverPort();
  peer->abort();
  server.reset();
  // A refused port answers at once, long before a connect time-out of a minute.
  session.GlobalSocketTimeOutConnect = 60000;
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(connection.TerminalConnected(session));
  EXPECT_LT(clock.elapsed(), 30000);
  EXPECT_EQ(session.GlobalSocketPort, port);
  session.SetActiveHost({});
  session.GlobalSocketTimeOutConnect = 8000;
}

// Text without a colon comes back whole.
TEST(TerminalConnection, HostOfDropsThePort) {
  EXPECT_EQ(HostOf("platform.example:89"), u"platform.example");
  EXPECT_EQ(HostOf("platform.example"), u"platform.example");
}

}  // namespace
}  // namespace zr::core
