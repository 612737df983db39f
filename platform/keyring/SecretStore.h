// Where secrets (saved passwords, tokens) may be kept: the system keyring or,
// without one, nowhere.
#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace zr::keyring {

class ISecretStore {
 public:
  virtual ~ISecretStore() = default;
  // False when no keyring answers: callers then keep the secret in memory only.
  virtual bool Available() = 0;
  virtual std::optional<QString> Read(const QString& key) = 0;
  virtual bool Write(const QString& key, const QString& secret) = 0;
  virtual bool Remove(const QString& key) = 0;
  // Why Available() is false, for the log; empty while it is true.
  virtual QString UnavailableReason() { return {}; }
};

// No keyring: nothing is saved and nothing is found.
class NullSecretStore final : public ISecretStore {
 public:
  bool Available() override { return false; }
  std::optional<QString> Read(const QString&) override { return std::nullopt; }
  bool Write(const QString&, const QString&) override { return false; }
  bool Remove(const QString&) override { return false; }
  QString UnavailableReason() override {
    return QStringLiteral("this build has no keyring support");
  }
};

// The user's keyring under `service`; the no-keyring store when the program
// was built without keyring support. Calls block the calling thread (at most
// a few seconds) and must come from a thread with an event loop.
std::unique_ptr<ISecretStore> MakeSystemSecretStore(const QString& service);

}  // namespace zr::keyring
