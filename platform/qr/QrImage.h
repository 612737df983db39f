// Encoding a text into a QR symbol drawn as an image, black modules on white.
#pragma once

#include <QImage>
#include <QString>

namespace zr::qr {

// Text encodings offered by the sign-in window, by index of its choice list.
enum class QrEncoding {
  Auto = 0,
  Numeric = 1,
  Alphanumeric = 2,
  Latin1 = 3,
  Utf8 = 4,
  Utf8WithBom = 5
};

enum class QrErrorCorrection { Low, Medium, Quartile, High };

struct QrOptions {
  QrEncoding encoding = QrEncoding::Auto;
  int quietZone = 4;   // white modules on each side
  int moduleSize = 1;  // pixels per module side
  QrErrorCorrection correction = QrErrorCorrection::Low;
};

// The window's choice index; anything out of range is automatic.
QrEncoding QrEncodingFromIndex(int index);

// Auto encodes the UTF-8 bytes, choosing numeric and alphanumeric segments
// where they fit. The image is square: (symbol side + 2 * quietZone) * moduleSize.
// A null image when the text is empty, too long, or has characters the chosen
// encoding cannot carry (Numeric, Alphanumeric).
QImage EncodeQrImage(const QString& text, const QrOptions& options = {});

}  // namespace zr::qr
