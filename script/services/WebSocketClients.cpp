// One lock guards the names and objects together, so two runs connecting the same name at
// once end with one entry.
#include "script/services/WebSocketClients.h"

#include "script/interpreter/Errors.h"
#include "script/services/StoreName.h"

namespace zr::builtins {

void TWebSocketClientRegister::SetFactory(TWebSocketConnectionFactory Factory) {
  std::lock_guard lock(mutex_);
  factory_ = std::move(Factory);
}

int TWebSocketClientRegister::IndexOf(const QString& key) const {
  return int(names_.indexOf(key));
}

std::shared_ptr<IWebSocketConnection> TWebSocketClientRegister::FindOrCreate(const QString& Name) {
  const QString key = StoreName(Name);
  std::lock_guard lock(mutex_);
  const int found = IndexOf(key);
  if (found >= 0) return objects_[std::size_t(found)];
  if (!factory_) throw interp::EZRException(QStringLiteral("WebSocket clients are not available"));
  std::shared_ptr<IWebSocketConnection> made = factory_(Name);
  if (!made) throw interp::EZRException(QStringLiteral("WebSocket client could not be created"));
  names_.append(key);
  objects_.push_back(made);
  return made;
}

std::shared_ptr<IWebSocketConnection> TWebSocketClientRegister::Find(const QString& Name) const {
  const QString key = StoreName(Name);
  std::lock_guard lock(mutex_);
  const int found = IndexOf(key);
  return found < 0 ? nullptr : objects_[std::size_t(found)];
}

int TWebSocketClientRegister::Count() const {
  std::lock_guard lock(mutex_);
  return int(names_.size());
}

void TWebSocketClientRegister::Clear() {
  std::lock_guard lock(mutex_);
  names_.clear();
  objects_.clear();
}

TWebSocketClientRegister& WebSocketClients() {
  // Never destroyed: connections may still be used while the process ends.
  static auto* clients = new TWebSocketClientRegister;
  return *clients;
}

}  // namespace zr::builtins
