// JavaScript texts of ours that run on CryptoJS: the AES-CBC helpers shared
// by the native AES lines and the security script, and those lines.
#pragma once

#include <QString>
#include <QStringList>

namespace zr::js {

// Defines ZR_AesCbcEncrypt(clearWords, keyWords) -> base64 and
// ZR_AesCbcDecrypt(base64, keyWords) -> clear words. IV = the key's first 16
// bytes; the key must be 16, 24 or 32 bytes; decryption checks the padding.
const QString& AesHelpersScript();

// The fixed text run after CryptoJS by NativeAESEncrypt / NativeAESDecrypt
// with the globals `ciphertext` and `cipherkey` set; its value is the result.
const QString& NativeAesEncryptLines();
const QString& NativeAesDecryptLines();

// Lines joined by CR LF (none after the last); line feeds inside an item
// become CR LF as well.
QString JoinScriptLines(const QStringList& lines);

}  // namespace zr::js
