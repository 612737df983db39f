// The outer security layer around every request body and reply, as the
// request road and the simulator use it.
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "platform/js/JsServices.h"

namespace zr::core {

class OuterLayer final {
 public:
  explicit OuterLayer(std::shared_ptr<const js::JsHostConfig> config = js::ProcessConfig());

  // Off when no security script is configured: texts then pass unchanged, so
  // a client and a simulator without a seed still understand each other.
  bool Active() const;

  // Empty on a failure of the script (never a text to send or to read).
  std::optional<QString> Encrypt(const QString& payload, const QString& payloadRef) const;
  std::optional<QString> Decrypt(const QString& payload) const;

  // The failure text of the last call, for the caller's log.
  const QString& LastError() const { return lastError_; }

 private:
  std::optional<QString> Accept(const js::JsResult& result) const;

  std::shared_ptr<const js::JsHostConfig> config_;
  js::JsServices js_;
  mutable QString lastError_;
};

}  // namespace zr::core
