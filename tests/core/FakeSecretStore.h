// An in-memory keyring for tests; "Available" can be switched off to play a
// machine without one.
#pragma once

#include <QHash>

#include "platform/keyring/SecretStore.h"

namespace zr::test {

class FakeSecretStore final : public keyring::ISecretStore {
 public:
  explicit FakeSecretStore(bool available = true) : available_(available) {}

  bool Available() override { return available_; }
  // A missing key and a switched-off keyring look the same to the caller: no value.
  std::optional<QString> Read(const QString& key) override {
    if (!available_ || !secrets.contains(key)) return std::nullopt;
    return secrets.value(key);
  }
  bool Write(const QString& key, const QString& secret) override {
    if (!available_) return false;
    // Inserting under an existing key replaces its secret.
    secrets.insert(key, secret);
    return true;
  }
  // Removing an unknown key returns false, because nothing was removed.
  bool Remove(const QString& key) override { return available_ && secrets.remove(key) > 0; }
  QString UnavailableReason() override {
    return available_ ? QString() : QStringLiteral("fake keyring switched off");
  }

  // Public so that a test can inspect what was stored without going through Read, even when the
  // keyring is switched off.
  QHash<QString, QString> secrets;

 private:
  bool available_;
};

}  // namespace zr::test
