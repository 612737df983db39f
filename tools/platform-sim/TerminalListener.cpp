// Terminal connections held open.
#include "tools/platform-sim/TerminalListener.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace zr::sim {

TerminalListener::TerminalListener() : server_(std::make_unique<QTcpServer>()) {
  // Accepted connections become the server's children and stay open.
  QObject::connect(server_.get(), &QTcpServer::newConnection, server_.get(), [this] {
    while (QTcpSocket* socket = server_->nextPendingConnection()) socket->setParent(server_.get());
  });
}

TerminalListener::~TerminalListener() = default;

bool TerminalListener::Start(int port) {
  return server_->listen(QHostAddress::LocalHost, quint16(port));
}

int TerminalListener::Port() const {
  return server_->serverPort();
}

}  // namespace zr::sim
