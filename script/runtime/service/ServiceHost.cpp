// The process's service host and the integrity separator setting.
#include "script/runtime/service/ServiceHost.h"

#include "platform/settings/Settings.h"

namespace zr::runtime {
namespace {

std::atomic<IServiceHost*>& Current() {
  static std::atomic<IServiceHost*> host{nullptr};
  return host;
}

}  // namespace

QString IServiceHost::IntegritySeparator() const {
  // Read once: every hash of the process must use the same text.
  static const QString separator = settings::Settings::instance().Deployment(
      QStringLiteral("IntegritySeparator"), QString::fromUtf8(kDefaultIntegritySeparator));
  return separator;
}

QString IServiceHost::ScriptEndpointBase() const {
  return settings::Settings::instance().Deployment(QStringLiteral("ScriptEndpointBase"));
}

QMutex& IServiceHost::CSTransactionObject() {
  static QMutex mutex;
  return mutex;
}

TAnswerCounters& IServiceHost::AnswerCounters() {
  static TAnswerCounters counters;
  return counters;
}

IServiceHost* CurrentServiceHost() {
  if (IServiceHost* host = Current().load()) return host;
  static TPlainServiceHost plain;
  return &plain;
}

void SetServiceHost(IServiceHost* host) {
  Current().store(host);
}

}  // namespace zr::runtime
