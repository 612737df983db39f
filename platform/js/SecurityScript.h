// Our security script (ZR_Security_Encrypt / ZR_Security_Decrypt) and the
// CryptoJS library text it runs with.
#pragma once

#include <QString>

namespace zr::js {

// The security script with the 29-character seed placed in it (as a safely
// quoted literal). An empty seed gives an empty text: the layer is off.
QString SecurityScriptText(const QString& seed);

// CryptoJS as deployed next to the program ("crypto-js.min.js"); empty when
// the file is missing.
QString LoadCryptoJsText();
QString LoadCryptoJsText(const QString& path);

// The configuration the client uses: CryptoJS from beside the program and
// the security script from the deployment seed.
struct JsHostConfig;
JsHostConfig HostConfigFromSettings();

}  // namespace zr::js
