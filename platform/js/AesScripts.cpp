// AES helper texts over CryptoJS and the native AES lines.
#include "platform/js/AesScripts.h"

namespace zr::js {
namespace {

// Builds the JavaScript texts that do AES-CBC on CryptoJS. Raw strings hold the shared helpers and
// one wrapper for each direction; the native lines join them with a final call whose value is the
// script's result. The helpers check the key size first, then take the IV from the key's first
// four words. Decryption turns the library's unpadding off and checks each padding byte itself: 16
// clear bytes ending in three bytes of value 3 leave 13.
constexpr auto kAesHelpers = R"JS(function ZR_AesCheckKey(key) {
  if (key.sigBytes !== 16 && key.sigBytes !== 24 && key.sigBytes !== 32)
    throw new Error("AES key must be 16, 24 or 32 bytes");
}
function ZR_AesIv(key) {
  return CryptoJS.lib.WordArray.create(key.words.slice(0, 4), 16);
}
function ZR_ByteAt(words, index) {
  return (words.words[index >>> 2] >>> (24 - (index % 4) * 8)) & 0xff;
}
function ZR_AesCbcEncrypt(clearWords, key) {
  ZR_AesCheckKey(key);
  var options = { iv: ZR_AesIv(key), mode: CryptoJS.mode.CBC, padding: CryptoJS.pad.Pkcs7 };
  return CryptoJS.AES.encrypt(clearWords, key, options).ciphertext.toString(CryptoJS.enc.Base64);
}
function ZR_AesCbcDecrypt(cipherText, key) {
  ZR_AesCheckKey(key);
  var cipherWords = CryptoJS.enc.Base64.parse(String(cipherText));
  if (cipherWords.sigBytes === 0 || cipherWords.sigBytes % 16 !== 0)
    throw new Error("Invalid cipher text length");
  var options = { iv: ZR_AesIv(key), mode: CryptoJS.mode.CBC, padding: CryptoJS.pad.NoPadding };
  var clear = CryptoJS.AES.decrypt(CryptoJS.lib.CipherParams.create({ ciphertext: cipherWords }), key, options);
  // CryptoJS does not check the padding: a wrong key must fail, not give noise.
  var count = clear.sigBytes;
  var padding = ZR_ByteAt(clear, count - 1);
  if (padding < 1 || padding > 16)
    throw new Error("Invalid padding");
  for (var i = count - padding; i < count; i++) {
    if (ZR_ByteAt(clear, i) !== padding)
      throw new Error("Invalid padding");
  }
  clear.sigBytes = count - padding;
  clear.clamp();
  return clear;
})JS";

// A failure such as a 10-byte key ends as an empty string, so the engine sees a run that succeeded
// with empty text.
constexpr auto kEncryptAesText = R"JS(function EncryptAesText(textToEncrypt, secretKey) {
  try {
    return ZR_AesCbcEncrypt(CryptoJS.enc.Utf8.parse(textToEncrypt), CryptoJS.enc.Utf8.parse(secretKey));
  } catch (e) {
    return "";
  }
})JS";

// A failure is thrown rather than returned, so that an error message is never
// taken for the clear text.
constexpr auto kDecryptAesText = R"JS(function DecryptAesText(textToDecrypt, secretKey) {
  var clear = ZR_AesCbcDecrypt(textToDecrypt, CryptoJS.enc.Utf8.parse(secretKey));
  return CryptoJS.enc.Utf8.stringify(clear);
})JS";

}  // namespace

QString JoinScriptLines(const QStringList& lines) {
  QString text = lines.join(QLatin1Char('\n'));
  // Existing CR LF pairs go down to LF first; otherwise the next step would turn them into CR CR
  // LF. Nested texts need this, as the helpers arrive here already joined with CR LF.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return text;
}

const QString& AesHelpersScript() {
  // Built at the first call and kept for the life of the process, so the returned reference stays
  // valid.
  static const QString text = JoinScriptLines({QString::fromLatin1(kAesHelpers)});
  return text;
}

const QString& NativeAesEncryptLines() {
  // The functions stand before the line that uses them. The assignment is the last statement that
  // runs, as the lines after it are script comments, so its value becomes the result.
  static const QString text = JoinScriptLines({
      QStringLiteral("//---AES Encrypt 256"),
      AesHelpersScript(),
      QString::fromLatin1(kEncryptAesText),
      QStringLiteral("//---Encrypt2"),
      QStringLiteral("ciphertext = EncryptAesText(ciphertext, cipherkey);"),
      QStringLiteral("//---Decrypt2"),
      QStringLiteral("//+++ciphertext = DecryptAesText(ciphertext, cipherkey);"),
  });
  return text;
}

const QString& NativeAesDecryptLines() {
  // Mirrors the encrypt lines, with the encrypt call left as a script comment. DecryptAesText
  // throws on a bad key, length or padding, which makes the whole run fail.
  static const QString text = JoinScriptLines({
      QStringLiteral("//---AES Encrypt 256"),
      QStringLiteral("//---AES Decrypt 256"),
      AesHelpersScript(),
      QString::fromLatin1(kDecryptAesText),
      QStringLiteral("//---Encrypt2"),
      QStringLiteral("//+++ciphertext = EncryptAesText(ciphertext, cipherkey);"),
      QStringLiteral("//---Decrypt2"),
      QStringLiteral("ciphertext = DecryptAesText(ciphertext, cipherkey);"),
  });
  return text;
}

}  // namespace zr::js
