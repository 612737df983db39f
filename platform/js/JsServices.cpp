// JavaScript services: run and call, native AES through CryptoJS and the
// outer security layer. Failures come back in the result, never thrown.
#include "platform/js/JsServices.h"

#include <QMutex>
#include <exception>

#include "platform/js/AesScripts.h"
#include "platform/js/JsEngine.h"
#include "platform/js/KeptEngines.h"
#include "platform/js/NativeEnvelope.h"
#include "platform/js/SecurityScript.h"
#include "platform/log/Log.h"

namespace zr::js {
namespace {

// Runs scripts, native AES and the security layer on JavaScript engines and turns what happens
// into result records or plain text. Caller scripts get a fresh engine for each call, while
// library code uses a kept engine unless KeepEngines is off. Security calls try a native route
// first and fall back to the script. Each service object holds one immutable configuration, taken
// from its caller or from a process-wide slot behind a mutex.
const QString kCrLf = QStringLiteral("\r\n");
const QString kLineBreakMarker = QStringLiteral("*#ZR*LB#*");  // the protocol's escaped line break
// These two names must match the globals that the AES lines read; the lines also assign their
// result to the first.
const QString kDataGlobal = QStringLiteral("ciphertext");
const QString kKeyGlobal = QStringLiteral("cipherkey");

// Guards the pointer in the slot only; the configuration behind it is const and is read without a
// lock.
QMutex g_configMutex;

// Callers must hold g_configMutex while they use the returned reference. The slot starts with a
// default configuration, so a reader gets a valid pointer even before the first SetProcessConfig.
std::shared_ptr<const JsHostConfig>& ConfigSlot() {
  static std::shared_ptr<const JsHostConfig> slot = std::make_shared<const JsHostConfig>();
  return slot;
}

void LogJs(const QString& title, const QString& text) {
  zr::log::Write(QStringLiteral("platform.js"), title, text, 1, 0);
}

// The message goes into both text fields, with a "0," prefix in ResultString: "boom" gives
// "0,boom" there and "boom" in Errors.
JsResult Failed(const QString& message) {
  JsResult result;
  result.ResultString = QStringLiteral("0,") + message;
  result.Errors = message;
  result.ResultBoolean1 = false;
  return result;
}

// The caller chooses the payload to log, so a security call can pass a summary in place of its
// script text.
JsResult RunFailed(const QString& message, const QString& logPayload, bool debug) {
  if (debug) {
    LogJs(QStringLiteral("JSRunScriptCallFunction JSEngine.RunScript Exception"), message);
    LogJs(QStringLiteral("JSRunScriptCallFunction JSEngine.RunScript Exception Payload"),
          logPayload);
  }
  return Failed(message);
}

// Calls the function of an engine that has already run its script.
JsResult CallFunction(JsEngine& engine, const QString& functionName, const QStringList* params,
                      const QString& logPayload, bool debug) {
  // A value thrown by the function comes back as an outcome with ok false, not as a C++ exception.
  const JsOutcome outcome = engine.CallGlobal(functionName, params);
  if (outcome.ok) {
    JsResult result;
    result.ResultString = outcome.text;
    return result;
  }
  if (debug) {
    LogJs(QStringLiteral("JSRunScriptCallFunction JSEngine.Call Exception"), outcome.text);
    LogJs(QStringLiteral("JSRunScriptCallFunction JSEngine.Call Exception Payload"), logPayload);
  }
  return Failed(outcome.text);
}

// The engine lives only for this call, so no global outlasts it. The function is not called when
// the script itself fails, since its definitions may be incomplete.
JsResult RunAndCall(const QString& code, const QString& functionName, const QStringList* params,
                    const QString& logPayload, bool debug) {
  JsEngine engine;
  const JsOutcome run = engine.Run(code);
  if (!run.ok) return RunFailed(run.text, logPayload, debug);
  return CallFunction(engine, functionName, params, logPayload, debug);
}

// The security script holds the seed: a log names it by its size only.
QString SecurityScriptForLog(const JsHostConfig& config) {
  return QStringLiteral("CryptoJS (%1 chars) + security script %2")
      .arg(config.CryptoJS.size())
      .arg(zr::log::Redacted(config.ZREndToEndEncryption));
}

JsResult CallSecurityFunction(const JsHostConfig& config, const QString& functionName,
                              const QStringList& params) {
  // Built only when logging is on; the empty text is never read otherwise.
  const QString logPayload = config.DEBUG_Global ? SecurityScriptForLog(config) : QString();
  if (!config.KeepEngines) {
    // The line break keeps the script's first line apart from the library's last one, which could
    // end in a line comment.
    return RunAndCall(config.CryptoJS + kCrLf + config.ZREndToEndEncryption, functionName, &params,
                      logPayload, config.DEBUG_Global);
  }
  JsOutcome failure;
  // The pointer is borrowed and must not be deleted here. A null pointer means that the engine
  // could not be prepared, and the reason is then taken from failure.
  JsEngine* engine = KeptScriptEngine(config.CryptoJS, config.ZREndToEndEncryption, failure);
  if (!engine) return RunFailed(failure.text, logPayload, config.DEBUG_Global);
  return CallFunction(*engine, functionName, &params, logPayload, config.DEBUG_Global);
}

JsResult SecurityCall(const JsHostConfig& config, const QString& operation,
                      const QString& functionName, const QStringList& params) {
  JsResult result;
  // With the layer off, the default record goes back before any engine is asked for: empty texts
  // and ResultBoolean false.
  if (config.ZREndToEndEncryption.isEmpty()) return result;
  try {
    // Script errors come back inside the result, so the catch below deals with C++ exceptions
    // only.
    return CallSecurityFunction(config, functionName, params);
  } catch (const std::exception& e) {
    if (config.DEBUG_Global) {
      LogJs(operation + QStringLiteral(" Exception"), QString::fromLocal8Bit(e.what()));
      // value(0) gives an empty string for an empty list, where at(0) would need an element.
      LogJs(operation + QStringLiteral(" Exception Payload"), zr::log::Redacted(params.value(0)));
    }
  }
  return result;
}

JsResult TextResult(QString text) {
  JsResult result;
  result.ResultString = std::move(text);
  return result;
}

// Data and key travel as globals rather than being pasted into the code, so quotes or line breaks
// in them need no escaping.
JsOutcome RunAesLines(JsEngine& engine, const QString& code, const QString& data,
                      const QString& key) {
  engine.SetGlobalString(kDataGlobal, data);
  engine.SetGlobalString(kKeyGlobal, key);
  const JsOutcome outcome = engine.Run(code);
  // The clear text and the key must not stay behind in a kept engine.
  engine.DeleteGlobal(kDataGlobal);
  // This is reached after a failed script as well, because Run reports script errors in its
  // outcome. The result is already held as text and does not depend on the globals.
  engine.DeleteGlobal(kKeyGlobal);
  return outcome;
}

// A fresh engine gets the library and the lines as one text; a kept one has the library loaded and
// runs the lines alone. C++ exceptions become failed outcomes, so both AES methods have a single
// failure path.
JsOutcome RunAes(const JsHostConfig& config, const QString& lines, const QString& data,
                 const QString& key) {
  try {
    if (!config.KeepEngines) {
      JsEngine engine;
      return RunAesLines(engine, config.CryptoJS + kCrLf + lines, data, key);
    }
    JsOutcome failure;
    JsEngine* engine = KeptLibraryEngine(config.CryptoJS, failure);
    if (!engine) return failure;
    return RunAesLines(*engine, lines, data, key);
  } catch (const std::exception& e) {
    return {false, QString::fromLocal8Bit(e.what())};
  }
}

}  // namespace

void SetProcessConfig(const JsHostConfig& config) {
  // The copy is made before the lock is taken, so readers wait only for the pointer swap. Services
  // built earlier keep the configuration they hold.
  auto shared = std::make_shared<const JsHostConfig>(config);
  QMutexLocker lock(&g_configMutex);
  ConfigSlot() = std::move(shared);
}

std::shared_ptr<const JsHostConfig> ProcessConfig() {
  QMutexLocker lock(&g_configMutex);
  // The shared pointer is copied while the lock is still held; the caller's copy then keeps that
  // configuration alive through later changes.
  return ConfigSlot();
}

int NBJsEngineInstancesCalls() {
  return JsEngine::CreatedCount();
}

// A null pointer is replaced by a default configuration, which is why the methods can dereference
// config_ without a check.
JsServices::JsServices(std::shared_ptr<const JsHostConfig> config)
    : config_(config ? std::move(config) : std::make_shared<const JsHostConfig>()) {}

JsResult JsServices::JSRunScript(const QString& JavaScriptCode) const {
  JsEngine engine;
  const JsOutcome outcome = engine.Run(JavaScriptCode);
  if (outcome.ok) {
    JsResult result;
    result.ResultString = outcome.text;
    return result;
  }
  if (config_->DEBUG_Global) {
    LogJs(QStringLiteral("JSRunScript Exception"), outcome.text);
    LogJs(QStringLiteral("JSRunScript Exception Payload"), JavaScriptCode);
  }
  return Failed(outcome.text);
}

JsResult JsServices::JSRunScriptCallFunction(const QString& JavaScriptCode,
                                             const QString& FunctionName,
                                             const QStringList* ParamsValuesArray) const {
  // Caller code may change globals: it always gets an engine of its own.
  return RunAndCall(JavaScriptCode, FunctionName, ParamsValuesArray, JavaScriptCode,
                    config_->DEBUG_Global);
}

QString JsServices::NativeAESEncrypt(const QString& Data, const QString& Key,
                                     const QString& /*Algorithm*/,
                                     const QString& /*Options*/) const {
  // EncryptAesText catches its own errors, so a key of the wrong length arrives here as a
  // successful empty text and is not logged. The failure branch is for errors outside that
  // function, such as a library text that does not run.
  const JsOutcome outcome = RunAes(*config_, NativeAesEncryptLines(), Data, Key);
  if (outcome.ok) return outcome.text;
  if (config_->DEBUG_Global) {
    LogJs(QStringLiteral("NativeAESEncrypt Exception"), outcome.text);
    LogJs(QStringLiteral("NativeAESEncrypt Exception Data"), zr::log::Redacted(Data));
    LogJs(QStringLiteral("NativeAESEncrypt Exception Key"), zr::log::Redacted(Key));
  }
  return {};
}

QString JsServices::NativeAESDecrypt(const QString& Data, const QString& Key,
                                     const QString& /*Algorithm*/,
                                     const QString& /*Options*/) const {
  const JsOutcome outcome = RunAes(*config_, NativeAesDecryptLines(), Data, Key);
  if (!outcome.ok) {
    // Logged whatever DEBUG_Global says, with the error message alone and neither data nor key.
    LogJs(QStringLiteral("NativeAESDecrypt"), outcome.text);
    return {};
  }
  QString clear = outcome.text;
  // Markers are expanded after decryption: "a*#ZR*LB#*b" becomes "a" and "b" with CR LF between
  // them. NativeAESEncrypt does not do the reverse, so the markers must already be in the text it
  // is given.
  clear.replace(kLineBreakMarker, kCrLf);
  return clear;
}

JsResult JsServices::ZRSecurityEncrypt(const QString& Payload, const QString& PayloadRef) const {
  // The shipped script gives the same envelope natively, without its interpreter.
  if (const auto key = ShippedSecurityKey(config_->CryptoJS, config_->ZREndToEndEncryption))
    if (auto envelope = NativeSeal(Payload, PayloadRef, *key))
      return TextResult(*std::move(envelope));
  // Reached when no key is recognised for the configured scripts or when native sealing gives
  // nothing.
  return SecurityCall(*config_, QStringLiteral("ZRSecurityEncrypt"),
                      QStringLiteral("ZR_Security_Encrypt"), {Payload, PayloadRef});
}

JsResult JsServices::ZRSecurityDecrypt(const QString& Payload) const {
  // An empty native result is not reported as a failure: the script then gets the same payload and
  // decides the outcome, including the error text.
  if (const auto key = ShippedSecurityKey(config_->CryptoJS, config_->ZREndToEndEncryption))
    if (auto clear = NativeOpen(Payload, *key)) return TextResult(*std::move(clear));
  return SecurityCall(*config_, QStringLiteral("ZRSecurityDecrypt"),
                      QStringLiteral("ZR_Security_Decrypt"), {Payload});
}

}  // namespace zr::js
