// JavaScript services shared by the request road and the script runtime:
// run a text, run and call a function, AES through CryptoJS, and the outer
// security layer. Nothing here throws to its caller.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace zr::js {

// The fields of the caller's result record that these services fill.
struct JsResult {
  bool ResultBoolean = false;
  bool ResultBoolean1 = true;  // success flag; only ever cleared here
  QString ResultString;
  QString Errors;
};

// What the runtime layer holds for these services.
struct JsHostConfig {
  QString CryptoJS;              // library text ("crypto-js.min.js"), may be empty
  QString ZREndToEndEncryption;  // security script text; empty = layer off
  bool DEBUG_Global = false;     // log failures
  bool KeepEngines = true;       // reuse one engine per thread for library code
};

// Process-wide configuration used by callers that have no runtime layer of
// their own (the client's request road). Set once at start-up.
void SetProcessConfig(const JsHostConfig& config);
std::shared_ptr<const JsHostConfig> ProcessConfig();

// Number of engine instances created (a statistic).
int NBJsEngineInstancesCalls();

class JsServices {
 public:
  explicit JsServices(std::shared_ptr<const JsHostConfig> config = ProcessConfig());

  // Runs the text in a fresh engine; ResultString is its value as text.
  JsResult JSRunScript(const QString& JavaScriptCode) const;
  // Runs the text, then calls a global function with string arguments and an
  // undefined "this". A null list means no arguments.
  JsResult JSRunScriptCallFunction(const QString& JavaScriptCode, const QString& FunctionName,
                                   const QStringList* ParamsValuesArray) const;

  // AES-CBC through CryptoJS, IV = key; the key's UTF-8 length (16/24/32)
  // picks the variant. Empty text on failure.
  QString NativeAESEncrypt(const QString& Data, const QString& Key, const QString& Algorithm = {},
                           const QString& Options = {}) const;
  QString NativeAESDecrypt(const QString& Data, const QString& Key, const QString& Algorithm = {},
                           const QString& Options = {}) const;

  // The outer security layer. An empty security script gives an empty,
  // unsuccessful (ResultBoolean false) result and creates no engine.
  JsResult ZRSecurityEncrypt(const QString& Payload, const QString& PayloadRef) const;
  JsResult ZRSecurityDecrypt(const QString& Payload) const;

 private:
  std::shared_ptr<const JsHostConfig> config_;
};

}  // namespace zr::js
