// The service object's answers: base64 and native AES for the encoding built-ins, and the
// HTTP answer of a session's connection.
#include "script/runtime/service/ServerObjectLight.h"
#include "script/runtime/service/answers/HttpAnswerWriter.h"
#include "script/runtime/service/answers/HttpExchange.h"
#include "script/runtime/service/answers/PrinterHelpers.h"
#include "script/runtime/service/answers/ScriptHostHelpers.h"

namespace zr::runtime {
namespace {

// Adapts the encoding, security and HTTP answer calls of the service object to the helpers that do
// the work. Each AES or security call builds its helpers from the host's present state and
// converts what they return, with an empty AES text becoming no value. An HTTP answer first picks
// the connection to write to, then gathers counters, settings, session ids and callbacks in a
// context for the free function that writes it.
std::optional<QString> NoneWhenEmpty(const QString& text) {
  if (text.isEmpty()) return std::nullopt;
  return text;
}

// Carries over just these four fields; the rest of the record stays as a new one has it.
interp::TAllResultTypeExtended AsRecord(const js::JsResult& js) {
  interp::TAllResultTypeExtended result;
  result.ResultBoolean = js.ResultBoolean;
  result.ResultBoolean1 = js.ResultBoolean1;
  result.ResultString = js.ResultString;
  result.Errors = js.Errors;
  return result;
}

}  // namespace

TScriptHostHelpers TServerObjectLight::ScriptHost() const {
  // Read on each use: the layer loads its security script after the objects exist.
  return TScriptHostHelpers(
      {host_->CryptoJS(), host_->ZREndToEndEncryption(), host_->DEBUG_Global()});
}

QString TServerObjectLight::EncodeBase64(const QByteArray& Input) {
  // The qualifier matters: the plain name would find this member again and recurse without end.
  return runtime::EncodeBase64(Input);
}

std::optional<QString> TServerObjectLight::NativeAESEncrypt(const QString& Data,
                                                            const QString& Key) {
  return NoneWhenEmpty(ScriptHost().NativeAESEncrypt(Data, Key));
}

std::optional<QString> TServerObjectLight::NativeAESDecrypt(const QString& Data,
                                                            const QString& Key) {
  return NoneWhenEmpty(ScriptHost().NativeAESDecrypt(Data, Key));
}

interp::TAllResultTypeExtended TServerObjectLight::ZRSecurityEncrypt(const QString& Payload,
                                                                     const QString& PayloadRef) {
  return AsRecord(ScriptHost().ZRSecurityEncrypt(Payload, PayloadRef));
}

interp::TAllResultTypeExtended TServerObjectLight::ZRSecurityDecrypt(const QString& Payload) {
  return AsRecord(ScriptHost().ZRSecurityDecrypt(Payload));
}

QString TServerObjectLight::SecurityPlatform() {
  return host_->ZRPlatform();
}

bool TServerObjectLight::IsDataConnection(const interp::IHostObject* Connection) const {
  // The cast gives null for a null pointer as well as for another kind of object, and both answer
  // false.
  const auto* exchange = dynamic_cast<const THttpExchange*>(Connection);
  return exchange && exchange->DataConnection;
}

void TServerObjectLight::WriteHttpConnection(interp::IHostObject* Sender,
                                             interp::IHostObject* SenderParam1, int ConnectionType,
                                             const QString& Data,
                                             interp::IHostObject* AResponseInfo,
                                             const QStringList& ResponseCustomHeaders,
                                             interp::IHostObject* ARequestInfo, int ResponseCode,
                                             const QString& ResponseText) {
  // The connection type selects which argument receives the answer; a type other than the two
  // named here writes to Sender.
  interp::IHostObject* target = ConnectionType == ctResponseInfo     ? AResponseInfo
                                : ConnectionType == ctServerResponse ? SenderParam1
                                                                     : Sender;
  auto* exchange = dynamic_cast<THttpExchange*>(target);
  if (!exchange) return;
  // Stays null when the caller passes no usable request; the request stored with the target
  // exchange then serves instead.
  const auto* request = dynamic_cast<const THttpExchange*>(ARequestInfo);
  TAnswerContext context;
  context.Counters = &host_->AnswerCounters();
  context.Settings = host_->AnswerSettings();
  context.Session = {Session.AccountID, Session.VirtualAccountID, Session.OtherOptions};
  // A local copy lets the callback capture the host pointer by value instead of this.
  IServiceHost* host = host_;
  context.Log = [host](const QString& category, const QString& value, int importance, int colour) {
    host->Log(category, value, importance, colour);
  };
  // The Encrypt callback holds a reference to this local, so the context must not be used after
  // this method returns.
  const TScriptHostHelpers helpers = ScriptHost();
  context.Encrypt = [&helpers](const QString& payload, const QString& ref) {
    return helpers.SealAnswer(payload, ref);
  };
  // An empty header list is passed as null, so the writer sees no custom headers rather than an
  // empty set.
  runtime::WriteHttpConnection(context, ConnectionType, Data, exchange->Response,
                               ResponseCustomHeaders.isEmpty() ? nullptr : &ResponseCustomHeaders,
                               request ? request->Request : exchange->Request, ResponseCode,
                               ResponseText);
}

}  // namespace zr::runtime
