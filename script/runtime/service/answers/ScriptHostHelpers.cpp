// The JavaScript and zip helpers, handing the layer's texts to the platform's engine.
#include "script/runtime/service/answers/ScriptHostHelpers.h"

#include "platform/zip/Zip.h"

namespace zr::runtime {
namespace {

// Hands a script's JavaScript, AES and security-layer calls to one platform engine object and its
// zip calls to free functions, with arguments and results passed through unchanged. The
// configuration is copied field by field into a shared host record, which the constructor gives to
// the engine. Only the sealing of an answer adds a decision of its own: it turns an unusable
// engine result into no value at all.
std::shared_ptr<const js::JsHostConfig> HostConfig(const TScriptHostConfig& config) {
  auto host = std::make_shared<js::JsHostConfig>();
  host->CryptoJS = config.CryptoJS;
  host->ZREndToEndEncryption = config.ZREndToEndEncryption;
  host->DEBUG_Global = config.DEBUG_Global;
  return host;
}

}  // namespace

// The texts and the flag are taken over here, so a later change to the caller's Config does not
// reach js_.
TScriptHostHelpers::TScriptHostHelpers(const TScriptHostConfig& Config) : js_(HostConfig(Config)) {}

js::JsResult TScriptHostHelpers::JSRunScript(const QString& JavaScriptCode) const {
  return js_.JSRunScript(JavaScriptCode);
}

js::JsResult TScriptHostHelpers::JSRunScriptCallFunction(
    const QString& JavaScriptCode, const QString& FunctionName,
    const QStringList* ParamsValuesArray) const {
  return js_.JSRunScriptCallFunction(JavaScriptCode, FunctionName, ParamsValuesArray);
}

QString TScriptHostHelpers::NativeAESEncrypt(const QString& Data, const QString& Key) const {
  return js_.NativeAESEncrypt(Data, Key);
}

QString TScriptHostHelpers::NativeAESDecrypt(const QString& Data, const QString& Key) const {
  return js_.NativeAESDecrypt(Data, Key);
}

js::JsResult TScriptHostHelpers::ZRSecurityEncrypt(const QString& Payload,
                                                   const QString& PayloadRef) const {
  return js_.ZRSecurityEncrypt(Payload, PayloadRef);
}

js::JsResult TScriptHostHelpers::ZRSecurityDecrypt(const QString& Payload) const {
  return js_.ZRSecurityDecrypt(Payload);
}

QString TScriptHostHelpers::AddZip(const QString& ZipFile, const QString& ExtractPath) const {
  return zip::AddZip(ZipFile, ExtractPath);
}

QString TScriptHostHelpers::AddExtract(const QString& ZipFile, const QString& ExtractPath) const {
  return zip::AddExtract(ZipFile, ExtractPath);
}

std::optional<QString> TScriptHostHelpers::SealAnswer(const QString& Payload,
                                                      const QString& PayloadRef) const {
  // A true flag alone is not enough: a result of true with the text "undefined" still gives
  // nullopt, otherwise that word would go out as if it were the sealed answer. The caller has to
  // test the optional before using it.
  const js::JsResult sealed = js_.ZRSecurityEncrypt(Payload, PayloadRef);
  // The engine's text for a function that returned nothing is "undefined".
  if (!sealed.ResultBoolean1 || sealed.ResultString.isEmpty() ||
      sealed.ResultString == QLatin1StringView("undefined"))
    return std::nullopt;
  return sealed.ResultString;
}

}  // namespace zr::runtime
