// The process-wide interpreter host registration.
#include "script/interpreter/CompilerHost.h"

#include <QCoreApplication>
#include <QMutex>

namespace zr::interp {
namespace {

// Holds the process's one host record behind a mutex; both are function-local statics built on
// first use, and every read or replacement of the record is made under the lock.
QMutex& HostMutex() {
  static QMutex mutex;
  return mutex;
}

TCompilerHost& HostInstance() {
  static TCompilerHost host;
  return host;
}

}  // namespace

TCompilerHost CompilerHost() {
  QMutexLocker lock(&HostMutex());
  return HostInstance();
}

void SetCompilerHost(TCompilerHost host) {
  QMutexLocker lock(&HostMutex());
  HostInstance() = std::move(host);
}

IRuntimeLayer* CurrentRuntimeLayer() {
  QMutexLocker lock(&HostMutex());
  return HostInstance().RuntimeLayer;
}

// Without an application object to ask, a host that names no executable yields an empty string.
QString EffectiveExecutableName(const TCompilerHost& host) {
  if (!host.ExecutableName.isEmpty()) return host.ExecutableName;
  return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

}  // namespace zr::interp
