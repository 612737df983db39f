// The runtime layer's process-wide registry of the information kept for each WebSocket
// connection, as the socket-information built-in reads and fills it.
#pragma once

#include <QMutex>
#include <QString>
#include <vector>

namespace zr::interp {
class TRunState;
}

namespace zr::builtins {

struct TWebSocketConnectionInfo {
  QString ID;
  QString Data;
};

// Entries are never removed; every operation holds the registry's lock.
class TWebSocketConnectionInfos {
 public:
  // The Data of the first entry of that ID; else a new entry (ID, Data) is appended and its
  // Data answered. Search and append under one lock, so two callers never both append.
  QString FindOrAdd(const QString& ID, const QString& Data);
  int Count() const;

 private:
  mutable QMutex mutex_;
  std::vector<TWebSocketConnectionInfo> entries_;
};

// The runtime layer implements this beside IRuntimeLayer.
class IWebSocketConnectionInfoSource {
 public:
  virtual ~IWebSocketConnectionInfoSource() = default;
  virtual TWebSocketConnectionInfos& WebSocketConnectionInfos() = 0;
};

// The registry of the run's layer; null when the layer keeps none.
TWebSocketConnectionInfos* WebSocketConnectionInfosOf(const interp::TRunState& Compiler);

}  // namespace zr::builtins
