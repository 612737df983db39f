// QR symbols through libqrencode, rendered one module per moduleSize square.
#include "platform/qr/QrImage.h"

#include <qrencode.h>

#include <QByteArray>
#include <algorithm>
#include <memory>

namespace zr::qr {

namespace {

// Turns a text into a QR symbol and paints it as a square RGB image. EncodeQrImage is the way in:
// Encode picks the bytes and mode, Render draws one pixel per module with the quiet zone around
// them, and scaling comes last. The library's objects sit in unique_ptr handles with libqrencode's
// own free functions, so an early return releases them. A failed encoding travels up as a null
// handle and leaves as a null QImage.
struct CodeFree {
  void operator()(QRcode* code) const { QRcode_free(code); }
};
using CodeHandle = std::unique_ptr<QRcode, CodeFree>;

struct InputFree {
  void operator()(QRinput* input) const { QRinput_free(input); }
};
using InputHandle = std::unique_ptr<QRinput, InputFree>;

QRecLevel Level(QrErrorCorrection correction) {
  switch (correction) {
    case QrErrorCorrection::Low:
      return QR_ECLEVEL_L;
    case QrErrorCorrection::Medium:
      return QR_ECLEVEL_M;
    case QrErrorCorrection::Quartile:
      return QR_ECLEVEL_Q;
    case QrErrorCorrection::High:
      return QR_ECLEVEL_H;
  }
  return QR_ECLEVEL_L;
}

// One segment in a fixed mode; libqrencode refuses data the mode cannot carry.
CodeHandle EncodeSegment(const QByteArray& data, QRencodeMode mode, QRecLevel level) {
  // Version 0 lets the library take the smallest symbol that holds the data.
  InputHandle input(QRinput_new2(0, level));
  if (!input) return nullptr;
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
  if (QRinput_append(input.get(), mode, static_cast<int>(data.size()), bytes) != 0) return nullptr;
  return CodeHandle(QRcode_encodeInput(input.get()));
}

CodeHandle Encode(const QString& text, QrEncoding encoding, QRecLevel level) {
  switch (encoding) {
    case QrEncoding::Numeric:
      return EncodeSegment(text.toLatin1(), QR_MODE_NUM, level);
    case QrEncoding::Alphanumeric:
      return EncodeSegment(text.toLatin1(), QR_MODE_AN, level);
    case QrEncoding::Latin1:
      return EncodeSegment(text.toLatin1(), QR_MODE_8, level);
    case QrEncoding::Utf8:
      return EncodeSegment(text.toUtf8(), QR_MODE_8, level);
    case QrEncoding::Utf8WithBom:
      return EncodeSegment("\xEF\xBB\xBF" + text.toUtf8(), QR_MODE_8, level);
    case QrEncoding::Auto:
      break;
  }
  const QByteArray utf8 = text.toUtf8();
  // The mode-splitting encoder reads a C string; a text holding NUL goes as bytes.
  if (utf8.contains('\0')) return EncodeSegment(utf8, QR_MODE_8, level);
  // The hint QR_MODE_8 keeps bytes outside the numeric and alphanumeric sets as plain bytes, and
  // the final 1 keeps lower case, which would otherwise be raised to capitals.
  return CodeHandle(QRcode_encodeString(utf8.constData(), 0, level, QR_MODE_8, 1));
}

QImage Render(const QRcode& code, int quietZone) {
  // A symbol 21 modules wide with a quiet zone of 4 gives a side of 29.
  const int side = code.width + 2 * quietZone;
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Qt::white);
  const QRgb black = qRgb(0, 0, 0);
  for (int y = 0; y < code.width; ++y) {
    // The pointer starts past the left margin, so x counts modules only.
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y + quietZone)) + quietZone;
    const unsigned char* modules = code.data + static_cast<size_t>(y) * code.width;
    for (int x = 0; x < code.width; ++x) {
      if (modules[x] & 1) line[x] = black;  // bit 0: dark module
    }
  }
  return image;
}

}  // namespace

QrEncoding QrEncodingFromIndex(int index) {
  // The range check relies on Utf8WithBom being the last enumerator: 5 passes, 6 and -1 become
  // Auto.
  if (index < 0 || index > static_cast<int>(QrEncoding::Utf8WithBom)) return QrEncoding::Auto;
  return static_cast<QrEncoding>(index);
}

QImage EncodeQrImage(const QString& text, const QrOptions& options) {
  if (text.isEmpty()) return {};
  const CodeHandle code = Encode(text, options.encoding, Level(options.correction));
  if (!code) return {};
  // A negative quiet zone would make the image smaller than the symbol and send Render's writes
  // outside it.
  const QImage image = Render(*code, std::max(0, options.quietZone));
  const int moduleSize = std::max(1, options.moduleSize);
  if (moduleSize == 1) return image;
  // The fast transformation does not blend pixels, so module edges stay sharp: side 29 at
  // moduleSize 3 gives 87 pixels.
  return image.scaled(image.size() * moduleSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace zr::qr
