// What a request object needs of the session, handed to it in one piece so
// that tests and threads can pass their own.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

#include "core/request/ResponseCache.h"

namespace zr::core {

class RequestFailureWatch;

// Flags and counters shared by every request of a session.
struct RequestSharedState {
  std::atomic<bool>* online = nullptr;
  // Restore mode: answers from the deep cache; the first miss ends it.
  std::atomic<bool>* restoreMode = nullptr;
  std::atomic<int>* networkFailCount = nullptr;
  std::atomic<int>* objectsCreated = nullptr;
  std::atomic<int>* objectsDestroyed = nullptr;
};

struct RequestContext {
  QByteArray url;  // the protocol endpoint
  QString platformRole;
  QString keyConstant;
  int connectTimeOutMs = 8000;
  int readTimeOutMs = 0;  // 0: unbounded
  std::shared_ptr<IResponseCache> cache = std::make_shared<NullResponseCache>();
  RequestSharedState shared;
  // A failure line for the command server's log; may be empty.
  std::function<void(const QString&)> failureLog;
  // Told of every outcome; may be null.
  RequestFailureWatch* failureWatch = nullptr;
};

}  // namespace zr::core
