// The keyring store from its module, made at the first call that needs it; without the module
// the store is unavailable and says why.
#include <QMutex>

#include "platform/keyring/SystemKeyringModule.h"
#include "platform/process/ProgramModule.h"

namespace zr::keyring {
namespace {

class TLoadedSecretStore final : public ISecretStore {
 public:
  explicit TLoadedSecretStore(QString service) : service_(std::move(service)) {}

  bool Available() override { return Store().Available(); }
  std::optional<QString> Read(const QString& key) override { return Store().Read(key); }
  bool Write(const QString& key, const QString& secret) override {
    return Store().Write(key, secret);
  }
  bool Remove(const QString& key) override { return Store().Remove(key); }
  QString UnavailableReason() override {
    ISecretStore& store = Store();  // problem_ is written once, inside the first Store()
    return problem_.isEmpty() ? store.UnavailableReason() : problem_;
  }

 private:
  ISecretStore& Store() {
    QMutexLocker lock(&mutex_);
    if (!store_) {
      const auto entry = reinterpret_cast<KeyringEntry>(
          process::ProgramModuleEntry(kKeyringModule, kKeyringEntry, &problem_));
      if (entry)
        store_.reset(entry(service_));
      else
        store_ = std::make_unique<NullSecretStore>();
    }
    return *store_;
  }

  const QString service_;
  QMutex mutex_;
  std::unique_ptr<ISecretStore> store_;
  QString problem_;  // why the module did not load
};

}  // namespace

std::unique_ptr<ISecretStore> MakeSystemSecretStore(const QString& service) {
  return std::make_unique<TLoadedSecretStore>(service);
}

}  // namespace zr::keyring
