// The security script of ours (envelope ID1..ID5 fixed by the platform
// server), the CryptoJS text beside the program, and the client's JS config.
#include "platform/js/SecurityScript.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QMutex>
#include <vector>

#include "platform/crypto/Digest.h"
#include "platform/js/AesScripts.h"
#include "platform/js/JsServices.h"
#include "platform/js/SameText.h"
#include "platform/settings/Settings.h"

namespace zr::js {
namespace {

// Assembles the security script from a seed and a fixed body, and decides whether a pair of texts
// may be handled natively. HostConfigFromSettings gathers CryptoJS and the script;
// ShippedSecurityKey takes such a pair apart again: it finds the seed inside the script, rebuilds
// the script from it, compares the two and checks the library's hash. Only a full match yields the
// shared key. The answers, refusals included, are shared by all threads in a short list behind a
// mutex.
constexpr auto kCryptoJsFileName = "crypto-js.min.js";
// SHA-256 of the UTF-16 text of crypto-js 4.2.0's crypto-js.js, the version
// the native envelope was checked against.
constexpr auto kShippedCryptoJsSha256 =
    "4e78c5eb15a88a2c998e3ddc2bdd3ef45032a7eb3bf697f3373925d5f278ddb9";
// Must stay the exact start of the seed line in SecurityScriptText; if the two drift apart, the
// search finds nothing and no script gets a native key.
constexpr auto kSeedLinePrefix = "var ZR_SECURITY_PSK = CryptoJS.MD5(";

// NativeEnvelope.cpp repeats the version, the algorithm numbers, the refusal text and the order of
// the checks. An edit here still passes the comparison in ComputeShippedKey, because the rebuilt
// script uses this same literal, so both places must be changed together by hand.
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

// The seed written by JsStringLiteral at the start of `literal`.
QString ReadSeedLiteral(QStringView literal) {
  QString seed;
  if (!literal.startsWith(u'"')) return seed;
  for (qsizetype i = 1; i < literal.size() && literal[i] != u'"'; ++i) {
    if (literal[i] != u'\\' || i + 1 >= literal.size()) {
      seed += literal[i];
    } else if (literal[i + 1] == u'u') {
      seed += QChar(char16_t(literal.mid(i + 2, 4).toUInt(nullptr, 16)));
      // i stands on the backslash: five more reach the last hex digit, and the loop's ++i the
      // character after it.
      i += 5;
    } else {
      seed += literal[++i];
    }
  }
  return seed;
}

bool IsShippedCryptoJs(const QString& text) {
  // Hashes the QString's memory as it lies, two bytes per unit in the machine's byte order, so the
  // expected value belongs to that form and not to the file's UTF-8 bytes.
  const QByteArrayView bytes(reinterpret_cast<const char*>(text.constData()),
                             text.size() * qsizetype(sizeof(QChar)));
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() ==
         kShippedCryptoJsSha256;
}

// The seed read from the text is only a guess until SecurityScriptText gives back the same script
// for it, character for character. The library's hash, the costly test, comes last and is reached
// only after that match.
std::optional<QByteArray> ComputeShippedKey(const QString& cryptoJs, const QString& script) {
  const qsizetype at = script.indexOf(QLatin1StringView(kSeedLinePrefix));
  if (at < 0) return std::nullopt;
  const QString seed = ReadSeedLiteral(QStringView(script).mid(at + qstrlen(kSeedLinePrefix)));
  // A seed CryptoJS cannot read as UTF-8 fails the script in the engine.
  if (!seed.isValidUtf16() || SecurityScriptText(seed) != script || !IsShippedCryptoJs(cryptoJs))
    return std::nullopt;
  return zr::crypto::Md5Hex(seed).toUtf8();
}

// Deciding costs a hash of CryptoJS: it is done once per pair of texts. The
// entries keep the texts alive, so their addresses cannot be reused.
struct ShippedChoice {
  QString cryptoJs;
  QString script;
  // Empty when the pair was refused; that answer is kept too, so a refused pair is not worked out
  // again while its entry lasts.
  std::optional<QByteArray> key;
};

}  // namespace

std::optional<QByteArray> ShippedSecurityKey(const QString& cryptoJs, const QString& script) {
  constexpr std::size_t kMaxChoices = 8;
  static QMutex mutex;
  static std::vector<ShippedChoice> choices;
  if (script.isEmpty()) return std::nullopt;
  {
    QMutexLocker lock(&mutex);
    for (ShippedChoice& choice : choices) {
      if (!SameText(choice.script, script) || !SameText(choice.cryptoJs, cryptoJs)) continue;
      // Equal texts loaded again: keep the caller's copies so that the next
      // call is settled by the pointers instead of reading CryptoJS.
      choice.script = script;
      choice.cryptoJs = cryptoJs;
      return choice.key;
    }
  }
  // The lock is not held while hashing. Two threads may therefore add the same pair twice; both
  // entries hold the same key, and the search stops at the first.
  auto key = ComputeShippedKey(cryptoJs, script);
  QMutexLocker lock(&mutex);
  // Drops the entry added longest ago; a hit does not move an entry, so frequent use does not keep
  // it in the list.
  if (choices.size() >= kMaxChoices) choices.erase(choices.begin());
  choices.push_back({cryptoJs, script, key});
  return key;
}

QString SecurityScriptText(const QString& seed) {
  if (seed.isEmpty()) return {};
  // CryptoJS must have run before this text, since its first statements call CryptoJS.MD5. arg()
  // is called once, so a "%1" inside the seed stays as it is.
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

// Neither a missing library file nor an empty seed is reported here; each leaves its field empty.
// The file is read anew on each call, so equal texts come at new addresses, the case
// ShippedSecurityKey meets by taking over the caller's copies.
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
