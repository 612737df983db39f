// Outer security layer: the security script through the JavaScript services.
#include "core/protocol/OuterLayer.h"

namespace zr::core {

// Runs texts through the security script: Encrypt and Decrypt clear lastError_, hand the payload
// back when Active() is false, and otherwise let Accept turn the script's result into a text, or
// into nullopt with lastError_ set.
OuterLayer::OuterLayer(std::shared_ptr<const js::JsHostConfig> config)
    : config_(std::move(config)), js_(config_) {}

bool OuterLayer::Active() const {
  // A null config counts as off too.
  return config_ && !config_->ZREndToEndEncryption.isEmpty();
}

std::optional<QString> OuterLayer::Accept(const js::JsResult& result) const {
  if (!result.ResultBoolean1) {
    // The fixed text stands in when the script gives no reason, so a refusal always leaves
    // LastError() filled.
    lastError_ = result.Errors.isEmpty() ? QStringLiteral("security script failed") : result.Errors;
    return std::nullopt;
  }
  return result.ResultString;
}

std::optional<QString> OuterLayer::Encrypt(const QString& payload,
                                           const QString& payloadRef) const {
  lastError_.clear();
  if (!Active()) return payload;
  auto text = Accept(js_.ZRSecurityEncrypt(payload, payloadRef));
  // The script answers nothing (the engine's "undefined") when it fails.
  if (text && (text->isEmpty() || *text == QLatin1String("undefined"))) {
    lastError_ = QStringLiteral("security script gave no envelope");
    return std::nullopt;
  }
  return text;
}

std::optional<QString> OuterLayer::Decrypt(const QString& payload) const {
  lastError_.clear();
  if (!Active()) return payload;
  return Accept(js_.ZRSecurityDecrypt(payload));
}

}  // namespace zr::core
