// Our security script (ZR_Security_Encrypt / ZR_Security_Decrypt) and the
// CryptoJS library text it runs with.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zr::js {

// The security script with the 29-character seed placed in it (as a safely
// quoted literal). An empty seed gives an empty text: the layer is off.
QString SecurityScriptText(const QString& seed);

// The seed's shared key (UTF-8 of its MD5 hex) when `cryptoJs` is the CryptoJS
// we ship and `script` is SecurityScriptText of some seed: then the envelope
// may be computed natively. Nothing for any other pair of texts.
std::optional<QByteArray> ShippedSecurityKey(const QString& cryptoJs, const QString& script);

// CryptoJS as deployed next to the program ("crypto-js.min.js"); empty when
// the file is missing.
QString LoadCryptoJsText();
QString LoadCryptoJsText(const QString& path);

// The configuration the client uses: CryptoJS from beside the program and
// the security script from the deployment seed.
struct JsHostConfig;
JsHostConfig HostConfigFromSettings();

}  // namespace zr::js
