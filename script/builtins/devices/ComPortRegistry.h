// The process's named serial connections, shared by every interpreter. Names are upper-cased
// and cut to 128 characters; entries are never removed, so a closed connection is opened again
// under its name. Finding and growing are serialised; each connection has its own lock, held
// for the whole of one built-in's work on it.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/serial/SerialPort.h"

namespace zr::builtins {

struct TComPort {
  std::mutex Mutex;
  serial::TSerialSettings Settings;
  std::unique_ptr<serial::ISerialPort> Port;
};

using TComPortFactory = std::function<std::unique_ptr<serial::ISerialPort>()>;

class TComPortRegistry final {
 public:
  // Qt SerialPort ports until a test installs its own.
  void SetFactory(TComPortFactory Factory);
  // The connection of Name, appended with the defaults when there is none.
  std::shared_ptr<TComPort> FindOrCreate(const QString& Name);
  // The connection of Name, or null.
  std::shared_ptr<TComPort> Find(const QString& Name) const;
  int NBComPorts() const;
  // For tests: every entry dropped.
  void Clear();

 private:
  std::shared_ptr<TComPort> FindLocked(const QString& key) const;

  mutable std::mutex mutex_;
  TComPortFactory factory_;
  std::vector<std::pair<QString, std::shared_ptr<TComPort>>> ComPorts;
};

TComPortRegistry& ComPortRegistry();

}  // namespace zr::builtins
