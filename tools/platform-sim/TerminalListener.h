// The simulator's socket server stand-in: it accepts the client's terminal
// connections on a port of its own and holds them open; it answers nothing.
#pragma once

#include <QString>
#include <memory>

class QTcpServer;

namespace zr::sim {

class TerminalListener final {
 public:
  TerminalListener();
  ~TerminalListener();
  // Listens on 127.0.0.1; port 0 picks a free one. False when it cannot bind.
  bool Start(int port = 0);
  int Port() const;

 private:
  std::unique_ptr<QTcpServer> server_;
};

}  // namespace zr::sim
