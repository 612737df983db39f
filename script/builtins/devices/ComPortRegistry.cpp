// The named serial connections of the process.
#include "script/builtins/devices/ComPortRegistry.h"

#include "script/builtins/frame/AsciiCase.h"

namespace zr::builtins {
namespace {

// Gives the whole process one shared serial connection per name. A lookup first reduces the name
// to its key, then scans a plain list under the registry's mutex; when FindOrCreate finds nothing,
// it appends a connection whose port comes from the installed factory. That mutex covers the list
// and the factory only, so work on a returned connection needs the connection's own Mutex.
constexpr int kNameLength = 128;

QString Key(const QString& name) {
  // Names that differ only in ASCII case or after their 128th character share one connection.
  return AsciiUpper(name).left(kNameLength);
}

}  // namespace

void TComPortRegistry::SetFactory(TComPortFactory Factory) {
  std::lock_guard lock(mutex_);
  // Connections that already exist keep the port they were created with.
  factory_ = std::move(Factory);
}

// The caller must hold mutex_ already: it is not recursive, so locking it here again would
// deadlock.
std::shared_ptr<TComPort> TComPortRegistry::FindLocked(const QString& key) const {
  for (const auto& [name, port] : ComPorts)
    if (name == key) return port;
  return nullptr;
}

std::shared_ptr<TComPort> TComPortRegistry::FindOrCreate(const QString& Name) {
  const QString key = Key(Name);
  std::lock_guard lock(mutex_);
  if (auto found = FindLocked(key)) return found;
  auto port = std::make_shared<TComPort>();
  // Runs with mutex_ held, so a factory must not call back into the registry.
  port->Port = factory_ ? factory_() : serial::MakeQtSerialPort();
  ComPorts.emplace_back(key, port);
  return port;
}

std::shared_ptr<TComPort> TComPortRegistry::Find(const QString& Name) const {
  const QString key = Key(Name);
  std::lock_guard lock(mutex_);
  return FindLocked(key);
}

int TComPortRegistry::NBComPorts() const {
  std::lock_guard lock(mutex_);
  return int(ComPorts.size());
}

void TComPortRegistry::Clear() {
  std::lock_guard lock(mutex_);
  ComPorts.clear();
}

TComPortRegistry& ComPortRegistry() {
  // Never destroyed: connections may be used until the process ends.
  static auto* registry = new TComPortRegistry;
  return *registry;
}

}  // namespace zr::builtins
