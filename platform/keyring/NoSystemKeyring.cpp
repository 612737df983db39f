// Built without keyring support: secrets stay in memory.
#include "platform/keyring/SecretStore.h"

namespace zr::keyring {

std::unique_ptr<ISecretStore> MakeSystemSecretStore(const QString&) {
  return std::make_unique<NullSecretStore>();
}

}  // namespace zr::keyring
