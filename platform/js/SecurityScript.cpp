// The security script of ours (envelope ID1..ID5 fixed by the platform
// server), the CryptoJS text beside the program, and the client's JS config.
#include "platform/js/SecurityScript.h"

#include <QCoreApplication>
#include <QFile>

#include "platform/js/AesScripts.h"
#include "platform/js/JsServices.h"
#include "platform/settings/Settings.h"

namespace zr::js {
namespace {

constexpr auto kCryptoJsFileName = "crypto-js.min.js";

constexpr auto kSecurityFunctions =
    R"JS(var ZR_SECURITY_VERSION = CryptoJS.MD5("00.03.06.03").toString();
var ZR_SECURITY_ALGORITHMS = [CryptoJS.MD5("2").toString(), CryptoJS.MD5("3").toString()];
var ZR_SECURITY_REFUSAL = "Oopss, forbiden, you are a genius, come again please";

// Math.random: CryptoJS's own random words need a native crypto module that
// this engine does not have.
function uuid() {
  return "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".replace(/[xy]/g, function (c) {
    var r = Math.floor(Math.random() * 16);
    return (c === "x" ? r : (r & 3) | 8).toString(16);
  });
}

function replaceAllZRS(find, replacement, text) {
  text = String(text);
  if (find === "")
    return text;
  // One at a time would never end when the replacement holds what it replaces.
  if (replacement.indexOf(find) !== -1)
    return text.split(find).join(replacement);
  var at = text.indexOf(find);
  while (at !== -1) {
    text = text.substring(0, at) + replacement + text.substring(at + find.length);
    at = text.indexOf(find);
  }
  return text;
}

function ZR_Security_Encrypt(payload, payloadRef) {
  try {
    var messageDigest = CryptoJS.MD5(uuid());
    var messageKey = CryptoJS.enc.Utf8.parse(messageDigest.toString());
    var sharedKey = CryptoJS.enc.Utf8.parse(ZR_SECURITY_PSK);
    var id2 = ZR_AesCbcEncrypt(CryptoJS.enc.Utf8.parse(payload), messageKey);
    var id1 = ZR_AesCbcEncrypt(messageDigest, sharedKey);
    var id4 = replaceAllZRS("'", "", replaceAllZRS("\"", "", payloadRef));
    return "{\"ID1\":\"" + id1 + "\",\"ID2\":\"" + id2 + "\",\"ID3\":\"" + ZR_SECURITY_ALGORITHMS[0] +
        "\",\"ID4\":\"" + id4 + "\",\"ID5\":\"" + ZR_SECURITY_VERSION + "\"}";
  } catch (e) {
    return undefined;
  }
}

function ZR_DecryptText(keyValue, cipherText) {
  try {
    return ZR_AesCbcDecrypt(cipherText, CryptoJS.enc.Utf8.parse(String(keyValue)));
  } catch (e) {
    return (e instanceof Error) ? e.message : String(e);
  }
}

function ZR_Security_Decrypt(text) {
  var envelope;
  try {
    envelope = JSON.parse(text);
  } catch (e) {
    return text;
  }
  if (envelope === null || typeof envelope !== "object" || Array.isArray(envelope))
    return text;
  if (envelope.ID5 !== ZR_SECURITY_VERSION)
    return "Invalid security version:" + ZR_SECURITY_REFUSAL;
  if (ZR_SECURITY_ALGORITHMS.indexOf(envelope.ID3) === -1)
    return "Invalid security AlgoID:" + ZR_SECURITY_REFUSAL;
  if (envelope.ID3 !== ZR_SECURITY_ALGORITHMS[0])
    return "Security rule not implemented:" + ZR_SECURITY_REFUSAL;
  // A failed step fails the call: its message is not the reply.
  var messageDigest = ZR_DecryptText(ZR_SECURITY_PSK, envelope.ID1);
  if (typeof messageDigest === "string")
    throw new Error(messageDigest);
  var clear = ZR_DecryptText(messageDigest, envelope.ID2);
  if (typeof clear === "string")
    throw new Error(clear);
  return CryptoJS.enc.Utf8.stringify(clear);
})JS";

// A JavaScript double-quoted literal; everything outside printable ASCII is
// written as \uXXXX so that no seed can end the literal or the line.
QString JsStringLiteral(const QString& text) {
  QString literal = QStringLiteral("\"");
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == u'"' || u == u'\\')
      literal += QLatin1Char('\\') + c;
    else if (u >= 0x20 && u < 0x7f)
      literal += c;
    else
      literal += QStringLiteral("\\u%1").arg(static_cast<uint>(u), 4, 16, QLatin1Char('0'));
  }
  return literal + QLatin1Char('"');
}

}  // namespace

QString SecurityScriptText(const QString& seed) {
  if (seed.isEmpty()) return {};
  return JoinScriptLines({
      QStringLiteral("// Outer security layer of every request and reply."),
      QStringLiteral("var ZR_SECURITY_PSK = CryptoJS.MD5(%1).toString();")
          .arg(JsStringLiteral(seed)),
      QString::fromLatin1(kSecurityFunctions),
      AesHelpersScript(),
  });
}

QString LoadCryptoJsText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QString LoadCryptoJsText() {
  if (!QCoreApplication::instance()) return {};
  return LoadCryptoJsText(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                          QLatin1String(kCryptoJsFileName));
}

JsHostConfig HostConfigFromSettings() {
  JsHostConfig config;
  config.CryptoJS = LoadCryptoJsText();
  config.ZREndToEndEncryption =
      SecurityScriptText(zr::settings::Settings::instance().SecuritySeed());
  config.DEBUG_Global = false;
  config.KeepEngines = true;
  return config;
}

}  // namespace zr::js
