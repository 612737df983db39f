// The connection-information registry and its look-up on the run's layer.
#include "script/services/SocketConnectionInfos.h"

#include "script/interpreter/BuiltinInterface.h"

namespace zr::builtins {

QString TWebSocketConnectionInfos::FindOrAdd(const QString& ID, const QString& Data) {
  QMutexLocker lock(&mutex_);
  for (const TWebSocketConnectionInfo& entry : entries_)
    if (entry.ID == ID) return entry.Data;
  entries_.push_back({ID, Data});
  return Data;
}

int TWebSocketConnectionInfos::Count() const {
  QMutexLocker lock(&mutex_);
  return int(entries_.size());
}

TWebSocketConnectionInfos* WebSocketConnectionInfosOf(const interp::TRunState& Compiler) {
  // A null layer also casts to null, so callers must check the result.
  auto* source = dynamic_cast<IWebSocketConnectionInfoSource*>(Compiler.Host().RuntimeLayer);
  return source ? &source->WebSocketConnectionInfos() : nullptr;
}

}  // namespace zr::builtins
