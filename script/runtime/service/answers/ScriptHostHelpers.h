// The service object's JavaScript, native AES, security-layer and zip helpers, over the layer's
// CryptoJS text, security script and DEBUG_Global.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/js/JsServices.h"

namespace zr::runtime {

// What the runtime layer holds for these helpers.
struct TScriptHostConfig {
  QString CryptoJS;
  QString ZREndToEndEncryption;
  bool DEBUG_Global = false;
};

class TScriptHostHelpers {
 public:
  explicit TScriptHostHelpers(const TScriptHostConfig& Config);

  js::JsResult JSRunScript(const QString& JavaScriptCode) const;
  js::JsResult JSRunScriptCallFunction(const QString& JavaScriptCode, const QString& FunctionName,
                                       const QStringList* ParamsValuesArray) const;
  QString NativeAESEncrypt(const QString& Data, const QString& Key) const;
  QString NativeAESDecrypt(const QString& Data, const QString& Key) const;
  js::JsResult ZRSecurityEncrypt(const QString& Payload, const QString& PayloadRef) const;
  js::JsResult ZRSecurityDecrypt(const QString& Payload) const;
  QString AddZip(const QString& ZipFile, const QString& ExtractPath) const;
  QString AddExtract(const QString& ZipFile, const QString& ExtractPath) const;

  // The sealed text of an answer; empty when the layer is off or failed, so the caller never
  // sends in clear what had to be encrypted.
  std::optional<QString> SealAnswer(const QString& Payload, const QString& PayloadRef) const;

 private:
  js::JsServices js_;
};

}  // namespace zr::runtime
