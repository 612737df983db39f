// Counting repeated failures of the same kind.
#include "core/request/RequestFailureWatch.h"

namespace zr::core {

// Counts consecutive failures of one kind under a mutex and hands the handler a text at the third;
// a success, or a failure with no likely cause, starts the count again.
void RequestFailureWatch::SetHandler(Handler handler) {
  QMutexLocker lock(&mutex_);
  handler_ = std::move(handler);
}

void RequestFailureWatch::Succeeded() {
  QMutexLocker lock(&mutex_);
  repeats_ = 0;
}

void RequestFailureWatch::Failed(const RequestError& error) {
  const QString cause = LikelyCause(error.kind);
  Handler handler;
  {
    QMutexLocker lock(&mutex_);
    if (cause.isEmpty()) {
      repeats_ = 0;
      return;
    }
    // Refused, Refused, Undecodable counts 1, 2, 1: a change of kind starts a new run.
    repeats_ = error.kind == lastKind_ ? repeats_ + 1 : 1;
    lastKind_ = error.kind;
    if (noticed_ || repeats_ < kRepeatsBeforeNotice) return;
    noticed_ = true;
    // Copied under the lock but called after its release, so the handler may call back into this
    // object without a deadlock.
    handler = handler_;
  }
  if (handler) handler(cause);
}

QString RequestFailureWatch::LikelyCause(RequestFailure kind) {
  switch (kind) {
    case RequestFailure::Refused:
      return QStringLiteral(
          "The platform refuses this client's requests: check the deployment's "
          "RequestKeyConstant.");
    case RequestFailure::Undecodable:
      return QStringLiteral(
          "The platform's answer could not be read: check the deployment's SecuritySeed.");
    default:
      return {};
  }
}

}  // namespace zr::core
