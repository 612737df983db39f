// A fingerprint template as it travels: all 384 bytes as 768 upper-case
// hexadecimal digits, whatever size the scanner reported.
#pragma once

#include <QString>

#include "platform/devices/FingerprintScanner.h"

namespace zr::wallet {

QString TemplateText(const devices::FingerprintTemplate& buffer);
// Neither empty nor "0".
bool IsTemplate(const QString& text);
// Fills `buffer` with 255, then one byte per pair of hexadecimal digits up to
// the first pair that is not one or the buffer's end; returns the pairs
// converted. A text that is not a template leaves `buffer` untouched (0).
int TemplateBytes(const QString& text, devices::FingerprintTemplate& buffer);

}  // namespace zr::wallet
