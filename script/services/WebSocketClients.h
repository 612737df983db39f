// The process-wide register of the scripts' named WebSocket client connections, and what the
// built-ins need of one connection. The scripted client implements the connection; the process
// installs the factory that makes it.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "script/interpreter/BuiltinInterface.h"

namespace zr::interp {
class TRunState;
}

namespace zr::builtins {

using interp::TAllResultTypeExtended;

// One named connection. Each operation answers its success in ResultBoolean and its text in
// ResultString.
class IWebSocketConnection {
 public:
  virtual ~IWebSocketConnection() = default;
  // ParametersJSON: the connection's properties as the script passed them.
  virtual TAllResultTypeExtended Connect(interp::TRunState& Compiler,
                                         const QString& ParametersJSON) = 0;
  virtual TAllResultTypeExtended WriteData(interp::TRunState& Compiler, const QString& Data) = 0;
  virtual TAllResultTypeExtended DisConnect(interp::TRunState& Compiler,
                                            const QString& Parameters) = 0;
  virtual bool IsConnected() const = 0;
};

// Makes the connection for a new entry; Name as the script wrote it.
using TWebSocketConnectionFactory =
    std::function<std::unique_ptr<IWebSocketConnection>(const QString& Name)>;

// Entries are never removed: a connection stays reachable by its name from later runs. Names
// are compared upper-cased and cut to 128 characters. Searching and growing are serialised; the
// connection's own operations run outside the lock.
class TWebSocketClientRegister final {
 public:
  void SetFactory(TWebSocketConnectionFactory Factory);
  // The entry of Name, made (with the factory) when there is none; raises EZRException when a
  // new entry is needed and no factory is installed.
  std::shared_ptr<IWebSocketConnection> FindOrCreate(const QString& Name);
  // The entry of Name, or null.
  std::shared_ptr<IWebSocketConnection> Find(const QString& Name) const;
  int Count() const;
  // For tests: every entry dropped.
  void Clear();

 private:
  int IndexOf(const QString& key) const;

  mutable std::mutex mutex_;
  TWebSocketConnectionFactory factory_;
  QStringList names_;
  std::vector<std::shared_ptr<IWebSocketConnection>> objects_;
};

TWebSocketClientRegister& WebSocketClients();

}  // namespace zr::builtins
