// Session object: request-road state.
#include "core/Login.h"

#include <QMutexLocker>

#include "platform/settings/Settings.h"

namespace zr::core {

// Keeps the hosts, the platform role, the response cache and the log callback behind one mutex.
// Getters return copies taken under the lock, so callers on other threads hold no reference into
// the session. A setter affects later reads, while a cache pointer already handed out keeps its
// cache alive.
TLogin::TLogin()
    : activeHost_(settings::Settings::instance().Deployment(kActiveHostKey)),
      activeHostSSL_(settings::Settings::instance().Deployment(kActiveHostSSLKey)),
      zrPlatform_(QString::fromLatin1(kClientPlatformRole)),
      responseCache_(std::make_shared<NullResponseCache>()) {}

QString TLogin::ActiveHost() const {
  QMutexLocker lock(&mutex_);
  return activeHost_;
}

QString TLogin::ActiveHostSSL() const {
  QMutexLocker lock(&mutex_);
  return activeHostSSL_;
}

void TLogin::SetActiveHost(const QString& host) {
  QMutexLocker lock(&mutex_);
  activeHost_ = host;
}

void TLogin::SetActiveHostSSL(const QString& host) {
  QMutexLocker lock(&mutex_);
  activeHostSSL_ = host;
}

QString TLogin::ZRPlatform() const {
  QMutexLocker lock(&mutex_);
  return zrPlatform_;
}

void TLogin::SetZRPlatform(const QString& role) {
  QMutexLocker lock(&mutex_);
  zrPlatform_ = role;
}

std::shared_ptr<IResponseCache> TLogin::ResponseCache() const {
  QMutexLocker lock(&mutex_);
  return responseCache_;
}

void TLogin::SetResponseCache(std::shared_ptr<IResponseCache> cache) {
  QMutexLocker lock(&mutex_);
  // The stored pointer is thus never null, and request code can use the cache without a check.
  responseCache_ = cache ? std::move(cache) : std::make_shared<NullResponseCache>();
}

void TLogin::SetCommandServerLog(CommandServerLogFn log) {
  QMutexLocker lock(&mutex_);
  commandServerLog_ = std::move(log);
}

void TLogin::CommandServerLogLine(const QString& line) const {
  if (!CommandServerDebug) return;
  // Copied under the lock but called after its release: the mutex is not recursive, so a log that
  // calls back into the session would otherwise deadlock.
  CommandServerLogFn log;
  {
    QMutexLocker lock(&mutex_);
    log = commandServerLog_;
  }
  if (log) log(line);
}

TLogin& Login() {
  static TLogin session;
  return session;
}

}  // namespace zr::core
